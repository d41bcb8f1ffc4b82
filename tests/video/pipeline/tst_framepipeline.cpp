// FramePipeline with its real decoder and writer; the virtual camera is the FUSE stand-in
// (ctest runs this binary through tools/v4l2-standin/standin-ns.sh).
#include "StandInDevice.h"
#include "TestSupport.h"
#include "video/FrameSink.h"
#include "video/Picture.h"
#include "video/decode/FrameDecoder.h"
#include "video/decode/H264Decoder.h"
#include "video/out/v4l2loopback/V4L2LoopbackWriter.h"
#include "video/pipeline/FramePipeline.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <array>
#include <limits>

extern "C" {
#include <libswscale/swscale.h>
}

namespace {

QByteArray jpegOf(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::gray);
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPEG", 90);
    return out;
}

FrameData frameOf(lu::FrameFormat format, const QByteArray& payload)
{
    FrameData f;
    f.data = payload;
    f.format = format;
    return f;
}

// Every pixel tells where it came from: x and y in the low bytes, their high bits in blue.
QImage coordinatePicture(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = qRgb(x & 0xff, y & 0xff, ((x >> 8) << 4) | (y >> 8));
    }
    return img;
}

QPoint originOf(const QImage& img)
{
    const QRgb p = img.pixel(0, 0);
    return {qRed(p) | ((qBlue(p) >> 4) << 8), qGreen(p) | ((qBlue(p) & 0xf) << 8)};
}

// An H.264 stream of the ffmpeg CLI, split into access units.
QList<QByteArray> encodeAus(const QString& size, const QString& seconds)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("s.h264");
    QList<QByteArray> aus;
    QProcess ff;
    ff.start("ffmpeg", {"-loglevel",
                        "error",
                        "-y",
                        "-f",
                        "lavfi",
                        "-i",
                        "testsrc2=size=" + size + ":rate=30",
                        "-t",
                        seconds,
                        "-c:v",
                        "libx264",
                        "-tune",
                        "zerolatency",
                        "-x264-params",
                        "aud=1",
                        "-bsf:v",
                        "h264_mp4toannexb",
                        "-f",
                        "h264",
                        out});
    if (!ff.waitForFinished(30000) || ff.exitCode() != 0)
        qFatal("ffmpeg could not make the %s stream", qPrintable(size));
    QFile f(out);
    f.open(QIODevice::ReadOnly);
    const QByteArray s = f.readAll();
    QList<qsizetype> starts;
    for (qsizetype i = 0; i + 4 < s.size(); ++i)
        if (s[i] == 0 && s[i + 1] == 0 && s[i + 2] == 0 && s[i + 3] == 1 && (s[i + 4] & 0x1f) == 9)
            starts.append(i);
    for (int k = 0; k < starts.size(); ++k)
        aus.append(s.mid(starts[k], (k + 1 < starts.size() ? starts[k + 1] : s.size()) - starts[k]));
    return aus;
}

bool hasThreadNamed(const QByteArray& name)
{
    const QDir tasks("/proc/self/task");
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(tid + "/comm"));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name)
            return true;
    }
    return false;
}

// A picture the ffmpeg CLI makes: `source` a lavfi source, `cut` true to keep only its headers (no scan).
QByteArray cliJpeg(const QString& source, bool cut = false)
{
    QTemporaryDir dir;
    QProcess ff;
    ff.start("ffmpeg", QStringList{"-loglevel", "error", "-y", "-f", "lavfi", "-i", source, "-frames:v", "1",
                                   "-pix_fmt", "yuvj420p", "-q:v", "3", dir.filePath("x.jpg")});
    if (!ff.waitForFinished(60000) || ff.exitCode() != 0)
        qFatal("ffmpeg could not make %s", qPrintable(source));
    QFile f(dir.filePath("x.jpg"));
    f.open(QIODevice::ReadOnly);
    QByteArray jpeg = f.readAll();
    if (cut)
        jpeg.truncate(jpeg.indexOf("\xff\xda"));
    return jpeg;
}

// The middle row of the ffmpeg CLI's own decode of `jpeg` to grey (the luma as the file codes it).
QByteArray cliMiddleRow(const QByteArray& jpeg, int w, int h)
{
    QTemporaryDir dir;
    QFile in(dir.filePath("x.jpg"));
    in.open(QIODevice::WriteOnly);
    in.write(jpeg);
    in.close();
    QProcess ff;
    ff.start("ffmpeg", QStringList{"-loglevel", "error", "-y", "-i", in.fileName(), "-f", "rawvideo", "-pix_fmt",
                                   "gray", dir.filePath("x.y")});
    if (!ff.waitForFinished(60000) || ff.exitCode() != 0)
        qFatal("ffmpeg could not decode its own picture");
    QFile f(dir.filePath("x.y"));
    f.open(QIODevice::ReadOnly);
    return f.readAll().mid(qsizetype(h / 2) * w, w);
}

QImage lastPreview(const QSignalSpy& spy)
{
    return spy.isEmpty() ? QImage() : spy.last().at(0).value<QImage>();
}

} // namespace

class TestFramePipeline : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void h264OverflowResetsAndAsksOnce();
    void overflowThenDamagedFramesAskOnce_data();
    void overflowThenDamagedFramesAskOnce();
    void newestJpegWins();
    void mjpegDeviceYuyvMatchesFfmpeg_data();
    void mjpegDeviceYuyvMatchesFfmpeg();
    void mjpegFrameThreadsKeepTheirOrder();
    void mjpegFramesThatComeTogetherAllGoOut();
    void h264GoesBeforeJpeg();
    void h264PicturesKeepTheirOrder_data();
    void h264PicturesKeepTheirOrder();
    void shapesPictures_data();
    void shapesPictures();
    void delayBufferHoldsPictures();
    void negativeDelayCountsAsNone();
    void shorterDelayKeepsAtMostTwiceTheNewCount();
    void resetStreamClearsThePreview();
    void feedsTheVirtualCameraWhenEnabled();
    void sinksTakeThePublishedPictureWhileSwitchedOn();
    void reportsAFailedOpen();
    void worksFromOtherThreads();
    void deviceGetsThePreviewPictureAsYuyv_data();
    void deviceGetsThePreviewPictureAsYuyv();
    void vp8PicturesTakeThePlanesRoute_data();
    void vp8PicturesTakeThePlanesRoute();

private:
    // Feeds a picture to the pipeline as its decoder would, without lossy coding in between.
    static void decoded(FramePipeline& p, const QImage& img) { emit p.findChild<FrameDecoder*>()->imageReady(img); }

    std::shared_ptr<lu::test::LogCapture> m_log;
    QList<QByteArray> m_aus;      // 320x240
    QList<QByteArray> m_largeAus; // 1936x1088
    QByteArray m_path;
};

void TestFramePipeline::initTestCase()
{
    m_log = lu::test::captureLog();
    m_path = qgetenv("PATH");
    m_aus = encodeAus("320x240", "0.6");
    // Above 1080p: on frame threads.
    m_largeAus = encodeAus("1936x1088", "0.34");
    QVERIFY(m_aus.size() > 16 && m_largeAus.size() >= 10);
}

void TestFramePipeline::init()
{
    m_log->clear();
    qputenv("PATH", m_path);
}

