#include "JpegDecoder.h"

#include <QElapsedTimer>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <memory>
#include <array>
#include <atomic>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

namespace {

// A band is worth its own thread only in large pictures; each band after the first entropy-decodes every
// row above it again (skipping saves only the IDCT, upsampling and colour conversion). Measured on noisy
// 1080p frames, interleaved: 1 thread 13.0 ms, 2 threads 9.3, 3 threads 8.3, 4 threads 8.0 ms median, but
// the fourth thread made p90/p99 worse on a busy machine, so three is the default.
constexpr int DEFAULT_BANDS = 3;
constexpr int MAX_BANDS = 4;
constexpr qint64 MIN_BAND_PIXELS = 1280 * 720;
// Up to this size one band is the rule (1080p rounded up to whole 16-row iMCUs).
constexpr qint64 SINGLE_BAND_MAX_PIXELS = 1920 * 1088;
// Such a picture, when it goes to bands, takes two: paced at 30 fps on a busy machine (load 2-3, 1080p
// MJPEG, interleaved) three bands gave no shorter latency than two (p99 49-80 against 35-49 ms) for
// 26.4-26.9 ms of CPU per frame against 21.1-21.2.
constexpr int BUDGETED_BANDS = 2;
constexpr unsigned MIN_IMCU_ROWS_PER_BAND = 4;
// Share of a row's decoding time spent in entropy decoding, measured on noisy 1080p camera-like frames
// (skipping a whole picture costs ~57% of decoding it). It sizes the bands so that they finish together.
constexpr double ENTROPY_SHARE = 0.55;

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

[[noreturn]] void onError(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

// Warnings (corrupt but decodable data) are tolerated exactly as Qt's reader tolerates them; they are
// counted by libjpeg, not printed.
void onMessage(j_common_ptr) {}

// One libjpeg decompressor, reused frame after frame. Not movable: libjpeg keeps a pointer to `error`.
struct Decompressor {
    jpeg_decompress_struct info{};
    ErrorManager error{};
    bool multipleScans = false; // of the picture being decoded
    bool oversized = false;     // the last header asked for more than MAX_PIXELS

    Decompressor()
    {
        info.err = jpeg_std_error(&error.pub);
        error.pub.error_exit = onError;
        error.pub.output_message = onMessage;
        jpeg_create_decompress(&info);
    }
    ~Decompressor() { jpeg_destroy_decompress(&info); }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;
};

bool hasMarker(const jpeg_decompress_struct& info, int code, const char* prefix, size_t prefixLen)
{
    for (jpeg_saved_marker_ptr m = info.marker_list; m; m = m->next)
        if (m->marker == code && m->data_length >= prefixLen && memcmp(m->data, prefix, prefixLen) == 0)
            return true;
    return false;
}

// Reads the header and starts decompressing to BGRX. With `vetted`, pictures Qt's reader would treat
// differently are declined. False (decompressor aborted) on any error or refusal.
bool start(Decompressor& d, const QByteArray& data, bool vetted)
{
    jpeg_decompress_struct& info = d.info;
    d.oversized = false;
    if (setjmp(d.error.jump)) {
        jpeg_abort_decompress(&info);
        return false;
    }
    // A frame decodes as it would alone: libjpeg keeps the quantisation and Huffman tables of earlier
    // frames across an abort, and a frame that lacks its own would be decoded with them. A new
    // decompressor per frame (the error manager survives, jpeg_create_decompress keeps `err`) costs a
    // few small allocations.
    jpeg_destroy_decompress(&info);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()), static_cast<unsigned long>(data.size()));
    if (vetted) {
        // Exif orientation and colour profiles make Qt's reader attach more than pixels: leave those to it.
        jpeg_save_markers(&info, JPEG_APP0 + 1, 0xffff);
        jpeg_save_markers(&info, JPEG_APP0 + 2, 0xffff);
    }
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
        jpeg_abort_decompress(&info);
        return false;
    }
    // The header alone decides the allocations that follow: a few hundred bytes may claim 65500x65500.
    // Checked before any other test, so that no decoder gets such a picture.
    if (qint64(info.image_width) * info.image_height > JpegDecoder::MAX_PIXELS) {
        d.oversized = true;
        jpeg_abort_decompress(&info);
        return false;
    }
    if (info.jpeg_color_space != JCS_YCbCr || info.num_components != 3
        || (vetted && (hasMarker(info, JPEG_APP0 + 1, "Exif", 4) || hasMarker(info, JPEG_APP0 + 2, "ICC_PROFILE", 11)))) {
        jpeg_abort_decompress(&info);
        return false;
    }
    d.multipleScans = jpeg_has_multiple_scans(&info);
    info.out_color_space = JCS_EXT_BGRX; // the byte order of QImage::Format_RGB32 on little-endian
    jpeg_start_decompress(&info);
    if (info.output_width == 0 || info.output_height == 0) {
        jpeg_abort_decompress(&info);
        return false;
    }
    return true;
}

