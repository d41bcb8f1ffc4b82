// End to end: the phone simulator, discovery, the controller, the real window and a virtual-camera
// stand-in at /dev/video10. Runs inside the stand-in's private mount namespace (see StandinTest.cmake).
// Several cases wait on the real lifecycle timers (the 5 s watchdog, the 1/2/4 s back-off); they are
// grouped here so that the rest of the suite stays fast.

#include "TestSupport.h"
#include "base/Logger.h"
#include "viewmodels/AppController.h"
#include "viewmodels/ConnectionViewModel.h"
#include "viewmodels/DeviceListModel.h"
#include "viewmodels/FrameSource.h"
#include "viewmodels/SettingsViewModel.h"

#include "StandInDevice.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QRegularExpression>
#include <QResource>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>
#include <QUdpSocket>
#include <algorithm>
#include <memory>

void qml_register_types_Lumenor_Studio();

namespace {

// The phone simulator as a child process, with its output kept for assertions.
class Sim {
public:
    explicit Sim(QStringList args)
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
    ~Sim() { kill(); }
    void kill()
    {
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished(5000);
        }
    }
    QStringList lines(const QString& containing) const
    {
        QStringList r;
        for (const QString& l : QString::fromUtf8(out).split('\n'))
            if (l.contains(containing))
                r << l;
        return r;
    }
    // CONTROL objects the simulator received, in order.
    QList<QJsonObject> controls() const
    {
        QList<QJsonObject> r;
        for (const QString& l : lines("CONTROL received: "))
            r << QJsonDocument::fromJson(l.mid(l.indexOf("CONTROL received: ") + 18).toUtf8()).object();
        return r;
    }
    // Milliseconds of the day of each line's "[hh:mm:ss.mmm]" stamp.
    static int stampMs(const QString& line)
    {
        static const QRegularExpression re("^(?:<\\d>)?\\[(\\d\\d):(\\d\\d):(\\d\\d)\\.(\\d\\d\\d)\\]");
        const auto m = re.match(line);
        return m.hasMatch()
                   ? ((m.captured(1).toInt() * 60 + m.captured(2).toInt()) * 60 + m.captured(3).toInt()) * 1000 +
                         m.captured(4).toInt()
                   : -1;
    }

    QProcess p;
    QByteArray out;
    int port = 0;
};

int bounce(int64_t t, int range)
{
    if (range <= 0)
        return 0;
    const int64_t period = 2 * int64_t(range);
    const int64_t p = t % period;
    return int(p < range ? p : period - p);
}

// The simulator's picture (75 % colour bars scrolling by w/160 per frame, a bouncing white box, a grey
// ramp at the bottom and the frame number as 16 cells along the top), compared with what arrived.
// `pixel(x, y)` gives the received RGB; the frame number is read from the picture itself.
double patternMatch(int w, int h, const std::function<QRgb(int, int)>& pixel)
{
    static constexpr QRgb kBars[8] = {0xbfbfbf, 0xbfbf00, 0x00bfbf, 0x00bf00, 0xbf00bf, 0xbf0000, 0x0000bf, 0x101010};
    const int cell = std::max(4, std::min(w / 18, h / 12));
    int64_t index = 0;
    for (int bit = 0; bit < 16; ++bit)
        index = (index << 1) | (qGray(pixel(cell + bit * cell + cell / 2, cell)) > 128 ? 1 : 0);
    const int offset = int((index * std::max(1, w / 160)) % w);
    const int rampTop = h - h / 8;
    const int box = std::max(8, h / 6);
    const int bx = bounce(index * 7, w - box), by = bounce(index * 5, rampTop - box);
    const auto barAt = [&](int x) { return kBars[((x + offset) % w) * 8 / w]; };
    int total = 0, good = 0;
    for (int y = 2 * cell + 4; y < rampTop - 4; y += 23) {
        for (int x = 4; x < w - 4; x += 31) {
            if (x > bx - 8 && x < bx + box + 8 && y > by - 8 && y < by + box + 8)
                continue;
            if (barAt(x - 8) != barAt(x + 8))
                continue; // bar edges blur under compression
            const QRgb want = barAt(x), got = pixel(x, y);
            ++total;
            if (std::abs(qRed(want) - qRed(got)) <= 40 && std::abs(qGreen(want) - qGreen(got)) <= 40 &&
                std::abs(qBlue(want) - qBlue(got)) <= 40)
                ++good;
        }
    }
    return total ? double(good) / total : 0.0;
}