void TestFramePipeline::h264OverflowResetsAndAsksOnce()
{
    // The pipeline lives on this thread, so its drain cannot run until the test yields.
    FramePipeline pipeline(nullptr);
    QSignalSpy requests(&pipeline, &FramePipeline::keyframeNeeded);
    QSignalSpy previews(&pipeline, &FramePipeline::previewReady);
    const int cap = FramePipeline::H264_QUEUE_MAX_FRAMES;
    for (int i = 0; i < cap + 1; ++i)
        pipeline.submitFrame(frameOf(lu::FrameFormat::H264, m_aus[1]));
    QTest::qWait(50);
    const QString warning = "[warning] H264 pipeline overflow — resetting decoder, requesting keyframe";
    QCOMPARE(m_log->count(warning), 1);
    QCOMPARE(requests.count(), 1);
    QVERIFY2(previews.isEmpty(), "an overflowed queue must be dropped, not decoded");

    for (int i = 0; i < cap + 1; ++i)
        pipeline.submitFrame(frameOf(lu::FrameFormat::H264, m_aus[1]));
    QTest::qWait(50);
    QCOMPARE(m_log->count(warning), 2);
    QVERIFY2(requests.count() == 1, "a second overflow within 500 ms must not ask the phone again");

    // A full queue is not an overflow: its frames are all decoded, in order.
    for (int i = 0; i < cap; ++i)
        pipeline.submitFrame(frameOf(lu::FrameFormat::H264, m_aus[i % 3 == 0 ? 0 : 1]));
    QTest::qWait(50);
    QCOMPARE(m_log->count(warning), 2);
}

void TestFramePipeline::overflowThenDamagedFramesAskOnce_data()
{
    QTest::addColumn<int>("frames");
    QTest::addColumn<qint64>("stepUs");
    // 31 frames without timestamps overflow by count; 16 frames 33.4 ms apart span more than 0.5 s.
    QTest::newRow("by count") << FramePipeline::H264_QUEUE_MAX_FRAMES + 1 << qint64(0);
    QTest::newRow("by span") << 16 << qint64(33400);
}

void TestFramePipeline::overflowThenDamagedFramesAskOnce()
{
    // After an overflow the frames keep failing until the key frame arrives. Those failures must not ask
    // again within the 500 ms throttle (they used to: the overflow's reset cleared it).
    QFETCH(int, frames);
    QFETCH(qint64, stepUs);
    FramePipeline pipeline(nullptr);
    QSignalSpy requests(&pipeline, &FramePipeline::keyframeNeeded);
    QSignalSpy previews(&pipeline, &FramePipeline::previewReady);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < frames; ++i) {
        FrameData f = frameOf(lu::FrameFormat::H264, m_aus[1]);
        f.timestampUs = i * stepUs;
        pipeline.submitFrame(f);
    }
    // Cut-off key frames: the decoder conceals them, flags the damage and wants a key frame.
    for (int i = 0; i < 5; ++i)
        pipeline.submitFrame(frameOf(lu::FrameFormat::H264, m_aus[0].left(m_aus[0].size() / 2)));
    pipeline.submitFrame(frameOf(lu::FrameFormat::H264, m_aus[0]));
    // The key frame's picture shows that the damaged frames before it were all handled.
    QTRY_COMPARE_WITH_TIMEOUT(previews.count(), 1, 10000);
    QCOMPARE(m_log->count("H264 pipeline overflow"), 1);
    // One request per overflow; a machine slow enough to pass the throttle's 500 ms may ask once more each time.
    const qint64 allowed = 1 + clock.elapsed() / FrameDecoder::KEYFRAME_REQUEST_INTERVAL_MS;
    QVERIFY2(
        requests.count() <= allowed,
        qPrintable(QString("%1 key-frame requests for one overflow (allowed %2)").arg(requests.count()).arg(allowed)));
    QVERIFY(requests.count() >= 1);
}

void TestFramePipeline::newestJpegWins()
{
    FramePipeline pipeline(nullptr);
    QSignalSpy previews(&pipeline, &FramePipeline::previewReady);
    pipeline.submitFrame(frameOf(lu::FrameFormat::Mjpeg, jpegOf(320, 240)));
    pipeline.submitFrame(frameOf(lu::FrameFormat::Mjpeg, jpegOf(330, 240)));
    pipeline.submitFrame(frameOf(lu::FrameFormat::Mjpeg, jpegOf(340, 240)));
    QTRY_COMPARE(previews.count(), 1);
    QTest::qWait(20);
    QCOMPARE(previews.count(), 1);
    QCOMPARE(lastPreview(previews).size(), QSize(340, 240));
}

void TestFramePipeline::mjpegDeviceYuyvMatchesFfmpeg_data()
{
    QTest::addColumn<QString>("pixFmt");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QStringList>("encoder");
    QTest::addColumn<QSize>("drawn");
    QTest::addColumn<bool>("planes");
    QTest::addColumn<double>("maxMean");
    QTest::addColumn<int>("maxWorst");
    const QSize hd(1280, 720), uhd(3840, 2160);
    // Restart markers after every row of blocks, as camera encoders (and the CLI's slice threads) write them.
    const QStringList restarts{"-threads", "4", "-thread_type", "slice"};
    // The camera's usual 4:2:0 picture in a smaller window: its raw planes go to the device, with or
    // without restart markers, and above 1080p decoded on the frame threads.
    QTest::newRow("4:2:0, drawn smaller: planes")
        << "yuvj420p" << hd << QStringList() << QSize(320, 180) << true << 0.5 << 3;
    QTest::newRow("4:2:0, restart markers: planes")
        << "yuvj420p" << hd << restarts << QSize(320, 180) << true << 0.5 << 3;
    QTest::newRow("4:2:0 2160p, frame threads: planes")
        << "yuvj420p" << uhd << QStringList() << QSize(778, 438) << true << 0.5 << 3;
    QTest::newRow("4:2:0 2160p, restart markers, frame threads: planes")
        << "yuvj420p" << uhd << restarts << QSize(778, 438) << true << 0.5 << 3;
    // A full-size preview, and subsamplings other than 4:2:0 and 4:2:2, keep libjpeg's BGRX and the
    // device's YUYV from it.
    QTest::newRow("4:2:0, full-size preview: BGRA")
        << "yuvj420p" << hd << QStringList() << QSize() << false << 4.0 << 64;
    // For 4:2:2 the CLI takes swscale's unscaled route, which truncates luma to the limited range where its
    // scaled 4:2:0 route (and the device) round: about half a step lower on average, never more than one.
    QTest::newRow("4:2:2, drawn smaller: planes")
        << "yuvj422p" << hd << QStringList() << QSize(320, 180) << true << 0.75 << 3;
    QTest::newRow("4:2:2 2160p, restart markers, frame threads: planes")
        << "yuvj422p" << uhd << restarts << QSize(778, 438) << true << 0.75 << 3;
    QTest::newRow("4:4:4, drawn smaller: BGRA")
        << "yuvj444p" << hd << QStringList() << QSize(320, 180) << false << 4.0 << 64;
}

