// JpegDecoder (libjpeg, in bands) against Qt's reader, on pictures made by the ffmpeg CLI and libjpeg.
#include "video/decode/FrameDecoder.h"
#include "video/decode/JpegDecoder.h"

#include "TestSupport.h"
#include <algorithm>
#include <limits>

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>

extern "C" {
#include <jpeglib.h>
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
}

#include "DecodeTestData.h"

using namespace lu::test;

namespace {

// A minimal Exif segment that says "turn 90 degrees clockwise", put right after SOI.
QByteArray withExifOrientation(const QByteArray& jpeg)
{
    const QByteArray tiff = QByteArray("II*\0\x08\0\0\0", 8) + QByteArray("\x01\0", 2) +
                            QByteArray("\x12\x01\x03\0\x01\0\0\0\x06\0\0\0", 12) + QByteArray(4, '\0');
    const QByteArray body = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray seg("\xff\xe1", 2);
    seg.append(char((body.size() + 2) >> 8)).append(char((body.size() + 2) & 0xff)).append(body);
    return jpeg.left(2) + seg + jpeg.mid(2);
}

// The same picture with `count` bytes of its coded data overwritten with zeros at `at` (a share of its size).
QByteArray damaged(QByteArray jpeg, double at, int count)
{
    jpeg.replace(qsizetype(jpeg.size() * at), count, QByteArray(count, '\0'));
    return jpeg;
}

// The same picture with the coded bytes from `at` (a share of its size) on changed, `count` of them,
// leaving every marker as it was.
QByteArray damagedBetweenMarkers(QByteArray jpeg, double at, int count)
{
    for (qsizetype i = qsizetype(jpeg.size() * at), end = i + count; i < end; ++i) {
        const uchar b = uchar(jpeg[i]);
        const uchar changed = b ^ 0x21;
        if (b != 0xFF && uchar(jpeg[i - 1]) != 0xFF && changed != 0xFF)
            jpeg[i] = char(changed);
    }
    return jpeg;
}

// The picture's `n`-th restart marker (from 0) given another number.
QByteArray restartRenumbered(QByteArray jpeg, int n)
{
    const qsizetype scan = jpeg.indexOf(QByteArray("\xff\xda", 2));
    for (qsizetype i = scan + 2; i + 1 < jpeg.size(); ++i) {
        if (uchar(jpeg[i]) == 0xFF && (uchar(jpeg[i + 1]) & 0xF8) == 0xD0 && n-- == 0) {
            jpeg[i + 1] = char(0xD0 | ((uchar(jpeg[i + 1]) + 3) & 7));
            break;
        }
    }
    return jpeg;
}

// `jpeg`'s picture made again by libjpeg as a 4:2:0 JPEG (with `yuv422`, 4:2:2 coded 2x1/1x1 as camera
// encoders write it) with a restart marker every `blocks` MCUs, or every `rows` rows of MCUs.
QByteArray libjpegWithRestarts(const QByteArray& jpeg, unsigned blocks, int rows, bool yuv422 = false)
{
    const QImage rgb = QImage::fromData(jpeg, "JPEG").convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct c{};
    jpeg_error_mgr err{};
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &buffer, &size);
    c.image_width = JDIMENSION(rgb.width());
    c.image_height = JDIMENSION(rgb.height());
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 90, TRUE);
    if (yuv422)
        c.comp_info[0].v_samp_factor = 1;
    c.restart_interval = blocks;
    c.restart_in_rows = rows;
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
        JSAMPROW row = const_cast<uchar*>(rgb.constScanLine(int(c.next_scanline)));
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    const QByteArray out(reinterpret_cast<const char*>(buffer), qsizetype(size));
    free(buffer);
    return out;
}

// Decompresses `jpeg` directly with at most `threads` bands; empty when it declines.
QImage decodeDirectly(const QByteArray& jpeg, int threads, bool* atRestarts = nullptr)
{
    JpegDecoder decoder(threads, 0); // budget 0: bands wherever the picture allows them
    QImage out;
    if (!decoder.decode(jpeg, out))
        return QImage();
    if (atRestarts)
        *atRestarts = decoder.lastBandsStartedAtRestarts();
    return out;
}

