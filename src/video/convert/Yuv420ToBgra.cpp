#include "video/convert/Yuv420ToBgra.h"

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

// Widens one chroma row with the centred 1/4-3/4 bilinear filter, edge samples repeated: 4 x the widened
// sample. The filter is linear, so a row pair's widened sum is the sum of the rows' widened values, and
// each chroma row is widened once for the output rows that use it. `padded` has room for chromaWidth + 2.
__attribute__((target_clones("avx2", "default"))) void widenChroma(const uint8_t* row, int16_t* padded, int16_t* out,
                                                                   int chromaWidth)
{
    for (int k = 0; k < chromaWidth; ++k)
        padded[k + 1] = row[k];
    padded[0] = padded[1];
    padded[chromaWidth + 1] = padded[chromaWidth];
    for (int k = 0; k < chromaWidth; ++k) {
        out[2 * k] = int16_t(padded[k] + 3 * padded[k + 1]);
        out[2 * k + 1] = int16_t(3 * padded[k + 1] + padded[k + 2]);
    }
}

// One output row from its luma and the widened chroma of its two chroma rows (the same row twice where it
// reads one), scaled to what swscale's writer reads (2 x 15 bit, minus the offset). The sums are taken
// mod 2^32 as swscale takes them.
__attribute__((target_clones("avx2", "default"))) void writeRow(const uint8_t* y, const int16_t* ua, const int16_t* ub,
                                                                const int16_t* va, const int16_t* vb, uint32_t* out,
                                                                int width, int yOffset, int yCoeff, int v2r, int v2g,
                                                                int u2g, int u2b)
{
    for (int x = 0; x < width; ++x) {
        const int32_t u = ((int32_t(ua[x]) + ub[x]) << 6) - 65536;
        const int32_t v = ((int32_t(va[x]) + vb[x]) << 6) - 65536;
        const uint32_t luma = uint32_t(((int32_t(y[x]) << 9) - yOffset) * yCoeff + (1 << 21));
        const uint32_t r = luma + uint32_t(v) * uint32_t(v2r);
        const uint32_t g = luma + uint32_t(v) * uint32_t(v2g) + uint32_t(u) * uint32_t(u2g);
        const uint32_t b = luma + uint32_t(u) * uint32_t(u2b);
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
    // The widened U and V of the two most recent chroma rows, in slots by row parity, and a padded row.
    const size_t w = size_t(width);
    std::vector<int16_t> scratch(w * 4 + size_t(chromaWidth) + 2);
    int16_t* padded = scratch.data() + w * 4;
    int slotRow[2] = {-1, -1};
    auto widened = [&](int chromaRow) -> const int16_t* {
        int16_t* slot = scratch.data() + size_t(chromaRow & 1) * w * 2;
        if (slotRow[chromaRow & 1] != chromaRow) {
            widenChroma(planes[1] + ptrdiff_t(chromaRow) * strides[1], padded, slot, chromaWidth);
            widenChroma(planes[2] + ptrdiff_t(chromaRow) * strides[2], padded, slot + w, chromaWidth);
            slotRow[chromaRow & 1] = chromaRow;
        }
        return slot;
    };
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
        const int16_t* wa = widened(a);
        const int16_t* wb = widened(b);
        writeRow(planes[0] + ptrdiff_t(row) * strides[0], wa, wb, wa + w, wb + w,
                 reinterpret_cast<uint32_t*>(dst + ptrdiff_t(row) * dstStride), width, k.yOffset, k.yCoeff, k.v2r,
                 k.v2g, k.u2g, k.u2b);
    }
}

bool Yuv420ToBgra::convert(const uint8_t* const planes[3], const int strides[3], int width, int height, bool fullRange,
                           uint8_t* dst, int dstStride)
{
    if (!supports(width, height))
        return false;
    const Coefficients k = coefficientsFor(fullRange);
    m_bands.run(height, 16, [&](int first, int end) {
        convertRows(k, planes, strides, width, height, dst, dstStride, first, end);
    });
    return true;
}