// The device's YUYV of an MJPEG frame against an independent reference: the ffmpeg CLI's own decode of
// the same JPEG to limited-range yuyv422 (-sws_flags bicubic, its default).
void TestFramePipeline::mjpegDeviceYuyvMatchesFfmpeg()
{
    if (qEnvironmentVariable("LU_STANDIN_NS") != "1")
        QSKIP("needs the stand-in namespace: run through tools/v4l2-standin/standin-ns.sh as root");
    QFETCH(QString, pixFmt);
    QFETCH(QSize, size);
    QFETCH(QStringList, encoder);
    QFETCH(QSize, drawn);
    QFETCH(bool, planes);
    QFETCH(double, maxMean);
    QFETCH(int, maxWorst);
    const int w = size.width(), h = size.height();
    QTemporaryDir dir;
    const QString jpg = dir.filePath("x.jpg");
    QProcess ff;
    ff.start("ffmpeg", QStringList{"-loglevel", "error", "-y", "-f", "lavfi", "-i",
                                   QString("testsrc2=size=%1x%2:rate=30,noise=alls=10:allf=t").arg(w).arg(h),
                                   "-frames:v", "1", "-pix_fmt", pixFmt, "-q:v", "3"} +
                           encoder + QStringList{jpg});
    QVERIFY(ff.waitForFinished(30000) && ff.exitCode() == 0);
    QProcess cli;
    cli.start("ffmpeg",
              QStringList{"-loglevel", "error", "-y", "-i", jpg, "-sws_flags", "bicubic", "-vf", "scale=out_range=tv",
                          "-f", "rawvideo", "-pix_fmt", "yuyv422", dir.filePath("cli.yuyv")});
    QVERIFY(cli.waitForFinished(30000) && cli.exitCode() == 0);
    QFile cliFile(dir.filePath("cli.yuyv"));
    QVERIFY(cliFile.open(QIODevice::ReadOnly));
    const QByteArray reference = cliFile.readAll();
    QCOMPARE(reference.size(), qsizetype(w) * h * 2);
    QFile jpgFile(jpg);
    QVERIFY(jpgFile.open(QIODevice::ReadOnly));
    const QByteArray jpeg = jpgFile.readAll();

    StandIn dev(6, {});
    QVERIFY(dev.ok());
    V4L2LoopbackWriter writer(nullptr);
    FramePipeline pipeline(nullptr);
    pipeline.addSink(&writer);
    QSignalSpy previews(&pipeline, &FramePipeline::previewReady);
    writer.open();
    pipeline.setPreviewSize(drawn);
    pipeline.setMaxResolutionIndex(2); // the phone's picture as it is, 2160p too
    pipeline.submitFrame(frameOf(lu::FrameFormat::Mjpeg, jpeg));
    QTRY_COMPARE_WITH_TIMEOUT(previews.count(), 1, 20000);
    // Only pictures above 1080p on the planes route start the frame threads.
    QCOMPARE(hasThreadNamed("lu-jpeg-frame"), planes && h > 1088);
    const QList<QByteArray> frames = dev.frames();
    QCOMPARE(frames.size(), 1);
    QCOMPARE(frames[0].size(), reference.size());
    // The planes route keeps the full picture for snapshots beside a preview at the window's size.
    QCOMPARE(!pipeline.fullSizePicture().isNull(), planes);
    const QSize shown = previews[0][0].value<QImage>().size();
    QCOMPARE(shown, planes ? drawn : QSize(w, h));

    // Per channel: Y (even bytes), U and V (bytes 1 and 3 of each pair of pixels).
    std::array<double, 3> sum{};
    std::array<int, 3> worst{};
    std::array<qsizetype, 3> count{};
    for (qsizetype i = 0; i < reference.size(); ++i) {
        const size_t c = i % 2 == 0 ? 0 : (i % 4 == 1 ? 1 : 2);
        const int d = qAbs(int(uint8_t(frames[0][i])) - int(uint8_t(reference[i])));
        sum[c] += d;
        worst[c] = qMax(worst[c], d);
        ++count[c];
    }
    const char* names[3] = {"Y", "U", "V"};
    for (size_t c = 0; c < 3; ++c) {
        const double mean = sum[c] / double(count[c]);
        qInfo("%s: %s differs from ffmpeg's yuyv422 by %.3f on average, at most %d", QTest::currentDataTag(), names[c],
              mean, worst[c]);
        QVERIFY2(mean < maxMean && worst[c] <= maxWorst,
                 qPrintable(QString("%1 differs from ffmpeg's yuyv422 by %2 on average, at most %3; want < %4, <= %5")
                                .arg(names[c])
                                .arg(mean)
                                .arg(worst[c])
                                .arg(maxMean)
                                .arg(maxWorst)));
    }
}

// 2160p pictures decode on two frame threads, a slow (noisy) one beside a fast (flat) one that finishes
// first: every picture reaches the outputs, in the order it came, with its own pixels (ffmpeg's decode);
// one that cannot be decoded is counted as damaged and leaves the others' order alone.
void TestFramePipeline::mjpegFrameThreadsKeepTheirOrder()
{
    const int w = 3840, h = 2160;
    const QString noisy = "testsrc2=size=3840x2160:rate=30,noise=alls=10:allf=t";
    const QList<QByteArray> jpegs{cliJpeg(noisy),
                                  cliJpeg("color=c=0x205080:size=3840x2160"),
                                  cliJpeg(noisy + ",hflip"),
                                  cliJpeg("color=c=0x202020:size=3840x2160", true),
                                  cliJpeg("color=c=0xc0a040:size=3840x2160"),
                                  cliJpeg(noisy + ",vflip"),
                                  cliJpeg("color=c=0x80ff80:size=3840x2160")};
    const int damaged = 3;
    QList<QByteArray> expected;
    for (int i = 0; i < jpegs.size(); ++i)
        if (i != damaged)
            expected.append(cliMiddleRow(jpegs[i], w, h));

    struct Rows : FrameSink {
        QList<QByteArray> rows;
        QString name() const override { return QStringLiteral("rows"); }
        bool open() override { return true; }
        void close() override {}
        void consumeFrame(const Picture& picture) override
        {
            const AVFrame* p = picture.planes();
            if (!p || !picture.planesArePicture()) {
                rows.append(QByteArray());
                return;
            }
            rows.append(QByteArray(
                reinterpret_cast<const char*>(p->data[0]) + qsizetype(p->height / 2) * p->linesize[0], p->width));
        }
    } sink;
    FramePipeline pipeline(nullptr);
    pipeline.setPreviewSize(QSize(778, 438));
    pipeline.setMaxResolutionIndex(2);
    pipeline.addSink(&sink);
    // Two pictures in flight at a time: the next one goes in once the one two before it is out (a frame
    // submitted while both threads are busy would wait, and a newer one replace it).
    for (int i = 0, out = 0; i < jpegs.size(); ++i) {
        QTRY_VERIFY_WITH_TIMEOUT(sink.rows.size() >= out - 1, 20000);
        pipeline.submitFrame(frameOf(lu::FrameFormat::Mjpeg, jpegs[i]));
        QCoreApplication::sendPostedEvents(&pipeline, QEvent::MetaCall);
        if (i != damaged)
            ++out;
    }
    QTRY_COMPARE_WITH_TIMEOUT(sink.rows.size(), expected.size(), 20000);
    QVERIFY(hasThreadNamed("lu-jpeg-frame"));
    for (int k = 0; k < expected.size(); ++k) {
        QCOMPARE(sink.rows[k].size(), expected[k].size());
        double sum = 0;
        for (int x = 0; x < w; ++x)
            sum += qAbs(int(uint8_t(sink.rows[k][x])) - int(uint8_t(expected[k][x])));
        QVERIFY2(
            sum / w < 0.5,
            qPrintable(
                QString("picture %1 is not the %1th submitted one: luma off by %2 on average").arg(k).arg(sum / w)));
    }
    QCOMPARE(pipeline.findChild<FrameDecoder*>()->damagedFrames(), quint64(1));
}

