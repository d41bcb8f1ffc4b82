// V4L2LoopbackWriter against the FUSE v4l2loopback stand-in at /dev/videoN in a private mount namespace
// (ctest runs this binary through tools/v4l2-standin/standin-ns.sh).
#include "FlatPlanes.h"
#include "StandInDevice.h"
#include "TestSupport.h"
#include "video/Picture.h"
#include "video/out/v4l2loopback/V4L2LoopbackWriter.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <sys/mount.h>

extern "C" {
#include <libswscale/swscale.h>
}

namespace {

QImage solid(int w, int h, QColor c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// Y of pixel (x, y) in a packed YUYV frame of width w.
int lumaAt(const QByteArray& f, int w, int x, int y)
{
    // Two bytes per pixel with Y first, so pixel (2, 0) is at byte 4, and at width 1280 row 1
    // starts at byte 2560. The cast matters where char is signed: Y 235 would otherwise read as
    // -21. The qsizetype product keeps the offset from being computed in int.
    return uint8_t(f[qsizetype(y) * w * 2 + x * 2]);
}

} // namespace

// Qt Test runs the private slots in the order declared here and pairs each test with the slot of
// the same name ending in _data, which supplies its rows. The tests share one log capture and the
// process environment, so init() puts both back before a test or row starts.
class TestV4L2LoopbackWriter : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void detectsTheFirstOutputNode();
    void loadsTheModuleThroughPkexec_data();
    void loadsTheModuleThroughPkexec();
    void matchesFfmpegYuyv422();
    void conversionHasSwscalesBytes_data();
    void conversionHasSwscalesBytes();
    void oddWidthLosesItsLastColumn();
    void lockedFormatIsLetterboxed_data();
    void lockedFormatIsLetterboxed();
    void lockedAtTheRequestedSizeIsNotScaled();
    void framesArePaddedToTheDriverImageSize();
    void failedNegotiationStaysSilentForThatSize_data();
    void failedNegotiationStaysSilentForThatSize();
    void closedWriterAndNullPictureDoNothing();
    void plainOutputGetsTheDeviceBytesAtEachFramesSize();

private:
    std::shared_ptr<lu::test::LogCapture> m_log;
    QTemporaryDir m_tools;
    // PATH as it was at start-up. One test puts fake tools in front of it, and init() writes this
    // value back.
    QByteArray m_path;
};

void TestV4L2LoopbackWriter::initTestCase()
{
    // A QSKIP in initTestCase() skips every test of the class, so outside the namespace nothing
    // here touches /dev or /sys.
    if (qEnvironmentVariable("LU_STANDIN_NS") != "1")
        QSKIP("needs the stand-in namespace: run through tools/v4l2-standin/standin-ns.sh as root");
    QVERIFY(QFile::exists(qEnvironmentVariable("LU_V4L2_STANDIN")));
    m_log = lu::test::captureLog();
    m_path = qgetenv("PATH");
    // Anything another node left behind would change what detection finds.
    for (int n = 0; n < 64; ++n)
        QVERIFY2(!QFile::exists(QStringLiteral("/dev/video%1").arg(n)), "the namespace must start without video nodes");
}

void TestV4L2LoopbackWriter::init()
{
    // Runs before each test function and before each data row. Without the clear, a message logged
    // by an earlier row could satisfy a later contains() or spoil a count().
    m_log->clear();
    qputenv("PATH", m_path);
}

