// Real browsers as phones, against the phone server and a receiver (no window): the page pairs with a
// one-time token, streams each codec it chooses, and the frames it sends are whole frames of the
// stream's layout.

#include "BrowserPhoneHarness.h"
#include "BrowserRunner.h"
#include "TestSupport.h"
#include "base/Logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <sched.h>

using browsertest::BrowserPhoneHarness;
using browsertest::BrowserRunner;

class TestBrowserPhone : public QObject {
    Q_OBJECT
    std::shared_ptr<lu::test::LogCapture> log;

private slots:
    void initTestCase() { log = lu::test::captureLog(Logger::Debug); }

    // The page's own unit tests (tests/browser/page) beside its scripts, served by the phone server and
    // run in headless Chromium; the page writes its results into the document.
    void pageUnitTests()
    {
        if (!BrowserRunner::missing(BrowserRunner::Kind::Chromium).isEmpty())
            QSKIP(qPrintable(BrowserRunner::missing(BrowserRunner::Kind::Chromium)));
        QTemporaryDir root;
        for (const QString& dir : {lu::test::sourceDir() + "/web/phone", lu::test::sourceDir() + "/tests/browser/page"})
            for (const QFileInfo& f : QDir(dir).entryInfoList(QDir::Files))
                QVERIFY(QFile::copy(f.filePath(), root.filePath(f.fileName())));
        BrowserPhoneHarness h(root.path());
        QVERIFY(h.start());
        // The browser runs in its own process: this thread's event loop must serve it meanwhile.
        QString dom;
        QThread* t =
            QThread::create([&] { dom = BrowserRunner::dumpDom(h.pageUrl(QString(), QString()) + "unit.html", 5000); });
        t->start();
        QTRY_VERIFY_WITH_TIMEOUT(t->isFinished(), 90000);
        delete t;
        static const QRegularExpression result("RESULT (\\d+) passed (\\d+) failed");
        const auto m = result.match(dom);
        QVERIFY2(m.hasMatch(), qPrintable(dom.right(2000)));
        const QStringList failures = dom.split('\n').filter(QRegularExpression("^FAIL "));
        QVERIFY2(m.captured(2) == "0", qPrintable(failures.join('\n')));
        QVERIFY(m.captured(1).toInt() >= 20);
    }

    void streamsEachCodec_data()
    {
        QTest::addColumn<int>("browser");
        QTest::addColumn<QString>("codec");
        QTest::addColumn<int>("format");
        QTest::newRow("chromium jpeg") << int(BrowserRunner::Kind::Chromium) << "jpeg" << int(lu::FrameFormat::Mjpeg);
        QTest::newRow("chromium h264") << int(BrowserRunner::Kind::Chromium) << "h264" << int(lu::FrameFormat::H264);
        QTest::newRow("chromium vp8") << int(BrowserRunner::Kind::Chromium) << "vp8" << int(lu::FrameFormat::Vp8);
        QTest::newRow("firefox jpeg") << int(BrowserRunner::Kind::Firefox) << "jpeg" << int(lu::FrameFormat::Mjpeg);
        QTest::newRow("firefox vp8") << int(BrowserRunner::Kind::Firefox) << "vp8" << int(lu::FrameFormat::Vp8);
    }
    void streamsEachCodec()
    {
        QFETCH(int, browser);
        QFETCH(QString, codec);
        QFETCH(int, format);
        const auto kind = BrowserRunner::Kind(browser);
        if (!BrowserRunner::missing(kind).isEmpty())
            QSKIP(qPrintable(BrowserRunner::missing(kind)));
        BrowserPhoneHarness h;
        QVERIFY(h.start());
        QList<FrameData> frames;
        connect(h.receiver.get(), &StreamReceiver::frameReceived, this, [&](const FrameData& f) { frames << f; });
        QSignalSpy hello(h.receiver.get(), &StreamReceiver::helloReceived);
        // The desktop answers HELLO with the codecs it takes.
        connect(h.receiver.get(), &StreamReceiver::helloReceived, this, [&] {
            h.receiver->sendControl(QJsonObject{{"codecs", QJsonArray{QStringLiteral("mjpeg"), QStringLiteral("h264")}},
                                                {"micEnabled", true}});
        });
        BrowserRunner b(kind);
        b.setTrustedCertificate(h.certificateFile());
        const QString token = h.tokens.issue().text;
        QVERIFY(b.open(h.pageUrl("autostart=1&codec=" + codec + "&width=1280&height=720", token)));
        QTRY_VERIFY2_WITH_TIMEOUT(hello.count() == 1, qPrintable(b.output()), 30000);
        QTRY_VERIFY2_WITH_TIMEOUT(frames.size() >= 30,
                                  qPrintable(QString("%1 frames; browser said: %2").arg(frames.size()).arg(b.output())),
                                  30000);
        for (const FrameData& f : std::as_const(frames)) {
            QCOMPARE(int(f.format), format);
            QCOMPARE(f.width, 1280u);
            QCOMPARE(f.height, 720u);
        }
    }