// Decodes rows [first, last) of a started decompressor into the picture at `bits`, skipping down to
// `first` when it is not there yet. False (decompressor aborted) on any error.
bool readRows(Decompressor& d, uchar* bits, qsizetype stride, JDIMENSION first, JDIMENSION last)
{
    jpeg_decompress_struct& info = d.info;
    if (setjmp(d.error.jump)) {
        jpeg_abort_decompress(&info);
        return false;
    }
    if (info.output_scanline < first)
        jpeg_skip_scanlines(&info, first - info.output_scanline);
    while (info.output_scanline < last) {
        JSAMPROW rows[16];
        const JDIMENSION n = std::min<JDIMENSION>(16, last - info.output_scanline);
        for (JDIMENSION i = 0; i < n; ++i)
            rows[i] = bits + qsizetype(info.output_scanline + i) * stride;
        jpeg_read_scanlines(&info, rows, n);
    }
    return true;
}

// Ends a decompression that read its rows: the one that reached the bottom reads on to the end of the
// data, as a whole-picture decode does; the others are abandoned. False (aborted) on any error.
bool finish(Decompressor& d)
{
    jpeg_decompress_struct& info = d.info;
    if (setjmp(d.error.jump)) {
        jpeg_abort_decompress(&info);
        return false;
    }
    if (info.output_scanline == info.output_height)
        jpeg_finish_decompress(&info);
    else
        jpeg_abort_decompress(&info);
    return true;
}

// One band on a pool thread: its own decompressor over the same bytes, skipped down to its first row.
bool decodeBand(Decompressor& d, const QByteArray& data, JDIMENSION width, JDIMENSION height, uchar* bits,
                qsizetype stride, JDIMENSION first, JDIMENSION last)
{
    if (!start(d, data, false))
        return false;
    if (d.info.output_width != width || d.info.output_height != height) {
        jpeg_abort_decompress(&d.info);
        return false;
    }
    return readRows(d, bits, stride, first, last) && finish(d);
}

} // namespace

struct JpegDecoder::Context {
    Decompressor main;
    std::vector<std::unique_ptr<Decompressor>> bandDecompressors; // bands 1.., used by the pool threads
    QThreadPool pool; // destroyed first: no band runs while the decompressors go away
    int maxBands = 1;
    qint64 pathBudgetUs = JpegDecoder::PATH_BUDGET_US;
    bool banded = false; // one band would not fit the path budget (measured, or estimated from a band)
    std::array<qint64, JpegDecoder::OUTPUT_PEAK_FRAMES> outputUs{};
    size_t outputIndex = 0;

    qint64 outputPeakUs() const { return *std::max_element(outputUs.begin(), outputUs.end()); }
};

