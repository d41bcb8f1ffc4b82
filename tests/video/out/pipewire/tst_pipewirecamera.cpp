// PipeWireCamera against the test PipeWire server, fed with the phone simulator's pattern and read by
// GStreamer's pipewiresrc; and without any server.
#include "video/Picture.h"
#include "video/out/pipewire/PipeWireCamera.h"

#include "CameraConsumer.h"
#include "TestPattern.h"
#include "TestSupport.h"
#include "base/Logger.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

class TstPipeWireCamera : public QObject {
    Q_OBJECT

    std::shared_ptr<lu::test::LogCapture> log;

private slots:
    void initTestCase() { log = lu::test::captureLog(Logger::Debug); }
    void unavailableWithoutServerInOneLine();
    void noConsumerNoWork();
    void linkedConsumerGetsEveryPictureFromTheNext();
};

void TstPipeWireCamera::unavailableWithoutServerInOneLine()
{
    const QByteArray saved = qgetenv("PIPEWIRE_REMOTE");
    qputenv("PIPEWIRE_REMOTE", "lu-no-such-server");
    log->clear();
    PipeWireCamera camera(nullptr);
    QSignalSpy opened(&camera, &PipeWireCamera::opened);
    const bool ok = camera.open();
    if (saved.isNull())
        qunsetenv("PIPEWIRE_REMOTE");
    else
        qputenv("PIPEWIRE_REMOTE", saved);
    QVERIFY(!ok);
    QVERIFY(!camera.isOpen());
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.at(0).at(0).toBool(), false);
    QStringList lines;
    for (const QString& l : log->lines())
        if (!l.startsWith("[debug]"))
            lines << l;
    QVERIFY2(lines.size() == 1 &&
                 lines.first().startsWith("[warning] PipeWire camera not available: no PipeWire server"),
             qPrintable("want one warning, got:\n" + lines.join('\n')));
    // The pipeline keeps calling it: nothing happens.
    TestPattern pattern;
    pattern.setSize(640, 360);
    camera.consumeFrame(Picture(pattern.render(0), nullptr));
    QCOMPARE(camera.framesWritten(), uint64_t(0));
}

void TstPipeWireCamera::noConsumerNoWork()
{
    if (qEnvironmentVariableIsEmpty("LU_AUDIO_SERVER"))
        QSKIP("needs the test PipeWire server (run through ./test.sh)");
    PipeWireCamera camera(nullptr);
    QVERIFY(camera.open());
    QVERIFY(camera.nodeId() != UINT32_MAX);
    TestPattern pattern;
    pattern.setSize(640, 360);
    for (int i = 0; i < 20; ++i)
        camera.consumeFrame(Picture(pattern.render(i), nullptr));
    QCOMPARE(camera.consumers(), 0);
    QCOMPARE(camera.framesWritten(), uint64_t(0));
    QCOMPARE(camera.framesSkipped(), uint64_t(20));
    // The offer follows the picture even while nobody is linked, so the next consumer gets its size.
    QVERIFY(log->contains("[info] PipeWire camera offers 640x360"));
    QCOMPARE(camtest::dumpNode("lumenor_camera").found, true);
    camera.close();
    QTRY_VERIFY_WITH_TIMEOUT(!camtest::dumpNode("lumenor_camera").found, 5000);
}

void TstPipeWireCamera::linkedConsumerGetsEveryPictureFromTheNext()
{
    if (qEnvironmentVariableIsEmpty("LU_AUDIO_SERVER"))
        QSKIP("needs the test PipeWire server (run through ./test.sh)");
    PipeWireCamera camera(nullptr);
    QSignalSpy consumers(&camera, &PipeWireCamera::consumersChanged);
    QVERIFY(camera.open());
    TestPattern pattern;
    pattern.setSize(640, 360);
    int64_t next = 0;
    int64_t firstWritten = -1;
    QTimer phone;
    phone.setTimerType(Qt::PreciseTimer);
    connect(&phone, &QTimer::timeout, this, [&] {
        const uint64_t before = camera.framesWritten();
        camera.consumeFrame(Picture(pattern.render(next), nullptr));
        if (firstWritten < 0 && camera.framesWritten() > before)
            firstWritten = next;
        ++next;
    });
    // One picture before any consumer: the node then offers its size, so that the consumer does not
    // link at the default size and renegotiate (which Debian 12's pipewiresrc does not follow).
    camera.consumeFrame(Picture(pattern.render(next++), nullptr));
    QCOMPARE(camera.framesWritten(), uint64_t(0));
    phone.start(33);

    camtest::GstConsumer consumer;
    QVERIFY(consumer.start(30, QStringLiteral("YUY2")));
    QVERIFY2(consumer.finish(30000), qPrintable(consumer.output()));
    phone.stop();
    QVERIFY(consumers.count() >= 1);
    QCOMPARE(consumers.first().at(0).toInt(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(camera.consumers(), 0, 5000);

    // The consumer's first picture is one of the first written (none was converted before the link);
    // then every picture, in order, at the feeding rate (a consumer stalled on a loaded machine may
    // lose one when all buffers are in its hands: the camera never waits for it).
    const QList<camtest::Frame> frames = consumer.frames();
    QCOMPARE(frames.size(), 30);
    QVERIFY(firstWritten >= 0);
    QVERIFY(int64_t(camera.framesSkipped()) >= firstWritten);
    int64_t previous = -1;
    for (int i = 0; i < frames.size(); ++i) {
        const camtest::Frame& f = frames.at(i);
        QCOMPARE(f.size, QSize(640, 360));
        const auto px = [&](int x, int y) { return f.pixel(x, y); };
        const int64_t index = camtest::patternIndex(640, 360, px);
        // pipewiresrc links in PAUSED and turns active only when its pipeline plays, so on a loaded
        // machine the first picture or two after the link can reach it before it takes them.
        if (i == 0)
            QVERIFY2(index >= firstWritten && index <= firstWritten + 2,
                     qPrintable(QString("the consumer's first picture is frame %1, want the first written, %2")
                                    .arg(index)
                                    .arg(firstWritten)));
        QVERIFY2(index > previous, qPrintable(QString("frame %1 came after frame %2").arg(index).arg(previous)));
        previous = index;
        const double match = camtest::patternMatch(640, 360, px);
        QVERIFY2(match > 0.95,
                 qPrintable(QString("picture %1 matches at only %2 %").arg(i).arg(match * 100, 0, 'f', 1)));
    }
    const double perFrame = double(previous - firstWritten) / double(frames.size() - 1);
    QVERIFY2(perFrame <= 1.25,
             qPrintable(QString("30 pictures spanned %1 fed frames").arg(previous - firstWritten + 1)));
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TstPipeWireCamera t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_pipewirecamera.moc"