// Large frames that come together (a delayed read of the socket) both go to the frame threads and out, in
// their order; of three together the oldest is replaced, as one thread replaces every frame but the newest.
void TestFramePipeline::mjpegFramesThatComeTogetherAllGoOut()
{
    const int w = 3840, h = 2160;
    QList<QByteArray> jpegs;
    QList<QByteArray> rowsOf;
    for (const char* colour : {"0x205080", "0xc0a040", "0x80ff80", "0x402010", "0x10e0e0", "0xf02060"}) {
        jpegs.append(cliJpeg(QString("color=c=%1:size=3840x2160").arg(colour)));
        rowsOf.append(cliMiddleRow(jpegs.last(), w, h));
    }
    struct Rows : FrameSink {
        QList<QByteArray> rows;
        QString name() const override { return QStringLiteral("rows"); }
        bool open() override { return true; }
        void close() override {}
        void consumeFrame(const Picture& picture) override
        {
            const AVFrame* p = picture.planes();
            rows.append(
                p ? QByteArray(reinterpret_cast<const char*>(p->data[0]) + qsizetype(p->height / 2) * p->linesize[0],
                               p->width)
                  : QByteArray());
        }
    } sink;
    FramePipeline pipeline(nullptr);
    pipeline.setPreviewSize(QSize(778, 438));
    pipeline.setMaxResolutionIndex(2);
    pipeline.addSink(&sink);
    pipeline.submitFrame(frameOf(lu::FrameFormat::Mjpeg, jpegs[0]));
    QTRY_COMPARE_WITH_TIMEOUT(sink.rows.size(), 1, 20000);
    for (int i : {1, 2})
        pipeline.submitFrame(frameOf(lu::FrameFormat::Mjpeg, jpegs[i]));
    QTRY_COMPARE_WITH_TIMEOUT(sink.rows.size(), 3, 20000);
    for (int i : {3, 4, 5})
        pipeline.submitFrame(frameOf(lu::FrameFormat::Mjpeg, jpegs[i]));
    QTRY_COMPARE_WITH_TIMEOUT(sink.rows.size(), 5, 20000);
    // In order: had frame 3 gone out, it would stand where frame 4 is.
    const QList<int> expected{0, 1, 2, 4, 5};
    for (int k = 0; k < expected.size(); ++k) {
        const QByteArray& want = rowsOf[expected[k]];
        QCOMPARE(sink.rows[k].size(), want.size());
        double sum = 0;
        for (int x = 0; x < w; ++x)
            sum += qAbs(int(uint8_t(sink.rows[k][x])) - int(uint8_t(want[x])));
        QVERIFY2(sum / w < 0.5, qPrintable(QString("picture %1 is not frame %2").arg(k).arg(expected[k])));
    }
}

void TestFramePipeline::h264GoesBeforeJpeg()
{
    FramePipeline pipeline(nullptr);
    QSignalSpy previews(&pipeline, &FramePipeline::previewReady);
    pipeline.submitFrame(frameOf(lu::FrameFormat::Mjpeg, jpegOf(100, 100)));
    pipeline.submitFrame(frameOf(lu::FrameFormat::H264, m_aus[0]));
    QTRY_COMPARE(previews.count(), 2);
    QCOMPARE(previews[0][0].value<QImage>().size(), QSize(320, 240));
    QCOMPARE(previews[1][0].value<QImage>().size(), QSize(100, 100));
}

void TestFramePipeline::h264PicturesKeepTheirOrder_data()
{
    QTest::addColumn<bool>("backlog"); // all units at once, or each after the previous one's picture
    QTest::addColumn<int>("delay");
    QTest::addColumn<bool>("large"); // above 1080p: frame threads
    QTest::newRow("live") << false << 0 << false;
    QTest::newRow("backlog") << true << 0 << false;
    QTest::newRow("backlog, two frames' delay") << true << 2 << false;
    QTest::newRow("above 1080p, backlog") << true << 0 << true;
    QTest::newRow("above 1080p, backlog, two frames' delay") << true << 2 << true;
}

// Live, each unit's picture comes out before the next unit arrives (nothing held back). A backlog decodes
// ahead on the decode stage, on the stream's one threading (no switch, no key frame asked for): the same
// pictures in the same order and the delay buffer as before. A stream above 1080p decodes on frame
// threads from its first key frame, and the picture they hold when the stream pauses comes out by a
// flush (which asks for the key frame the reopened decoder needs).
void TestFramePipeline::h264PicturesKeepTheirOrder()
{
    QFETCH(bool, backlog);
    QFETCH(int, delay);
    QFETCH(bool, large);
    const QList<QByteArray>& aus = large ? m_largeAus : m_aus;
    QList<QImage> reference;
    {
        H264Decoder one(std::numeric_limits<qint64>::max());
        for (const QByteArray& au : aus) {
            QImage out;
            QVERIFY(one.decode(au, out));
            reference.append(out.copy());
        }
    }
    FramePipeline pipeline(nullptr);
    pipeline.setBufferedFrames(delay);
    pipeline.setMaxResolutionIndex(2); // the full picture as the preview
    QSignalSpy requests(&pipeline, &FramePipeline::keyframeNeeded);
    QList<QImage> previews;
    connect(&pipeline, &FramePipeline::previewReady, this, [&](const QImage& img) { previews.append(img.copy()); });
    const int units = int(aus.size());
    for (int i = 0; i < units; ++i) {
        pipeline.submitFrame(frameOf(lu::FrameFormat::H264, aus[i]));
        if (!backlog)
            QTRY_COMPARE_WITH_TIMEOUT(previews.size(), i + 1, 10000);
    }
    QTRY_COMPARE_WITH_TIMEOUT(previews.size(), units - delay, 10000);
    for (int k = 0; k < previews.size(); ++k)
        QVERIFY2(previews[k] == reference[k], qPrintable(QString("preview %1 is not picture %1 of the stream").arg(k)));
    const int threads = std::min(H264Decoder::FRAME_THREADS, QThread::idealThreadCount());
    QCOMPARE(m_log->count(QString("h264: decoding 1936x1088 on %1 threads from this key frame").arg(threads)),
             large && threads > 1 ? 1 : 0);
    QCOMPARE(m_log->count("h264: decoding 320x240"), 0);
    QCOMPARE(m_log->count("held pictures flushed"), large && threads > 1 ? 1 : 0);
    QCOMPARE(requests.count(), large && threads > 1 ? 1 : 0);
}

