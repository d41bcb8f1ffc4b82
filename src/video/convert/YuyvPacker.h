// Lives on "lu-pipeline"; owned by the output that writes packed YUYV.
#pragma once

#include "video/convert/FormatConverter.h"
#include "video/convert/RowBands.h"

#include <QImage>
#include <cstddef>
#include <cstdint>

struct AVFrame;

// Packs a picture into YUYV 4:2:2, limited range, as v4l2loopback consumers read it: a BGRA picture or
// decoded planes (8-bit 4:2:0 and 4:2:2 of even size by hand, in bands of rows; anything else through
// swscale).
class YuyvPacker {
public:
    // `image` is Format_RGB32 of even width; `out` holds at least width * height * 2 bytes (`size`).
    bool packImage(const QImage& image, uint8_t* out, size_t size);
    // `planes` are reference-counted; `out` as for packImage at the planes' size.
    bool packPlanes(const AVFrame* planes, uint8_t* out, size_t size);
    // Drops swscale's context (the output closed).
    void reset() { m_converter.reset(); }

private:
    RowBands m_bands;
    FormatConverter m_converter;
};
