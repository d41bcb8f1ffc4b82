// FrameDecoder against real FFmpeg streams made by the ffmpeg CLI: the routing of MJPEG and H.264, key-frame
// requests, damage reports, rotation and mirroring, and the pictures it hands out.
#include "video/decode/FrameDecoder.h"
#include "video/decode/H264Decoder.h"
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
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>

extern "C" {
#include <jpeglib.h>
#include <libavcodec/avcodec.h>
#include <libswscale/swscale.h>
}

#include "DecodeTestData.h"

using namespace lu::test;

// Feeds hand-picked frames to a FrameDecoder and judges it by what it emits and logs. Each test
// builds its own decoder, so stream state never carries over, while the temporary folder, the
// captured log and the encoded H.264 units are shared and set up once. Signal counts are read
// straight after decode() with no event loop in between, so the tests rely on pictures and
// requests being emitted within that call. Tests that count log lines clear the shared log first,
// since earlier tests leave the same messages in it.
class TestFrameDecoder : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void keyframeRequestsAreThrottled();
    void damagedRunIsReportedOnce();
    void rotationThenMirror();
    void corruptJpegIsDroppedQuietly();
    void heldPicturesStayIntact();

private:
    QTemporaryDir m_dir;
    std::shared_ptr<lu::test::LogCapture> m_log;
    QList<QByteArray> m_aus; // 320x240, IDR at 0, 10, 20
};

// Qt Test runs this before the other slots and skips them all if a check here fails, so they can
// index m_aus without checking its size.
void TestFrameDecoder::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_log = lu::test::captureLog();
    m_aus = splitAccessUnits(encodeH264(m_dir.path(), "plain", "320x240", {}));
    QCOMPARE(m_aus.size(), 30);
}

void TestFrameDecoder::keyframeRequestsAreThrottled()
{
    // A P picture with no parameter sets before it makes the decoder fail and want a key frame.
    const FrameData broken = h264Frame(m_aus[3]);
    FrameDecoder decoder(nullptr);
    QSignalSpy requests(&decoder, &FrameDecoder::keyframeNeeded);
    QSignalSpy images(&decoder, &FrameDecoder::imageReady);

    decoder.decode(broken);
    QCOMPARE(requests.count(), 1);
    QTest::qWait(100);
    decoder.decode(broken);
    QVERIFY2(requests.count() == 1, "a second failure 100 ms later must not ask the phone again");
    // The waits add up to at least 600 ms since the request that was sent; the refused one at 100
    // ms must not restart the interval.
    QTest::qWait(500);
    decoder.decode(broken);
    QVERIFY2(requests.count() == 2, "a failure 600 ms after the first request must ask again");

    // The last request was sent just before this, so only a reset of the throttle lets the next
    // failure through at once.
    decoder.resetStream();
    decoder.decode(broken);
    QVERIFY2(requests.count() == 3, "after resetStream the first failure must ask at once");
    QCOMPARE(images.count(), 0);
    QVERIFY(m_log->contains("h264 send_packet failed ("));
}

// Every frame until the next key frame fails: one warning for the run and one line when it ends, not a
// warning per frame.
void TestFrameDecoder::damagedRunIsReportedOnce()
{
    FrameDecoder decoder(nullptr);
    QSignalSpy images(&decoder, &FrameDecoder::imageReady);
    m_log->clear();
    for (int i = 0; i < 12; ++i)
        decoder.decode(h264Frame(m_aus[3 + i % 5]));
    QCOMPARE(images.count(), 0);
    QCOMPARE(decoder.damagedFrames(), 12u);
    QCOMPARE(m_log->count("h264 send_packet failed ("), 1);
    // Unit 0 is a key frame with its own parameter sets, so it decodes whatever came before and
    // ends the run of 12.
    decoder.decode(h264Frame(m_aus[0]));
    QCOMPARE(images.count(), 1);
    QCOMPARE(m_log->count("[info] h264 stream whole again after 12 damaged frames"), 1);
}

