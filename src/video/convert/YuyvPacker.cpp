#include "video/convert/YuyvPacker.h"

#include <algorithm>
#include <vector>

extern "C" {
#include <libavutil/buffer.h>
#include <libavutil/frame.h>
}

namespace {

void noFree(void*, uint8_t*) {}

// BGRA -> YUYV by hand, with the bytes of swscale's SWS_POINT route for this pair at the same size (its
// threaded form costs 1.9 ms median and 4 ms p99 at 1080p on a shared VM, mostly waiting for its slice
// threads to wake; these loops take about 1 ms on one thread). That route reads luma with the rounding
// (16.5 << 15) and the fixed BT.601 limited-range table, chroma from the sum of each pixel pair, and
// truncates both to 8 bits on output except in the last two rows.
struct RgbToYuvTable {
    int ry, gy, by, ru, gu, bu, rv, gv, bv;
};
// swscale's table for its default colour space, computed the way it computes it.
const RgbToYuvTable BT601_LIMITED{int(0.299 * 219 / 255 * (1 << 15) + 0.5),  int(0.587 * 219 / 255 * (1 << 15) + 0.5),
                                  int(0.114 * 219 / 255 * (1 << 15) + 0.5),  -int(0.169 * 224 / 255 * (1 << 15) + 0.5),
                                  -int(0.331 * 224 / 255 * (1 << 15) + 0.5), int(0.500 * 224 / 255 * (1 << 15) + 0.5),
                                  int(0.500 * 224 / 255 * (1 << 15) + 0.5),  -int(0.419 * 224 / 255 * (1 << 15) + 0.5),
                                  -int(0.081 * 224 / 255 * (1 << 15) + 0.5)};

// `rounded` is the C writer swscale switches to for the last two rows of a picture (its MMX writer, used
// for the others, would overrun them); it rounds where the MMX one truncates.
__attribute__((target_clones("avx2", "default"))) void
packBgraRow(const uint8_t* __restrict src, uint8_t* __restrict out, int pairs, RgbToYuvTable t, bool rounded)
{
    const int lumaBias = 0x80100 + (rounded ? 1 << 14 : 0);
    const int chromaBias = (1 << 23) + (1 << 9) + (rounded ? 1 << 15 : 0);
    for (int i = 0; i < pairs; ++i) {
        const uint8_t* p = src + 8 * i;
        const int b0 = p[0], g0 = p[1], r0 = p[2], b1 = p[4], g1 = p[5], r1 = p[6];
        const int rs = r0 + r1, gs = g0 + g1, bs = b0 + b1;
        out[4 * i] = uint8_t(std::min((t.ry * r0 + t.gy * g0 + t.by * b0 + lumaBias) >> 15, 255));
        out[4 * i + 1] = uint8_t(std::min((t.ru * rs + t.gu * gs + t.bu * bs + chromaBias) >> 16, 255));
        out[4 * i + 2] = uint8_t(std::min((t.ry * r1 + t.gy * g1 + t.by * b1 + lumaBias) >> 15, 255));
        out[4 * i + 3] = uint8_t(std::min((t.rv * rs + t.gv * gs + t.bv * bs + chromaBias) >> 16, 255));
    }
}

// yuv420p -> YUYV by hand: at 1080p swscale's threaded bicubic route costs about 2 ms a frame for what is
// a 4-tap vertical chroma filter plus a byte shuffle. The loops below are plain 16-bit arithmetic that the
// compiler vectorises widely (with an AVX2 clone where the CPU has it). Chroma is centre-sited (MPEG-2):
// output row y sits a quarter chroma row from its nearest chroma row, and swscale's default bicubic (Keys,
// a = -0.6) gives the taps below in 1/128 (nearest, other neighbour, beyond the nearest, beyond the other),
// so the bytes stay those of the ffmpeg CLI's yuyv422 within rounding.
struct ChromaTaps {
    uint16_t nearest, next, back, far; // back and far are subtracted
    uint16_t offset;                   // rounding, range offset and the bias of the subtracted taps
};
// The subtracted taps work on 255 - x, which biases the sum by 255 * (back + far); `offset` tops that up
// to 30 << 7, taken off after the shift, so the sum stays within unsigned 16 bits.
constexpr ChromaTaps LIMITED_TAPS{112, 31, 11, 4, 3840 - 255 * 15 + 64};
// Full -> limited range folded into the taps: C' = 128 + (C - 128) * 224/255 (15.56 * 128 = 1992).
// Overshoot past the edges of the limited range survives, as in swscale, which maps the range first.
constexpr ChromaTaps FULL_TAPS{98, 27, 10, 3, 3840 - 255 * 13 + 1992 + 64};

__attribute__((target_clones("avx2", "default"))) void
filterChromaRow(const uint8_t* __restrict a, const uint8_t* __restrict b, const uint8_t* __restrict c,
                const uint8_t* __restrict d, uint8_t* __restrict out, int n, ChromaTaps t)
{
    for (int i = 0; i < n; ++i) {
        const uint16_t sum = uint16_t(t.nearest * a[i] + t.next * b[i] + t.back * uint8_t(255 - c[i]) +
                                      t.far * uint8_t(255 - d[i]) + t.offset);
        out[i] = uint8_t(std::clamp(int(sum >> 7) - 30, 0, 255));
    }
}

// Y' = 16 + Y * 219/255 in 16-bit steps (Y * 220/256 stays within 0.2 of it), so that it vectorises widely.
__attribute__((target_clones("avx2", "default"))) void interleaveRow(const uint8_t* __restrict luma,
                                                                     const uint8_t* __restrict u,
                                                                     const uint8_t* __restrict v,
                                                                     uint8_t* __restrict out, int n, bool fullRange)
{
    if (fullRange) {
        for (int i = 0; i < n; ++i) {
            out[4 * i] = uint8_t(uint16_t(luma[2 * i] * 220 + (16 << 8) + 128) >> 8);
            out[4 * i + 1] = u[i];
            out[4 * i + 2] = uint8_t(uint16_t(luma[2 * i + 1] * 220 + (16 << 8) + 128) >> 8);
            out[4 * i + 3] = v[i];
        }
    } else {
        for (int i = 0; i < n; ++i) {
            out[4 * i] = luma[2 * i];
            out[4 * i + 1] = u[i];
            out[4 * i + 2] = luma[2 * i + 1];
            out[4 * i + 3] = v[i];
        }
    }
}

// Rows [firstRow, endRow) of 8-bit 4:2:0 planes of even size to packed YUYV (limited range out);
// `fullRange` says how the planes read.
void repackYuv420ToYuyv(const AVFrame* f, uint8_t* dst, bool fullRange, int firstRow, int endRow)
{
    const int w = f->width;
    const int cw = w / 2;
    const int ch = f->height / 2;
    std::vector<uint8_t> scratch(size_t(cw) * 2);
    uint8_t* u = scratch.data();
    uint8_t* v = u + cw;
    const ChromaTaps taps = fullRange ? FULL_TAPS : LIMITED_TAPS;
    auto chromaRow = [&](int plane, int row) {
        return f->data[plane] + ptrdiff_t(std::clamp(row, 0, ch - 1)) * f->linesize[plane];
    };
    for (int y = firstRow; y < endRow; ++y) {
        const int k = y / 2;
        // Even rows lie above their chroma row, odd rows below it.
        const int step = (y % 2 == 0) ? -1 : 1;
        for (int plane = 1; plane <= 2; ++plane)
            filterChromaRow(chromaRow(plane, k), chromaRow(plane, k + step), chromaRow(plane, k - step),
                            chromaRow(plane, k + 2 * step), plane == 1 ? u : v, cw, taps);
        interleaveRow(f->data[0] + ptrdiff_t(y) * f->linesize[0], u, v, dst + ptrdiff_t(y) * w * 2, cw, fullRange);
    }
}

// Rows [firstRow, endRow) of 8-bit 4:2:2 planes of even width to packed YUYV: the samples as they are,
// full-range chroma mapped to the limited range by the same taps on one row (a flat column's response).
void repackYuv422ToYuyv(const AVFrame* f, uint8_t* dst, bool fullRange, int firstRow, int endRow)
{
    const int w = f->width;
    const int cw = w / 2;
    std::vector<uint8_t> scratch(size_t(cw) * 2);
    for (int y = firstRow; y < endRow; ++y) {
        const uint8_t* u = f->data[1] + ptrdiff_t(y) * f->linesize[1];
        const uint8_t* v = f->data[2] + ptrdiff_t(y) * f->linesize[2];
        if (fullRange) {
            filterChromaRow(u, u, u, u, scratch.data(), cw, FULL_TAPS);
            filterChromaRow(v, v, v, v, scratch.data() + cw, cw, FULL_TAPS);
            u = scratch.data();
            v = scratch.data() + cw;
        }
        interleaveRow(f->data[0] + ptrdiff_t(y) * f->linesize[0], u, v, dst + ptrdiff_t(y) * w * 2, cw, fullRange);
    }
}

} // namespace