void TestFramePipeline::shapesPictures_data()
{
    QTest::addColumn<QString>("aspect");
    QTest::addColumn<int>("index");
    QTest::addColumn<QSize>("input");
    QTest::addColumn<QSize>("output");
    QTest::addColumn<QPoint>("origin");
    QTest::newRow("9:16 of 1280x720") << "9:16" << 1 << QSize(1280, 720) << QSize(404, 720) << QPoint(438, 0);
    QTest::newRow("1:1 of 1280x720") << "1:1" << 1 << QSize(1280, 720) << QSize(720, 720) << QPoint(280, 0);
    QTest::newRow("16:9 of 1080x1920") << "16:9" << 2 << QSize(1080, 1920) << QSize(1080, 606) << QPoint(0, 657);
    QTest::newRow("16:9 of 1920x1080 is within 0.01")
        << "16:9" << 1 << QSize(1920, 1080) << QSize(1920, 1080) << QPoint(0, 0);
    QTest::newRow("full") << "full" << 1 << QSize(640, 480) << QSize(640, 480) << QPoint(0, 0);
    QTest::newRow("empty") << "" << 1 << QSize(640, 480) << QSize(640, 480) << QPoint(0, 0);
    QTest::newRow("no colon") << "16" << 1 << QSize(640, 480) << QSize(640, 480) << QPoint(0, 0);
    QTest::newRow("not numbers") << "a:b" << 1 << QSize(640, 480) << QSize(640, 480) << QPoint(0, 0);
    QTest::newRow("divisor below 1 counts as 1") << "2:0.5" << 1 << QSize(640, 480) << QSize(640, 320) << QPoint(0, 80);
    QTest::newRow("cap 720p scales 1080p") << "full" << 0 << QSize(1920, 1080) << QSize(1280, 720) << QPoint(0, 0);
    QTest::newRow("cap 720p keeps 404x720") << "full" << 0 << QSize(404, 720) << QSize(404, 720) << QPoint(0, 0);
    QTest::newRow("index 5 acts as 4K") << "full" << 5 << QSize(3840, 2160) << QSize(3840, 2160) << QPoint(0, 0);
    QTest::newRow("index -1 acts as 720p") << "full" << -1 << QSize(1920, 1080) << QSize(1280, 720) << QPoint(0, 0);
    QTest::newRow("crop then cap") << "1:1" << 0 << QSize(1920, 1080) << QSize(720, 720) << QPoint(-1, -1);
}

void TestFramePipeline::shapesPictures()
{
    QFETCH(QString, aspect);
    QFETCH(int, index);
    QFETCH(QSize, input);
    QFETCH(QSize, output);
    QFETCH(QPoint, origin);
    FramePipeline pipeline(nullptr);
    QSignalSpy previews(&pipeline, &FramePipeline::previewReady);
    pipeline.setAspectRatio(aspect);
    pipeline.setMaxResolutionIndex(index);
    decoded(pipeline, coordinatePicture(input.width(), input.height()));
    QCOMPARE(previews.count(), 1);
    const QImage out = lastPreview(previews);
    QCOMPARE(out.size(), output);
    if (origin.x() >= 0)
        QVERIFY2(originOf(out) == origin, qPrintable(QString("cut at (%1, %2), want (%3, %4)")
                                                         .arg(originOf(out).x())
                                                         .arg(originOf(out).y())
                                                         .arg(origin.x())
                                                         .arg(origin.y())));
}

void TestFramePipeline::delayBufferHoldsPictures()
{
    FramePipeline pipeline(nullptr);
    QSignalSpy previews(&pipeline, &FramePipeline::previewReady);
    pipeline.setBufferedFrames(3);
    for (int i = 0; i < 3; ++i)
        decoded(pipeline, coordinatePicture(100 + i, 10));
    QVERIFY2(previews.isEmpty(), "the first three pictures must be held");
    decoded(pipeline, coordinatePicture(103, 10));
    QCOMPARE(previews.count(), 1);
    QCOMPARE(lastPreview(previews).width(), 100);

    pipeline.setBufferedFrames(0);
    decoded(pipeline, coordinatePicture(104, 10));
    QList<int> widths;
    for (const auto& args : previews)
        widths.append(args[0].value<QImage>().width());
    QCOMPARE(widths, (QList<int>{100, 101, 102, 103, 104}));
}

void TestFramePipeline::negativeDelayCountsAsNone()
{
    FramePipeline pipeline(nullptr);
    QSignalSpy previews(&pipeline, &FramePipeline::previewReady);
    pipeline.setBufferedFrames(-4);
    decoded(pipeline, coordinatePicture(100, 10));
    QCOMPARE(previews.count(), 1);
}

// Lowering the delay from 10 to 3 with ten pictures held: the buffer is cut to 2 x 3, dropping the
// oldest unseen, so the picture shown jumps forward instead of replaying ten stale ones.
void TestFramePipeline::shorterDelayKeepsAtMostTwiceTheNewCount()
{
    FramePipeline pipeline(nullptr);
    QSignalSpy previews(&pipeline, &FramePipeline::previewReady);
    pipeline.setBufferedFrames(10);
    for (int i = 0; i < 10; ++i)
        decoded(pipeline, coordinatePicture(100 + i, 10));
    QVERIFY(previews.isEmpty());
    pipeline.setBufferedFrames(3);
    for (int i = 10; i < 13; ++i)
        decoded(pipeline, coordinatePicture(100 + i, 10));
    QList<int> widths;
    for (const auto& args : previews)
        widths.append(args[0].value<QImage>().width());
    // 110 arrives: 11 held, cut to the newest 6 (105..110), the oldest of them shown; then one per picture.
    QCOMPARE(widths, (QList<int>{105, 106, 107}));
}

void TestFramePipeline::resetStreamClearsThePreview()
{
    FramePipeline pipeline(nullptr);
    QSignalSpy previews(&pipeline, &FramePipeline::previewReady);
    pipeline.setBufferedFrames(2);
    decoded(pipeline, coordinatePicture(64, 48));
    decoded(pipeline, coordinatePicture(64, 48));
    const QString first = "[info] First video frame decoded: 64x48 -> preview + virtual camera";
    QCOMPARE(m_log->count(first), 1);
    pipeline.resetStream();
    QCOMPARE(previews.count(), 1);
    QVERIFY2(lastPreview(previews).isNull(), "resetStream must clear the preview with a null picture");
    pipeline.setBufferedFrames(0);
    decoded(pipeline, coordinatePicture(64, 48));
    QVERIFY2(previews.count() == 2, "held pictures of the old stream must not be published after a reset");
    QCOMPARE(m_log->count(first), 2);
}

void TestFramePipeline::feedsTheVirtualCameraWhenEnabled()
{
    if (qEnvironmentVariable("LU_STANDIN_NS") != "1")
        QSKIP("needs the stand-in namespace: run through tools/v4l2-standin/standin-ns.sh as root");
    StandIn dev(4, {});
    QVERIFY(dev.ok());
    V4L2LoopbackWriter writer(nullptr);
    FramePipeline pipeline(nullptr);
    pipeline.addSink(&writer);
    QSignalSpy opened(&writer, &V4L2LoopbackWriter::opened);
    QSignalSpy previews(&pipeline, &FramePipeline::previewReady);
    writer.open();
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened[0][0].toBool(), true);
    QCOMPARE(opened[0][1].toString(), QString("/dev/video4"));

    pipeline.setMirror(true);
    decoded(pipeline, coordinatePicture(64, 48));
    QCOMPARE(dev.frames().size(), 1);
    QCOMPARE(originOf(lastPreview(previews)), QPoint(63, 0)); // mirrored for the preview too

    pipeline.setVirtualCameraEnabled(false);
    decoded(pipeline, coordinatePicture(64, 48));
    QCOMPARE(previews.count(), 2);
    QVERIFY2(dev.frames().size() == 1, "with the virtual camera switched off the device must receive nothing");
}

