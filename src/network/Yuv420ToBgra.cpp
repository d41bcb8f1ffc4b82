#include "Yuv420ToBgra.h"

#include <algorithm>
#include <vector>

extern "C" {
#include <libswscale/swscale.h>
}

namespace {

// swscale's conversion of a 16.16 coefficient to its stored 16-bit form.
int roundToInt16(int64_t f)
{
    const int r = int((f + (1 << 15)) >> 16);
    return std::clamp(r, -0x7fff, 0x7fff);
}

// The 30-bit clip of swscale's full-chroma RGB writer, then the top 8 bits.
inline uint32_t channel(uint32_t sum)
{
    const int32_t v = std::clamp(int32_t(sum), 0, (1 << 30) - 1);
    return uint32_t(v) >> 22;
}

// Widens one chroma row pair: a centred 1/4-3/4 bilinear filter on the sum of rows a and b (a == b for a
// single row), edge samples repeated, scaled to what swscale's writer reads (2 x 15 bit, minus the offset).
// `sum` has room for chromaWidth + 2 entries.
__attribute__((target_clones("avx2", "default"))) void widenChroma(const uint8_t* a, const uint8_t* b, int32_t* sum,
                                                                     int32_t* out, int chromaWidth)
{
    for (int k = 0; k < chromaWidth; ++k)
        sum[k + 1] = int32_t(a[k]) + int32_t(b[k]);
    sum[0] = sum[1];
    sum[chromaWidth + 1] = sum[chromaWidth];
    for (int k = 0; k < chromaWidth; ++k) {
        out[2 * k] = ((sum[k] + 3 * sum[k + 1]) << 6) - 65536;
        out[2 * k + 1] = ((3 * sum[k + 1] + sum[k + 2]) << 6) - 65536;
    }
}

// One output row from its luma and its widened chroma. The sums are taken mod 2^32 as swscale takes them.
__attribute__((target_clones("avx2", "default"))) void writeRow(const uint8_t* y, const int32_t* u, const int32_t* v,
                                                                  uint32_t* out, int width, int yOffset, int yCoeff,
                                                                  int v2r, int v2g, int u2g, int u2b)
{
    for (int x = 0; x < width; ++x) {
        const uint32_t luma = uint32_t(((int32_t(y[x]) << 9) - yOffset) * yCoeff + (1 << 21));
        const uint32_t r = luma + uint32_t(v[x]) * uint32_t(v2r);
        const uint32_t g = luma + uint32_t(v[x]) * uint32_t(v2g) + uint32_t(u[x]) * uint32_t(u2g);
        const uint32_t b = luma + uint32_t(u[x]) * uint32_t(u2b);
        out[x] = 0xff000000u | (channel(r) << 16) | (channel(g) << 8) | channel(b);
    }
}

} // namespace

Yuv420ToBgra::Yuv420ToBgra() = default;

Yuv420ToBgra::~Yuv420ToBgra() = default;

bool Yuv420ToBgra::supports(int width, int height)
{
    return width >= 16 && height >= 16 && width % 2 == 0 && height % 2 == 0;
}

Yuv420ToBgra::Coefficients Yuv420ToBgra::coefficientsFor(bool fullRange)
{
    // The same integer steps as swscale's table set-up, with contrast and saturation 1.0, brightness 0.
    const int* table = sws_getCoefficients(SWS_CS_DEFAULT);
    int64_t crv = table[0], cbu = table[1], cgu = -table[2], cgv = -table[3];
    int64_t cy = 1 << 16, oy = 0;
    if (!fullRange) {
        cy = (cy * 255) / 219;
        oy = 16 << 16;
    } else {
        crv = (crv * 224) / 255;
        cbu = (cbu * 224) / 255;
        cgu = (cgu * 224) / 255;
        cgv = (cgv * 224) / 255;
    }
    Coefficients k;
    k.yCoeff = int16_t(roundToInt16(cy * (1 << 13)));
    k.yOffset = int16_t(roundToInt16(oy * (1 << 9)));
    k.v2r = int16_t(roundToInt16(crv * (1 << 13)));
    k.v2g = int16_t(roundToInt16(cgv * (1 << 13)));
    k.u2g = int16_t(roundToInt16(cgu * (1 << 13)));
    k.u2b = int16_t(roundToInt16(cbu * (1 << 13)));
    return k;
}

void Yuv420ToBgra::convertRows(const Coefficients& k, const uint8_t* const planes[3], const int strides[3], int width,
                               int height, uint8_t* dst, int dstStride, int firstRow, int endRow)
{
    const int chromaWidth = width / 2;
    const int chromaHeight = height / 2;
    std::vector<int32_t> scratch(size_t(width) * 2 + size_t(chromaWidth) + 2);
    int32_t* u = scratch.data();
    int32_t* v = u + width;
    int32_t* sum = v + width;
    for (int row = firstRow; row < endRow; ++row) {
        // The chroma rows swscale's writer reads for this output row.
        int a, b;
        if (row == 0) {
            a = b = 0;
        } else if (row == height - 1) {
            a = chromaHeight - 2;
            b = chromaHeight - 1;
        } else if (row % 2 == 1) {
            a = b = row / 2;
        } else {
            a = row / 2 - 1;
            b = row / 2;
        }
        widenChroma(planes[1] + ptrdiff_t(a) * strides[1], planes[1] + ptrdiff_t(b) * strides[1], sum, u, chromaWidth);
        widenChroma(planes[2] + ptrdiff_t(a) * strides[2], planes[2] + ptrdiff_t(b) * strides[2], sum, v, chromaWidth);
        writeRow(planes[0] + ptrdiff_t(row) * strides[0], u, v, reinterpret_cast<uint32_t*>(dst + ptrdiff_t(row) * dstStride),
                 width, k.yOffset, k.yCoeff, k.v2r, k.v2g, k.u2g, k.u2b);
    }
}

bool Yuv420ToBgra::convert(const uint8_t* const planes[3], const int strides[3], int width, int height,
                           bool fullRange, uint8_t* dst, int dstStride)
{
    if (!supports(width, height))
        return false;
    const Coefficients k = coefficientsFor(fullRange);
    m_bands.run(height, 16, [&](int first, int end) {
        convertRows(k, planes, strides, width, height, dst, dstStride, first, end);
    });
    return true;
}
