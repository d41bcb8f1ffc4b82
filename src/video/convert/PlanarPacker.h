// Lives on "lu-pipeline"; owned by the output that writes into shared buffers.
#pragma once

#include "video/convert/FormatConverter.h"

#include <QImage>
#include <cstddef>
#include <cstdint>

struct AVFrame;

// Writes a picture into a caller's memory in a planar or packed YUV layout (I420, NV12, YUY2; BT.601,
// limited range): decoded planes or a BGRA picture in, the plane pointers and strides of the
// destination given. Limited-range 4:2:0 planes into I420 are the same samples and only copied by rows.
class PlanarPacker {
public:
    struct Target {
        int format = -1; // an AVPixelFormat
        int width = 0;
        int height = 0;
        uint8_t* data[3] = {nullptr, nullptr, nullptr};
        int stride[3] = {0, 0, 0};
        uint8_t* block = nullptr; // the one memory block the planes lie in, of `size` bytes
        size_t size = 0;
    };
    // How the last picture was written, for the output's log.
    struct Route {
        int srcFormat = -1; // an AVPixelFormat
        bool srcFullRange = false;
        int dstFormat = -1;
        bool copyRows = false;
        bool operator==(const Route&) const = default;
    };

    // `planes` (reference-counted) at the target's size, or null for `image`'s pixels at the target's size.
    bool pack(const AVFrame* planes, const QImage& image, const Target& target);
    Route route() const { return m_route; }
    void reset() { m_converter.reset(); }

private:
    FormatConverter m_converter;
    Route m_route;
};