// A small baseline JPEG written by Qt's writer.
QByteArray smallJpeg(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(x * 4, y * 4, (x + y) * 2));
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "JPEG", 90);
    return out;
}

// The JPEG's marker segments before the scan, as (offset, marker) pairs.
QList<QPair<qsizetype, uchar>> segmentsOf(const QByteArray& jpeg)
{
    QList<QPair<qsizetype, uchar>> out;
    qsizetype i = 2;
    while (i + 4 <= jpeg.size() && uchar(jpeg[i]) == 0xFF) {
        const uchar marker = uchar(jpeg[i + 1]);
        out.append({i, marker});
        if (marker == 0xDA)
            break;
        i += 2 + ((uchar(jpeg[i + 2]) << 8) | uchar(jpeg[i + 3]));
    }
    return out;
}

} // namespace

class TestJpegDecoder : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void jpegPixelsAreThoseOfQtsReader_data();
    void jpegPixelsAreThoseOfQtsReader();
    void jpegPlanesAreThoseOfFfmpeg_data();
    void jpegPlanesAreThoseOfFfmpeg();
    void jpegBandsOnlyWhereNeeded_data();
    void jpegBandsOnlyWhereNeeded();
    void jpegDensityIsEachFramesOwn();
    void jpegErrorsDeclineTheWholePicture_data();
    void jpegErrorsDeclineTheWholePicture();
    void jpegBombIsRefusedBeforeAllocating_data();
    void jpegBombIsRefusedBeforeAllocating();
    void jpegFrameDecodesAsItWouldAlone();

private:
    QTemporaryDir m_dir;
    std::shared_ptr<lu::test::LogCapture> m_log;
};

void TestJpegDecoder::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_log = lu::test::captureLog();
}

