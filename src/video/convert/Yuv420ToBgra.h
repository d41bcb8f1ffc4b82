// Lives on "lu-pipeline"; owned by H264Decoder.
#pragma once

#include "video/convert/RowBands.h"

#include <cstdint>

// 8-bit 4:2:0 -> BGRA at the same size, giving to the byte what swscale gives with SWS_BILINEAR |
// SWS_FULL_CHR_H_INT | SWS_ACCURATE_RND and BT.601 coefficients (contrast and saturation 1, brightness 0,
// source range full or limited, destination range full). With those flags swscale runs its generic C path,
// which was the largest cost of the H.264 path; the same arithmetic written out for this one geometry
// vectorises, widens each chroma row once, and shares its rows with a second thread.
//
// What swscale does here, step by step:
// - luma is unscaled: each sample goes in as Y << 7 (15 bit);
// - chroma is widened with a centred bilinear filter of weights 1/4 and 3/4; the outermost columns take
//   the edge sample;
// - vertically, its packed-output route for a two-tap chroma filter takes one chroma row where the weight
//   of the second is below one half, and the plain average of both rows otherwise; the last output row
//   averages the last two chroma rows;
// - the YUV -> RGB step uses swscale's own fixed-point coefficients with 30-bit clipping.
class Yuv420ToBgra {
public:
    Yuv420ToBgra();
    ~Yuv420ToBgra();
    Yuv420ToBgra(const Yuv420ToBgra&) = delete;
    Yuv420ToBgra& operator=(const Yuv420ToBgra&) = delete;

    // Sizes the reproduction covers: even width and height of at least 16 (swscale filters smaller and
    // odd sizes differently).
    static bool supports(int width, int height);

    // Converts a whole picture; `planes`/`strides` are Y, U, V. Returns false for unsupported sizes.
    bool convert(const uint8_t* const planes[3], const int strides[3], int width, int height, bool fullRange,
                 uint8_t* dst, int dstStride);

private:
    struct Coefficients {
        int yOffset, yCoeff, v2r, v2g, u2g, u2b;
    };
    static Coefficients coefficientsFor(bool fullRange);
    static void convertRows(const Coefficients& k, const uint8_t* const planes[3], const int strides[3], int width,
                            int height, uint8_t* dst, int dstStride, int firstRow, int endRow);

    RowBands m_bands;
};
