/*
 * Shrinks planar 4:2:0 frames to half size, plane by plane. Each level owns one frame, reused
 * while size and format stay the same, so passing one level's result to the next builds smaller
 * pictures without allocating for every frame.
 */
#include "video/convert/PlaneHalver.h"

#include <cstdint>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
}

namespace {

void halvePlane(const uint8_t* src, int srcStride, uint8_t* dst, int dstStride, int width, int height)
{
    for (int y = 0; y < height; ++y) {
        const uint8_t* a = src + ptrdiff_t(2 * y) * srcStride;
        const uint8_t* b = a + srcStride;
        uint8_t* out = dst + ptrdiff_t(y) * dstStride;
        // Adding 2 rounds to nearest: 10, 11, 11, 11 sum to 43, and (43 + 2) >> 2 is 11, not 10.
        for (int x = 0; x < width; ++x)
            out[x] = uint8_t((a[2 * x] + a[2 * x + 1] + b[2 * x] + b[2 * x + 1] + 2) >> 2);
    }
}

} // namespace

PlaneHalver::~PlaneHalver()
{
    for (AVFrame*& f : m_levels)
        av_frame_free(&f);
}

bool PlaneHalver::canHalve(const AVFrame* src)
{
    // Sides divisible by 4 keep the halved chroma whole: 1920x1080 goes to 960x540 and then
    // 480x270, where 270 ends the chain.
    return src && (src->format == AV_PIX_FMT_YUV420P || src->format == AV_PIX_FMT_YUVJ420P) && src->width % 4 == 0 &&
           src->height % 4 == 0 && src->width >= 4 && src->height >= 4;
}

const AVFrame* PlaneHalver::halve(const AVFrame* src, int level)
{
    if (!canHalve(src) || level < 0 || level >= MAX_HALVINGS)
        return nullptr;
    const int w = src->width / 2;
    const int h = src->height / 2;
    AVFrame*& dst = m_levels[size_t(level)];
    // A level's own frame must not come back as its src, since it would be freed here before being
    // read.
    if (dst && (dst->width != w || dst->height != h || dst->format != src->format))
        av_frame_free(&dst);
    if (!dst) {
        dst = av_frame_alloc();
        if (!dst)
            return nullptr;
        dst->format = src->format;
        dst->width = w;
        dst->height = h;
        if (av_frame_get_buffer(dst, 0) < 0) {
            av_frame_free(&dst);
            return nullptr;
        }
    }
    dst->color_range = src->color_range;
    halvePlane(src->data[0], src->linesize[0], dst->data[0], dst->linesize[0], w, h);
    for (int p = 1; p < 3; ++p)
        halvePlane(src->data[p], src->linesize[p], dst->data[p], dst->linesize[p], w / 2, h / 2);
    return dst;
}