void TestJpegDecoder::jpegPixelsAreThoseOfQtsReader_data()
{
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<bool>("direct");     // decoded by libjpeg directly, not left to Qt's reader
    QTest::addColumn<bool>("atRestarts"); // with two threads or more, in bands cut at its restart markers
    QTest::newRow("4:2:0") << ffmpegJpeg(m_dir.path(), "1280x720", "yuvj420p", 3) << true << false;
    QTest::newRow("4:2:2") << ffmpegJpeg(m_dir.path(), "640x480", "yuvj422p", 3) << true << false;
    QTest::newRow("4:4:4") << ffmpegJpeg(m_dir.path(), "640x480", "yuvj444p", 3) << true << false;
    QTest::newRow("odd size") << ffmpegJpeg(m_dir.path(), "641x479", "yuvj420p", 3) << true << false;
    // The mjpeg encoder has no grey; Qt's writer makes a one-component file from a grey image.
    QByteArray grey;
    QBuffer greyBuf(&grey);
    greyBuf.open(QIODevice::WriteOnly);
    QVERIFY(QImage::fromData(ffmpegJpeg(m_dir.path(), "320x240", "yuvj420p", 3))
                .convertToFormat(QImage::Format_Grayscale8)
                .save(&greyBuf, "JPEG", 90));
    QTest::newRow("grey") << grey << false << false;
    QTest::newRow("Exif orientation") << withExifOrientation(ffmpegJpeg(m_dir.path(), "320x240", "yuvj420p", 3))
                                      << false << false;
    // Large pictures are decoded in bands on several threads; the seams must not show.
    const QByteArray full = ffmpegJpeg(m_dir.path(), "1920x1080", "yuvj420p", 4);
    QTest::newRow("4:2:0 1080p, bands") << full << true << false;
    QTest::newRow("4:2:2, bands") << ffmpegJpeg(m_dir.path(), "1280x720", "yuvj422p", 4) << true << false;
    QTest::newRow("4:4:4, bands") << ffmpegJpeg(m_dir.path(), "1280x720", "yuvj444p", 4) << true << false;
    QTest::newRow("4:2:0 odd size, bands") << ffmpegJpeg(m_dir.path(), "1921x1083", "yuvj420p", 4) << true << false;
    QTest::newRow("4:2:2 odd size, bands") << ffmpegJpeg(m_dir.path(), "1283x725", "yuvj422p", 4) << true << false;
    // Restart markers: the bands start at them, each with a row of blocks above and below as context.
    const QStringList restarts{"-threads", "4", "-thread_type", "slice"}; // a marker every row of blocks
    const QByteArray withRestarts = ffmpegJpeg(m_dir.path(), "1920x1080", "yuvj420p", 4, restarts);
    QTest::newRow("restart markers, bands") << withRestarts << true << true;
    QTest::newRow("restart markers 4:2:2")
        << ffmpegJpeg(m_dir.path(), "1280x720", "yuvj422p", 4, restarts) << true << true;
    QTest::newRow("restart markers 4:4:4")
        << ffmpegJpeg(m_dir.path(), "1280x720", "yuvj444p", 4, restarts) << true << true;
    QTest::newRow("restart markers, odd size")
        << ffmpegJpeg(m_dir.path(), "1921x1083", "yuvj420p", 4, restarts) << true << true;
    QTest::newRow("restart markers every 7 blocks") << libjpegWithRestarts(full, 7, 0) << true << true;
    QTest::newRow("restart markers every 2 rows") << libjpegWithRestarts(full, 0, 2) << true << true;
    QTest::newRow("restart markers too far apart for bands") << libjpegWithRestarts(full, 0, 40) << true << false;
    QTest::newRow("restart markers, damaged between them")
        << damagedBetweenMarkers(withRestarts, 0.3, 200000) << true << true;
    QTest::newRow("restart marker out of order") << restartRenumbered(withRestarts, 30) << true << false;
    QTest::newRow("restart markers, truncated") << withRestarts.left(withRestarts.size() * 8 / 10) << true << false;
    // Damaged coded data gives warnings, not errors: the rows after it are what the library makes of it.
    QTest::newRow("damaged data, bands") << damaged(full, 0.7, 3000) << true << false;
    QTest::newRow("truncated, bands") << full.left(full.size() * 8 / 10) << true << false;
    QImage pattern = QImage::fromData(ffmpegJpeg(m_dir.path(), "640x480", "yuvj420p", 5));
    QByteArray progressive;
    QBuffer buf(&progressive);
    buf.open(QIODevice::WriteOnly);
    QImageWriter writer(&buf, "JPEG");
    writer.setProgressiveScanWrite(true);
    writer.setQuality(90);
    QVERIFY(writer.write(pattern));
    QTest::newRow("progressive") << progressive << true << false;
}

// Camera frames take a faster libjpeg route than Qt's reader; the picture must be the reader's, to the byte.
void TestJpegDecoder::jpegPixelsAreThoseOfQtsReader()
{
    QFETCH(QByteArray, jpeg);
    QFETCH(bool, direct);
    QFETCH(bool, atRestarts);
    QImage expected;
    QVERIFY(expected.loadFromData(jpeg, "JPEG"));
    FrameDecoder decoder(nullptr);
    const QImage ours = decodeOne(decoder, jpeg);
    QCOMPARE(ours.size(), expected.size());
    QCOMPARE(ours.format(), expected.format());
    QVERIFY2(ours == expected, "the decoded picture differs from Qt's JPEG reader");
    QCOMPARE(ours.dotsPerMeterX(), expected.dotsPerMeterX());

    // Whatever number of cores the machine has, every band count must give the same bytes.
    for (int threads = 1; threads <= 4; ++threads) {
        bool cutAtRestarts = false;
        const QImage banded = decodeDirectly(jpeg, threads, &cutAtRestarts);
        QVERIFY2(banded.isNull() != direct, direct ? "libjpeg's direct route declined the picture"
                                                   : "libjpeg's direct route took a picture meant for Qt's reader");
        QCOMPARE(cutAtRestarts, atRestarts && threads > 1);
        QVERIFY2(!direct || banded == expected,
                 qPrintable(QString("the picture decoded on %1 threads differs from Qt's JPEG reader").arg(threads)));
    }
}