void TestV4L2LoopbackWriter::detectsTheFirstOutputNode()
{
    // Node 0 exists but takes no output, so detection has to pass over it. Of the two output nodes
    // 2 and 5, the lower number is expected.
    StandIn capture(0, {"--capture-only", "--card", "Webcam"});
    StandIn second(2, {"--card", "Second"});
    StandIn fifth(5, {"--card", "Fifth"});
    QVERIFY(capture.ok() && second.ok() && fifth.ok());

    V4L2LoopbackWriter writer(nullptr);
    // An empty path asks the writer to find a device by itself; a path such as /dev/video5 below
    // names one.
    QVERIFY(writer.open(""));
    QCOMPARE(writer.devicePath(), std::string("/dev/video2"));
    QVERIFY2(m_log->contains("[info] Auto-detected v4l2loopback device: /dev/video2 (Second)"),
             qPrintable(m_log->lines().join('\n')));
    QVERIFY(m_log->contains("[info] Virtual camera opened: /dev/video2"));
    // Opening an open writer succeeds with a warning and keeps the first device: the path asked
    // for here is ignored, as devicePath() shows two lines on.
    QVERIFY(writer.open("/dev/video5"));
    QVERIFY(m_log->contains("[warning] Virtual camera already open: /dev/video2"));
    QCOMPARE(writer.devicePath(), std::string("/dev/video2"));
    writer.close();
    QVERIFY(m_log->contains("[info] Virtual camera closed"));
}

// Each row sets whether the module counts as loaded, how modinfo exits (0 means installed) and
// what the fake pkexec does. It expects an outcome of open("") and one log line that tells this
// outcome from the others.
void TestV4L2LoopbackWriter::loadsTheModuleThroughPkexec_data()
{
    QTest::addColumn<bool>("moduleLoaded");
    QTest::addColumn<int>("modinfoExit");
    QTest::addColumn<QString>("pkexecBody");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("expectedLine");
    // The shell that runs the fake pkexec expands LU_V4L2_STANDIN from the inherited environment.
    // The node must be number 10, because the modprobe arguments checked later ask for
    // video_nr=10.
    const QString makeNode = "\"$LU_V4L2_STANDIN\" --create --card Lumenor /dev/video10\n";
    QTest::newRow("not installed")
        << false << 1 << QString("exit 0\n") << false
        << "[error] v4l2loopback is not installed. Install it with: sudo dnf install v4l2loopback";
    QTest::newRow("pkexec refused") << false << 0 << QString("echo 'Request dismissed' >&2\nexit 126\n") << false
                                    << "[error] Failed to load v4l2loopback: Request dismissed";
    // With nothing on stderr the writer has no text to quote, so a general reason is expected in
    // place of the "Request dismissed" of the row before.
    QTest::newRow("pkexec silent failure")
        << false << 0 << QString("exit 127\n") << false
        << "[error] Failed to load v4l2loopback: user cancelled or permission denied";
    QTest::newRow("loaded, device appears")
        << false << 0 << makeNode << true << "[info] Virtual camera opened: /dev/video10";
    QTest::newRow("loaded, no device") << false << 0 << QString("exit 0\n") << false
                                       << "[error] v4l2loopback module loaded but no device appeared";
    // Same final message as the row before, but reached without modinfo or pkexec; the checks on
    // the .args files tell the two apart.
    QTest::newRow("already loaded, no device")
        << true << 0 << QString("exit 0\n") << false << "[error] v4l2loopback module loaded but no device appeared";
}

