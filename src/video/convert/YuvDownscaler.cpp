#include "video/convert/YuvDownscaler.h"

#include "video/convert/Yuv420ToBgra.h"

#include <QThread>
#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/buffer.h>
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace {
// swscale's slice threads stop paying beyond a few here (a pooled thread takes 0.25-3 ms to wake).
constexpr int MAX_SCALER_THREADS = 4;
} // namespace

YuvDownscaler::YuvDownscaler() = default;

YuvDownscaler::~YuvDownscaler()
{
    sws_freeContext(m_scaler);
    av_frame_free(&m_planes);
    av_buffer_pool_uninit(&m_pool); // freed once the last reference elsewhere is gone
}

bool YuvDownscaler::scale(const AVFrame* src, int width, int height, QImage& out)
{
    if (!scalePlanes(src, width, height))
        return false;

    QImage& image = m_outputRing[size_t(m_ringIndex)];
    m_ringIndex = (m_ringIndex + 1) % int(m_outputRing.size());
    // A slot a consumer still holds gets a fresh buffer instead of being written over.
    if (image.width() != width || image.height() != height || !image.isDetached())
        image = QImage(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return false;
    if (!m_toBgra)
        m_toBgra = std::make_unique<Yuv420ToBgra>();
    const bool fullRange = src->format == AV_PIX_FMT_YUVJ420P || src->color_range == AVCOL_RANGE_JPEG;
    const uint8_t* const planes[3] = {m_planes->data[0], m_planes->data[1], m_planes->data[2]};
    const int strides[3] = {m_planes->linesize[0], m_planes->linesize[1], m_planes->linesize[2]};
    if (!m_toBgra->convert(planes, strides, width, height, fullRange, image.bits(), int(image.bytesPerLine())))
        return false;
    m_planesKey = image.cacheKey();
    out = image;
    return true;
}

const AVFrame* YuvDownscaler::scalePlanes(const AVFrame* src, int width, int height)
{
    if (!src || (src->format != AV_PIX_FMT_YUV420P && src->format != AV_PIX_FMT_YUVJ420P) || width % 2 || height % 2 ||
        !Yuv420ToBgra::supports(width, height) || width > src->width || height > src->height)
        return nullptr;
    if (!m_scaler || src->width != m_srcW || src->height != m_srcH || src->format != m_srcFormat || width != m_dstW ||
        height != m_dstH) {
        sws_freeContext(m_scaler);
        m_scaler = sws_alloc_context();
        if (!m_scaler)
            return nullptr;
        // The same format both ways: swscale only filters, it converts no colours and keeps the range.
        av_opt_set_int(m_scaler, "srcw", src->width, 0);
        av_opt_set_int(m_scaler, "srch", src->height, 0);
        av_opt_set_int(m_scaler, "src_format", src->format, 0);
        av_opt_set_int(m_scaler, "dstw", width, 0);
        av_opt_set_int(m_scaler, "dsth", height, 0);
        av_opt_set_int(m_scaler, "dst_format", src->format, 0);
        av_opt_set_int(m_scaler, "sws_flags", SWS_AREA, 0);
        av_opt_set_int(m_scaler, "threads", std::clamp(QThread::idealThreadCount(), 1, MAX_SCALER_THREADS), 0);
        if (sws_init_context(m_scaler, nullptr, nullptr) < 0) {
            sws_freeContext(m_scaler);
            m_scaler = nullptr;
            m_srcFormat = -1;
            return nullptr;
        }
        m_srcW = src->width;
        m_srcH = src->height;
        m_srcFormat = src->format;
        m_dstW = width;
        m_dstH = height;
        av_frame_free(&m_planes);
    }
    if (!m_planes && !(m_planes = av_frame_alloc()))
        return nullptr;
    // Planes somebody still holds a reference to (a snapshot) are left alone: the picture goes into
    // another buffer of the pool, which takes the held one back once it is released.
    if (!m_planes->buf[0] || !av_frame_is_writable(m_planes)) {
        av_frame_unref(m_planes);
        constexpr int kAlign = 64;
        const int size = av_image_get_buffer_size(AVPixelFormat(src->format), width, height, kAlign);
        if (size <= 0)
            return nullptr;
        if (!m_pool || size != m_poolSize) {
            av_buffer_pool_uninit(&m_pool);
            // Padded as libav's own buffers are: SIMD loops may read a little past the last row.
            m_pool = av_buffer_pool_init(size_t(size) + AV_INPUT_BUFFER_PADDING_SIZE, nullptr);
            m_poolSize = m_pool ? size : 0;
            if (!m_pool)
                return nullptr;
        }
        m_planes->buf[0] = av_buffer_pool_get(m_pool);
        if (!m_planes->buf[0] || av_image_fill_arrays(m_planes->data, m_planes->linesize, m_planes->buf[0]->data,
                                                      AVPixelFormat(src->format), width, height, kAlign) < 0) {
            av_frame_unref(m_planes);
            return nullptr;
        }
        m_planes->format = src->format;
        m_planes->width = width;
        m_planes->height = height;
    }
    m_planesKey = 0;
    m_planes->color_range = src->color_range;
    if (sws_scale_frame(m_scaler, m_planes, src) < 0)
        return nullptr;
    return m_planes;
}

const AVFrame* YuvDownscaler::planesOf(const QImage& image) const
{
    if (!m_planes || m_planesKey == 0 || image.isNull() || image.cacheKey() != m_planesKey)
        return nullptr;
    return m_planes;
}
