// The PipeWire camera with real consumers: the controller (with the window) connected to the phone
// simulator, no kernel device, and GStreamer's pipewiresrc reading the node "lumenor_camera" from the
// test audio server while the phone streams MJPEG and then H.264, changes its picture size, and while
// a second consumer joins late.

#include "CameraConsumer.h"
#include "TestSupport.h"
#include "base/Logger.h"
#include "viewmodels/AppController.h"
#include "viewmodels/CameraControlViewModel.h"
#include "viewmodels/ConnectionViewModel.h"
#include "viewmodels/FrameSource.h"
#include "viewmodels/SettingsViewModel.h"
#include "viewmodels/VirtualCamViewModel.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QResource>
#include <QTest>
#include <memory>

void qml_register_types_Lumenor_Studio();

using camtest::Frame;
using camtest::GstConsumer;

namespace {

// The phone simulator as a child process.
class Sim {
public:
    explicit Sim(const QStringList& args)
    {
        QObject::connect(&p, &QProcess::readyReadStandardOutput, [this] { out += p.readAllStandardOutput(); });
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(lu::test::binDir() + "/lumenor-phone-sim", args);
        QDeadlineTimer deadline(10000);
        static const QRegularExpression re("listening on port (\\d+)");
        while (!deadline.hasExpired() && port == 0) {
            QTest::qWait(20);
            const auto m = re.match(QString::fromUtf8(out));
            if (m.hasMatch())
                port = m.captured(1).toInt();
        }
    }
    ~Sim()
    {
        p.kill();
        p.waitForFinished(5000);
    }
    QProcess p;
    QByteArray out;
    int port = 0;
};

// What a consumer's pictures say: frame numbers in order, how much of each matches the phone.
struct Reading {
    QList<int64_t> indices;
    double worstMatch = 1.0;
    QString problem; // empty when every picture matched and the numbers only went up
};

Reading readFrames(const QList<Frame>& frames)
{
    Reading r;
    for (const Frame& f : frames) {
        const auto px = [&](int x, int y) { return f.pixel(x, y); };
        const int64_t index = camtest::patternIndex(f.size.width(), f.size.height(), px);
        const double match = camtest::patternMatch(f.size.width(), f.size.height(), px);
        r.worstMatch = std::min(r.worstMatch, match);
        if (match < 0.95 && r.problem.isEmpty())
            r.problem = QString("picture %1 (%2x%3, frame %4) matches the phone's picture at only %5 %")
                            .arg(r.indices.size())
                            .arg(f.size.width())
                            .arg(f.size.height())
                            .arg(index)
                            .arg(match * 100, 0, 'f', 1);
        if (!r.indices.isEmpty() && index <= r.indices.last() && r.problem.isEmpty())
            r.problem = QString("frame %1 came after frame %2").arg(index).arg(r.indices.last());
        r.indices << index;
    }
    return r;
}

} // namespace

class TestCameraConsumers : public QObject {
    Q_OBJECT

    std::shared_ptr<lu::test::LogCapture> log;
    std::unique_ptr<QQmlApplicationEngine> engine;
    AppController* c = nullptr;
    std::unique_ptr<Sim> sim;
    QList<int64_t> published; // frame numbers of the pictures the pipeline published, in order

    QString statusLine() const
    {
        for (QObject* root : engine->rootObjects())
            if (auto* item = root->findChild<QObject*>("virtualCamStatus"))
                return item->property("text").toString();
        return QString();
    }