void TestFramePipeline::sinksTakeThePublishedPictureWhileSwitchedOn()
{
    struct Recorder : FrameSink {
        QList<QImage> pictures;
        QString name() const override { return QStringLiteral("recorder"); }
        bool open() override { return true; }
        void close() override {}
        void consumeFrame(const Picture& picture) override { pictures << picture.preview(); }
    } first, second;
    FramePipeline pipeline(nullptr);
    QSignalSpy previews(&pipeline, &FramePipeline::previewReady);
    pipeline.addSink(&first);
    pipeline.addSink(&second);
    pipeline.addSink(&first); // once is enough
    pipeline.setMirror(true);
    decoded(pipeline, coordinatePicture(64, 48));
    QCOMPARE(first.pictures.size(), 1);
    QCOMPARE(second.pictures.size(), 1);
    // Every output gets the preview's picture: shaped and mirrored once, shared, not copied.
    QCOMPARE(originOf(first.pictures.first()), QPoint(63, 0));
    QVERIFY(first.pictures.first().constBits() == lastPreview(previews).constBits());

    // The one "Virtual Camera" switch stops every output; the preview goes on.
    pipeline.setVirtualCameraEnabled(false);
    decoded(pipeline, coordinatePicture(64, 48));
    QCOMPARE(previews.count(), 2);
    QVERIFY2(first.pictures.size() == 1 && second.pictures.size() == 1,
             "with the virtual camera switched off the outputs must receive nothing");
    pipeline.setVirtualCameraEnabled(true);
    decoded(pipeline, coordinatePicture(64, 48));
    QCOMPARE(second.pictures.size(), 2);
}

void TestFramePipeline::reportsAFailedOpen()
{
    if (qEnvironmentVariable("LU_STANDIN_NS") != "1")
        QSKIP("needs the stand-in namespace: run through tools/v4l2-standin/standin-ns.sh as root");
    QTemporaryDir bin;
    QFile modinfo(bin.filePath("modinfo"));
    QVERIFY(modinfo.open(QIODevice::WriteOnly));
    modinfo.write("#!/bin/sh\nexit 1\n");
    modinfo.close();
    modinfo.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    qputenv("PATH", bin.path().toUtf8() + ":" + m_path);

    V4L2LoopbackWriter writer(nullptr);
    FramePipeline pipeline(nullptr);
    pipeline.addSink(&writer);
    QSignalSpy opened(&writer, &V4L2LoopbackWriter::opened);
    QSignalSpy previews(&pipeline, &FramePipeline::previewReady);
    writer.open();
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened[0][0].toBool(), false);
    QCOMPARE(opened[0][1].toString(), QString());
    decoded(pipeline, coordinatePicture(64, 48));
    QVERIFY2(previews.count() == 1, "without a virtual camera pictures must still reach the preview");
}

void TestFramePipeline::worksFromOtherThreads()
{
    QThread worker;
    worker.setObjectName("lu-pipeline");
    FramePipeline* pipeline = new FramePipeline(nullptr);
    pipeline->moveToThread(&worker);
    worker.start();
    QThread* decodedOn = nullptr;
    connect(
        pipeline, &FramePipeline::previewReady, pipeline, [&] { decodedOn = QThread::currentThread(); },
        Qt::DirectConnection);
    QSignalSpy previews(pipeline, &FramePipeline::previewReady);

    pipeline->setAspectRatio("1:1");
    pipeline->submitFrame(frameOf(lu::FrameFormat::Mjpeg, jpegOf(320, 240)));
    QTRY_COMPARE(previews.count(), 1);
    QCOMPARE(lastPreview(previews).size(), QSize(240, 240));
    QVERIFY2(decodedOn == &worker, "decoding and publishing must run on the pipeline thread");

    pipeline->resetStream();
    QTRY_COMPARE(previews.count(), 2);
    QVERIFY(lastPreview(previews).isNull());
    QMetaObject::invokeMethod(
        pipeline, [pipeline] { delete pipeline; }, Qt::BlockingQueuedConnection);
    worker.quit();
    worker.wait();
}

void TestFramePipeline::deviceGetsThePreviewPictureAsYuyv_data()
{
    QTest::addColumn<QStringList>("encoderArgs");
    QTest::addColumn<QString>("cliRange");
    QTest::addColumn<QString>("aspect");
    QTest::addColumn<bool>("mirror");
    QTest::addColumn<bool>("asDecoded");
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("cap");     // resolution cap index; -1 leaves the default (1080p)
    QTest::addColumn<QSize>("drawn"); // the window's preview size; empty: none given
    // Signalled as limited-range BT.709 by the bitstream alone: FFmpeg 7 would also convert the test
    // picture with the BT.709 matrix if the encoder were told, FFmpeg 5 does not; the pixels stay BT.601.
    const QStringList limited{"-bsf:v", "h264_metadata=video_full_range_flag=0:colour_primaries=1:"
                                        "transfer_characteristics=1:matrix_coefficients=1,h264_mp4toannexb"};
    const QStringList full{"-pix_fmt", "yuvj420p", "-color_range", "pc"};
    // Pictures that leave the decoder unchanged go to the device straight from their YUV planes: the
    // ffmpeg CLI's yuyv422 of the stream, read with the range the preview uses (a stream that leaves its
    // range unsaid counts as full range). Shaped pictures keep the BGRA route, byte for byte.
    const QString small = "640x360";
    const QSize none;
    QTest::newRow("unspecified range, as decoded") << QStringList{} << "full"
                                                   << "full" << false << true << small << -1 << none;
    QTest::newRow("limited range, as decoded") << limited << ""
                                               << "full" << false << true << small << -1 << none;
    QTest::newRow("full range, as decoded") << full << ""
                                            << "full" << false << true << small << -1 << none;
    QTest::newRow("mirrored") << QStringList{} << ""
                              << "full" << true << false << small << -1 << none;
    QTest::newRow("cropped 1:1") << limited << ""
                                 << "1:1" << false << false << small << -1 << none;
    // Above the cap the planes are scaled in YUV and the device gets YUYV from the scaled planes: the
    // ffmpeg CLI's area-scaled yuyv422 of the stream.
    QTest::newRow("capped, limited range") << limited << ""
                                           << "full" << false << true << "1920x1080" << 0 << none;
    QTest::newRow("capped, full range") << full << ""
                                        << "full" << false << true << "1920x1080" << 0 << none;
    // A window that draws the preview smaller gets it at its own size (in a box of another shape, the
    // picture's aspect kept); the device still gets the whole picture from the planes, and a snapshot
    // the full-size picture.
    QTest::newRow("drawn smaller, limited range") << limited << ""
                                                  << "full" << false << true << small << -1 << QSize(400, 180);
    QTest::newRow("drawn smaller, unspecified range") << QStringList{} << "full"
                                                      << "full" << false << true << small << -1 << QSize(320, 600);
    QTest::newRow("drawn smaller, capped") << full << ""
                                           << "full" << false << true << "1920x1080" << 0 << QSize(320, 180);
    // Mirrored and cropped pictures are edited in BGRA: their previews stay full size.
    QTest::newRow("drawn smaller, mirrored") << QStringList{} << ""
                                             << "full" << true << false << small << -1 << QSize(320, 180);
    QTest::newRow("drawn smaller, cropped 1:1") << limited << ""
                                                << "1:1" << false << false << small << -1 << QSize(320, 180);
}