JpegDecoder::JpegDecoder(int maxThreads, qint64 pathBudgetUs)
    : m_ctx(std::make_unique<Context>())
{
    m_ctx->pathBudgetUs = pathBudgetUs;
    m_ctx->maxBands = maxThreads > 0 ? std::min(maxThreads, MAX_BANDS) : std::clamp(QThread::idealThreadCount(), 1, DEFAULT_BANDS);
    m_ctx->pool.setObjectName("lu-jpeg");
    m_ctx->pool.setMaxThreadCount(std::max(1, m_ctx->maxBands - 1));
    m_ctx->pool.setExpiryTimeout(-1); // threads are made once, not per frame
}

JpegDecoder::~JpegDecoder() = default;

void JpegDecoder::noteOutputUs(qint64 us)
{
    m_ctx->outputUs[m_ctx->outputIndex] = std::max<qint64>(0, us);
    m_ctx->outputIndex = (m_ctx->outputIndex + 1) % m_ctx->outputUs.size();
}

void JpegDecoder::setPathBudgetUs(qint64 us)
{
    m_ctx->pathBudgetUs = us;
}

bool JpegDecoder::decode(const QByteArray& data, QImage& out)
{
    Decompressor& main = m_ctx->main;
    jpeg_decompress_struct& info = main.info;
    m_oversized = false;
    if (data.isEmpty())
        return false;
    if (!start(main, data, true)) {
        m_oversized = main.oversized;
        return false;
    }
    const JDIMENSION width = info.output_width;
    const JDIMENSION height = info.output_height;
    const int w = int(width);
    const int h = int(height);
    // The pixel density Qt's reader takes from the JFIF header.
    const bool hasDensity = info.density_unit == 1 || info.density_unit == 2;
    int dpmX = 0;
    int dpmY = 0;
    if (info.density_unit == 1) {
        dpmX = int(100. * info.X_density / 2.54);
        dpmY = int(100. * info.Y_density / 2.54);
    } else if (info.density_unit == 2) {
        dpmX = int(100. * info.X_density);
        dpmY = int(100. * info.Y_density);
    }

    QImage& image = m_outputRing[size_t(m_ringIndex)];
    m_ringIndex = (m_ringIndex + 1) % 3;
    // A slot still held by a consumer gets a fresh buffer instead of a copy of pixels about to be replaced.
    if (image.width() != w || image.height() != h || image.format() != QImage::Format_RGB32 || !image.isDetached())
        image = QImage(w, h, QImage::Format_RGB32);
    if (image.isNull()) {
        jpeg_abort_decompress(&info);
        return false;
    }
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();

    // Bands start on iMCU rows, so that a band skips whole rows of blocks. With several scans all entropy
    // decoding happens up front in every decompressor, and bands would only repeat it.
    const JDIMENSION rowsPerImcu = JDIMENSION(info.max_v_samp_factor) * DCTSIZE;
    const qint64 pixels = qint64(w) * h;
    int bands = 1;
    if (m_ctx->maxBands > 1 && pixels >= MIN_BAND_PIXELS && !main.multipleScans)
        bands = int(std::min<JDIMENSION>(JDIMENSION(m_ctx->maxBands), info.total_iMCU_rows / MIN_IMCU_ROWS_PER_BAND));
    // Up to 1080p: one band while a one-band decode and the rest of the path fit the path budget.
    const bool budgeted = bands > 1 && pixels <= SINGLE_BAND_MAX_PIXELS && m_ctx->pathBudgetUs > 0;
    if (budgeted)
        bands = m_ctx->banded ? std::min(bands, BUDGETED_BANDS) : 1;
    auto fits = [&](qint64 oneBandUs) { return oneBandUs + m_ctx->outputPeakUs() <= m_ctx->pathBudgetUs; };

    bool ok = true;
    QElapsedTimer clock;
    clock.start();
    if (bands <= 1) {
        ok = readRows(main, bits, stride, 0, height) && finish(main);
        if (budgeted && ok)
            m_ctx->banded = !fits(clock.nsecsElapsed() / 1000);
    } else {
        // Band k costs its own rows plus the entropy decoding of the rows above it; sizes in geometric
        // progression make that sum equal for all bands.
        std::array<JDIMENSION, MAX_BANDS + 1> edge{};
        const double keep = 1. - ENTROPY_SHARE;
        const double whole = 1. - std::pow(keep, bands);
        for (int k = 1; k < bands; ++k) {
            const double share = (1. - std::pow(keep, k)) / whole;
            const JDIMENSION imcu = JDIMENSION(std::lround(share * info.total_iMCU_rows));
            edge[size_t(k)] = std::clamp<JDIMENSION>(imcu, edge[size_t(k - 1)] / rowsPerImcu + 1,
                                                     info.total_iMCU_rows - JDIMENSION(bands - k)) * rowsPerImcu;
        }
        edge[size_t(bands)] = height;

        while (m_ctx->bandDecompressors.size() < size_t(bands - 1))
            m_ctx->bandDecompressors.push_back(std::make_unique<Decompressor>());
        // A band goes to whoever claims it first. On a busy machine a pool thread may start late; the calling
        // thread then carries on into the next bands itself instead of waiting. A task that starts after its
        // band was taken touches nothing but `job`, which it co-owns, so the caller never waits for it.
        struct BandJob {
            std::array<std::atomic<bool>, MAX_BANDS> claimed{};
            std::array<bool, MAX_BANDS> bandOk{};
            QSemaphore done; // one release per band a pool thread decoded
        };
        auto job = std::make_shared<BandJob>();
        job->bandOk.fill(true);
        auto decodeOne = [&](int k) {
            return decodeBand(*m_ctx->bandDecompressors[size_t(k - 1)], data, width, height, bits, stride,
                              edge[size_t(k)], edge[size_t(k + 1)]);
        };
        for (int k = 1; k < bands; ++k) {
            m_ctx->pool.start([job, k, decodeOne] {
                if (job->claimed[size_t(k)].exchange(true))
                    return;
                job->bandOk[size_t(k)] = decodeOne(k);
                job->done.release();
            });
        }
        int reached = 0;
        ok = readRows(main, bits, stride, 0, edge[1]);
        // The first band is decoded from the top, at the one-band pace (slowed a little by the bands
        // running beside it): the whole picture in one band would take about this long.
        if (budgeted && ok)
            m_ctx->banded = !fits(clock.nsecsElapsed() / 1000 * qint64(height) / qint64(std::max<JDIMENSION>(1, edge[1])));
        while (ok && reached + 1 < bands && !job->claimed[size_t(reached + 1)].exchange(true)) {
            ++reached;
            ok = readRows(main, bits, stride, edge[size_t(reached)], edge[size_t(reached + 1)]);
        }
        ok = ok && finish(main);
        int takenHere = reached;
        if (!ok) // the picture is lost anyway: bands not begun yet need not be decoded
            for (int k = reached + 1; k < bands; ++k)
                if (!job->claimed[size_t(k)].exchange(true))
                    ++takenHere;
        // Every band writes into `image`; none a pool thread took may still run when it is handed out or
        // dropped.
        job->done.acquire(bands - 1 - takenHere);
        const auto& bandOk = job->bandOk;
        for (int k = 1; k < bands; ++k)
            ok = ok && bandOk[size_t(k)];
    }
    if (!ok) {
        // A half-written slot must not be handed out later as if it were whole.
        image = QImage();
        return false;
    }
    if (hasDensity) {
        image.setDotsPerMeterX(dpmX);
        image.setDotsPerMeterY(dpmY);
    } else {
        // A reused slot would otherwise keep an earlier frame's density; Qt's reader leaves a new image's.
        static const QImage fresh(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(fresh.dotsPerMeterX());
        image.setDotsPerMeterY(fresh.dotsPerMeterY());
    }
    m_lastBands = bands;
    out = image;
    return true;
}