void TestV4L2LoopbackWriter::loadsTheModuleThroughPkexec()
{
    QFETCH(bool, moduleLoaded);
    QFETCH(int, modinfoExit);
    QFETCH(QString, pkexecBody);
    QFETCH(bool, opens);
    QFETCH(QString, expectedLine);

    // modinfo and pkexec are replaced through PATH; each leaves its arguments behind.
    QTemporaryDir bin;
    // Writes an executable shell script that first stores its arguments in a file beside it, then
    // runs the body. The two-argument arg() fills both places in one pass, so a percent sign in
    // the body is not taken for a placeholder. For modinfo with exit code 1 the last line becomes
    // "exit 1".
    auto script = [&](const QString& name, const QString& body) {
        QFile f(bin.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QString("#!/bin/sh\necho \"$@\" > '%1.args'\n%2").arg(bin.filePath(name), body).toUtf8());
        // Closing flushes the text to disk; the script must be complete before the writer starts
        // it.
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    script("modinfo", QString("exit %1\n").arg(modinfoExit));
    script("pkexec", pkexecBody);
    // The install hint names the package manager this machine has: here the first one on PATH.
    script("dnf", "exit 0\n");
    // The fake tools come first and hide the real ones; the old PATH stays behind them so that
    // other commands are still found.
    qputenv("PATH", bin.path().toUtf8() + ":" + m_path);
    // A directory of this name under /sys/module is how a loaded module shows itself, so making it
    // is enough to play "already loaded".
    if (moduleLoaded)
        QVERIFY(QDir().mkpath("/sys/module/v4l2loopback"));

    // The result is kept and compared only after the clean-up below, so a wrong result does not
    // leave a node or module directory for the next row. The inner block ends the writer's life
    // before its device is unmounted.
    bool ok = false;
    {
        V4L2LoopbackWriter writer(nullptr);
        ok = writer.open("");
        if (ok)
            QCOMPARE(writer.devicePath(), std::string("/dev/video10"));
    }
    ::umount2("/dev/video10", MNT_DETACH);
    // The unmount has to come first, since a file that is still a mount point cannot be removed.
    // In rows that made no node these calls simply fail, and their results are ignored.
    QFile::remove("/dev/video10");
    QDir("/sys/module/v4l2loopback").removeRecursively();

    QCOMPARE(ok, opens);
    QVERIFY2(m_log->contains(expectedLine), qPrintable(m_log->lines().join('\n')));
    // The script creates its .args file when it runs, so the file's existence shows that the tool
    // was called.
    const bool askedModinfo = QFile::exists(bin.filePath("modinfo.args"));
    const bool askedPkexec = QFile::exists(bin.filePath("pkexec.args"));
    QVERIFY2(askedModinfo == !moduleLoaded, "modinfo runs exactly when the module is absent");
    // For example, "not installed" (not loaded, modinfo exits 1) must leave modinfo.args but no
    // pkexec.args, and so the user is not asked for a password for a module that is not there.
    QVERIFY2(askedPkexec == (!moduleLoaded && modinfoExit == 0),
             "pkexec runs only when the module is installed but absent");
    if (askedPkexec) {
        QFile args(bin.filePath("pkexec.args"));
        args.open(QIODevice::ReadOnly);
        // trimmed() drops the newline that echo adds. The comparison covers the whole command
        // line, so an added, missing or reordered module option fails here.
        QCOMPARE(args.readAll().trimmed(),
                 QByteArray("modprobe v4l2loopback video_nr=10 card_label=Lumenor exclusive_caps=1"));
        QVERIFY(m_log->contains("[info] Loading v4l2loopback module..."));
    }
    if (moduleLoaded)
        QVERIFY(m_log->contains("[debug] v4l2loopback module already loaded"));
}

// Compares one device frame with two references: swscale called in this process, within one level
// per byte, and the ffmpeg command line, within looser limits because its conversion takes a
// different route.
void TestV4L2LoopbackWriter::matchesFfmpegYuyv422()
{
    // Smooth colour gradients: the ffmpeg CLI's chroma filter and point sampling agree on them.
    QImage picture(640, 480, QImage::Format_RGB32);
    // Red and green rise to 255 at the last column and row. Blue falls from 255 to 0, as x + y
    // ends at 639 + 479 = 1118.
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            picture.setPixel(x, y, qRgb(x * 255 / 639, y * 255 / 479, 255 - (x + y) * 255 / 1118));
    QTemporaryDir dir;
    // PNG is lossless, so ffmpeg starts from exactly the pixels the writer gets.
    const QString png = dir.filePath("picture.png");
    QVERIFY(picture.save(png));
    QProcess ff;
    ff.start("ffmpeg", {"-loglevel", "error", "-y", "-i", png, "-f", "rawvideo", "-pix_fmt", "yuyv422",
                        dir.filePath("ref.yuyv")});
    QVERIFY(ff.waitForFinished(30000) && ff.exitCode() == 0);
    QFile refFile(dir.filePath("ref.yuyv"));
    QVERIFY(refFile.open(QIODevice::ReadOnly));
    const QByteArray ref = refFile.readAll();

    StandIn dev(1, {});
    QVERIFY(dev.ok());
    V4L2LoopbackWriter writer(nullptr);
    QVERIFY(writer.open(dev.path().toStdString()));
    writer.writeFrame(picture);
    const QList<QByteArray> frames = dev.frames();
    QCOMPARE(frames.size(), 1);
    // Equal sizes are needed before the loops below, which index the frame, the reference and the
    // swscale result with one counter.
    QCOMPARE(frames[0].size(), ref.size());

    // The writer converts by hand in bands of rows: the bytes must be those of a plain single-threaded
    // swscale SWS_POINT conversion.
    QByteArray single(ref.size(), '\0');
    // Format_RGB32 holds each pixel as a 32-bit value, which a little-endian machine stores as B,
    // G, R and a filler byte; that is swscale's BGRA order.
    SwsContext* sws =
        sws_getContext(640, 480, AV_PIX_FMT_BGRA, 640, 480, AV_PIX_FMT_YUYV422, SWS_POINT, nullptr, nullptr, nullptr);
    const uint8_t* src[4] = {picture.constBits()};
    const int srcStride[4] = {int(picture.bytesPerLine())};
    uint8_t* dst[4] = {reinterpret_cast<uint8_t*>(single.data())};
    const int dstStride[4] = {640 * 2};
    sws_scale(sws, src, srcStride, 0, 480, dst, dstStride);
    sws_freeContext(sws);
    // swscale's own rounding moves by one level between releases (and SIMD routes); more is a real change.
    for (qsizetype i = 0; i < single.size(); ++i)
        QVERIFY2(qAbs(int(uint8_t(frames[0][i])) - int(uint8_t(single[i]))) <= 1,
                 qPrintable(QString("byte %1 is %2, swscale's SWS_POINT route gives %3")
                                .arg(i)
                                .arg(uint8_t(frames[0][i]))
                                .arg(uint8_t(single[i]))));

    // Both limits are needed: the worst byte catches a local error, the mean a small shift of the
    // whole picture. For 640 x 480 x 2 = 614400 bytes, a mean below 0.75 means a sum below 460800.
    int worst = 0;
    double sum = 0;
    for (qsizetype i = 0; i < ref.size(); ++i) {
        const int d = qAbs(int(uint8_t(frames[0][i])) - int(uint8_t(ref[i])));
        worst = qMax(worst, d);
        sum += d;
    }
    const double mean = sum / double(ref.size());
    QVERIFY2(
        worst <= 3 && mean < 0.75,
        qPrintable(QString("YUYV differs from ffmpeg's yuyv422 by up to %1 (mean %2), want at most 3 (mean < 0.75)")
                       .arg(worst)
                       .arg(mean)));
}

void TestV4L2LoopbackWriter::conversionHasSwscalesBytes_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("noise");
    // The small sizes leave little or nothing to split into bands: 2x1 is a single pixel pair, 6x3
    // has three rows. 481 rows do not divide evenly into two or more equal bands, since 481 is 13
    // x 37, except by those factors.
    QTest::newRow("2x1") << 2 << 1 << true;
    QTest::newRow("6x3") << 6 << 3 << true;
    QTest::newRow("642x481 noise") << 642 << 481 << true;
    QTest::newRow("1920x1080 saturated") << 1920 << 1080 << false;
}