// Bands cost CPU: up to 1080p one band is the rule while a one-band decode and the rest of the path fit
// the path budget; once they do not, bands until the first band's pace says one band fits again (never
// a blind retry), and then two bands, not the three the decoder may use; larger pictures always use
// bands; so do pictures with restart markers, whose bands cost no more than one. Per row: the budget before each
// picture, the rest of the path's time noted after it, and the band counts wanted.
void TestJpegDecoder::jpegPlanesAreThoseOfFfmpeg_data()
{
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<qint64>("budgetUs");
    QTest::addColumn<bool>("planes");
    QTest::newRow("4:2:0 720p") << ffmpegJpeg(m_dir.path(), "1280x720", "yuvj420p", 3) << JpegDecoder::PATH_BUDGET_US
                                << true;
    QTest::newRow("4:2:0 1080p, one band")
        << ffmpegJpeg(m_dir.path(), "1920x1080", "yuvj420p", 4) << JpegDecoder::PATH_BUDGET_US << true;
    // Pictures the BGRX route would cut into bands (no budget, restart markers, above 1080p) are decoded
    // in one band all the same.
    QTest::newRow("4:2:0 1080p, no budget")
        << ffmpegJpeg(m_dir.path(), "1920x1080", "yuvj420p", 4) << qint64(0) << true;
    QTest::newRow("4:2:0 1080p, restart markers")
        << ffmpegJpeg(m_dir.path(), "1920x1080", "yuvj420p", 4, {"-threads", "4", "-thread_type", "slice"})
        << JpegDecoder::PATH_BUDGET_US << true;
    QTest::newRow("4:2:0 2160p, restart markers")
        << ffmpegJpeg(m_dir.path(), "3840x2160", "yuvj420p", 4, {"-threads", "4", "-thread_type", "slice"})
        << JpegDecoder::PATH_BUDGET_US << true;
    QTest::newRow("4:2:2") << ffmpegJpeg(m_dir.path(), "640x480", "yuvj422p", 3) << JpegDecoder::PATH_BUDGET_US << true;
    QTest::newRow("4:2:2 coded 2x1, restart markers")
        << libjpegWithRestarts(ffmpegJpeg(m_dir.path(), "1280x720", "yuvj420p", 5), 0, 1, true)
        << JpegDecoder::PATH_BUDGET_US << true;
    QTest::newRow("4:2:2 1080p, restart markers")
        << ffmpegJpeg(m_dir.path(), "1920x1080", "yuvj422p", 4, {"-threads", "4", "-thread_type", "slice"})
        << JpegDecoder::PATH_BUDGET_US << true;
    QTest::newRow("4:4:4") << ffmpegJpeg(m_dir.path(), "640x480", "yuvj444p", 3) << JpegDecoder::PATH_BUDGET_US
                           << false;
    QTest::newRow("Exif orientation") << withExifOrientation(ffmpegJpeg(m_dir.path(), "320x240", "yuvj420p", 3))
                                      << JpegDecoder::PATH_BUDGET_US << false;
}