// BT.601 limited-range YUYV, as the virtual camera carries it.
QRgb yuyvPixel(const QByteArray& f, int w, int x, int y)
{
    const auto* p = reinterpret_cast<const uchar*>(f.constData()) + (size_t(y) * w + (x & ~1)) * 2;
    const double Y = (x & 1) ? p[2] : p[0], U = p[1] - 128.0, V = p[3] - 128.0;
    const double c = 1.164 * (Y - 16);
    const auto clamp = [](double v) { return int(std::clamp(v, 0.0, 255.0)); };
    return qRgb(clamp(c + 1.596 * V), clamp(c - 0.392 * U - 0.813 * V), clamp(c + 2.017 * U));
}

} // namespace

class TestEndToEnd : public QObject {
    Q_OBJECT

    std::shared_ptr<lu::test::LogCapture> log;
    std::unique_ptr<StandIn> camera;
    std::unique_ptr<QQmlApplicationEngine> engine;
    AppController* c = nullptr;
    std::unique_ptr<Sim> sim;

    ConnectionViewModel::State state() const { return c->connectionModel()->state(); }

    bool waitForLog(const QString& text, int timeoutMs, QElapsedTimer* clock = nullptr, qint64* at = nullptr)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired()) {
            if (log->contains(text)) {
                if (clock && at)
                    *at = clock->elapsed();
                return true;
            }
            QTest::qWait(10);
        }
        return false;
    }

    int deviceRow(const QString& id) const
    {
        DeviceListModel* m = c->devicesModel();
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->data(m->index(r), DeviceListModel::DeviceIdRole).toString() == id)
                return r;
        return -1;
    }

    // Picks the phone from the device list, as a click on its card does.
    void connectListed(const QString& id)
    {
        QTRY_VERIFY_WITH_TIMEOUT(deviceRow(id) >= 0, 5000);
        DeviceListModel* m = c->devicesModel();
        const QModelIndex i = m->index(deviceRow(id));
        c->connectToDevice(m->data(i, DeviceListModel::NameRole).toString(),
                           m->data(i, DeviceListModel::HostRole).toString(),
                           m->data(i, DeviceListModel::PortRole).toInt(), id);
        QTRY_COMPARE_WITH_TIMEOUT(state(), ConnectionViewModel::Connected, 5000);
    }

    int cameraFrameCount() const
    {
        QFile f(camera->recordDir() + "/frames.log");
        return f.open(QIODevice::ReadOnly) ? int(f.readAll().count('\n')) : 0;
    }

    void checkCameraShowsPattern()
    {
        const int before = cameraFrameCount();
        QTRY_VERIFY_WITH_TIMEOUT(cameraFrameCount() >= before + 10, 10000);
        const QList<QByteArray> frames = camera->frames();
        QVERIFY(!frames.isEmpty());
        const QByteArray f = frames.last();
        QCOMPARE(f.size(), qsizetype(1280 * 720 * 2));
        const double match = patternMatch(1280, 720, [&](int x, int y) { return yuyvPixel(f, 1280, x, y); });
        QVERIFY2(
            match > 0.95,
            qPrintable(
                QString("virtual camera frame matches the phone's picture at only %1 %").arg(match * 100, 0, 'f', 1)));
    }

    // `drawnSize`: the preview is made at the size the window draws it (H.264 and 4:2:0 MJPEG pictures
    // as decoded), not at the phone's 1280x720.
    void checkPreviewShowsPattern(bool drawnSize = false)
    {
        QSignalSpy previews(c->frameSourceObject(), &FrameSource::frameReady);
        QTRY_VERIFY_WITH_TIMEOUT(previews.count() >= 5, 5000);
        QImage img = previews.last().at(0).value<QImage>();
        QSize want(1280, 720);
        if (drawnSize) {
            const QSize view = c->frameSourceObject()->viewSize();
            QVERIFY2(view.width() > 0 && view.width() < 900,
                     qPrintable(QString("the window draws the preview at %1x%2").arg(view.width()).arg(view.height())));
            want = want.scaled(view, Qt::KeepAspectRatio);
            want = QSize(want.width() & ~1, want.height() & ~1);
        }
        QCOMPARE(img.size(), want);
        img = img.scaled(1280, 720, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double match = patternMatch(1280, 720, [&](int x, int y) { return img.pixel(x, y); });
        QVERIFY2(match > 0.95,
                 qPrintable(QString("preview matches the phone's picture at only %1 %").arg(match * 100, 0, 'f', 1)));
        if (!drawnSize)
            return;
        // The snapshot is the phone's whole picture, not the window's smaller preview.
        const QString path = c->saveSnapshot();
        QVERIFY(!path.isEmpty());
        const QImage shot(path);
        QFile::remove(path);
        QCOMPARE(shot.size(), QSize(1280, 720));
        const double shotMatch = patternMatch(1280, 720, [&](int x, int y) { return shot.pixel(x, y); });
        QVERIFY2(shotMatch > 0.95,
                 qPrintable(
                     QString("the snapshot matches the phone's picture at only %1 %").arg(shotMatch * 100, 0, 'f', 1)));
    }

private slots:
    void initTestCase()
    {
        if (!qEnvironmentVariableIsSet("LU_STANDIN_NS"))
            QSKIP("needs the virtual-camera stand-in's namespace (run through ctest)");
        log = lu::test::captureLog(Logger::Debug);
        camera = std::make_unique<StandIn>(10, QStringList{"--keep", "4"});
        QVERIFY(camera->ok());
        QVERIFY(QResource::registerResource(lu::test::binDir() + "/lumenor.rcc"));
        engine = std::make_unique<QQmlApplicationEngine>();
        engine->addImportPath("qrc:/qt/qml");
        c = AppController::create(engine.get(), engine.get());
        c->settingsModel()->setStreamProtocol(0);
        engine->load(QUrl("qrc:/qt/qml/Lumenor/Studio/Main.qml"));
        QVERIFY2(!engine->rootObjects().isEmpty(), "the window did not load");
        QVERIFY2(waitForLog("[info] Virtual camera active", 15000), qPrintable(log->lines().join('\n')));
        sim = std::make_unique<Sim>(
            QStringList{"--port", "0", "--beacon-interval", "200", "--device-id", "e2e-phone", "--name", "E2E Phone"});
        QVERIFY(sim->port > 0);
    }

    void cleanupTestCase()
    {
        sim.reset();
        engine.reset();
    }

    void beaconListsThePhone()
    {
        QTRY_VERIFY_WITH_TIMEOUT(deviceRow("e2e-phone") >= 0, 5000);
        DeviceListModel* m = c->devicesModel();
        const QModelIndex i = m->index(deviceRow("e2e-phone"));
        QCOMPARE(m->data(i, DeviceListModel::NameRole).toString(), QStringLiteral("E2E Phone"));
        QCOMPARE(m->data(i, DeviceListModel::HostRole).toString(), QStringLiteral("127.0.0.1"));
        QCOMPARE(m->data(i, DeviceListModel::PortRole).toInt(), sim->port);
    }

    void helloAnswerCarriesTheFullState()
    {
        connectListed("e2e-phone");
        QTRY_VERIFY_WITH_TIMEOUT(!sim->controls().isEmpty(), 5000);
        const QJsonObject answer = sim->controls().first();
        for (const char* key : {"torch", "focusLock", "exposureLock", "hdr", "aspect", "resWidth", "resHeight"})
            QVERIFY2(answer.contains(key), qPrintable(QString("HELLO answer lacks %1: ").arg(key) +
                                                      QJsonDocument(answer).toJson(QJsonDocument::Compact)));
        QCOMPARE(answer.value("jpegQuality").toInt(), 85);
        QCOMPARE(answer.value("codecs").toArray(), QJsonArray{"mjpeg"});
    }

    void mjpegReachesCameraAndPreview()
    {
        QCOMPARE(c->connectionModel()->streamCodec(), QStringLiteral("MJPEG"));
        checkCameraShowsPattern();
        checkPreviewShowsPattern(true);
    }

    void h264ReachesCameraAndPreview()
    {
        c->settingsModel()->setStreamProtocol(1);
        QTRY_COMPARE_WITH_TIMEOUT(c->connectionModel()->streamCodec(), QStringLiteral("H.264"), 5000);
        checkCameraShowsPattern();
        checkPreviewShowsPattern(true);
    }

    void corruptH264AsksForKeyframesAtMostEvery500ms()
    {
        // The limit is per source: pictures of the previous stream still in the pipeline must not count
        // against the damaged one. The pipeline's reset on disconnect ends with an empty preview, after
        // every frame it had queued.
        QSignalSpy previews(c->frameSourceObject(), &FrameSource::frameReady);
        c->disconnectDevice();
        QTRY_COMPARE_WITH_TIMEOUT(state(), ConnectionViewModel::Disconnected, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(previews.cbegin(), previews.cend(),
                                             [](const QList<QVariant>& a) { return a.at(0).value<QImage>().isNull(); }),
                                 5000);
        Sim damaged({"--port", "0", "--no-beacon", "--corrupt-h264-every", "4", "--corrupt-mode", "truncate",
                     "--keyframe-interval", "600"});
        QVERIFY(damaged.port > 0);
        log->clear();
        c->connectToDevice("Damaged", "127.0.0.1", damaged.port, "e2e-damaged");
        QTRY_COMPARE_WITH_TIMEOUT(state(), ConnectionViewModel::Connected, 5000);
        // Timed where the desktop sends them: the phone's receipt adds its own scheduling delays.
        const QString request = QStringLiteral("CONTROL -> phone: {\"keyframe\":true}");
        QTRY_VERIFY_WITH_TIMEOUT(log->count(request) >= 4, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(damaged.lines("CONTROL received: {\"keyframe\":true}").size() >= 4, 5000);
        const QList<qint64> sent = log->timesMs(request);
        // A limiter that is off by even one frame of this damaged 30 fps stream (every fourth packet
        // fails: 133 ms steps) gives 400 ms or less; thread hand-offs under load may shift a request by tens of ms.
        for (int i = 1; i < sent.size(); ++i)
            QVERIFY2(
                sent.at(i) - sent.at(i - 1) >= 450,
                qPrintable(
                    QString("key-frame requests %1 ms apart, want at least 500").arg(sent.at(i) - sent.at(i - 1))));
        c->disconnectDevice();
    }

    // A phone that keeps talking is never dropped; one that falls silent is dropped 5 s after the last
    // data that arrived, not 5 s after its HELLO.
    void talkingPhoneStaysAndSilentPhoneIsDropped5sAfterItsLastData()
    {
        Sim phone({"--port", "0", "--no-beacon", "--silent-after", "7500", "--silent-for", "15000"});
        QVERIFY(phone.port > 0);
        QElapsedTimer clock;
        qint64 lastPicture = -1;
        const auto conn = connect(c->frameSourceObject(), &FrameSource::frameReady, this, [&](const QImage& img) {
            if (!img.isNull() && clock.isValid())
                lastPicture = clock.elapsed();
        });
        log->clear();
        c->connectToDevice("Talker", "127.0.0.1", phone.port, "e2e-talker");
        QTRY_COMPARE_WITH_TIMEOUT(state(), ConnectionViewModel::Connected, 5000);
        clock.start();
        QTRY_VERIFY_WITH_TIMEOUT(!phone.lines("fault: silent for").isEmpty() || log->contains("No data from phone"),
                                 15000);
        const qint64 talked = clock.elapsed();
        QVERIFY2(
            !log->contains("No data from phone"),
            qPrintable(QString("a phone that kept sending video was dropped %1 ms after it connected").arg(talked)));
        QCOMPARE(state(), ConnectionViewModel::Connected);
        QVERIFY2(talked > 6500, qPrintable(QString("the phone talked only %1 ms").arg(talked)));
        QVERIFY2(lastPicture > talked - 1000, "no pictures arrived while the phone was talking");

        QVERIFY(waitForLog("[warning] No data from phone for 5000ms — forcing disconnect", 9000));
        const int seenMs = QTime::currentTime().msecsSinceStartOfDay();
        disconnect(conn);
        // Timed on the wall clock both processes share: from the simulator's last sending (its "silent"
        // line) to the moment the drop was seen here. Seeing the drop may lag; the drop cannot come early.
        const int silentAt = Sim::stampMs(phone.lines("fault: silent for").first());
        int silence = seenMs - silentAt;
        if (silence < 0)
            silence += 24 * 3600 * 1000; // midnight
        QVERIFY2(silence >= 4800 && silence <= 7000,
                 qPrintable(QString("dropped %1 ms after the phone fell silent, want 5000").arg(silence)));
        c->disconnectDevice();
    }

    void dropAfterHelloBacksOffThenBeaconReconnects()
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const QString port = QString::number(probe.serverPort());
        probe.close();
        auto phone = std::make_unique<Sim>(
            QStringList{"--port", port, "--beacon-interval", "200", "--device-id", "e2e-drop", "--name", "Drop"});
        QVERIFY(phone->port > 0);
        connectListed("e2e-drop");
        log->clear();
        QElapsedTimer clock;
        clock.start();
        phone->kill(); // gone without a goodbye; its port now refuses
        qint64 t1 = 0, t2 = 0, t3 = 0;
        QVERIFY(waitForLog("Auto-reconnect attempt 1 to", 4000, &clock, &t1));
        QVERIFY(waitForLog("Auto-reconnect attempt 2 to", 5000, &clock, &t2));
        QVERIFY(waitForLog("Auto-reconnect attempt 3 to", 8000, &clock, &t3));
        const QString delays =
            QString("reconnect delays %1/%2/%3 ms, want 1000/2000/4000").arg(t1).arg(t2 - t1).arg(t3 - t2);
        QVERIFY2(std::abs(t1 - 1000) < 300 && std::abs(t2 - t1 - 2000) < 300 && std::abs(t3 - t2 - 4000) < 300,
                 qPrintable(delays));
        // The phone comes back while the 8 s wait runs: its beacon reconnects at once.
        phone = std::make_unique<Sim>(
            QStringList{"--port", port, "--beacon-interval", "200", "--device-id", "e2e-drop", "--name", "Drop"});
        qint64 back = 0;
        QVERIFY(waitForLog("Lost phone re-appeared at 127.0.0.1 — reconnecting now", 3000, &clock, &back));
        QVERIFY2(back - t3 < 3000, "the beacon did not cut the back-off short");
        QTRY_COMPARE_WITH_TIMEOUT(state(), ConnectionViewModel::Connected, 5000);

        // After the user disconnects, neither the close nor the phone's beacons bring it back.
        log->clear();
        c->disconnectDevice();
        QTest::qWait(1500);
        phone->kill();
        QTest::qWait(1500);
        QCOMPARE(state(), ConnectionViewModel::Disconnected);
        QVERIFY(!log->contains("Lost phone re-appeared"));
        QVERIFY(!log->contains("Auto-reconnect attempt"));
    }

    void manualConnection()
    {
        c->settingsModel()->setListenPort(sim->port);
        c->connectManual("127.0.0.1");
        QTRY_COMPARE_WITH_TIMEOUT(state(), ConnectionViewModel::Connected, 5000);
        QCOMPARE(c->connectionModel()->deviceName(), QStringLiteral("E2E Phone"));
        QCOMPARE(c->connectionModel()->deviceId(), QString());
        c->disconnectDevice();
    }

    void beaconOfConnectedPhoneFromElsewhereIsIgnored()
    {
        Sim slow({"--port", "0", "--beacon-interval", "3000", "--device-id", "e2e-slow", "--name", "Slow"});
        connectListed("e2e-slow");
        QTest::qWait(100);
        QUdpSocket other;
        QVERIFY(other.bind(QHostAddress("127.0.0.2"), 0));
        other.writeDatagram(QString("LUMENOR|Slow|%1|e2e-slow").arg(slow.port).toUtf8(), QHostAddress::LocalHost, 8081);
        QTest::qWait(300);
        const QModelIndex i = c->devicesModel()->index(deviceRow("e2e-slow"));
        QCOMPARE(c->devicesModel()->data(i, DeviceListModel::HostRole).toString(), QStringLiteral("127.0.0.1"));
        QCOMPARE(state(), ConnectionViewModel::Connected);
        QCOMPARE(c->connectionModel()->host(), QStringLiteral("127.0.0.1"));
        c->disconnectDevice();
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
    TestEndToEnd t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_endtoend.moc"