// Every byte, for any even width and height, with content over the whole range of each channel.
void TestV4L2LoopbackWriter::conversionHasSwscalesBytes()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, noise);
    QImage picture(width, height, QImage::Format_RGB32);
    // The seed depends on the size alone, so a failing row gives the same noise again on the next
    // run.
    uint32_t state = uint32_t(width * 7919 + height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Unsigned overflow wraps by definition, which this generator relies on. Its lowest
            // bits repeat after short periods, so the pixel is taken from the upper 24.
            state = state * 1664525u + 1013904223u;
            // Blocks 5 wide and 3 high step through the eight corner colours, black at 0 to white
            // at 7. Pixel (17, 4) gives 3 + 1 = 4, pure blue. As 5 is odd, some pixel pairs
            // straddle an edge: pixels 4 and 5 share one U and V but differ in colour, which shows
            // how the chroma is taken.
            const int c = (x / 5 + y / 3) % 8;
            picture.setPixel(x, y, noise ? (state >> 8) : qRgb(c & 1 ? 255 : 0, c & 2 ? 255 : 0, c & 4 ? 255 : 0));
        }
    QTemporaryDir dir;
    const QString path = dir.filePath("frame.yuyv");
    // The temporary QFile creates an empty file and closes it at the end of the statement, so the
    // writer is given a path that exists.
    QFile(path).open(QIODevice::WriteOnly);
    V4L2LoopbackWriter writer(nullptr);
    QVERIFY(writer.openPlainOutput(path.toStdString()));
    writer.writeFrame(picture);
    writer.close();
    QFile out(path);
    QVERIFY(out.open(QIODevice::ReadOnly));
    const QByteArray ours = out.readAll();

    QByteArray expected(width * height * 2, '\0');
    SwsContext* sws = sws_getContext(width, height, AV_PIX_FMT_BGRA, width, height, AV_PIX_FMT_YUYV422, SWS_POINT,
                                     nullptr, nullptr, nullptr);
    const uint8_t* src[4] = {picture.constBits()};
    const int srcStride[4] = {int(picture.bytesPerLine())};
    uint8_t* dst[4] = {reinterpret_cast<uint8_t*>(expected.data())};
    const int dstStride[4] = {width * 2};
    sws_scale(sws, src, srcStride, 0, height, dst, dstStride);
    sws_freeContext(sws);
    // The loop below indexes both arrays, so the sizes must agree first. An even width makes a row
    // a multiple of 4 bytes, so i % 4 names the channel in every row: at width 642, byte 1285 is
    // in row 1 (1285 / 1284) and is a U.
    QCOMPARE(ours.size(), expected.size());
    // Within one level: swscale's rounding moves by one between releases; the layout must not move at all.
    for (qsizetype i = 0; i < ours.size(); ++i)
        if (qAbs(int(uint8_t(ours[i])) - int(uint8_t(expected[i]))) > 1)
            QFAIL(qPrintable(QString("byte %1 (row %2, %3) is %4, swscale gives %5")
                                 .arg(i)
                                 .arg(i / (width * 2))
                                 .arg("YUYV"[i % 4])
                                 .arg(uint8_t(ours[i]))
                                 .arg(uint8_t(expected[i]))));
}

