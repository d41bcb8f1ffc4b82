#pragma once
// A picture of one luma value as 8-bit 4:2:0 planes, for tests of code that takes decoded planes.
// Header-only: only tests that link libav include it.

#include <cstring>
#include <memory>

extern "C" {
#include <libavutil/frame.h>
}

namespace lu::test {

using FramePtr = std::unique_ptr<AVFrame, void (*)(AVFrame*)>;

// Limited-range YUV420P of `luma` everywhere, neutral chroma; null when no buffer could be had.
inline FramePtr flatPlanes(int w, int h, uint8_t luma)
{
    FramePtr f(av_frame_alloc(), [](AVFrame* p) { av_frame_free(&p); });
    if (!f)
        return f;
    f->format = AV_PIX_FMT_YUV420P;
    f->width = w;
    f->height = h;
    f->color_range = AVCOL_RANGE_MPEG;
    if (av_frame_get_buffer(f.get(), 0) < 0)
        return FramePtr(nullptr, [](AVFrame*) {});
    for (int y = 0; y < h; ++y)
        memset(f->data[0] + y * f->linesize[0], luma, size_t(w));
    for (int p = 1; p < 3; ++p)
        for (int y = 0; y < h / 2; ++y)
            memset(f->data[p] + y * f->linesize[p], 128, size_t(w / 2));
    return f;
}

} // namespace lu::test
