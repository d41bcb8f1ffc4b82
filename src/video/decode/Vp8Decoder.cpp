#include "video/decode/Vp8Decoder.h"

#include "base/Logger.h"
#include "video/decode/PictureBounds.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
}

Vp8Decoder::Vp8Decoder() = default;

Vp8Decoder::~Vp8Decoder()
{
    reset();
    av_packet_free(&m_packet);
    av_frame_free(&m_frame);
}

bool Vp8Decoder::open()
{
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_VP8);
    if (!codec) {
        LU_ERROR("FFmpeg has no VP8 decoder");
        return false;
    }
    m_ctx = avcodec_alloc_context3(codec);
    m_ctx->thread_count = 1;
    m_ctx->flags |= AV_CODEC_FLAG_LOW_DELAY;
    if (avcodec_open2(m_ctx, codec, nullptr) < 0) {
        avcodec_free_context(&m_ctx);
        return false;
    }
    if (!m_packet)
        m_packet = av_packet_alloc();
    if (!m_frame)
        m_frame = av_frame_alloc();
    return true;
}

void Vp8Decoder::reset()
{
    if (m_frame)
        av_frame_unref(m_frame);
    avcodec_free_context(&m_ctx);
    needKeyframe = false;
}

bool Vp8Decoder::keyFrameSize(const QByteArray& data, int& width, int& height)
{
    // A 3-byte frame tag whose lowest bit is 0 for a key frame, the start code 9d 01 2a, then width and
    // height as 14-bit little-endian numbers under 2 bits of scaling each.
    const auto* b = reinterpret_cast<const unsigned char*>(data.constData());
    if (data.size() < 10 || (b[0] & 1) != 0 || b[3] != 0x9d || b[4] != 0x01 || b[5] != 0x2a)
        return false;
    width = (b[6] | b[7] << 8) & 0x3fff;
    height = (b[8] | b[9] << 8) & 0x3fff;
    return true;
}

AVFrame* Vp8Decoder::decode(const QByteArray& data)
{
    int declaredWidth = 0;
    int declaredHeight = 0;
    if (keyFrameSize(data, declaredWidth, declaredHeight) && !lu::streamPictureAllowed(declaredWidth, declaredHeight)) {
        LU_WARN("VP8 key frame of {}x{} refused: larger than any output", declaredWidth, declaredHeight);
        needKeyframe = true;
        return nullptr;
    }
    if (!m_ctx && !open())
        return nullptr;
    // The previous picture's buffer goes back to the decoder (its consumers hold references of their own).
    av_frame_unref(m_frame);
    m_packet->data = reinterpret_cast<uint8_t*>(const_cast<char*>(data.constData()));
    m_packet->size = int(data.size());
    const int sent = avcodec_send_packet(m_ctx, m_packet);
    m_packet->data = nullptr;
    m_packet->size = 0;
    if (sent < 0 || avcodec_receive_frame(m_ctx, m_frame) < 0) {
        needKeyframe = true;
        return nullptr;
    }
    const int w = m_frame->width, h = m_frame->height;
    if (w <= 0 || h <= 0 || w > MAX_SIDE || h > MAX_SIDE || m_frame->format != AV_PIX_FMT_YUV420P) {
        av_frame_unref(m_frame);
        needKeyframe = true;
        return nullptr;
    }
    // The bit FFmpeg reads as a range is the clamping type; the samples are limited range either way.
    m_frame->color_range = AVCOL_RANGE_MPEG;
    return m_frame;
}