// In YUYV two neighbouring pixels share one U and V in 4 bytes, so a row needs an even number of
// pixels. 1281 becomes 1280, both in the format asked of the device and in the bytes written.
void TestV4L2LoopbackWriter::oddWidthLosesItsLastColumn()
{
    StandIn dev(1, {});
    QVERIFY(dev.ok());
    V4L2LoopbackWriter writer(nullptr);
    QVERIFY(writer.open(dev.path().toStdString()));
    writer.writeFrame(solid(1281, 720, Qt::white));
    QVERIFY(m_log->contains("[info] Virtual camera format set: 1280x720 YUYV"));
    const QList<QByteArray> frames = dev.frames();
    QCOMPARE(frames.size(), 1);
    QCOMPARE(frames[0].size(), 1280 * 720 * 2);
}

// The picture keeps its shape and is centred on black. 1280x720 in 640x480 is halved to 640x360,
// leaving (480 - 360) / 2 = 60 rows above. 720x1280 in 1280x720 would be 405 wide; an even width
// makes it 404, and (1280 - 404) / 2 = 438 columns stay black on the left.
void TestV4L2LoopbackWriter::lockedFormatIsLetterboxed_data()
{
    QTest::addColumn<QSize>("lock");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRect>("placed");
    // A picture given as planes beside a smaller (black) preview: the planes are the picture.
    QTest::addColumn<bool>("asPlanes");
    QTest::newRow("640x480 holding 1280x720") << QSize(640, 480) << QSize(1280, 720) << QRect(0, 60, 640, 360) << false;
    QTest::newRow("1280x720 holding 720x1280")
        << QSize(1280, 720) << QSize(720, 1280) << QRect(438, 0, 404, 720) << false;
    QTest::newRow("640x480 holding 1280x720 planes")
        << QSize(640, 480) << QSize(1280, 720) << QRect(0, 60, 640, 360) << true;
}