    // The desktop's {"keyframe":true} makes the next frames start with a key frame: within 3 frames
    // captured after the page took the request (it reports when, in its STATUS; frames already in its
    // encoder or on the way go out as they were), read from the bitstream itself (an H.264 IDR slice, a
    // VP8 key frame's cleared bit 0), long before the page's periodic key frame (every 60 frames).
    void honoursKeyframeRequests_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::newRow("h264") << "h264";
        QTest::newRow("vp8") << "vp8";
    }
    void honoursKeyframeRequests()
    {
        QFETCH(QString, codec);
        if (!BrowserRunner::missing(BrowserRunner::Kind::Chromium).isEmpty())
            QSKIP(qPrintable(BrowserRunner::missing(BrowserRunner::Kind::Chromium)));
        const auto isKey = [&](const QByteArray& d) {
            if (codec == "vp8")
                return !d.isEmpty() && (uchar(d[0]) & 1) == 0;
            for (qsizetype i = 0; i + 3 < d.size(); ++i)
                if (d[i] == 0 && d[i + 1] == 0 && d[i + 2] == 1 && (uchar(d[i + 3]) & 0x1f) == 5)
                    return true;
            return false;
        };
        BrowserPhoneHarness h;
        QVERIFY(h.start());
        QList<bool> keys;
        QList<qint64> capturedUs;
        qint64 takenUs = -1;
        int requestedAt = -1;
        connect(h.receiver.get(), &StreamReceiver::controlStateReceived, this, [&](const QJsonObject& controls) {
            if (controls.contains("keyRequestTakenUs"))
                takenUs = qint64(controls.value("keyRequestTakenUs").toDouble());
        });
        connect(h.receiver.get(), &StreamReceiver::frameReceived, this, [&](const FrameData& f) {
            keys << isKey(f.data);
            capturedUs << f.timestampUs;
            if (keys.size() == 20) {
                requestedAt = 20;
                h.receiver->sendControl(QJsonObject{{"keyframe", true}});
            }
        });
        connect(h.receiver.get(), &StreamReceiver::helloReceived, this, [&] {
            h.receiver->sendControl(
                QJsonObject{{"codecs", QJsonArray{QStringLiteral("mjpeg"), QStringLiteral("h264")}}});
        });
        BrowserRunner b(BrowserRunner::Kind::Chromium);
        QVERIFY(b.open(h.pageUrl("autostart=1&codec=" + codec + "&width=1280&height=720", h.tokens.issue().text)));
        QTRY_VERIFY_WITH_TIMEOUT(keys.size() >= 40 && takenUs > 0, 30000);
        QVERIFY2(keys.first(), "the stream does not start with a key frame");
        QVERIFY2(!keys.mid(1, 19).contains(true), "key frames before any request");
        const qsizetype next = keys.indexOf(true, requestedAt);
        QVERIFY2(next >= 0 && next < 60, "no key frame after the request before the periodic one");
        int capturedAfter = 0; // frames captured after the page took the request, before the key frame
        for (qsizetype i = requestedAt; i < next; ++i)
            capturedAfter += capturedUs[i] >= takenUs ? 1 : 0;
        QVERIFY2(capturedAfter < 3, qPrintable(QString("the first key frame after the request is frame %1 (asked at "
                                                       "%2); %3 frames captured after the page took it came first")
                                                   .arg(next)
                                                   .arg(requestedAt)
                                                   .arg(capturedAfter)));
    }

    // Frames the page skips because its encoder is still busy (Chromium held to one core, VP8 at 1080p)
    // never reach the encoder, so they cost no key frame: key frames come only at the page's periodic
    // ones, every 60 frames from the first, read from the bitstream (a VP8 key frame's cleared bit 0).
    void skippedFramesCostNoKeyFrame()
    {
        if (!BrowserRunner::missing(BrowserRunner::Kind::Chromium).isEmpty())
            QSKIP(qPrintable(BrowserRunner::missing(BrowserRunner::Kind::Chromium)));
        BrowserPhoneHarness h;
        QVERIFY(h.start());
        QList<bool> keys;
        int skipped = 0;
        connect(h.receiver.get(), &StreamReceiver::controlStateReceived, this,
                [&](const QJsonObject& controls) { skipped = controls.value("skipped").toInt(); });
        connect(h.receiver.get(), &StreamReceiver::frameReceived, this,
                [&](const FrameData& f) { keys << (!f.data.isEmpty() && (uchar(f.data[0]) & 1) == 0); });
        connect(h.receiver.get(), &StreamReceiver::helloReceived, this, [&] {
            h.receiver->sendControl(
                QJsonObject{{"codecs", QJsonArray{QStringLiteral("mjpeg"), QStringLiteral("h264")}}});
        });
        cpu_set_t mine;
        CPU_ZERO(&mine);
        QCOMPARE(sched_getaffinity(0, sizeof mine, &mine), 0);
        int core = 0;
        while (!CPU_ISSET(core, &mine))
            ++core;
        BrowserRunner b(BrowserRunner::Kind::Chromium);
        b.setCpus({core});
        QVERIFY(b.open(h.pageUrl("autostart=1&codec=vp8&width=1920&height=1080", h.tokens.issue().text)));
        QTRY_VERIFY2_WITH_TIMEOUT(keys.size() >= 130, qPrintable(b.output()), 120000);
        // The STATUS after the last of these frames says how many were skipped before them.
        const int seen = skipped;
        const QList<bool> got = keys.mid(0, 130);
        QVERIFY2(got.first(), "the stream does not start with a key frame");
        QString wrong;
        for (qsizetype i = 1; i < got.size(); ++i)
            if (got[i] != (i % 60 == 0))
                wrong += QString(" %1%2").arg(got[i] ? "key at " : "no key at ").arg(i);
        qInfo("%d frames skipped by the page before frame 130", seen);
        QVERIFY2(wrong.isEmpty(),
                 qPrintable(QString("%1 skipped; key frames off the 60-frame period:%2").arg(seen).arg(wrong)));
        if (seen == 0)
            QSKIP("the browser's encoder kept up on one core: no frame was skipped, nothing shown");
    }
};

QTEST_GUILESS_MAIN(TestBrowserPhone)
#include "tst_browserphone.moc"