void TestFramePipeline::deviceGetsThePreviewPictureAsYuyv()
{
    if (qEnvironmentVariable("LU_STANDIN_NS") != "1")
        QSKIP("needs the stand-in namespace: run through tools/v4l2-standin/standin-ns.sh as root");
    QFETCH(QStringList, encoderArgs);
    QFETCH(QString, cliRange);
    QFETCH(QString, aspect);
    QFETCH(bool, mirror);
    QFETCH(bool, asDecoded);
    QFETCH(QString, size);
    QFETCH(int, cap);
    QFETCH(QSize, drawn);
    const bool reduced = !drawn.isEmpty() && asDecoded;

    QTemporaryDir dir;
    const QString out = dir.filePath("s.h264");
    QProcess ff;
    ff.start("ffmpeg",
             QStringList{"-loglevel", "error", "-y", "-f", "lavfi", "-i",
                         "testsrc2=size=" + size + ":rate=30,noise=alls=10:allf=t", "-frames:v", "6", "-c:v", "libx264",
                         "-tune", "zerolatency", "-x264-params", "aud=1", "-bsf:v", "h264_mp4toannexb"}
                 << encoderArgs << QStringList{"-f", "h264", out});
    QVERIFY(ff.waitForFinished(30000) && ff.exitCode() == 0);
    QFile f(out);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray s = f.readAll();
    QList<qsizetype> starts;
    for (qsizetype i = 0; i + 4 < s.size(); ++i)
        if (s[i] == 0 && s[i + 1] == 0 && s[i + 2] == 0 && s[i + 3] == 1 && (s[i + 4] & 0x1f) == 9)
            starts.append(i);
    QCOMPARE(starts.size(), 6);

    QStringList cliArgs{"-loglevel", "error", "-y", "-i", out};
    QStringList scale;
    if (cap == 0)
        scale << "w=1280:h=720:flags=area"; // in 4:2:0 first, as a phone-size picture is scaled here
    if (!cliRange.isEmpty())
        scale << "in_range=" + cliRange;
    // YUYV for the device is limited range; FFmpeg 7 would otherwise keep a full-range stream's range.
    if (cap != 0)
        scale << "out_range=tv";
    cliArgs << "-vf"
            << "scale=" + scale.join(':') + (cap == 0 ? ",format=yuv420p,scale=out_range=tv" : "");
    QProcess cli;
    cli.start("ffmpeg", cliArgs << QStringList{"-f", "rawvideo", "-pix_fmt", "yuyv422", dir.filePath("cli.yuyv")});
    QVERIFY(cli.waitForFinished(30000) && cli.exitCode() == 0);
    QFile cliFile(dir.filePath("cli.yuyv"));
    QVERIFY(cliFile.open(QIODevice::ReadOnly));
    const QByteArray cliBytes = cliFile.readAll();

    // What a smaller preview should show: the CLI's area scale of the (capped) picture to 320x180, as
    // BGRA; and a snapshot, the CLI's BGRA of the (capped) picture with the preview's conversion flags.
    const QString outSize = cap == 0 ? "1280x720" : size;
    auto cliBgra = [&](const QString& name, const QString& filter) -> QByteArray {
        QProcess p;
        QStringList args{"-loglevel", "error", "-y", "-i", out};
        if (!filter.isEmpty())
            args << "-vf" << filter;
        p.start("ffmpeg", args << QStringList{"-f", "rawvideo", "-pix_fmt", "bgra", dir.filePath(name)});
        if (!p.waitForFinished(30000) || p.exitCode() != 0)
            return QByteArray();
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // BT.601 whatever the stream signals, as the preview converts.
    const QString inRange = ":in_color_matrix=bt601" + (cliRange.isEmpty() ? QString() : ":in_range=" + cliRange);
    const QString capFirst = cap == 0 ? "scale=w=1280:h=720:flags=area,format=yuv420p," : "";
    QByteArray cliPreviews, cliSnapshots;
    if (reduced) {
        cliPreviews = cliBgra(
            "preview.bgra",
            capFirst + "scale=w=320:h=180:flags=area,format=yuv420p,scale=flags=bilinear+full_chroma_int+accurate_rnd" +
                inRange);
        cliSnapshots =
            cliBgra("snapshot.bgra", capFirst + "scale=flags=bilinear+full_chroma_int+accurate_rnd" + inRange);
        QVERIFY(!cliPreviews.isEmpty() && !cliSnapshots.isEmpty());
    }

    StandIn dev(6, {});
    QVERIFY(dev.ok());
    V4L2LoopbackWriter writer(nullptr);
    FramePipeline pipeline(nullptr);
    pipeline.addSink(&writer);
    QSignalSpy previews(&pipeline, &FramePipeline::previewReady);
    writer.open();
    pipeline.setAspectRatio(aspect);
    pipeline.setMirror(mirror);
    if (cap >= 0)
        pipeline.setMaxResolutionIndex(cap);
    pipeline.setPreviewSize(drawn);
    for (int k = 0; k < starts.size(); ++k)
        pipeline.submitFrame(frameOf(lu::FrameFormat::H264,
                                     s.mid(starts[k], (k + 1 < starts.size() ? starts[k + 1] : s.size()) - starts[k])));
    QTRY_COMPARE(previews.count(), 6);
    const QList<QByteArray> frames = dev.frames();
    QCOMPARE(frames.size(), 6);

    auto compare = [](const QByteArray& a, const QByteArray& b, double& mean, int& worst) {
        double sum = 0;
        worst = 0;
        for (qsizetype i = 0; i < a.size(); ++i) {
            const int d = qAbs(int(uint8_t(a[i])) - int(uint8_t(b[i])));
            sum += d;
            worst = qMax(worst, d);
        }
        mean = sum / double(a.size());
    };
    const QImage snapshot = pipeline.fullSizePicture();
    const int outW = outSize.section('x', 0, 0).toInt(), outH = outSize.section('x', 1, 1).toInt();
    if (reduced) {
        double mean = 0;
        int worst = 0;
        for (int i = 0; i < 6; ++i) {
            const QImage preview = previews[i][0].value<QImage>().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(preview.size(), QSize(320, 180));
            QCOMPARE(frames[i].size(), qsizetype(outW) * outH * 2);
            compare(frames[i], cliBytes.mid(i * frames[i].size(), frames[i].size()), mean, worst);
            QVERIFY2(
                mean < 0.5 && worst <= 3,
                qPrintable(
                    QString(
                        "frame %1: YUYV differs from ffmpeg's yuyv422 by %2 on average, at most %3; want < 0.5, <= 3")
                        .arg(i)
                        .arg(mean)
                        .arg(worst)));
            const QByteArray shown(reinterpret_cast<const char*>(preview.constBits()), preview.sizeInBytes());
            compare(shown, cliPreviews.mid(i * shown.size(), shown.size()), mean, worst);
            // Alpha is 255 on both sides; the two-step scale of the planes and the CLI's stay close.
            QVERIFY2(
                mean < 1.0 && worst <= 8,
                qPrintable(QString("preview %1 differs from ffmpeg's area-scaled BGRA by %2 on average, at most %3")
                               .arg(i)
                               .arg(mean)
                               .arg(worst)));
        }
        QCOMPARE(snapshot.size(), QSize(outW, outH));
        const QByteArray taken(reinterpret_cast<const char*>(snapshot.constBits()), snapshot.sizeInBytes());
        compare(taken, cliSnapshots.mid(5 * taken.size(), taken.size()), mean, worst);
        QVERIFY2(mean < 0.5 && worst <= 3,
                 qPrintable(
                     QString("the snapshot differs from ffmpeg's BGRA of the last picture by %1 on average, at most %2")
                         .arg(mean)
                         .arg(worst)));
        return;
    }
    QVERIFY2(snapshot.isNull(), "a full-size preview is its own snapshot");
    for (int i = 0; i < 6; ++i) {
        // The BGRA route: the preview picture through a plain single-threaded SWS_POINT conversion.
        const QImage picture = previews[i][0].value<QImage>();
        const int w = picture.width(), h = picture.height();
        QByteArray viaBgra(qsizetype(w) * h * 2, '\0');
        SwsContext* sws =
            sws_getContext(w, h, AV_PIX_FMT_BGRA, w, h, AV_PIX_FMT_YUYV422, SWS_POINT, nullptr, nullptr, nullptr);
        const uint8_t* src[4] = {picture.constBits()};
        const int srcStride[4] = {int(picture.bytesPerLine())};
        uint8_t* dst[4] = {reinterpret_cast<uint8_t*>(viaBgra.data())};
        const int dstStride[4] = {w * 2};
        sws_scale(sws, src, srcStride, 0, h, dst, dstStride);
        sws_freeContext(sws);
        QCOMPARE(frames[i].size(), viaBgra.size());
        if (!asDecoded) {
            QVERIFY2(frames[i] == viaBgra, qPrintable(QString("frame %1 differs from the BGRA route").arg(i)));
            continue;
        }
        double mean = 0;
        int worst = 0;
        compare(frames[i], cliBytes.mid(i * viaBgra.size(), viaBgra.size()), mean, worst);
        QVERIFY2(
            mean < 0.5 && worst <= 3,
            qPrintable(
                QString("frame %1: YUYV differs from ffmpeg's yuyv422 by %2 on average, at most %3; want < 0.5, <= 3")
                    .arg(i)
                    .arg(mean)
                    .arg(worst)));
        // Through BGRA, noisy colours beyond the RGB cube are clipped first; the planes keep them.
        compare(frames[i], viaBgra, mean, worst);
        QVERIFY2(
            mean < 4,
            qPrintable(
                QString("frame %1: YUYV differs from the BGRA route by %2 on average; want < 4").arg(i).arg(mean)));
    }
}

void TestFramePipeline::vp8PicturesTakeThePlanesRoute_data()
{
    QTest::addColumn<QSize>("drawn"); // the window's preview size; empty: none given
    QTest::newRow("drawn smaller") << QSize(320, 180);
    QTest::newRow("full-size preview") << QSize();
}

// A browser phone's VP8 pictures go out as H.264's do: the outputs get the decoded planes themselves
// (the ffmpeg CLI's yuv420p of the stream), and the preview is made from them: at the window's size the
// CLI's area scale of the picture, otherwise the CLI's BGRA of it (limited range, BT.601).
void TestFramePipeline::vp8PicturesTakeThePlanesRoute()
{
    QFETCH(QSize, drawn);
    QTemporaryDir dir;
    const QString ivf = dir.filePath("s.ivf");
    QProcess ff;
    ff.start("ffmpeg",
             {"-loglevel", "error", "-y", "-f", "lavfi", "-i", "testsrc2=size=640x360:rate=30,noise=alls=10:allf=t",
              "-frames:v", "6", "-c:v", "libvpx", "-b:v", "2M", "-deadline", "realtime", "-f", "ivf", ivf});
    QVERIFY(ff.waitForFinished(30000) && ff.exitCode() == 0);
    QFile f(ivf);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray file = f.readAll();
    // IVF: a 32-byte file header, then per frame a 4-byte little-endian size and an 8-byte time stamp.
    QList<QByteArray> frames;
    for (qsizetype at = 32; at + 12 <= file.size();) {
        const auto* b = reinterpret_cast<const uchar*>(file.constData()) + at;
        const qsizetype size = b[0] | b[1] << 8 | b[2] << 16 | qsizetype(b[3]) << 24;
        frames.append(file.mid(at + 12, size));
        at += 12 + size;
    }
    QCOMPARE(frames.size(), 6);
    auto cli = [&](const QString& name, const QString& filter, const QString& format) -> QByteArray {
        QProcess p;
        QStringList args{"-loglevel", "error", "-y", "-i", ivf};
        if (!filter.isEmpty())
            args << "-vf" << filter;
        p.start("ffmpeg", args << QStringList{"-f", "rawvideo", "-pix_fmt", format, dir.filePath(name)});
        if (!p.waitForFinished(30000) || p.exitCode() != 0)
            return QByteArray();
        QFile out(dir.filePath(name));
        return out.open(QIODevice::ReadOnly) ? out.readAll() : QByteArray();
    };
    const QByteArray cliPlanes = cli("planes.yuv", "", "yuv420p");
    const QString toBgra = "scale=flags=bilinear+full_chroma_int+accurate_rnd:in_color_matrix=bt601:in_range=tv";
    const QByteArray cliPreviews =
        cli("preview.bgra", drawn.isEmpty() ? toBgra : "scale=w=320:h=180:flags=area,format=yuv420p," + toBgra, "bgra");
    QVERIFY(cliPlanes.size() == 6 * 640 * 360 * 3 / 2 && !cliPreviews.isEmpty());

    struct Recorder : FrameSink {
        QList<Picture> pictures;
        QString name() const override { return QStringLiteral("recorder"); }
        bool open() override { return true; }
        void close() override {}
        void consumeFrame(const Picture& picture) override { pictures << picture; }
    } sink;
    FramePipeline pipeline(nullptr);
    pipeline.addSink(&sink);
    pipeline.setPreviewSize(drawn);
    QSignalSpy previews(&pipeline, &FramePipeline::previewReady);
    for (const QByteArray& frame : frames)
        pipeline.submitFrame(frameOf(lu::FrameFormat::Vp8, frame));
    QTRY_COMPARE(previews.count(), 6);
    QCOMPARE(sink.pictures.size(), 6);
    const QSize shown = drawn.isEmpty() ? QSize(640, 360) : drawn;
    for (int i = 0; i < 6; ++i) {
        const AVFrame* planes = sink.pictures[i].planes();
        QVERIFY2(planes, qPrintable(QString("picture %1 reached the outputs without its planes").arg(i)));
        QCOMPARE(QSize(planes->width, planes->height), QSize(640, 360));
        QByteArray got;
        for (int plane = 0; plane < 3; ++plane) {
            const int w = plane ? 320 : 640, h = plane ? 180 : 360;
            for (int y = 0; y < h; ++y)
                got.append(reinterpret_cast<const char*>(planes->data[plane]) + qsizetype(y) * planes->linesize[plane],
                           w);
        }
        QVERIFY2(got == cliPlanes.mid(i * got.size(), got.size()),
                 qPrintable(QString("picture %1's planes are not the ffmpeg CLI's decode").arg(i)));
        const QImage preview = previews[i][0].value<QImage>().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(preview.size(), shown);
        const QByteArray bytes(reinterpret_cast<const char*>(preview.constBits()), preview.sizeInBytes());
        const QByteArray want = cliPreviews.mid(i * bytes.size(), bytes.size());
        QCOMPARE(want.size(), bytes.size());
        double sum = 0;
        int worst = 0;
        for (qsizetype k = 0; k < bytes.size(); ++k) {
            const int d = qAbs(int(uint8_t(bytes[k])) - int(uint8_t(want[k])));
            sum += d;
            worst = qMax(worst, d);
        }
        const double mean = sum / double(bytes.size());
        // A smaller preview is scaled in two steps here, in one by the CLI.
        const bool close = drawn.isEmpty() ? mean < 0.5 && worst <= 3 : mean < 1.0 && worst <= 8;
        QVERIFY2(
            close,
            qPrintable(
                QString("preview %1 differs from the CLI's by %2 on average, at most %3").arg(i).arg(mean).arg(worst)));
    }
}

QTEST_GUILESS_MAIN(TestFramePipeline)
#include "tst_framepipeline.moc"