void TestV4L2LoopbackWriter::lockedFormatIsLetterboxed()
{
    QFETCH(QSize, lock);
    QFETCH(QSize, picture);
    QFETCH(QRect, placed);
    QFETCH(bool, asPlanes);
    StandIn dev(1, {"--lock", QString("%1x%2").arg(lock.width()).arg(lock.height())});
    QVERIFY(dev.ok());
    V4L2LoopbackWriter writer(nullptr);
    QVERIFY(writer.open(dev.path().toStdString()));
    const auto white = lu::test::flatPlanes(picture.width(), picture.height(), 235);
    QVERIFY(white);
    // Two frames, because the lock warning must appear once and not per frame, and the second
    // frame must be letterboxed like the first.
    for (int i = 0; i < 2; ++i) {
        // The preview is black and a quarter of the size, the planes are white. A writer that used
        // the preview would give Y 16 inside the placed area and fail.
        if (asPlanes)
            writer.consumeFrame(Picture(solid(picture.width() / 4, picture.height() / 4, Qt::black), white.get()));
        else
            writer.writeFrame(solid(picture.width(), picture.height(), Qt::white));
    }

    const QString warning = QString("[warning] Virtual camera locked at %1x%2, requested %3x%4 - will scale")
                                .arg(lock.width())
                                .arg(lock.height())
                                .arg(picture.width())
                                .arg(picture.height());
    QVERIFY2(m_log->count(warning) == 1, qPrintable(m_log->lines().join('\n')));
    const QList<QByteArray> frames = dev.frames();
    QCOMPARE(frames.size(), 2);
    for (const QByteArray& f : frames) {
        QCOMPARE(f.size(), qsizetype(lock.width()) * lock.height() * 2);
        // Limited-range YUYV: white is Y 235, black is Y 16.
        for (int y = 0; y < lock.height(); y += 1) {
            // The columns on both sides of each edge catch a placement that is off by one pixel.
            // For the 404-wide picture they are 0, 437, 438, 639, 841, 842 and 1279; QRect's
            // right() is the last column inside, 438 + 404 - 1.
            for (int x : {0, placed.left() - 1, placed.left(), placed.center().x(), placed.right(), placed.right() + 1,
                          lock.width() - 1}) {
                // A picture as wide as the frame has no side borders, so its outer neighbours -1
                // and 640 do not exist.
                if (x < 0 || x >= lock.width())
                    continue;
                const int want = placed.contains(x, y) ? 235 : 16;
                const int got = lumaAt(f, lock.width(), x, y);
                if (got != want)
                    QFAIL(qPrintable(QString("pixel (%1, %2) has Y %3, want %4 (%5)")
                                         .arg(x)
                                         .arg(y)
                                         .arg(got)
                                         .arg(want)
                                         .arg(want == 16 ? "black border" : "picture")));
            }
        }
    }
}