    // The consumer's pictures come in the order the pipeline published them (the phone's frame numbers
    // rise), and the consumer has (nearly) every picture the window saw meanwhile. The window sees only
    // the newest preview when it falls behind, so it sees a subset of what the cameras get: every one
    // of those must have reached the consumer too. A consumer that its kernel leaves waiting past the
    // next picture loses the older one (the camera never waits for a consumer), which on a loaded
    // machine happens now and then; a systematic loss does not pass.
    void checkEveryPublishedPicture(const Reading& r, const char* what)
    {
        QVERIFY(r.indices.size() >= 2);
        // The preview's copies reach this thread through its event queue.
        QTRY_VERIFY_WITH_TIMEOUT(!published.isEmpty() && published.last() >= r.indices.last(), 5000);
        for (qsizetype i = 1; i < r.indices.size(); ++i)
            QVERIFY2(r.indices.at(i) > r.indices.at(i - 1), qPrintable(QString("%1: frame %2 came after frame %3")
                                                                           .arg(what)
                                                                           .arg(r.indices.at(i))
                                                                           .arg(r.indices.at(i - 1))));
        qsizetype seen = 0, also = 0;
        for (int64_t index : std::as_const(published)) {
            if (index < r.indices.first() || index > r.indices.last())
                continue;
            ++seen;
            also += r.indices.contains(index) ? 1 : 0;
        }
        QVERIFY2(seen >= 2,
                 qPrintable(QString("%1: the window saw %2 pictures while the consumer read").arg(what).arg(seen)));
        QVERIFY2(also >= seen * 9 / 10,
                 qPrintable(QString("%1: got %2 of the %3 pictures the window saw meanwhile (phone frames %4..%5)")
                                .arg(what)
                                .arg(also)
                                .arg(seen)
                                .arg(r.indices.first())
                                .arg(r.indices.last())));
    }

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("LU_AUDIO_SERVER"))
            QSKIP("needs the test PipeWire server (run through ./test.sh)");
        log = lu::test::captureLog(Logger::Debug);
        QVERIFY(QResource::registerResource(lu::test::binDir() + "/lumenor.rcc"));
        engine = std::make_unique<QQmlApplicationEngine>();
        engine->addImportPath("qrc:/qt/qml");
        c = AppController::create(engine.get(), engine.get());
        c->settingsModel()->setStreamProtocol(0);
        engine->load(QUrl("qrc:/qt/qml/Lumenor/Studio/Main.qml"));
        QVERIFY2(!engine->rootObjects().isEmpty(), "the window did not load");
        // This machine has no v4l2loopback: the PipeWire camera alone carries the picture.
        QTRY_VERIFY_WITH_TIMEOUT(log->contains("[info] Virtual camera active: PipeWire camera 'lumenor_camera' only"),
                                 15000);
        QVERIFY(!log->contains("preview only"));
        QVERIFY(c->virtualCamModel()->available());
        QVERIFY(c->virtualCamModel()->enabled());
        QCOMPARE(statusLine(), QStringLiteral("Virtual camera ready · PipeWire only · clients: 0"));

        connect(c->frameSourceObject(), &FrameSource::frameReady, this, [this](const QImage& img) {
            if (!img.isNull())
                published << camtest::patternIndex(img.width(), img.height(),
                                                   [&](int x, int y) { return img.pixel(x, y); });
        });
        sim = std::make_unique<Sim>(QStringList{"--port", "0", "--no-beacon", "--fps", "30"});
        QVERIFY(sim->port > 0);
        c->connectToDevice("Sim", "127.0.0.1", sim->port, "pw-phone");
        QTRY_COMPARE_WITH_TIMEOUT(c->connectionModel()->state(), ConnectionViewModel::Connected, 5000);
    }

    void cleanupTestCase()
    {
        sim.reset();
        engine.reset();
    }

    void nodeCarriesItsProperties()
    {
        const camtest::NodeDump node = camtest::dumpNode("lumenor_camera");
        QVERIFY2(node.found, "pw-dump lists no node lumenor_camera");
        QCOMPARE(node.props.value("node.description").toString(), QStringLiteral("Lumenor Camera"));
        QCOMPARE(node.props.value("media.class").toString(), QStringLiteral("Video/Source"));
        QCOMPARE(node.props.value("media.role").toString(), QStringLiteral("Camera"));
        for (const char* format : {"\"I420\"", "\"YUY2\"", "\"NV12\""})
            QVERIFY2(node.enumFormats.contains(format),
                     qPrintable(QString("the node does not offer %1: %2").arg(format, node.enumFormats)));
    }

    void consumerSeesThePhone_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<QString>("format");
        QTest::newRow("MJPEG, the node's first format") << 0 << QString();
        QTest::newRow("MJPEG as YUY2") << 0 << QStringLiteral("YUY2");
        QTest::newRow("H.264 as I420") << 1 << QStringLiteral("I420");
        QTest::newRow("H.264 as YUY2") << 1 << QStringLiteral("YUY2");
        QTest::newRow("H.264 as NV12") << 1 << QStringLiteral("NV12");
    }

    void consumerSeesThePhone()
    {
        QFETCH(int, protocol);
        QFETCH(QString, format);
        c->settingsModel()->setStreamProtocol(protocol);
        QTRY_COMPARE_WITH_TIMEOUT(c->connectionModel()->streamCodec(),
                                  protocol ? QStringLiteral("H.264") : QStringLiteral("MJPEG"), 5000);
        GstConsumer consumer;
        QVERIFY(consumer.start(45, format));
        QVERIFY2(consumer.finish(30000), qPrintable(consumer.output()));
        const QStringList caps = consumer.sourceCaps();
        QVERIFY2(!caps.isEmpty(), qPrintable(consumer.output()));
        QVERIFY2(caps.first().contains(QString("format=(string)%1").arg(format.isEmpty() ? "I420" : format)),
                 qPrintable(caps.first()));
        QVERIFY2(caps.first().contains("width=(int)1280, height=(int)720"), qPrintable(caps.first()));
        const QList<Frame> frames = consumer.frames();
        QCOMPARE(frames.size(), 45);
        const Reading r = readFrames(frames);
        QVERIFY2(r.problem.isEmpty(), qPrintable(r.problem));
        checkEveryPublishedPicture(r, "consumer");
    }

    // A node's port carries one format for all its links, and a running consumer cannot be moved to
    // another: PipeWire 1.4's pipewiresrc ends its stream on any format after its first, 0.3's keeps
    // its old caps over buffers of the new size. So the consumer running when the phone changes size
    // keeps its size and gets the phone's new picture fitted into it, and the new size is offered once
    // it has left: a consumer starting after that reads the phone's new picture at the new size.
    void sizeChangeRenegotiates()
    {
        c->settingsModel()->setStreamProtocol(1);
        GstConsumer running;
        QVERIFY(running.start(90, QString()));
        QTRY_VERIFY_WITH_TIMEOUT(running.framesSoFar() >= 10, 10000);
        log->clear();
        c->cameraControlModel()->setResolution(2); // the phone switches to 1920x1080
        QTRY_VERIFY_WITH_TIMEOUT(
            log->contains("[info] PipeWire camera keeps 1280x720 for its consumers; 1920x1080 is offered"), 10000);
        QVERIFY2(running.finish(30000), qPrintable(running.output()));
        QVERIFY2(!log->contains("PipeWire camera stream error"), qPrintable(log->lines().join("\n")));
        const QList<Frame> held = running.frames();
        QCOMPARE(held.size(), 90);
        for (const Frame& f : held)
            QCOMPARE(f.size, QSize(1280, 720));
        const Reading h = readFrames(held);
        QVERIFY2(h.problem.isEmpty(), qPrintable("running consumer: " + h.problem));
        QTRY_VERIFY_WITH_TIMEOUT(log->contains("[info] PipeWire camera offers 1920x1080"), 10000);

        GstConsumer after;
        QVERIFY(after.start(20, QString(), GstConsumer::Sink::JpegFiles));
        QVERIFY2(after.finish(30000), qPrintable(after.output()));
        // The format is the consumer's pick (GStreamer's videoconvert prefers another than PipeWire 1.4's
        // first offered); the size is the phone's.
        const QStringList formats = log->lines().filter("[info] PipeWire camera format: ");
        QVERIFY2(!formats.isEmpty() && formats.last().endsWith(" 1920x1080"), qPrintable(formats.join('\n')));
        c->cameraControlModel()->setResolution(1);
        const QList<Frame> frames = after.frames();
        QCOMPARE(frames.size(), 20);
        for (const Frame& f : frames)
            QCOMPARE(f.size, QSize(1920, 1080));
        const Reading r = readFrames(frames);
        QVERIFY2(r.problem.isEmpty(), qPrintable(r.problem));
        checkEveryPublishedPicture(r, "consumer after the size change");
        QTRY_VERIFY_WITH_TIMEOUT(log->contains("[info] PipeWire camera offers 1280x720"), 10000);
    }

    void lateConsumerJoins()
    {
        QTRY_COMPARE_WITH_TIMEOUT(c->virtualCamModel()->consumers(), 0, 5000);
        GstConsumer first;
        QVERIFY(first.start(150, QStringLiteral("YUY2")));
        QTRY_VERIFY_WITH_TIMEOUT(first.framesSoFar() >= 15, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(c->virtualCamModel()->consumers(), 1, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(statusLine(), QStringLiteral("Virtual camera ready · PipeWire only · clients: 1"),
                                  5000);

        // A node's port carries one format for all its links: the late consumer takes the one in use.
        GstConsumer late;
        QVERIFY(late.start(30, QString()));
        QTRY_COMPARE_WITH_TIMEOUT(c->virtualCamModel()->consumers(), 2, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(statusLine(), QStringLiteral("Virtual camera ready · PipeWire only · clients: 2"),
                                  5000);
        QVERIFY2(late.finish(30000), qPrintable(late.output()));
        QVERIFY2(first.finish(30000), qPrintable(first.output()));

        const Reading a = readFrames(first.frames());
        const Reading b = readFrames(late.frames());
        QCOMPARE(a.indices.size(), 150);
        QCOMPARE(b.indices.size(), 30);
        QVERIFY2(a.problem.isEmpty(), qPrintable("first consumer: " + a.problem));
        QVERIFY2(b.problem.isEmpty(), qPrintable("late consumer: " + b.problem));
        checkEveryPublishedPicture(a, "first consumer");
        checkEveryPublishedPicture(b, "late consumer");
        // Both saw the same pictures while they overlapped.
        QVERIFY2(a.indices.contains(b.indices.first()) && a.indices.contains(b.indices.last()),
                 "the late consumer got pictures the first one did not");
        QTRY_COMPARE_WITH_TIMEOUT(c->virtualCamModel()->consumers(), 0, 5000);
    }

    void cameraOutputSettingPicksTheOutputs()
    {
        c->settingsModel()->setCameraOutput(
            SettingsViewModel::CameraOutput::KernelDevice); // kernel device only, and there is none
        QTRY_VERIFY_WITH_TIMEOUT(!camtest::dumpNode("lumenor_camera").found, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!c->virtualCamModel()->available(), 5000);
        QCOMPARE(statusLine(), QStringLiteral("Virtual camera inactive · 0 clients"));
        c->settingsModel()->setCameraOutput(SettingsViewModel::CameraOutput::Both);
        QTRY_VERIFY_WITH_TIMEOUT(camtest::dumpNode("lumenor_camera").found, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(c->virtualCamModel()->available(), 5000);
        // Nobody touched the switch: the camera is fed again as the user left it.
        QVERIFY(c->virtualCamModel()->enabled());
        GstConsumer consumer;
        QVERIFY(consumer.start(10, QString()));
        QVERIFY2(consumer.finish(30000), qPrintable(consumer.output()));
        QCOMPARE(consumer.frames().size(), 10);
    }
};

int main(int argc, char** argv)
{
    lu::test::isolateUserEnvironment();
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qml_register_types_Lumenor_Studio();
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Quillon Software");
    QCoreApplication::setApplicationName("Lumenor");
    TestCameraConsumers t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_cameraconsumers.moc"
