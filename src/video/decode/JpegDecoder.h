// Lives on "lu-pipeline"; owned by FrameDecoder.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <array>
#include <memory>

struct jpeg_decompress_struct;
struct AVFrame;

// Decodes baseline and progressive YCbCr JPEG frames with libjpeg straight into reused RGB32 images.
// It produces the same pixels as Qt's JPEG reader (same library, same default IDCT and upsampling)
// without a new 8 MB image and an RGB888 -> RGB32 pass per 1080p frame. Anything else (grey, CMYK,
// Exif orientation, colour profiles, data libjpeg cannot decode) is declined and left to Qt's reader;
// damaged data it can still decode is taken with libjpeg's warnings, as Qt's reader takes it.
// Large single-scan pictures can be decoded as horizontal bands on a few threads of the decoder's own
// pool. Bands cost CPU: each entropy-decodes every row above its own again, so on camera-like 1080p three
// bands cost about twice the CPU of one for a far smaller drop in wall time. So pictures up to 1080p
// decode in one band while one band fits the path's
// budget: the one-band decode plus what the rest of the path (conversion, device write: noteOutputUs)
// took for the last pictures must stay within `pathBudgetUs`. Once it does not, pictures go to two bands
// until the caller's own band, which decodes its rows at the one-band pace, says a one-band decode would
// fit again; no picture is sent back to one band blindly (blind retries put their frames, all of them
// overrunning, at the one-band cost: into the latency's tail). Larger pictures always use bands.
// A picture with restart markers (as many camera encoders write them) is cut at its markers instead: each
// band reads only its own coded data, plus a row of blocks above and below for the chroma upsampling,
// so such pictures always use bands.
class JpegDecoder {
public:
    // Decode plus the rest of the path, for a picture up to 1080p decoded in one band: the path's 16 ms
    // from reception to the returned device write, less a margin for the hand-over to the pipeline's thread.
    static constexpr qint64 PATH_BUDGET_US = 15000;
    // The rest of the path counts at its peak over this many pictures: its tails (a late conversion
    // thread, a slow device write) recur, and a single quiet frame must not send the next ones to one band.
    static constexpr int OUTPUT_PEAK_FRAMES = 8;

    // `maxThreads` caps the threads (bands) one picture is decoded on; 0 takes what the machine offers.
    // `pathBudgetUs` 0 decodes every picture large enough for bands in bands.
    explicit JpegDecoder(int maxThreads = 0, qint64 pathBudgetUs = PATH_BUDGET_US);
    ~JpegDecoder();
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;

    // The largest picture accepted (a phone camera's; the other decoding routes stop there too).
    static constexpr qint64 MAX_PIXELS = qint64(8192) * 8192;

    // True when the frame was decoded; `out` then holds it. False leaves `out` alone.
    bool decode(const QByteArray& data, QImage& out);
    // The raw-plane route: a plain 4:2:0 or 4:2:2 picture (yuvj420p, yuvj422p; one scan, even size, no Exif
    // or colour profile) is decoded to its own planes, full range, in one band (no bands and no path budget: see the
    // .cpp), into `out` (its buffers are the decoder's, recycled once every reference to them is gone). False for
    // anything else, which decode() then takes; lastWasOversized() tells as for decode().
    bool decodePlanes(const QByteArray& data, AVFrame* out);
    // The size a JPEG's frame header gives, from its markers alone (nothing decoded); empty when there is
    // no frame header before the coded data.
    static QSize pictureSize(const QByteArray& data);
    // The last decode was refused because the header claimed more than MAX_PIXELS: the data must not be
    // handed to another decoder either.
    bool lastWasOversized() const { return m_oversized; }
    // Bands the last decoded picture was decoded in; for diagnostics and tests.
    int lastBandCount() const { return m_lastBands; }
    // The last picture's bands started at its restart markers.
    bool lastBandsStartedAtRestarts() const { return m_lastAtRestarts; }
    // What the rest of the path (shaping, conversion, device write) took for the last decoded picture.
    void noteOutputUs(qint64 us);
    void setPathBudgetUs(qint64 us);

private:
    struct Context;
    std::unique_ptr<Context> m_ctx;
    std::array<QImage, 3> m_outputRing;
    int m_ringIndex = 0;
    bool m_oversized = false;
    int m_lastBands = 0;
    bool m_lastAtRestarts = false;
};