// A lock at the size the picture already has must pass without a warning and without resampling.
void TestV4L2LoopbackWriter::lockedAtTheRequestedSizeIsNotScaled()
{
    StandIn dev(1, {"--lock", "1280x720"});
    QVERIFY(dev.ok());
    V4L2LoopbackWriter writer(nullptr);
    QVERIFY(writer.open(dev.path().toStdString()));
    QImage picture = solid(1280, 720, Qt::black);
    // Both pixels of the first pair are white, so the pair has one plain colour. The sharp step to
    // black at x = 2 would soften if the picture went through a filtering scaler; below, Y must be
    // exactly 235 and then 16.
    picture.setPixel(0, 0, qRgb(255, 255, 255));
    picture.setPixel(1, 0, qRgb(255, 255, 255));
    writer.writeFrame(picture);
    QVERIFY(m_log->contains("[info] Virtual camera format already set: 1280x720 (locked by consumer)"));
    QVERIFY(!m_log->contains("will scale"));
    const QList<QByteArray> frames = dev.frames();
    QCOMPARE(frames.size(), 1);
    QCOMPARE(lumaAt(frames[0], 1280, 0, 0), 235);
    QCOMPARE(lumaAt(frames[0], 1280, 2, 0), 16);
}

void TestV4L2LoopbackWriter::framesArePaddedToTheDriverImageSize()
{
    StandIn dev(1, {"--pad", "4096"});
    QVERIFY(dev.ok());
    V4L2LoopbackWriter writer(nullptr);
    QVERIFY(writer.open(dev.path().toStdString()));
    writer.writeFrame(solid(320, 240, Qt::white));
    writer.writeFrame(solid(320, 240, Qt::white));
    // 320 x 240 x 2 = 153600 bytes of picture; with the padding the driver asks for 157696 per
    // frame.
    const qsizetype packed = 320 * 240 * 2;
    QVERIFY(m_log->contains(QString("[warning] Driver sizeimage %1 != packed YUYV %2 — writing zero-padded frames")
                                .arg(packed + 4096)
                                .arg(packed)));
    const QList<QByteArray> frames = dev.frames();
    QCOMPARE(frames.size(), 2);
    for (const QByteArray& f : frames) {
        QCOMPARE(f.size(), packed + 4096);
        // The last four bytes of the picture are Y, U, Y, V, so packed - 2 is the Y of the last
        // pixel. It shows that the picture reaches right up to the padding.
        QCOMPARE(uint8_t(f[packed - 2]), uint8_t(235));
        QVERIFY2(f.mid(packed) == QByteArray(4096, '\0'), "the bytes after the packed picture must be zero");
    }
}

// Three ways for the format setup to fail: the request is refused with errno 22 (EINVAL), the
// device is busy and its current format cannot be read, or the format in force is not YUYV. The
// fourcc in the last message is little-endian: 0x4d is M and stands in the lowest byte.
void TestV4L2LoopbackWriter::failedNegotiationStaysSilentForThatSize_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("reason");
    QTest::newRow("S_FMT refused") << QStringList{"--sfmt-errno", "22"}
                                   << "[error] VIDIOC_S_FMT failed: Invalid argument";
    QTest::newRow("busy, G_FMT refused") << QStringList{"--lock", "640x480", "--gfmt-fail"}
                                         << "[error] VIDIOC_S_FMT busy and VIDIOC_G_FMT failed: Invalid argument";
    QTest::newRow("not YUYV")
        << QStringList{"--fourcc", "MJPG"}
        << "[error] Virtual camera format is not YUYV (fourcc 0x47504a4d) — cannot feed it; disabling";
}