bool YuyvPacker::packImage(const QImage& image, uint8_t* out, size_t size)
{
    const int w = image.width();
    const int h = image.height();
    if (image.format() != QImage::Format_RGB32 || w % 2 != 0 || size < size_t(w) * size_t(h) * 2)
        return false;
    const uchar* bits = image.constBits();
    const qsizetype stride = image.bytesPerLine();
    m_bands.run(h, 16, [&](int first, int end) {
        for (int y = first; y < end; ++y)
            packBgraRow(bits + y * stride, out + ptrdiff_t(y) * w * 2, w / 2, BT601_LIMITED, y >= h - 2);
    });
    return true;
}

bool YuyvPacker::packPlanes(const AVFrame* planes, uint8_t* out, size_t size)
{
    const int w = planes->width;
    const int h = planes->height;
    const bool fullRange = planes->format == AV_PIX_FMT_YUVJ420P || planes->format == AV_PIX_FMT_YUVJ422P ||
                           planes->color_range == AVCOL_RANGE_JPEG;
    if (size < size_t(w) * size_t(h) * 2)
        return false;
    // The common cases, decoded 8-bit 4:2:0 and 4:2:2 of even size, are repacked by hand; swscale takes the rest.
    if ((planes->format == AV_PIX_FMT_YUV420P || planes->format == AV_PIX_FMT_YUVJ420P) && w % 2 == 0 && h % 2 == 0 &&
        w >= 2 && h >= 2) {
        m_bands.run(h, 16, [&](int first, int end) { repackYuv420ToYuyv(planes, out, fullRange, first, end); });
        return true;
    }
    if ((planes->format == AV_PIX_FMT_YUV422P || planes->format == AV_PIX_FMT_YUVJ422P) && w % 2 == 0 && w >= 2) {
        m_bands.run(h, 16, [&](int first, int end) { repackYuv422ToYuyv(planes, out, fullRange, first, end); });
        return true;
    }
    AVFrame* dst = av_frame_alloc();
    bool ok = dst != nullptr;
    if (ok) {
        dst->width = w;
        dst->height = h;
        dst->format = AV_PIX_FMT_YUYV422;
        dst->data[0] = out;
        dst->linesize[0] = w * 2;
        dst->buf[0] = av_buffer_create(out, size, noFree, nullptr, 0);
        ok = dst->buf[0] && m_converter.convert(planes, fullRange, dst);
    }
    av_frame_free(&dst);
    return ok;
}
