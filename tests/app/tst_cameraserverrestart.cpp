// The virtual camera across a restart of the audio server (a crash, an update, the user's own restart),
// with the controller, the window and the phone simulator streaming: the PipeWire camera goes away with
// the server and is published again on the new one, where GStreamer's pipewiresrc must get the phone's
// picture again, and the window's "Virtual Camera" switch stays as the user left it. Once where the
// PipeWire camera is the only output, once with a kernel-device stand-in at /dev/video10 beside it.
// Runs inside the stand-in's private mount namespace (see StandinTest.cmake) with an audio server of its
// own, which it stops and starts.

#include "AudioTestServer.h"
#include "CameraConsumer.h"
#include "StandInDevice.h"
#include "TestSupport.h"
#include "base/Logger.h"
#include "viewmodels/AppController.h"
#include "viewmodels/ConnectionViewModel.h"
#include "viewmodels/SettingsViewModel.h"
#include "viewmodels/VirtualCamViewModel.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QResource>
#include <QTest>
#include <memory>

void qml_register_types_Lumenor_Studio();

namespace {

QString g_home;

// The phone simulator as a child process.
class Sim {
public:
    Sim()
    {
        QObject::connect(&p, &QProcess::readyReadStandardOutput, [this] { out += p.readAllStandardOutput(); });
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(lu::test::binDir() + "/lumenor-phone-sim", {"--port", "0", "--no-beacon", "--fps", "30"});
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

// The server's environment names its own configuration folder: the settings stay in the test's home.
void useOwnServerEnvironment()
{
    qputenv("XDG_CONFIG_HOME", (g_home + "/config").toUtf8());
}

} // namespace

class TestCameraServerRestart : public QObject {
    Q_OBJECT

    audiotest::AudioTestServer server{true};
    std::shared_ptr<lu::test::LogCapture> log;

    static QQuickItem* findItem(QQmlApplicationEngine& engine, const char* name)
    {
        for (QObject* root : engine.rootObjects())
            if (auto* item = root->findChild<QQuickItem*>(name))
                return item;
        return nullptr;
    }

    static int standInFrames(const StandIn& device)
    {
        QFile f(device.recordDir() + "/frames.log");
        return f.open(QIODevice::ReadOnly) ? int(f.readAll().count('\n')) : 0;
    }

private slots:
    void initTestCase()
    {
        if (!qEnvironmentVariableIsSet("LU_STANDIN_NS"))
            QSKIP("needs the virtual-camera stand-in's namespace (run through ctest)");
        LU_NEED_AUDIO_SERVER(server);
        useOwnServerEnvironment();
        log = lu::test::captureLog(Logger::Debug);
        QVERIFY(QResource::registerResource(lu::test::binDir() + "/lumenor.rcc"));
    }

    void cameraStreamsAgainAfterTheServerRestarts_data()
    {
        QTest::addColumn<bool>("standIn");
        QTest::newRow("PipeWire only") << false;
        QTest::newRow("stand-in + PipeWire") << true;
    }

    void cameraStreamsAgainAfterTheServerRestarts()
    {
        QFETCH(bool, standIn);
        std::unique_ptr<StandIn> device;
        if (standIn) {
            device = std::make_unique<StandIn>(10, QStringList{"--keep", "4"});
            QVERIFY(device->ok());
        }
        log->clear();
        auto engine = std::make_unique<QQmlApplicationEngine>();
        engine->addImportPath("qrc:/qt/qml");
        AppController* c = AppController::create(engine.get(), engine.get());
        c->settingsModel()->setStreamProtocol(0);
        c->settingsModel()->setAutoDiscovery(false);
        engine->load(QUrl("qrc:/qt/qml/Lumenor/Studio/Main.qml"));
        QVERIFY2(!engine->rootObjects().isEmpty(), "the window did not load");
        QTRY_VERIFY_WITH_TIMEOUT(c->virtualCamModel()->pipeWireAvailable(), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(c->virtualCamModel()->devicePath(),
                                  standIn ? QStringLiteral("/dev/video10") : QString(), 15000);

        Sim sim;
        QVERIFY(sim.port > 0);
        c->connectToDevice("Sim", "127.0.0.1", sim.port, "restart-phone");
        QTRY_COMPARE_WITH_TIMEOUT(c->connectionModel()->state(), ConnectionViewModel::Connected, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(findItem(*engine, "virtualCamToggle"), 10000);
        QQuickItem* toggle = findItem(*engine, "virtualCamToggle");
        QTRY_VERIFY_WITH_TIMEOUT(toggle->property("checked").toBool(), 5000);

        // A consumer is streaming when the server goes away.
        camtest::GstConsumer before;
        QVERIFY(before.start(100000, QString()));
        QTRY_VERIFY_WITH_TIMEOUT(before.framesSoFar() >= 10, 10000);
        QVERIFY2(server.stop().isEmpty(), "the audio server did not stop");
        QTRY_VERIFY_WITH_TIMEOUT(!c->virtualCamModel()->pipeWireAvailable(), 10000);
        before.kill();
        const QString started = server.start();
        QVERIFY2(started.isEmpty(), qPrintable(started));
        useOwnServerEnvironment();

        // Published again on the new server, where a consumer gets the phone's picture within 5 s.
        QTRY_VERIFY2_WITH_TIMEOUT(c->virtualCamModel()->pipeWireAvailable(),
                                  qPrintable("the PipeWire camera did not come back:\n" + log->lines().join('\n')),
                                  20000);
        const int kernelFramesBefore = device ? standInFrames(*device) : 0;
        camtest::GstConsumer after;
        QVERIFY(after.start(10, QString()));
        QDeadlineTimer deadline(5000);
        while (after.framesSoFar() < 10 && !deadline.hasExpired())
            QTest::qWait(20);
        QVERIFY2(after.framesSoFar() >= 10,
                 qPrintable(QString("pipewiresrc read %1 frames in 5 s after the restart:\n%2")
                                .arg(after.framesSoFar())
                                .arg(after.output())));
        QVERIFY2(after.finish(10000), qPrintable(after.output()));
        const QList<camtest::Frame> frames = after.frames();
        QCOMPARE(frames.size(), 10);
        for (const camtest::Frame& f : frames) {
            const double match =
                camtest::patternMatch(f.size.width(), f.size.height(), [&](int x, int y) { return f.pixel(x, y); });
            QVERIFY2(match > 0.95, qPrintable(QString("a picture after the restart matches the phone's at only %1 %")
                                                  .arg(match * 100, 0, 'f', 1)));
        }
        // The user never touched the switch: it is on, in the model and in the window.
        QVERIFY(c->virtualCamModel()->enabled());
        QVERIFY(toggle->property("checked").toBool());
        if (device)
            QTRY_VERIFY_WITH_TIMEOUT(standInFrames(*device) >= kernelFramesBefore + 10, 10000);

        c->disconnectDevice();
        QTRY_COMPARE_WITH_TIMEOUT(c->connectionModel()->state(), ConnectionViewModel::Disconnected, 5000);
        engine.reset();
    }
};

int main(int argc, char** argv)
{
    g_home = lu::test::isolateUserEnvironment();
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qml_register_types_Lumenor_Studio();
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Quillon Software");
    QCoreApplication::setApplicationName("Lumenor");
    TestCameraServerRestart t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_cameraserverrestart.moc"
