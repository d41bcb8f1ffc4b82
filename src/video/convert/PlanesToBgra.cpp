/*
 * Converts planes to an opaque 32-bit image through a swscale context that is kept between calls.
 */
#include "video/convert/PlanesToBgra.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

PlanesToBgra::~PlanesToBgra()
{
    reset();
}

void PlanesToBgra::reset()
{
    sws_freeContext(m_context);
    m_context = nullptr;
}

QImage PlanesToBgra::convert(const AVFrame* planes)
{
    const int w = planes->width;
    const int h = planes->height;
    m_context = sws_getCachedContext(m_context, w, h, AVPixelFormat(planes->format), w, h, AV_PIX_FMT_BGRA,
                                     SWS_BILINEAR | SWS_FULL_CHR_H_INT | SWS_ACCURATE_RND, nullptr, nullptr, nullptr);
    QImage image(w, h, QImage::Format_RGB32);
    if (!m_context || image.isNull())
        return QImage();
    const int* table = sws_getCoefficients(SWS_CS_DEFAULT);
    const bool fullRange = planes->format == AV_PIX_FMT_YUVJ420P || planes->color_range == AVCOL_RANGE_JPEG;
    // Set on each call, since the cached context is matched by size, formats and flags but not by
    // range. The output is full range; 0 and 1 << 16 mean no brightness shift and unit contrast
    // and saturation.
    sws_setColorspaceDetails(m_context, table, fullRange ? 1 : 0, table, 1, 0, 1 << 16, 1 << 16);
    uint8_t* dst[4] = {image.bits()};
    const int dstStride[4] = {int(image.bytesPerLine())};
    if (sws_scale(m_context, planes->data, planes->linesize, 0, h, dst, dstStride) != h)
        return QImage();
    return image;
}
