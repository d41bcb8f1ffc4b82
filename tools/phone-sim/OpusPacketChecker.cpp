/*
 * Decodes Opus packets one at a time and reports how many samples each gave. decode is the way in:
 * it rejects unusable formats, opens or reopens the decoder when the rate or channel count differs
 * from the last, feeds the packet and drains the resulting frames. The decoder keeps its state
 * between calls, so packets must come in stream order. Optional PCM output goes through appendS16,
 * which evens out the decoders' sample formats.
 */
#include "OpusPacketChecker.h"

#include <algorithm>
#include <cmath>
#include <iterator>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/samplefmt.h>
}

namespace {

QString avError(int code)
{
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buf, sizeof buf);
    return QString::fromUtf8(buf);
}

// The decoders give packed s16 (libopus) or planar float (FFmpeg's own); both become packed s16.
void appendS16(const AVFrame* f, QByteArray* out)
{
    const int ch = f->ch_layout.nb_channels;
    const auto fmt = AVSampleFormat(f->format);
    const bool planar = av_sample_fmt_is_planar(fmt);
    const qsizetype at = out->size();
    // Two bytes per sample and channel: 960 stereo samples add 3840 bytes after what is already
    // there.
    out->resize(at + qsizetype(f->nb_samples) * ch * 2);
    auto* dst = reinterpret_cast<int16_t*>(out->data() + at);
    for (int i = 0; i < f->nb_samples; ++i)
        for (int c = 0; c < ch; ++c) {
            // Planar audio has one plane per channel; packed audio has everything in plane 0,
            // where sample 5 of channel 1 in stereo is at 5 * 2 + 1 = 11.
            const int plane = planar ? c : 0;
            const int idx = planar ? i : i * ch + c;
            int16_t v = 0;
            switch (av_get_packed_sample_fmt(fmt)) {
            case AV_SAMPLE_FMT_S16:
                v = reinterpret_cast<const int16_t*>(f->extended_data[plane])[idx];
                break;
            case AV_SAMPLE_FMT_FLT: {
                const float x = reinterpret_cast<const float*>(f->extended_data[plane])[idx];
                // Clamped first, since decoded audio may overshoot full scale: 1.2 gives 32767
                // rather than wrapping around.
                v = int16_t(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f));
                break;
            }
            default:
                break;
            }
            dst[i * ch + c] = v;
        }
}

} // namespace

OpusPacketChecker::~OpusPacketChecker()
{
    close();
}

void OpusPacketChecker::close()
{
    av_packet_free(&m_pkt);
    av_frame_free(&m_frame);
    avcodec_free_context(&m_ctx);
    m_openRate = m_openChannels = 0;
}

bool OpusPacketChecker::open(int sampleRate, int channels, QString* error)
{
    close();
    const AVCodec* codec = avcodec_find_decoder_by_name("libopus");
    if (!codec)
        codec = avcodec_find_decoder(AV_CODEC_ID_OPUS);
    if (!codec) {
        *error = QStringLiteral("no Opus decoder in this FFmpeg build");
        return false;
    }
    m_ctx = avcodec_alloc_context3(codec);
    m_ctx->sample_rate = sampleRate;
    av_channel_layout_default(&m_ctx->ch_layout, channels);
    const int rc = avcodec_open2(m_ctx, codec, nullptr);
    if (rc < 0) {
        *error = QStringLiteral("opening the Opus decoder failed: %1").arg(avError(rc));
        close();
        return false;
    }
    m_frame = av_frame_alloc();
    m_pkt = av_packet_alloc();
    m_openRate = sampleRate;
    m_openChannels = channels;
    return true;
}

int OpusPacketChecker::decode(const QByteArray& packet, int sampleRate, int channels, QString* error, QByteArray* pcm)
{
    // Opus decodes only at these rates and at most two channels without a mapping table.
    static constexpr int kRates[] = {8000, 12000, 16000, 24000, 48000};
    // Checked before open, so a bad format leaves a running decoder as it is.
    if (std::find(std::begin(kRates), std::end(kRates), sampleRate) == std::end(kRates) || channels < 1 ||
        channels > 2) {
        *error = QStringLiteral("unusable Opus format %1 Hz x%2").arg(sampleRate).arg(channels);
        return -1;
    }
    if ((!m_ctx || sampleRate != m_openRate || channels != m_openChannels) && !open(sampleRate, channels, error))
        return -1;

    // The packet only borrows the caller's bytes; with no buffer reference set, av_packet_unref
    // below resets the fields and frees nothing.
    m_pkt->data = reinterpret_cast<uint8_t*>(const_cast<char*>(packet.constData()));
    m_pkt->size = int(packet.size());
    int rc = avcodec_send_packet(m_ctx, m_pkt);
    av_packet_unref(m_pkt);
    if (rc < 0) {
        *error = avError(rc);
        return -1;
    }
    int samples = 0;
    while ((rc = avcodec_receive_frame(m_ctx, m_frame)) == 0) {
        samples += m_frame->nb_samples;
        if (pcm)
            appendS16(m_frame, pcm);
        av_frame_unref(m_frame);
    }
    if (rc != AVERROR(EAGAIN) && rc != AVERROR_EOF) {
        *error = avError(rc);
        return -1;
    }
    // A packet that decodes to nothing counts as a failure, so a result other than -1 is above
    // zero.
    if (samples == 0) {
        *error = QStringLiteral("no samples");
        return -1;
    }
    return samples;
}
