#include "video/decode/JpegDecoder.h"

#include "video/decode/JpegSession.h"

#include <QElapsedTimer>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <csetjmp>
#include <cstring>
#include <memory>
#include <numeric>
#include <vector>

extern "C" {
#include <libavutil/buffer.h>
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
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
// A band of a picture with restart markers starts at a marker and costs only its own rows plus one row of
// blocks above and below it (the chroma upsampling's context), so such pictures always use bands.
constexpr JDIMENSION RESTART_CONTEXT_ROWS = 1;
// Share of a row's decoding time spent in entropy decoding, measured on noisy 1080p camera-like frames
// (skipping a whole picture costs ~57% of decoding it). It sizes the bands so that they finish together.
constexpr double ENTROPY_SHARE = 0.55;

// One band on a pool thread: its own decompressor over the same bytes, skipped down to its first row.
bool decodeBand(JpegSession& d, const QByteArray& data, JDIMENSION width, JDIMENSION height, uchar* bits,
                qsizetype stride, JDIMENSION first, JDIMENSION last)
{
    if (!d.start(data, false))
        return false;
    if (d.info.output_width != width || d.info.output_height != height) {
        jpeg_abort_decompress(&d.info);
        return false;
    }
    return d.readRows(bits, stride, first, last) && d.finish();
}

// Where the restart intervals after the first start in the coded data of `data` (from `scanStart`), into
// `starts`. False unless there are exactly `expected` restart markers, numbered in order: a band may start
// only where a whole-picture decode restarts too, so damaged or missing markers leave the picture whole.
bool findRestarts(const QByteArray& data, size_t scanStart, size_t expected, std::vector<size_t>& starts)
{
    starts.clear();
    const auto* p = reinterpret_cast<const uchar*>(data.constData());
    const size_t n = size_t(data.size());
    size_t i = scanStart;
    while (i + 1 < n) {
        const void* ff = memchr(p + i, 0xFF, n - 1 - i);
        if (!ff)
            break;
        i = size_t(static_cast<const uchar*>(ff) - p);
        const uchar m = p[i + 1];
        if (m == 0x00) { // a stuffed data byte
            i += 2;
        } else if (m == 0xFF) { // fill before a marker
            i += 1;
        } else if (m >= JPEG_RST0 && m <= JPEG_RST0 + 7) {
            if (starts.size() == expected || m != JPEG_RST0 + (starts.size() & 7))
                return false;
            starts.push_back(i + 2);
            i += 2;
        } else {
            break; // the marker that ends the scan
        }
    }
    return starts.size() == expected;
}

// Offset of the frame header's height field among the markers before the coded data, or 0.
size_t heightField(const uchar* p, size_t end)
{
    size_t i = 2;
    while (i + 4 <= end) {
        if (p[i] != 0xFF)
            return 0;
        const uchar m = p[i + 1];
        if (m == 0xFF) {
            ++i;
            continue;
        }
        const size_t length = size_t(p[i + 2]) << 8 | p[i + 3];
        const bool frameHeader = m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
        if (frameHeader)
            return length >= 8 && i + 7 <= end ? i + 5 : 0;
        if (m == 0xDA || length < 2)
            return 0;
        i += 2 + length;
    }
    return 0;
}

// One band of a picture with restart markers: its own picture of block rows [start, end) read from the
// restart marker at `dataStart`, of which the rows from `first` to `last` (past the context rows) are
// kept, at their place in the whole picture.
struct RestartBand {
    size_t dataStart = 0;
    JDIMENSION rowOffset = 0; // first row of the band's picture in the whole one
    JDIMENSION height = 0;    // of the band's picture
    JDIMENSION first = 0;
    JDIMENSION last = 0;
};

bool decodeRestartBand(JpegSession& d, const QByteArray& data, size_t scanStart, size_t heightAt, JDIMENSION width,
                       const RestartBand& b, uchar* bits, qsizetype stride)
{
    const auto* p = reinterpret_cast<const JOCTET*>(data.constData());
    d.band.header.assign(p, p + scanStart);
    d.band.header[heightAt] = JOCTET(b.height >> 8);
    d.band.header[heightAt + 1] = JOCTET(b.height & 0xFF);
    d.band.data = p + b.dataStart;
    d.band.size = size_t(data.size()) - b.dataStart;
    if (!d.start(data, false, true))
        return false;
    if (d.info.output_width != width || d.info.output_height != b.height) {
        jpeg_abort_decompress(&d.info);
        return false;
    }
    return d.readRows(bits, stride, b.first, b.last, b.rowOffset) && d.finish();
}

// Plans `bands` bands (fewer where the picture is short) that start at restart markers, each with a row of
// blocks above and below it for the upsampling's context. Returns the offset of the frame header's height
// field, or 0 (nothing planned) where no band could start at a marker: none in the picture, intervals that
// meet rows too seldom, or markers other than the header announces.
size_t planRestartBands(const JpegSession& main, const QByteArray& data, int& bands,
                        std::array<RestartBand, MAX_BANDS>& plan, std::vector<size_t>& restarts)
{
    const jpeg_decompress_struct& info = main.info;
    const JDIMENSION interval = info.restart_interval; // in MCUs
    // Only in an interleaved scan is a row of MCUs a row of blocks of every component.
    if (interval == 0 || info.comps_in_scan < 2)
        return 0;
    const JDIMENSION perRow = info.MCUs_per_row;
    const JDIMENSION rows = info.total_iMCU_rows;
    const JDIMENSION rowsPerImcu = JDIMENSION(info.max_v_samp_factor) * DCTSIZE;
    // A band's own picture starts on a row that starts an interval: every `step` rows.
    const JDIMENSION step = interval / std::gcd(interval, perRow);
    std::array<JDIMENSION, MAX_BANDS + 1> start{};
    std::array<JDIMENSION, MAX_BANDS + 1> kept{}; // first row each band keeps
    int n = bands;
    for (; n > 1; --n) {
        bool fit = true;
        for (int k = 1; k < n && fit; ++k) {
            const JDIMENSION target = JDIMENSION(std::lround(double(k) * rows / n));
            start[size_t(k)] = target > RESTART_CONTEXT_ROWS ? (target - RESTART_CONTEXT_ROWS) / step * step : 0;
            kept[size_t(k)] = start[size_t(k)] + RESTART_CONTEXT_ROWS;
            fit = start[size_t(k)] > 0 && kept[size_t(k)] >= kept[size_t(k - 1)] + MIN_IMCU_ROWS_PER_BAND;
        }
        if (fit && rows >= kept[size_t(n - 1)] + MIN_IMCU_ROWS_PER_BAND)
            break;
    }
    if (n < 2)
        return 0;
    const size_t heightAt = heightField(reinterpret_cast<const uchar*>(data.constData()), main.scanStart);
    const size_t intervals = (size_t(perRow) * rows + interval - 1) / interval;
    if (heightAt == 0 || !findRestarts(data, main.scanStart, intervals - 1, restarts))
        return 0;
    const JDIMENSION height = info.output_height;
    for (int k = 1; k < n; ++k) {
        RestartBand& b = plan[size_t(k)];
        b.dataStart = restarts[size_t(start[size_t(k)]) * perRow / interval - 1];
        b.rowOffset = start[size_t(k)] * rowsPerImcu;
        b.first = RESTART_CONTEXT_ROWS * rowsPerImcu;
        const bool lastBand = k + 1 == n;
        const JDIMENSION endRow = lastBand ? rows : std::min(rows, kept[size_t(k + 1)] + RESTART_CONTEXT_ROWS);
        b.height = std::min(height, endRow * rowsPerImcu) - b.rowOffset;
        b.last = (lastBand ? height : kept[size_t(k + 1)] * rowsPerImcu) - b.rowOffset;
    }
    bands = n;
    return heightAt;
}

} // namespace

