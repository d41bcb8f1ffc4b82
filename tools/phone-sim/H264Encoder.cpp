/*
 * Turns RGB32 pictures into H.264 packets for live streaming. A successful open builds the codec
 * context, a reusable YUV frame, a packet and a colour converter as one set, and close releases
 * that set. Each encode call converts the picture into the shared frame, hands it to x264 and
 * drains the packet it makes. The size is fixed by open; another size needs another open.
 */
#include "H264Encoder.h"

#include "base/Logger.h"

#include <QImage>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/error.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <cmath>

namespace {

QString avError(int code)
{
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buf, sizeof buf);
    return QString::fromUtf8(buf);
}

} // namespace

H264Encoder::~H264Encoder()
{
    close();
}

int H264Encoder::width() const
{
    return m_ctx ? m_ctx->width : 0;
}

int H264Encoder::height() const
{
    return m_ctx ? m_ctx->height : 0;
}

// Starts from a closed state and closes again on failure, so a half-built encoder is not left
// behind. `error` must point to a string, as the failure paths write through it.
bool H264Encoder::open(int width, int height, double fps, int gopFrames, int bitrateKbps, QString* error, bool oneSlice)
{
    close();
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    if (!codec) {
        *error = QStringLiteral("no libx264 encoder in this FFmpeg build");
        return false;
    }
    m_ctx = avcodec_alloc_context3(codec);
    m_ctx->width = width;
    m_ctx->height = height;
    m_ctx->pix_fmt = AV_PIX_FMT_YUV420P;
    // Whole frames per second, at least 1: 29.97 gives 30, 0.4 gives 1. One time base tick is then
    // one picture.
    const int rate = std::max(1, int(std::lround(fps)));
    m_ctx->time_base = AVRational{1, rate};
    m_ctx->framerate = AVRational{rate, 1};
    m_ctx->gop_size = gopFrames;
    m_ctx->max_b_frames = 0;
    m_ctx->bit_rate = int64_t(bitrateKbps) * 1000;
    // No AV_CODEC_FLAG_GLOBAL_HEADER: SPS/PPS then travel in-band before each key frame, so a desktop
    // that joins or recovers mid-stream can start decoding at any key frame.
    av_opt_set(m_ctx->priv_data, "preset", "ultrafast", 0);
    av_opt_set(m_ctx->priv_data, "tune", "zerolatency", 0);
    av_opt_set(m_ctx->priv_data, "forced-idr", "1", 0);
    if (oneSlice)
        m_ctx->thread_count = 1; // no slice threads, and no frame threads that would hold pictures back

    int rc = avcodec_open2(m_ctx, codec, nullptr);
    if (rc < 0) {
        *error = QStringLiteral("opening libx264 failed: %1").arg(avError(rc));
        close();
        return false;
    }
    m_frame = av_frame_alloc();
    m_frame->format = m_ctx->pix_fmt;
    m_frame->width = width;
    m_frame->height = height;
    rc = av_frame_get_buffer(m_frame, 0);
    if (rc < 0) {
        *error = QStringLiteral("frame buffer: %1").arg(avError(rc));
        close();
        return false;
    }
    m_packet = av_packet_alloc();
    m_sws = sws_getContext(width, height, AV_PIX_FMT_RGB32, width, height, AV_PIX_FMT_YUV420P, SWS_FAST_BILINEAR,
                           nullptr, nullptr, nullptr);
    if (!m_sws) {
        *error = QStringLiteral("no RGB32 to yuv420p converter");
        close();
        return false;
    }
    m_pts = 0;
    return true;
}

void H264Encoder::close()
{
    // This call takes the pointer by value, so the member is cleared by hand; the three calls
    // below clear theirs. All of them accept null, which lets close run on a partly opened
    // encoder.
    sws_freeContext(m_sws);
    m_sws = nullptr;
    av_packet_free(&m_packet);
    av_frame_free(&m_frame);
    avcodec_free_context(&m_ctx);
}

QByteArray H264Encoder::encode(const QImage& picture, bool forceKey, bool* isKey)
{
    *isKey = false;
    if (!m_ctx || picture.width() != m_ctx->width || picture.height() != m_ctx->height)
        return {};
    // The codec may still hold a reference to the last picture's buffers; this gives the frame its
    // own copy in that case.
    if (av_frame_make_writable(m_frame) < 0)
        return {};
    const uint8_t* src[1] = {picture.constBits()};
    const int srcStride[1] = {int(picture.bytesPerLine())};
    sws_scale(m_sws, src, srcStride, 0, picture.height(), m_frame->data, m_frame->linesize);
    m_frame->pts = m_pts++;
    m_frame->pict_type = forceKey ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;

    int rc = avcodec_send_frame(m_ctx, m_frame);
    if (rc < 0) {
        LU_WARN("H.264 encode failed: {}", avError(rc));
        return {};
    }
    QByteArray out;
    // Zero-latency x264 gives exactly one packet per picture; anything else is joined so that one
    // frame on the wire still carries one picture.
    while ((rc = avcodec_receive_packet(m_ctx, m_packet)) == 0) {
        out.append(reinterpret_cast<const char*>(m_packet->data), m_packet->size);
        *isKey = *isKey || (m_packet->flags & AV_PKT_FLAG_KEY);
        av_packet_unref(m_packet);
    }
    // EAGAIN is the normal end of the loop: the encoder wants another picture before it gives more
    // output.
    if (rc != AVERROR(EAGAIN))
        LU_WARN("H.264 receive_packet failed: {}", avError(rc));
    return out;
}