void TestV4L2LoopbackWriter::failedNegotiationStaysSilentForThatSize()
{
    QFETCH(QStringList, options);
    QFETCH(QString, reason);
    StandIn dev(1, options);
    QVERIFY(dev.ok());
    V4L2LoopbackWriter writer(nullptr);
    QVERIFY(writer.open(dev.path().toStdString()));
    // Drops the lines logged by open(), so that the counts below cover the negotiation alone.
    m_log->clear();
    writer.writeFrame(solid(1920, 1080, Qt::white));
    QVERIFY2(m_log->contains(reason), qPrintable(m_log->lines().join('\n')));
    QVERIFY(m_log->contains("[error] Virtual camera format setup failed; retrying on next size change"));
    // Taken after the first failure. Two more pictures of the same size must leave this number as
    // it is, otherwise a live stream would log errors at its frame rate.
    const int lines = m_log->lines().size();
    writer.writeFrame(solid(1920, 1080, Qt::white));
    writer.writeFrame(solid(1920, 1080, Qt::white));
    QVERIFY2(m_log->lines().size() == lines, "pictures of the failed size must be dropped without log lines");
    // The size change is what triggers another try. The device still refuses, so the reason is
    // logged a second time and no frame gets through.
    writer.writeFrame(solid(1280, 720, Qt::white));
    QVERIFY2(m_log->count(reason) == 2, "a new picture size must negotiate again");
    QCOMPARE(dev.frames().size(), 0);
}

void TestV4L2LoopbackWriter::closedWriterAndNullPictureDoNothing()
{
    StandIn dev(1, {});
    QVERIFY(dev.ok());
    V4L2LoopbackWriter writer(nullptr);
    // Written before open(), so it has nowhere to go. The frame count at the end covers this
    // picture as well as the null one.
    writer.writeFrame(solid(320, 240, Qt::white));
    QVERIFY(writer.open(dev.path().toStdString()));
    // Clears what open() logged, so that the check below sees only lines caused by the null
    // picture.
    m_log->clear();
    writer.writeFrame(QImage());
    QCOMPARE(m_log->lines().size(), 0);
    QCOMPARE(dev.frames().size(), 0);
}

// The benchmark's /dev/null sink must cost what the device path costs: the same conversion, one write per
// frame, only without negotiation.
void TestV4L2LoopbackWriter::plainOutputGetsTheDeviceBytesAtEachFramesSize()
{
    QImage picture(320, 240, QImage::Format_RGB32);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x)
            picture.setPixel(x, y, qRgb(x * 255 / 319, y, 128));
    StandIn dev(1, {});
    QVERIFY(dev.ok());
    // The frame read back from this writer is the reference for the plain output, so the two paths
    // are compared with each other byte for byte, without a tolerance.
    V4L2LoopbackWriter device(nullptr);
    QVERIFY(device.open(dev.path().toStdString()));
    device.writeFrame(picture);
    QCOMPARE(dev.frames().size(), 1);

    QTemporaryDir dir;
    const QString path = dir.filePath("frames.yuyv");
    QFile(path).open(QIODevice::WriteOnly);
    V4L2LoopbackWriter plain(nullptr);
    QVERIFY(plain.openPlainOutput(path.toStdString()));
    plain.writeFrame(picture);
    // A second size without reopening: no format is negotiated here, so the larger frame simply
    // follows the first, giving 153600 + 614400 bytes in all.
    plain.writeFrame(solid(640, 480, Qt::white));
    plain.close();
    QFile out(path);
    QVERIFY(out.open(QIODevice::ReadOnly));
    const QByteArray bytes = out.readAll();
    QCOMPARE(bytes.size(), 320 * 240 * 2 + 640 * 480 * 2);
    QVERIFY2(bytes.left(320 * 240 * 2) == dev.frames()[0], "the plain output must carry the device's bytes");
    // Skips the first frame and reads the middle pixel of the second with its own width of 640, so
    // a frame written at the old size or offset would show.
    QCOMPARE(lumaAt(bytes.mid(320 * 240 * 2), 640, 320, 240), 235);
}

// Runs the tests under a QCoreApplication, so no display is needed; QImage works without one.
QTEST_GUILESS_MAIN(TestV4L2LoopbackWriter)
#include "tst_v4l2loopbackwriter.moc"
