// Lives on "lu-pipeline"; owned by FrameDecoder.
#pragma once

#include <QByteArray>
#include <QImage>
#include <array>
#include <memory>

struct jpeg_decompress_struct;

// Decodes baseline and progressive YCbCr JPEG frames with libjpeg straight into reused RGB32 images.
// It produces the same pixels as Qt's JPEG reader (same library, same default IDCT and upsampling)
// without a new 8 MB image and an RGB888 -> RGB32 pass per 1080p frame. Anything else (grey, CMYK,
// Exif orientation, colour profiles, damaged data) is declined and left to Qt's reader.
class JpegDecoder {
public:
    JpegDecoder();
    ~JpegDecoder();
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;

    // True when the frame was decoded; `out` then holds it. False leaves `out` alone.
    bool decode(const QByteArray& data, QImage& out);

private:
    struct Context;
    std::unique_ptr<Context> m_ctx;
    std::array<QImage, 3> m_outputRing;
    int m_ringIndex = 0;
};