// The raw-plane route against the ffmpeg CLI's own decode of the same file to yuvj420p (its planes as
// the file codes them).
void TestJpegDecoder::jpegPlanesAreThoseOfFfmpeg()
{
    QFETCH(QByteArray, jpeg);
    QFETCH(qint64, budgetUs);
    QFETCH(bool, planes);
    JpegDecoder decoder(3, budgetUs);
    AVFrame* frame = av_frame_alloc();
    QVERIFY(frame);
    const auto freeFrame = qScopeGuard([&] { av_frame_free(&frame); });
    QCOMPARE(decoder.decodePlanes(jpeg, frame), planes);
    QVERIFY(!decoder.lastWasOversized());
    if (!planes)
        return;
    QCOMPARE(decoder.lastBandCount(), 1);
    const bool is422 = frame->format == AV_PIX_FMT_YUVJ422P;
    QVERIFY(is422 || frame->format == AV_PIX_FMT_YUVJ420P);
    QCOMPARE(frame->color_range, AVCOL_RANGE_JPEG);

    QFile in(m_dir.filePath("planes.jpg"));
    QVERIFY(in.open(QIODevice::WriteOnly) && in.write(jpeg) == jpeg.size());
    in.close();
    QProcess cli;
    cli.start("ffmpeg", QStringList{"-loglevel", "error", "-y", "-i", in.fileName(), "-f", "rawvideo", "-pix_fmt",
                                    is422 ? "yuvj422p" : "yuvj420p", m_dir.filePath("planes.yuv")});
    QVERIFY(cli.waitForFinished(30000) && cli.exitCode() == 0);
    QFile out(m_dir.filePath("planes.yuv"));
    QVERIFY(out.open(QIODevice::ReadOnly));
    const QByteArray reference = out.readAll();
    const int w = frame->width, h = frame->height;
    QCOMPARE(reference.size(), qsizetype(w) * h * (is422 ? 2 : 3) / (is422 ? 1 : 2));
    qsizetype at = 0;
    const char* names[3] = {"Y", "Cb", "Cr"};
    for (int p = 0; p < 3; ++p) {
        const int pw = p ? w / 2 : w, ph = p && !is422 ? h / 2 : h;
        double sum = 0;
        int worst = 0;
        for (int y = 0; y < ph; ++y)
            for (int x = 0; x < pw; ++x) {
                const int d =
                    qAbs(int(frame->data[p][ptrdiff_t(y) * frame->linesize[p] + x]) - int(uint8_t(reference[at++])));
                sum += d;
                worst = qMax(worst, d);
            }
        const double mean = sum / (double(pw) * ph);
        qInfo("%s: %s differs from ffmpeg's decode by %.3f on average, at most %d", QTest::currentDataTag(), names[p],
              mean, worst);
        // Two IDCTs of the same coefficients: libjpeg's and FFmpeg's round apart by a step at most here and there.
        QVERIFY2(mean < 0.25 && worst <= 2,
                 qPrintable(QString("%1 differs from ffmpeg's decode by %2 on average, at most %3")
                                .arg(names[p])
                                .arg(mean)
                                .arg(worst)));
    }
}

void TestJpegDecoder::jpegBandsOnlyWhereNeeded_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QList<qint64>>("budgets");
    QTest::addColumn<QList<qint64>>("outputs");
    QTest::addColumn<QString>("want");
    QTest::addColumn<QStringList>("extra"); // the ffmpeg CLI's
    const qint64 never = std::numeric_limits<qint64>::max();
    const qint64 huge = 1000000000; // 1000 s: nothing decodes that slowly, and nothing fits beside it
    auto times = [](int n, qint64 v) { return QList<qint64>(n, v); };
    QTest::newRow("1080p within its budget")
        << "1920x1080" << times(3, never) << times(3, 0) << "1 1 1" << QStringList{};
    QTest::newRow("1080p one band overruns: bands from then on")
        << "1920x1080" << times(40, 1) << times(40, 0) << ("1" + QString(" 2").repeated(39)) << QStringList{};
    QTest::newRow("1080p, the rest of the path takes the budget for 8 pictures")
        << "1920x1080" << times(11, huge) << (QList<qint64>{huge} + times(10, 0)) << "1 1 2 2 2 2 2 2 2 2 1"
        << QStringList{};
    QTest::newRow("1080p back to one band once it fits")
        << "1920x1080" << (times(3, 1) + times(2, never)) << times(5, 0) << "1 2 2 2 1" << QStringList{};
    QTest::newRow("1080p budget 0: bands at once")
        << "1920x1080" << times(2, 0) << times(2, 0) << "3 3" << QStringList{};
    QTest::newRow("2160p: always bands") << "3840x2160" << times(2, never) << times(2, 0) << "3 3" << QStringList{};
    QTest::newRow("1080p with restart markers: always bands")
        << "1920x1080" << times(3, never) << times(3, 0) << "3 3 3"
        << QStringList{"-threads", "4", "-thread_type", "slice"};
}