QSize JpegDecoder::pictureSize(const QByteArray& data)
{
    const auto* p = reinterpret_cast<const uchar*>(data.constData());
    const size_t n = size_t(data.size());
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8)
        return QSize();
    const size_t at = heightField(p, n);
    if (at == 0 || at + 4 > n)
        return QSize();
    return QSize(p[at + 2] << 8 | p[at + 3], p[at] << 8 | p[at + 1]);
}

struct JpegDecoder::Context {
    JpegSession main;
    std::vector<std::unique_ptr<JpegSession>> bandJpegSessions; // bands 1.., used by the pool threads
    std::vector<size_t> restarts;                               // where the last picture's restart intervals start
    AVBufferPool* planePool = nullptr; // the raw route's plane buffers, recycled once no Picture holds them
    size_t planePoolSize = 0;
    QThreadPool pool; // destroyed first: no band runs while the decompressors go away
    int maxBands = 1;
    qint64 pathBudgetUs = JpegDecoder::PATH_BUDGET_US;
    bool banded = false; // one band would not fit the path budget (measured, or estimated from a band)
    std::array<qint64, JpegDecoder::OUTPUT_PEAK_FRAMES> outputUs{};
    size_t outputIndex = 0;

    qint64 outputPeakUs() const { return *std::max_element(outputUs.begin(), outputUs.end()); }
    // The pool uninits itself once its last buffer comes back.
    ~Context() { av_buffer_pool_uninit(&planePool); }
};

