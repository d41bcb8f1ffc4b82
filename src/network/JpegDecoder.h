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
// Exif orientation, colour profiles, data libjpeg cannot decode) is declined and left to Qt's reader;
// damaged data it can still decode is taken with libjpeg's warnings, as Qt's reader takes it.
// Large single-scan pictures are decoded as horizontal bands on a few threads of the decoder's own pool,
// because one thread took 8.5-8.9 ms median / 12.4 ms p99 per 1080p frame of a 16 ms budget from
// reception to the camera device; three bands take 6.3-6.8 / 7.4-9.1 ms.
class JpegDecoder {
public:
    // `maxThreads` caps the threads (bands) one picture is decoded on; 0 takes what the machine offers.
    explicit JpegDecoder(int maxThreads = 0);
    ~JpegDecoder();
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;

    // The largest picture accepted (a phone camera's; the other decoding routes stop there too).
    static constexpr qint64 MAX_PIXELS = qint64(8192) * 8192;

    // True when the frame was decoded; `out` then holds it. False leaves `out` alone.
    bool decode(const QByteArray& data, QImage& out);
    // The last decode was refused because the header claimed more than MAX_PIXELS: the data must not be
    // handed to another decoder either.
    bool lastWasOversized() const { return m_oversized; }

private:
    struct Context;
    std::unique_ptr<Context> m_ctx;
    std::array<QImage, 3> m_outputRing;
    int m_ringIndex = 0;
    bool m_oversized = false;
};