void TestFrameDecoder::rotationThenMirror()
{
    // Quadrants: red top-left, green top-right, blue bottom-left, white bottom-right.
    QImage src(640, 480, QImage::Format_RGB32);
    QPainter p(&src);
    p.fillRect(0, 0, 320, 240, Qt::red);
    p.fillRect(320, 0, 320, 240, Qt::green);
    p.fillRect(0, 240, 320, 240, Qt::blue);
    p.fillRect(320, 240, 320, 240, Qt::white);
    p.end();
    QByteArray jpeg;
    QBuffer buf(&jpeg);
    buf.open(QIODevice::WriteOnly);
    QVERIFY(src.save(&buf, "JPEG", 95));

    FrameData f;
    f.data = jpeg;
    f.format = lu::FrameFormat::Mjpeg;
    f.width = 640;
    f.height = 480;
    f.rotation = 90;
    // The order shows in the result: turning first takes source pixel (x, y) to (479 - y, x), and
    // mirroring then gives (y, x), so red stays top-left. Mirroring first would put red
    // bottom-right.
    f.mirror = true;
    FrameDecoder decoder(nullptr);
    QSignalSpy images(&decoder, &FrameDecoder::imageReady);
    decoder.decode(f);
    QCOMPARE(images.count(), 1);
    const QImage out = images[0][0].value<QImage>();
    QCOMPARE(out.size(), QSize(480, 640));
    // Turned clockwise: blue, red / white, green; then mirrored: red, blue / green, white.
    auto near = [](QRgb a, QColor b) {
        // JPEG is lossy, so each channel may be off by up to 39; the sampled points lie well
        // inside their quadrants, away from blurred edges.
        return qAbs(qRed(a) - b.red()) < 40 && qAbs(qGreen(a) - b.green()) < 40 && qAbs(qBlue(a) - b.blue()) < 40;
    };
    QVERIFY2(near(out.pixel(60, 60), Qt::red), "top-left must be red");
    QVERIFY2(near(out.pixel(420, 60), Qt::blue), "top-right must be blue");
    QVERIFY2(near(out.pixel(60, 580), Qt::green), "bottom-left must be green");
    QVERIFY2(near(out.pixel(420, 580), Qt::white), "bottom-right must be white");
}

void TestFrameDecoder::corruptJpegIsDroppedQuietly()
{
    FrameData f;
    // A JPEG start and an APP0 marker, then junk: 4 + 8 = 12 bytes. The g is no hex digit, so the
    // escape before it ends at e0.
    f.data = QByteArray("\xff\xd8\xff\xe0garbage!", 12);
    f.format = lu::FrameFormat::Mjpeg;
    f.width = 640;
    f.height = 480;
    FrameDecoder decoder(nullptr);
    QSignalSpy images(&decoder, &FrameDecoder::imageReady);
    QSignalSpy requests(&decoder, &FrameDecoder::keyframeNeeded);
    m_log->clear();
    decoder.decode(f);
    QCOMPARE(images.count(), 0);
    // Each MJPEG picture stands alone, so a broken one gives no reason to ask for a key frame.
    QCOMPARE(requests.count(), 0);
    QVERIFY2(m_log->contains("[warning] Failed to decode JPEG frame (12 bytes, 640x480)"),
             qPrintable(m_log->lines().join('\n')));
}

// Output images are reused; one a consumer still holds must never be written over.
void TestFrameDecoder::heldPicturesStayIntact()
{
    FrameDecoder decoder(nullptr);
    QList<QByteArray> jpegs;
    QList<QImage> held;
    for (int i = 0; i < 5; ++i) {
        jpegs.append(ffmpegJpeg(m_dir.path(), "320x240", "yuvj420p", i));
        held.append(decodeOne(decoder, jpegs.last()));
    }
    // Compared only after all five are decoded, so a later decode that wrote into an earlier
    // picture's buffer would show up here.
    for (int i = 0; i < 5; ++i)
        QVERIFY2(held[i] == QImage::fromData(jpegs[i], "JPEG"),
                 qPrintable(QString("held JPEG picture %1 was changed").arg(i)));

    FrameDecoder h264Decoder(nullptr);
    QList<QImage> pictures;
    // Appending a QImage shares its pixels instead of copying them, which makes this list a real
    // holder of the decoder's output.
    QObject::connect(&h264Decoder, &FrameDecoder::imageReady, [&](const QImage& img) { pictures.append(img); });
    for (int i = 0; i < 6; ++i)
        h264Decoder.decode(h264Frame(m_aus[i]));
    QCOMPARE(pictures.size(), 6);
    H264Decoder reference;
    for (int i = 0; i < 6; ++i) {
        // A new image for each picture keeps the reference free of any reuse of its own.
        QImage fresh;
        QVERIFY(reference.decode(m_aus[i], fresh));
        QVERIFY2(pictures[i] == fresh, qPrintable(QString("held H.264 picture %1 was changed").arg(i)));
    }
}

// Runs without a GUI application, so no display is needed; QImage and painting on one work without
// it.
QTEST_GUILESS_MAIN(TestFrameDecoder)
#include "tst_framedecoder.moc"