JpegDecoder::JpegDecoder(int maxThreads, qint64 pathBudgetUs)
    : m_ctx(std::make_unique<Context>())
{
    m_ctx->pathBudgetUs = pathBudgetUs;
    m_ctx->maxBands =
        maxThreads > 0 ? std::min(maxThreads, MAX_BANDS) : std::clamp(QThread::idealThreadCount(), 1, DEFAULT_BANDS);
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
    JpegSession& main = m_ctx->main;
    jpeg_decompress_struct& info = main.info;
    m_oversized = false;
    if (data.isEmpty())
        return false;
    if (!main.start(data, true)) {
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
    std::array<RestartBand, MAX_BANDS> restartBand{};
    const size_t heightAt = bands > 1 ? planRestartBands(main, data, bands, restartBand, m_ctx->restarts) : 0;
    const bool atRestarts = heightAt > 0;
    // Up to 1080p without restart markers: one band while a one-band decode and the rest of the path fit
    // the path budget.
    const bool budgeted = !atRestarts && bands > 1 && pixels <= SINGLE_BAND_MAX_PIXELS && m_ctx->pathBudgetUs > 0;
    if (budgeted)
        bands = m_ctx->banded ? std::min(bands, BUDGETED_BANDS) : 1;
    auto fits = [&](qint64 oneBandUs) { return oneBandUs + m_ctx->outputPeakUs() <= m_ctx->pathBudgetUs; };

    bool ok = true;
    QElapsedTimer clock;
    clock.start();
    if (bands <= 1) {
        ok = main.readRows(bits, stride, 0, height) && main.finish();
        if (budgeted && ok)
            m_ctx->banded = !fits(clock.nsecsElapsed() / 1000);
    } else {
        std::array<JDIMENSION, MAX_BANDS + 1> edge{};
        if (atRestarts) {
            for (int k = 1; k < bands; ++k)
                edge[size_t(k)] = restartBand[size_t(k)].rowOffset + restartBand[size_t(k)].first;
        } else {
            // Band k costs its own rows plus the entropy decoding of the rows above it; sizes in geometric
            // progression make that sum equal for all bands.
            const double keep = 1. - ENTROPY_SHARE;
            const double whole = 1. - std::pow(keep, bands);
            for (int k = 1; k < bands; ++k) {
                const double share = (1. - std::pow(keep, k)) / whole;
                const JDIMENSION imcu = JDIMENSION(std::lround(share * info.total_iMCU_rows));
                edge[size_t(k)] = std::clamp<JDIMENSION>(imcu, edge[size_t(k - 1)] / rowsPerImcu + 1,
                                                         info.total_iMCU_rows - JDIMENSION(bands - k)) *
                                  rowsPerImcu;
            }
        }
        edge[size_t(bands)] = height;

        while (m_ctx->bandJpegSessions.size() < size_t(bands - 1))
            m_ctx->bandJpegSessions.push_back(std::make_unique<JpegSession>());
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
        const size_t scanStart = main.scanStart;
        auto decodeOne = [&](int k) {
            JpegSession& d = *m_ctx->bandJpegSessions[size_t(k - 1)];
            if (atRestarts)
                return decodeRestartBand(d, data, scanStart, heightAt, width, restartBand[size_t(k)], bits, stride);
            return decodeBand(d, data, width, height, bits, stride, edge[size_t(k)], edge[size_t(k + 1)]);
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
        ok = main.readRows(bits, stride, 0, edge[1]);
        // The first band is decoded from the top, at the one-band pace (slowed a little by the bands
        // running beside it): the whole picture in one band would take about this long.
        if (budgeted && ok)
            m_ctx->banded =
                !fits(clock.nsecsElapsed() / 1000 * qint64(height) / qint64(std::max<JDIMENSION>(1, edge[1])));
        while (ok && reached + 1 < bands && !job->claimed[size_t(reached + 1)].exchange(true)) {
            ++reached;
            ok = main.readRows(bits, stride, edge[size_t(reached)], edge[size_t(reached + 1)]);
        }
        ok = ok && main.finish();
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
    m_lastAtRestarts = bands > 1 && atRestarts;
    out = image;
    return true;
}

bool JpegDecoder::decodePlanes(const QByteArray& data, AVFrame* out)
{
    JpegSession& main = m_ctx->main;
    jpeg_decompress_struct& info = main.info;
    m_oversized = false;
    if (data.isEmpty() || !out)
        return false;
    // Always in one band, whatever the size or restart markers: raw output cannot skip rows, so a band
    // without markers would decode the rows above it again, and one band keeps up with 30 fps up to 1080p
    // (larger pictures go to frame threads, whole pictures side by side: see FramePipeline).
    if (!main.start(data, true, false, true)) {
        m_oversized = main.oversized;
        return false;
    }
    // libjpeg writes whole iMCUs (8 or 16 luma rows; 16-column MCUs): the buffer holds the padding, the
    // frame's size stays the picture's.
    const int w = int(info.output_width);
    const int h = int(info.output_height);
    const int lumaRowsPerImcu = info.max_v_samp_factor * DCTSIZE;
    const int chromaRowsPerImcu = info.comp_info[1].v_samp_factor * DCTSIZE;
    const bool is420 = chromaRowsPerImcu * 2 == lumaRowsPerImcu;
    const int paddedW = int(info.MCUs_per_row) * 16;
    const int paddedH = int(info.total_iMCU_rows) * lumaRowsPerImcu;
    const int chromaH = is420 ? paddedH / 2 : paddedH;
    const int lumaStride = (paddedW + 63) & ~63;
    const int chromaStride = (paddedW / 2 + 63) & ~63;
    const size_t lumaSize = size_t(lumaStride) * size_t(paddedH);
    const size_t chromaSize = size_t(chromaStride) * size_t(chromaH);
    const size_t size = lumaSize + 2 * chromaSize + 64;
    if (!m_ctx->planePool || m_ctx->planePoolSize != size) {
        av_buffer_pool_uninit(&m_ctx->planePool);
        m_ctx->planePool = av_buffer_pool_init(size, nullptr);
        m_ctx->planePoolSize = size;
    }
    AVBufferRef* buffer = m_ctx->planePool ? av_buffer_pool_get(m_ctx->planePool) : nullptr;
    if (!buffer) {
        jpeg_abort_decompress(&info);
        return false;
    }
    uint8_t* base = reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(buffer->data) + 63) & ~uintptr_t(63));
    uint8_t* y = base;
    uint8_t* cb = base + lumaSize;
    uint8_t* cr = cb + chromaSize;

    if (setjmp(main.error.jump)) {
        jpeg_abort_decompress(&info);
        av_buffer_unref(&buffer);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        std::array<JSAMPROW, 16> lumaRows;
        std::array<JSAMPROW, 16> cbRows;
        std::array<JSAMPROW, 16> crRows;
        const size_t row = info.output_scanline;
        const size_t chromaRow = is420 ? row / 2 : row;
        for (size_t i = 0; i < size_t(lumaRowsPerImcu); ++i)
            lumaRows[i] = y + (row + i) * size_t(lumaStride);
        for (size_t i = 0; i < size_t(chromaRowsPerImcu); ++i) {
            cbRows[i] = cb + (chromaRow + i) * size_t(chromaStride);
            crRows[i] = cr + (chromaRow + i) * size_t(chromaStride);
        }
        JSAMPARRAY planes[3] = {lumaRows.data(), cbRows.data(), crRows.data()};
        if (jpeg_read_raw_data(&info, planes, JDIMENSION(lumaRowsPerImcu)) == 0)
            break;
    }
    if (info.output_scanline == info.output_height)
        jpeg_finish_decompress(&info);
    else
        jpeg_abort_decompress(&info);

    av_frame_unref(out);
    out->format = is420 ? AV_PIX_FMT_YUVJ420P : AV_PIX_FMT_YUVJ422P;
    out->width = w;
    out->height = h;
    out->color_range = AVCOL_RANGE_JPEG;
    out->colorspace = AVCOL_SPC_BT470BG;
    out->chroma_location = AVCHROMA_LOC_CENTER;
    out->data[0] = y;
    out->data[1] = cb;
    out->data[2] = cr;
    out->linesize[0] = lumaStride;
    out->linesize[1] = chromaStride;
    out->linesize[2] = chromaStride;
    out->buf[0] = buffer;
    m_lastBands = 1;
    m_lastAtRestarts = false;
    return true;
}
