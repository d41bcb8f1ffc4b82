/*
 * Cuts a stream of PCM chunks of any length into encoder-sized frames and returns the finished
 * packets. A successful open() leaves the context, one reusable frame and one reusable packet
 * allocated; encode() buffers its input in m_pending, refills that frame for each full slice and
 * drains the encoder after each send. Each failure in open() past the codec lookup leaves the
 * object closed, and encode() then returns an empty list.
 */
#include "audio/AudioEncoder.h"

#include "base/Logger.h"

#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

AudioEncoder::~AudioEncoder()
{
    close();
}

int AudioEncoder::frameSize() const
{
    return m_ctx ? m_ctx->frame_size : 0;
}

void AudioEncoder::close()
{
    // The FFmpeg free functions also null the pointers, so a repeated close() does nothing and
    // isOpen() turns false.
    if (m_frame)
        av_frame_free(&m_frame);
    if (m_packet)
        av_packet_free(&m_packet);
    if (m_ctx)
        avcodec_free_context(&m_ctx);
    m_pending.clear();
    m_bitrate = 0;
}

bool AudioEncoder::open(int sampleRate, int channels, int bitrate)
{
    close();
    const AVCodec* codec = avcodec_find_encoder_by_name("libopus");
    if (!codec)
        codec = avcodec_find_encoder(AV_CODEC_ID_OPUS);
    if (!codec) {
        LU_WARN("No Opus encoder in this FFmpeg build — speaker stays PCM");
        return false;
    }
    m_ctx = avcodec_alloc_context3(codec);
    if (!m_ctx)
        return false;
    m_ctx->sample_rate = sampleRate;
    av_channel_layout_default(&m_ctx->ch_layout, channels);
    m_ctx->sample_fmt = AV_SAMPLE_FMT_S16;
    m_ctx->bit_rate = bitrate;
    m_ctx->time_base = AVRational{1, sampleRate};
    // 20 ms frames match the capture chunks; "lowdelay" trades a little quality for latency.
    av_opt_set_double(m_ctx->priv_data, "frame_duration", FRAME_DURATION_MS, 0);
    // Both options must be set before avcodec_open2(), which reads them and fixes frame_size from
    // the duration.
    av_opt_set(m_ctx->priv_data, "application", "lowdelay", 0);

    if (avcodec_open2(m_ctx, codec, nullptr) < 0) {
        LU_WARN("Opus encoder open failed — speaker stays PCM");
        close();
        return false;
    }

    m_frame = av_frame_alloc();
    m_packet = av_packet_alloc();
    if (!m_frame || !m_packet) {
        close();
        return false;
    }
    // Format, layout and sample count must be in place before av_frame_get_buffer(), which sizes
    // the buffer from them.
    m_frame->format = AV_SAMPLE_FMT_S16;
    m_frame->sample_rate = sampleRate;
    av_channel_layout_default(&m_frame->ch_layout, channels);
    m_frame->nb_samples = m_ctx->frame_size;
    // A frame size of 0 would make frameBytes 0 in encode(), whose loop would then never end.
    if (m_ctx->frame_size <= 0 || av_frame_get_buffer(m_frame, 0) < 0) {
        close();
        return false;
    }

    m_bitrate = bitrate;
    m_channels = channels;
    m_nextPts = 0;
    m_pending.clear();
    LU_INFO("Opus encoder active: {} Hz, {} ch, {} kbit/s, frame {} samples", sampleRate, channels, bitrate / 1000,
            m_ctx->frame_size);
    return true;
}

QList<QByteArray> AudioEncoder::encode(const QByteArray& pcm)
{
    QList<QByteArray> packets;
    if (!m_ctx)
        return packets;
    m_pending.append(pcm);
    // Two bytes per sample: 960 samples in stereo make 3840 bytes, so 5000 bytes of input yield
    // one frame and leave 1160 pending.
    const qsizetype frameBytes = qsizetype(m_ctx->frame_size) * m_channels * 2;
    while (m_pending.size() >= frameBytes) {
        // The encoder may still hold a reference to the buffer sent last time; this gives the
        // frame its own buffer before it is overwritten.
        if (av_frame_make_writable(m_frame) < 0)
            break;
        std::memcpy(m_frame->data[0], m_pending.constData(), size_t(frameBytes));
        m_pending.remove(0, frameBytes);
        m_frame->pts = m_nextPts;
        // The time base is one sample, so timestamps run 0, 960, 1920 for 960-sample frames.
        m_nextPts += m_ctx->frame_size;
        if (avcodec_send_frame(m_ctx, m_frame) < 0)
            break;
        while (avcodec_receive_packet(m_ctx, m_packet) == 0) {
            // This constructor copies the bytes, so the packet can be unreferenced and reused
            // right after.
            packets.append(QByteArray(reinterpret_cast<const char*>(m_packet->data), m_packet->size));
            av_packet_unref(m_packet);
        }
    }
    return packets;
}