void TestJpegDecoder::jpegBandsOnlyWhereNeeded()
{
    QFETCH(QString, size);
    QFETCH(QList<qint64>, budgets);
    QFETCH(QList<qint64>, outputs);
    QFETCH(QString, want);
    QFETCH(QStringList, extra);
    const QByteArray jpeg = ffmpegJpeg(m_dir.path(), size, "yuvj420p", 4, extra);
    JpegDecoder decoder(3);
    QImage out;
    QStringList got;
    for (int i = 0; i < budgets.size(); ++i) {
        decoder.setPathBudgetUs(budgets[i]);
        QVERIFY(decoder.decode(jpeg, out));
        got << QString::number(decoder.lastBandCount());
        decoder.noteOutputUs(outputs[i]);
    }
    QVERIFY2(got.join(' ') == want,
             qPrintable(QString("%1: bands per picture %2, want %3").arg(size, got.join(' '), want)));
    QVERIFY2(out == QImage::fromData(jpeg, "JPEG"), "the last picture differs from Qt's JPEG reader");
}

// Output images are reused; a frame without a density must not carry the one of an earlier frame.
void TestJpegDecoder::jpegDensityIsEachFramesOwn()
{
    QImage picture = QImage::fromData(ffmpegJpeg(m_dir.path(), "640x480", "yuvj420p", 4));
    QVERIFY(!picture.isNull());
    picture.setDotsPerMeterX(11811);
    picture.setDotsPerMeterY(11811);
    QByteArray withDensity;
    QBuffer buf(&withDensity);
    buf.open(QIODevice::WriteOnly);
    QVERIFY(picture.save(&buf, "JPEG", 90));
    const QByteArray withoutDensity = ffmpegJpeg(m_dir.path(), "640x480", "yuvj420p", 4);
    QImage expected;
    QVERIFY(expected.loadFromData(withoutDensity, "JPEG"));
    QVERIFY(expected.dotsPerMeterX() != 11811);

    FrameDecoder decoder(nullptr);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(decodeOne(decoder, withDensity).dotsPerMeterX(), 11811);
    const QImage ours = decodeOne(decoder, withoutDensity);
    QVERIFY2(ours.dotsPerMeterX() == expected.dotsPerMeterX() && ours.dotsPerMeterY() == expected.dotsPerMeterY(),
             qPrintable(QString("a frame without a density reads %1 dots per metre, Qt's reader %2")
                            .arg(ours.dotsPerMeterX())
                            .arg(expected.dotsPerMeterX())));
}

// A fatal error anywhere (here in the markers after the coded data, which only the last band reads) makes
// the whole picture decline; the caller's picture is left alone and no half-written slot is handed out.
void TestJpegDecoder::jpegErrorsDeclineTheWholePicture_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("threads");
    QTest::newRow("one thread") << "640x480" << 1;
    QTest::newRow("bands") << "1920x1080" << 4;
}

void TestJpegDecoder::jpegErrorsDeclineTheWholePicture()
{
    QFETCH(QString, size);
    QFETCH(int, threads);
    QList<QByteArray> good;
    for (int i = 0; i < 4; ++i)
        good.append(ffmpegJpeg(m_dir.path(), size, "yuvj420p", i));
    // A quantisation table with an impossible index between the coded data and EOI.
    QByteArray bad = good[0].chopped(2);
    bad += QByteArray("\xff\xdb\x00\x43\x05", 5) + QByteArray(64, '\x01') + QByteArray("\xff\xd9", 2);

    JpegDecoder decoder(threads, 0);
    QImage out;
    QVERIFY(decoder.decode(good[0], out));
    const QImage first = out;
    QVERIFY2(!decoder.decode(bad, out), "a picture with a fatal error must be declined");
    QVERIFY2(out.constBits() == first.constBits() && out == QImage::fromData(good[0], "JPEG"),
             "a declined picture must leave the caller's picture alone");
    // The next pictures go round the whole ring of output images, the failed slot among them.
    for (int i = 1; i < 4; ++i) {
        QImage next;
        QVERIFY(decoder.decode(good[i], next));
        QVERIFY2(next == QImage::fromData(good[i], "JPEG"),
                 qPrintable(QString("picture %1 after the error is wrong").arg(i)));
    }

    // FrameDecoder falls back to Qt's reader, which decides on its own.
    QImage qts;
    const bool qtDecodes = qts.loadFromData(bad, "JPEG");
    FrameDecoder frameDecoder(nullptr);
    m_log->clear();
    const QImage shown = decodeOne(frameDecoder, bad);
    QVERIFY2(shown == qts, "a picture libjpeg declines must be Qt's reader's");
    QCOMPARE(m_log->contains("Failed to decode JPEG frame"), !qtDecodes);
}

void TestJpegDecoder::jpegBombIsRefusedBeforeAllocating_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("20000x20000 (1.6 GB as RGB32)") << 20000 << 20000;
    QTest::newRow("65500x65500 (17 GB)") << 65500 << 65500;
    QTest::newRow("one column over 8192x8192") << 8193 << 8192;
}

// A few hundred bytes whose header claims a huge picture. Bound: nothing over 8192x8192 pixels is
// allocated or decoded, by libjpeg or by Qt's reader; the frame counts as damaged, with one warning.
void TestJpegDecoder::jpegBombIsRefusedBeforeAllocating()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QByteArray bomb = smallJpeg(16, 16);
    qsizetype sof = -1;
    for (const auto& seg : segmentsOf(bomb))
        if (seg.second == 0xC0)
            sof = seg.first;
    QVERIFY2(sof > 0, "Qt's writer made no baseline frame header");
    // SOF0: FF C0, length (2), precision (1), height (2), width (2).
    bomb[sof + 5] = char(height >> 8);
    bomb[sof + 6] = char(height & 0xff);
    bomb[sof + 7] = char(width >> 8);
    bomb[sof + 8] = char(width & 0xff);
    QVERIFY(bomb.size() < 1000);

    JpegDecoder jpeg(1);
    QImage out;
    QVERIFY(!jpeg.decode(bomb, out));
    QVERIFY(jpeg.lastWasOversized());
    QVERIFY(out.isNull());

    FrameDecoder decoder(nullptr);
    QSignalSpy images(&decoder, &FrameDecoder::imageReady);
    m_log->clear();
    FrameData f;
    f.data = bomb;
    decoder.decode(f);
    QCOMPARE(images.count(), 0);
    QCOMPARE(decoder.damagedFrames(), 1u);
    QCOMPARE(m_log->count("[warning] JPEG frame refused: its header claims more than 67108864 pixels"), 1);

    // The same decoder takes an ordinary frame afterwards.
    f.data = smallJpeg(16, 16);
    decoder.decode(f);
    QCOMPARE(images.count(), 1);
    QVERIFY(!jpeg.decode(bomb, out) && jpeg.decode(f.data, out) && !jpeg.lastWasOversized());
}

// A frame that lacks its quantisation tables is refused by a fresh decoder and by Qt's reader; a decoder
// that decoded a whole frame before must refuse it too, not reuse the earlier frame's tables.
void TestJpegDecoder::jpegFrameDecodesAsItWouldAlone()
{
    const QByteArray whole = smallJpeg(64, 48);
    QByteArray noTables;
    const auto segments = segmentsOf(whole);
    noTables = whole.left(2);
    for (int k = 0; k < segments.size(); ++k) {
        const qsizetype from = segments[k].first;
        const qsizetype to = k + 1 < segments.size() ? segments[k + 1].first : whole.size();
        if (segments[k].second != 0xDB)
            noTables += whole.mid(from, to - from);
    }
    QVERIFY(noTables.size() < whole.size());
    QImage qt;
    QVERIFY2(!qt.loadFromData(noTables, "JPEG"), "Qt's reader must refuse the frame without tables");
    QImage out;
    QVERIFY2(!JpegDecoder(1).decode(noTables, out), "a fresh decoder must refuse the frame without tables");

    for (int threads : {1, 3}) {
        JpegDecoder reused(threads);
        QVERIFY(reused.decode(whole, out));
        QVERIFY2(!reused.decode(noTables, out),
                 qPrintable(QString("decoded with old tables (%1 threads)").arg(threads)));
        QVERIFY(reused.decode(whole, out));
    }
}

QTEST_GUILESS_MAIN(TestJpegDecoder)
#include "tst_jpegdecoder.moc"
