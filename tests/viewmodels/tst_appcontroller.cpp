// The application controller with its real objects: the HELLO answer, CONTROL keys, snapshots and the
// connection lifecycle (watchdog, back-off, attempt cap, the beacon shortcut), against a phone played by
// a TCP server on loopback. The lifecycle's timers are manual ones the test fires, where wall-clock waits
// would only slow the suite down.

#include "ManualTimer.h"
#include "TestSupport.h"
#include "base/Logger.h"
#include "gpu/CudaBackend.h"
#include "network/FrameHeader.h"
#include "network/StreamReceiver.h"
#include "video/pipeline/FramePipeline.h"
#include "viewmodels/AdaptiveResolution.h"
#include "viewmodels/AppController.h"
#include "viewmodels/AudioViewModel.h"
#include "viewmodels/CameraControlViewModel.h"
#include "viewmodels/ConnectionLifecycle.h"
#include "viewmodels/ConnectionViewModel.h"
#include "viewmodels/DeviceListModel.h"
#include "viewmodels/FrameSource.h"
#include "viewmodels/SettingsViewModel.h"
#include "viewmodels/SnapshotWriter.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QtEndian>
#include <atomic>

namespace {

// Builds one wire message, the header bytes directly followed by the payload. Only the length and
// the format are filled in, so the other header fields keep the defaults of FrameHeader.
QByteArray frame(lu::FrameFormat fmt, const QByteArray& payload)
{
    FrameHeader h;
    h.payloadLen = uint32_t(payload.size());
    h.format = uint8_t(fmt);
    return h.toBytes() + payload;
}

// Reads CONTROL objects written by the desktop, in order.
QList<QJsonObject> readControls(QByteArray& buffer)
{
    QList<QJsonObject> out;
    // TCP delivers bytes in arbitrary pieces, so the buffer may end inside a header or inside a
    // payload. Both cases leave the remainder in place, and the caller passes the same buffer
    // again once more bytes have arrived.
    while (buffer.size() >= FrameHeader::SIZE) {
        const FrameHeader h = FrameHeader::parse(buffer.constData());
        if (buffer.size() < FrameHeader::SIZE + qsizetype(h.payloadLen))
            break;
        // Frames of other formats are dropped without being returned. They are still removed
        // below, because the buffer must begin at a header on each turn of the loop.
        if (h.format == uint8_t(lu::FrameFormat::Control))
            out.append(QJsonDocument::fromJson(buffer.mid(FrameHeader::SIZE, h.payloadLen)).object());
        buffer.remove(0, FrameHeader::SIZE + h.payloadLen);
    }
    return out;
}

} // namespace

class TestAppController : public QObject {
    Q_OBJECT

    std::shared_ptr<lu::test::LogCapture> log;
    QQmlEngine* engine = nullptr;
    AppController* c = nullptr;
    ManualTimer* reconnectTimer = nullptr; // the controller's, fired by the test
    ManualTimer* watchdog = nullptr;
    QTcpServer phoneServer;
    QTcpSocket* phone = nullptr;
    // Bytes received from the desktop and not yet parsed. A partial frame stays here between calls
    // of controlsReceived().
    QByteArray fromDesktop;

    ConnectionViewModel::State state() const { return c->connectionModel()->state(); }

    // The desktop connects to the phone server; the accepted socket is `phone`.
    void connectPhone(const QString& id = QStringLiteral("phone-1"))
    {
        c->connectToDevice(QStringLiteral("Test phone"), QStringLiteral("127.0.0.1"), phoneServer.serverPort(), id);
        // This blocks without running the GUI event loop. The connection can still arrive because
        // the receiver works on a thread of its own.
        QVERIFY(phoneServer.waitForNewConnection(5000));
        phone = phoneServer.nextPendingConnection();
        // Bytes left over from an earlier connection would otherwise be parsed in front of the new
        // phone's first frame.
        fromDesktop.clear();
        QTRY_VERIFY_WITH_TIMEOUT(log->contains("TCP socket up, awaiting HELLO"), 5000);
    }

    void sendHello(const QByteArray& json = R"({"name":"Pixel","os":"Android","battery":70,"audio":false})")
    {
        // The write only leaves once the event loop runs, which the wait on the next line does.
        // The TCP connection alone does not make the state Connected; the HELLO does.
        phone->write(frame(lu::FrameFormat::Hello, json));
        QTRY_COMPARE_WITH_TIMEOUT(state(), ConnectionViewModel::Connected, 5000);
    }

    // Polls until enough CONTROL objects have arrived or the time is up, and returns what it has,
    // which may be fewer or more than asked for. Callers therefore check the size themselves. With
    // a short timeout it also proves silence: when nothing comes, it waits out the whole period
    // and returns an empty list.
    QList<QJsonObject> controlsReceived(int atLeast, int timeoutMs = 5000)
    {
        QList<QJsonObject> got;
        QDeadlineTimer deadline(timeoutMs);
        while (got.size() < atLeast && !deadline.hasExpired()) {
            // Waiting through the event loop lets the phone's socket and the controller, which
            // share this thread, make progress between reads.
            QTest::qWait(10);
            fromDesktop += phone->readAll();
            got += readControls(fromDesktop);
        }
        return got;
    }

    void dropPhone()
    {
        // The pointer is cleared after the drop, so a second call does nothing and init() can call
        // this whether or not a phone is connected.
        if (phone) {
            phone->abort();
            phone->deleteLater();
            phone = nullptr;
        }
    }

    ConnectionLifecycle* lifecycle() const { return c->connectionLifecycle(); }

    // Fires the pending reconnect attempt now and returns its delay.
    int fireReconnect() { return reconnectTimer->fire(); }

private slots:
    void initTestCase()
    {
        log = lu::test::captureLog(Logger::Debug);
        QVERIFY(phoneServer.listen(QHostAddress::LocalHost, 0));
        engine = new QQmlEngine;
        reconnectTimer = new ManualTimer;
        watchdog = new ManualTimer;
        // Made before QML asks for it, so that create() hands out this one.
        c = new AppController(engine, reconnectTimer, watchdog);
        c->init();
        QCOMPARE(AppController::create(engine, engine), c);
        QCOMPARE(lifecycle()->reconnectTimer(), reconnectTimer);
        QCOMPARE(lifecycle()->dataWatchdog(), watchdog);
        // Discovery is not needed here: beacons are fed to the controller's handler directly.
        c->settingsModel()->setAutoDiscovery(false);
    }

    void cleanupTestCase()
    {
        dropPhone();
        delete engine; // deletes the controller, stopping both worker threads
        QVERIFY(!AppController::instance());
        QVERIFY(log->contains("AppController destroyed"));
    }

    void init()
    {
        c->disconnectDevice();
        QTRY_COMPARE_WITH_TIMEOUT(state(), ConnectionViewModel::Disconnected, 5000);
        dropPhone();
        QTest::qWait(20);
        log->clear();
        c->settingsModel()->setAutoReconnect(true);
        c->settingsModel()->setStreamProtocol(1);
        c->settingsModel()->setEncoderPreset(1);
        c->settingsModel()->setAdaptiveResolution(true);
    }

    void createReturnsTheSameControllerOnce()
    {
        log->clear();
        QCOMPARE(AppController::create(engine, engine), c);
        QCOMPARE(AppController::instance(), c);
        QCOMPARE(log->count("Initializing application controller"), 0);
        QCOMPARE(QQmlEngine::objectOwnership(c), QQmlEngine::CppOwnership);
        QThread* net = c->streamReceiver()->thread();
        QThread* pipeline = c->framePipeline()->thread();
        QCOMPARE(net->objectName(), QStringLiteral("lu-net"));
        QCOMPARE(pipeline->objectName(), QStringLiteral("lu-pipeline"));
        QVERIFY(net->isRunning() && pipeline->isRunning());
    }

    void gpuIsChosenWhenTheSettingsPageFirstShows()
    {
        // Start-up leaves the GPU alone: only the Settings page shows the backend.
        QVERIFY2(c->gpuBackendText().isEmpty(), qPrintable("backend chosen at start-up: " + c->gpuBackendText()));
        QSignalSpy changed(c, &AppController::gpuBackendChanged);
        c->setActivePage(QStringLiteral("sources"));
        // A wait that must time out: opening a page other than Settings may not trigger the
        // choice.
        QVERIFY(!changed.wait(300));
        c->setActivePage(QStringLiteral("settings"));
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, 10000);
        QVERIFY(log->contains("GPU proof-of-life ("));
        QVERIFY2(!c->gpuBackendText().isEmpty(), "no backend name once the Settings page showed");
        c->setActivePage(QStringLiteral("liveview"));
        c->setActivePage(QStringLiteral("settings"));
        // The spy's wait returns true only for a further signal, so leaving the Settings page and
        // coming back must keep the backend already chosen.
        QVERIFY2(!changed.wait(300), "the backend was chosen again on a second visit");
        c->setActivePage(QStringLiteral("liveview"));
    }

    void gpuBackendFollowsTheSetting()
    {
        QSignalSpy changed(c, &AppController::gpuBackendChanged);
        c->settingsModel()->setGpuProcessing(false);
        QVERIFY(log->contains("[info] GPU processing toggled OFF — reselecting backend"));
        // The proof runs on a pooled thread; its result comes back to the GUI thread.
        QTRY_VERIFY_WITH_TIMEOUT(log->contains("[info] GPU proof-of-life (CPU): OK"), 10000);
        QVERIFY2(c->gpuBackendText().startsWith("CPU"), qPrintable(c->gpuBackendText()));
        QCOMPARE(changed.count(), 1);
        c->settingsModel()->setGpuProcessing(true);
        QVERIFY(log->contains("[info] GPU processing toggled ON — reselecting backend"));
        // Automatic choice on this machine: Vulkan compute on the software rasteriser, or the CPU without it.
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 2, 10000);
        QVERIFY2(!c->gpuBackendText().isEmpty(), "no backend name after re-selection");
        // The runtime is named only where an NVIDIA device is there to run on (/dev/nvidiactl with the driver).
        const QString runtime =
            QFile::exists(QStringLiteral("/dev/nvidiactl")) ? CudaBackend::runtimeVersionString() : QString();
        QCOMPARE(c->cudaVersionText(), runtime.isEmpty() ? QString() : QStringLiteral("CUDA ") + runtime);
    }

    void helloAnswer_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("preset");
        QTest::addColumn<bool>("audioCapable");
        QTest::addColumn<QStringList>("codecs");
        QTest::addColumn<int>("quality");
        QTest::newRow("H.264, balanced") << 1 << 1 << false << QStringList{"mjpeg", "h264"} << 85;
        QTest::newRow("MJPEG only, quality") << 0 << 0 << true << QStringList{"mjpeg"} << 95;
        QTest::newRow("H.265 offers h264, speed") << 2 << 2 << false << QStringList{"mjpeg", "h264"} << 65;
        QTest::newRow("preset 7 clamps to speed") << 1 << 7 << false << QStringList{"mjpeg", "h264"} << 65;
        QTest::newRow("preset -1 clamps to quality") << 1 << -1 << false << QStringList{"mjpeg", "h264"} << 95;
    }
    void helloAnswer()
    {
        QFETCH(int, protocol);
        QFETCH(int, preset);
        QFETCH(bool, audioCapable);
        QFETCH(QStringList, codecs);
        QFETCH(int, quality);
        c->settingsModel()->setStreamProtocol(protocol);
        c->settingsModel()->setEncoderPreset(preset);
        connectPhone();
        sendHello(audioCapable ? R"({"name":"Pixel","audio":true})" : R"({"name":"Pixel"})");
        const QList<QJsonObject> got = controlsReceived(1);
        QCOMPARE(got.size(), 1);
        const QJsonObject answer = got.first();
        const QJsonObject camera = c->cameraControlModel()->snapshot();
        for (auto it = camera.begin(); it != camera.end(); ++it)
            QVERIFY2(answer.value(it.key()) == it.value(), qPrintable("camera key missing: " + it.key()));
        for (const char* key : {"torch", "focusLock", "exposureLock", "hdr", "aspect", "resWidth", "resHeight"})
            QVERIFY2(answer.contains(key), key);
        QCOMPARE(answer.value("jpegQuality").toInt(), quality);
        QStringList offered;
        for (const QJsonValue& v : answer.value("codecs").toArray())
            offered << v.toString();
        QCOMPARE(offered, codecs);
        QCOMPARE(answer.contains("micEnabled"), audioCapable);
        QCOMPARE(answer.contains("speakerEnabled"), audioCapable);
        QCOMPARE(c->connectionModel()->deviceName(), QStringLiteral("Pixel"));
    }

    void settingChangesWhileConnected()
    {
        connectPhone();
        // Before the HELLO nothing is sent for a preset change; the answer carries the new value.
        c->settingsModel()->setEncoderPreset(0);
        QCOMPARE(controlsReceived(1, 200).size(), 0);
        sendHello();
        QCOMPARE(controlsReceived(1).first().value("jpegQuality").toInt(), 95);
        c->settingsModel()->setEncoderPreset(2);
        c->settingsModel()->setStreamProtocol(0);
        const QList<QJsonObject> got = controlsReceived(2);
        QCOMPARE(got.size(), 2);
        QCOMPARE(got.at(0), (QJsonObject{{"jpegQuality", 65}}));
        QCOMPARE(got.at(1), (QJsonObject{{"codecs", QJsonArray{"mjpeg"}}}));
    }

    // A pipeline that keeps falling behind (the phone sends faster than this computer decodes) gets the
    // phone asked for the next smaller size, and the window told; switched off, the phone hears nothing.
    void fallingBehindLowersTheResolution_data()
    {
        QTest::addColumn<bool>("h264");
        QTest::addColumn<bool>("adaptive");
        QTest::addColumn<QJsonObject>("expected");
        const QJsonObject vga{{"resWidth", 640}, {"resHeight", 480}};
        QTest::newRow("MJPEG pictures replaced before decoding") << false << true << vga;
        QTest::newRow("H.264 backlog dropped") << true << true << vga;
        QTest::newRow("switched off") << false << false << QJsonObject();
    }

    void fallingBehindLowersTheResolution()
    {
        QFETCH(bool, h264);
        QFETCH(bool, adaptive);
        QFETCH(QJsonObject, expected);
        c->settingsModel()->setAdaptiveResolution(adaptive);
        QCOMPARE(c->cameraControlModel()->resolutionIndex(), 1); // 1280x720, the window's default
        connectPhone();
        sendHello();
        QVERIFY(!controlsReceived(1).isEmpty()); // the HELLO answer

        // Each round holds the pipeline's thread while frames arrive, as a slow decode would.
        FramePipeline* pipeline = c->framePipeline();
        QSemaphore started, gate;
        for (int round = 0; round < AdaptiveResolution::FELL_BEHIND_EVENTS; ++round) {
            QMetaObject::invokeMethod(
                pipeline,
                [&] {
                    started.release();
                    gate.tryAcquire(1, 30000);
                },
                Qt::QueuedConnection);
            QVERIFY(started.tryAcquire(1, 30000));
            FrameData f;
            f.data = QByteArrayLiteral("\xff\xd8 not decodable");
            if (h264) {
                // Two units 0.6 s apart in one queue: beyond the backlog the pipeline keeps.
                f.format = lu::FrameFormat::H264;
                pipeline->submitFrame(f);
                f.timestampUs = 600000;
                pipeline->submitFrame(f);
            } else {
                for (int i = 0; i <= FramePipeline::MJPEG_REPLACED_PER_FELL_BEHIND; ++i)
                    pipeline->submitFrame(f);
            }
            gate.release();
        }
        // Returns once the pipeline has handled the last round (and posted its reports).
        QMetaObject::invokeMethod(
            pipeline, [] {}, Qt::BlockingQueuedConnection);

        QJsonObject asked;
        QDeadlineTimer deadline(expected.isEmpty() ? 300 : 5000);
        while (asked.isEmpty() && !deadline.hasExpired()) {
            for (const QJsonObject& control : controlsReceived(1, 50))
                if (control.contains("resWidth") || control.contains("resHeight"))
                    asked = control;
        }
        QCOMPARE(asked, expected);
        AdaptiveResolution* notice = c->adaptiveResolution();
        QCOMPARE(notice->lowered(), adaptive);
        QCOMPARE(notice->loweredTo(), adaptive ? QStringLiteral("480p") : QString());
        QCOMPARE(notice->tooLarge(), adaptive ? QStringLiteral("720p") : QString());
    }

    void snapshotWithoutPicture()
    {
        // A failed snapshot is reported twice over, by an empty return value and by exactly one
        // signal with an empty path. The case needs lastFrame to be null, which is why the case
        // that publishes a picture clears it at its end.
        QSignalSpy saved(c, &AppController::snapshotSaved);
        QCOMPARE(c->saveSnapshot(), QString());
        QCOMPARE(saved.count(), 1);
        QCOMPARE(saved.at(0).at(0).toString(), QString());
        QVERIFY(log->contains("[warning] Snapshot requested but no live frame"));
    }

    void snapshotSavesTheLivePictureAsPng()
    {
        QImage picture(64, 48, QImage::Format_RGB32);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x)
                picture.setPixel(x, y, qRgb(x * 4, y * 5, 128));
        emit c->framePipeline()->previewReady(picture); // as the pipeline publishes a picture
        QTRY_VERIFY_WITH_TIMEOUT(c->snapshotWriter()->hasPreview(), 5000);
        QSignalSpy saved(c, &AppController::snapshotSaved);
        // The pipeline's thread is busy (as while it opens the device through pkexec, for up to 30 s):
        // the snapshot must not wait for it. Released after 30 s at the latest, so a waiting snapshot
        // fails the test instead of hanging it.
        QSemaphore started, gate;
        std::atomic<bool> gateTimedOut{false};
        QMetaObject::invokeMethod(
            c->framePipeline(),
            [&] {
                started.release();
                gateTimedOut = !gate.tryAcquire(1, 30000);
            },
            Qt::QueuedConnection);
        QVERIFY(started.tryAcquire(1, 30000));
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        const QString path = c->saveSnapshot();
        const QDateTime after = QDateTime::currentDateTime().addSecs(1);
        gate.release();
        QVERIFY2(!gateTimedOut, "the snapshot waited for the pipeline's busy thread");
        QCOMPARE(saved.count(), 1);
        QCOMPARE(saved.at(0).at(0).toString(), path);
        const QFileInfo info(path);
        QCOMPARE(info.absolutePath(), QDir::homePath() + "/Pictures/Lumenor");
        static const QRegularExpression name("^Lumenor-(\\d{8}-\\d{6})\\.png$");
        const auto m = name.match(info.fileName());
        QVERIFY2(m.hasMatch(), qPrintable("snapshot file name " + info.fileName()));
        const QDateTime stamp = QDateTime::fromString(m.captured(1), "yyyyMMdd-HHmmss");
        QVERIFY2(stamp >= before && stamp <= after,
                 qPrintable("snapshot named " + m.captured(1) + ", not the time it was taken"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.read(8), QByteArray::fromHex("89504e470d0a1a0a")); // PNG signature
        f.close();
        QImage back(path);
        QCOMPARE(back.convertToFormat(QImage::Format_RGB32), picture);
        QVERIFY(log->contains("[info] Snapshot saved: " + path));
        emit c->framePipeline()->previewReady(QImage());
        QTRY_VERIFY_WITH_TIMEOUT(!c->snapshotWriter()->hasPreview(), 5000);
    }

    // Picking another phone while one is connected: the old connection closes, the new phone gets the
    // HELLO answer, and the switch is no drop (no reconnect to the old phone).
    void switchingStraightToAnotherPhone()
    {
        connectPhone(QStringLiteral("phone-a"));
        sendHello(R"({"name":"Phone A"})");
        QCOMPARE(controlsReceived(1).size(), 1);
        QTcpSocket* oldPhone = phone;
        phone = nullptr;

        QTcpServer second;
        QVERIFY(second.listen(QHostAddress::LocalHost, 0));
        log->clear();
        c->connectToDevice(QStringLiteral("Phone B"), QStringLiteral("127.0.0.1"), second.serverPort(),
                           QStringLiteral("phone-b2"));
        QVERIFY(second.waitForNewConnection(5000));
        phone = second.nextPendingConnection();
        phone->setParent(nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(oldPhone->state() == QAbstractSocket::UnconnectedState, 5000);
        fromDesktop.clear();
        sendHello(R"({"name":"Phone B"})");
        QCOMPARE(c->connectionModel()->deviceName(), QStringLiteral("Phone B"));
        QCOMPARE(c->connectionModel()->deviceId(), QStringLiteral("phone-b2"));
        QCOMPARE(c->connectionModel()->port(), int(second.serverPort()));
        QCOMPARE(controlsReceived(1).size(), 1); // the HELLO answer went to the new phone
        // The old connection's close was handled before the new one came up; it is not a drop.
        QCOMPARE(state(), ConnectionViewModel::Connected);
        QVERIFY(!reconnectTimer->isActive());
        QVERIFY(!log->contains("Auto-reconnect"));
        oldPhone->deleteLater();
        c->disconnectDevice();
        dropPhone();
    }

    // The phone picked from the list keeps its row while decoys from 40 addresses fill the list, even
    // when its own beacons stop (its network went quiet, the connection is still up).
    void connectedPhoneKeepsItsRow()
    {
        DeviceListModel* devices = c->devicesModel();
        devices->addOrUpdate(QStringLiteral("phone-kept"), QStringLiteral("Kept phone"), QStringLiteral("127.0.0.1"),
                             9);
        connectPhone(QStringLiteral("phone-kept"));
        for (int i = 0; i < 3 * DeviceListModel::MAX_DEVICES; ++i)
            devices->addOrUpdate(QString("decoy-%1").arg(i), QStringLiteral("Decoy"),
                                 QString("10.0.0.%1").arg(i % 40 + 1), 8080);
        QString host;
        int port = 0;
        QVERIFY2(devices->lookupHost(QStringLiteral("phone-kept"), host, port),
                 "the connected phone was dropped from a full device list");
        c->disconnectDevice();
        dropPhone();
    }

    void activePageEmitsOnlyOnChange()
    {
        QSignalSpy spy(c, &AppController::activePageChanged);
        // Setting the page that is already active emits nothing, and of the two identical calls
        // below only the first counts.
        c->setActivePage(c->activePageName());
        QCOMPARE(spy.count(), 0);
        c->setActivePage(QStringLiteral("sources"));
        c->setActivePage(QStringLiteral("sources"));
        QCOMPARE(spy.count(), 1);
        c->setActivePage(QStringLiteral("liveview"));
    }

    void watchdogDropsASilentPhone()
    {
        connectPhone();
        // The TCP connection is up: the phone has 5 s for its HELLO, and then between any two messages.
        QVERIFY2(watchdog->isActive(), "no watchdog runs once the TCP connection is up");
        QCOMPARE(watchdog->interval(), 5000);
        watchdog->fire();
        QTRY_VERIFY_WITH_TIMEOUT(log->contains("[warning] No data from phone for 5000ms — forcing disconnect"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(state(), ConnectionViewModel::Disconnected, 5000);
        // It never became Connected, so no reconnect follows.
        QVERIFY(!reconnectTimer->isActive());
    }

    void backoffCapAndBeacon()
    {
        connectPhone(QStringLiteral("phone-b"));
        sendHello();
        // The phone goes away for good: its port refuses every attempt.
        QTcpServer gone;
        QVERIFY(gone.listen(QHostAddress::LocalHost, 0));
        const quint16 port = gone.serverPort();
        gone.close();
        c->connectionModel()->beginConnecting(QStringLiteral("Test phone"), QStringLiteral("127.0.0.1"), port,
                                              QStringLiteral("phone-b"));
        c->connectionModel()->markConnected();
        dropPhone();
        QTRY_VERIFY_WITH_TIMEOUT(reconnectTimer->isActive(), 5000);
        QCOMPARE(lifecycle()->reconnectAttempts(), 1);

        QList<int> delays;
        for (int attempt = 1; attempt <= AppController::RECONNECT_MAX_ATTEMPTS; ++attempt) {
            QVERIFY2(reconnectTimer->isActive(), qPrintable(QString("no timer before attempt %1").arg(attempt)));
            delays << fireReconnect();
            QTRY_VERIFY_WITH_TIMEOUT(state() == ConnectionViewModel::Disconnected &&
                                         (reconnectTimer->isActive() || lifecycle()->reconnectAttempts() == 0),
                                     5000);
        }
        QCOMPARE(delays.mid(0, 6), (QList<int>{1000, 2000, 4000, 8000, 15000, 15000}));
        QCOMPARE(delays.last(), 15000);
        QCOMPARE(log->count("Auto-reconnect attempt "), 40);
        QCOMPARE(log->count("[warning] Auto-reconnect pausing after 40 attempts — will resume the moment the "
                            "phone's beacon re-appears"),
                 1);
        QVERIFY(!reconnectTimer->isActive());
        QVERIFY(lifecycle()->awaitingLostPhone());

        // The lost phone's beacon reconnects at once, at its new address.
        lifecycle()->onDeviceFound(QStringLiteral("phone-b"), QStringLiteral("Test phone"), QStringLiteral("127.0.0.1"),
                                   phoneServer.serverPort());
        QVERIFY(log->contains("Lost phone re-appeared at 127.0.0.1 — reconnecting now"));
        QVERIFY(phoneServer.waitForNewConnection(5000));
        phone = phoneServer.nextPendingConnection();
        sendHello();
        QCOMPARE(lifecycle()->reconnectAttempts(), 0);
        QVERIFY(!lifecycle()->awaitingLostPhone());
    }

    void oneDropSchedulesOneAttempt()
    {
        connectPhone();
        sendHello();
        QVERIFY2(watchdog->isActive(), "no watchdog runs while the phone is connected");
        dropPhone(); // the receiver sees an error and then the close
        QTRY_COMPARE_WITH_TIMEOUT(state(), ConnectionViewModel::Disconnected, 5000);
        QTest::qWait(100);
        QVERIFY2(!watchdog->isActive(), "the watchdog still runs after the phone closed the connection");
        QCOMPARE(lifecycle()->reconnectAttempts(), 1);
        QCOMPARE(reconnectTimer->interval(), 1000);
    }

    void userDisconnectStopsEverything()
    {
        connectPhone(QStringLiteral("phone-u"));
        sendHello();
        c->disconnectDevice();
        QCOMPARE(state(), ConnectionViewModel::Disconnected);
        emit c->streamReceiver()->errorOccurred(QStringLiteral("late error"));
        emit c->streamReceiver()->disconnected();
        lifecycle()->onDeviceFound(QStringLiteral("phone-u"), QStringLiteral("P"), QStringLiteral("127.0.0.1"), 1);
        QTest::qWait(50);
        QVERIFY(!reconnectTimer->isActive());
        QCOMPARE(state(), ConnectionViewModel::Disconnected);
        QVERIFY(!log->contains("Lost phone re-appeared"));
    }

    void manualConnectionHasNoDeviceId()
    {
        c->settingsModel()->setListenPort(phoneServer.serverPort());
        c->connectManual(QStringLiteral("  127.0.0.1 "));
        QVERIFY(phoneServer.waitForNewConnection(5000));
        phone = phoneServer.nextPendingConnection();
        // Until its HELLO, the phone is named by the address typed, not by an internal label.
        QCOMPARE(c->connectionModel()->deviceName(), QStringLiteral("127.0.0.1:%1").arg(phoneServer.serverPort()));
        QCOMPARE(c->connectionModel()->deviceId(), QString());
        sendHello(R"({"name":""})");
        dropPhone();
        QTRY_VERIFY_WITH_TIMEOUT(reconnectTimer->isActive(), 5000);
        lifecycle()->onDeviceFound(QString(), QStringLiteral("P"), QStringLiteral("127.0.0.1"), 1);
        lifecycle()->onDeviceFound(QStringLiteral("other"), QStringLiteral("P"), QStringLiteral("127.0.0.1"), 1);
        QVERIFY(!log->contains("Lost phone re-appeared"));
        // A timed attempt still uses the stored address.
        fireReconnect();
        QVERIFY(phoneServer.waitForNewConnection(5000));
        phone = phoneServer.nextPendingConnection();
        QVERIFY(log->contains(QString("Auto-reconnect attempt 1 to 127.0.0.1:%1").arg(phoneServer.serverPort())));
        c->connectManual(QStringLiteral("   ")); // nothing left after trimming: no attempt
        QCOMPARE(log->count("Connecting to "), 1);
    }

    void beaconOfConnectedPhoneFromElsewhereIsIgnored()
    {
        connectPhone(QStringLiteral("phone-x"));
        sendHello();
        c->devicesModel()->addOrUpdate(QStringLiteral("phone-x"), QStringLiteral("X"), QStringLiteral("127.0.0.1"), 1);
        lifecycle()->onDeviceFound(QStringLiteral("phone-x"), QStringLiteral("X"), QStringLiteral("10.0.0.5"), 1);
        QString host;
        int port = 0;
        QVERIFY(c->devicesModel()->lookupHost(QStringLiteral("phone-x"), host, port));
        QCOMPARE(host, QStringLiteral("127.0.0.1"));
    }

    void autoReconnectOff()
    {
        c->settingsModel()->setAutoReconnect(false);
        connectPhone(QStringLiteral("phone-o"));
        sendHello();
        dropPhone();
        QTRY_COMPARE_WITH_TIMEOUT(state(), ConnectionViewModel::Disconnected, 5000);
        lifecycle()->onDeviceFound(QStringLiteral("phone-o"), QStringLiteral("P"), QStringLiteral("127.0.0.1"), 1);
        QTest::qWait(50);
        QVERIFY(!reconnectTimer->isActive());
        QVERIFY(!log->contains("Lost phone re-appeared"));
    }

    void connectTimeoutEndsTheAttempt()
    {
        // A listener with a full backlog never completes the handshake: the attempt hangs.
        QTcpServer hanging;
        QVERIFY(hanging.listen(QHostAddress::LocalHost, 0));
        hanging.setMaxPendingConnections(0);
        hanging.pauseAccepting();
        QList<QTcpSocket*> fillers;
        for (int i = 0; i < 300; ++i) {
            auto* s = new QTcpSocket(this);
            s->connectToHost(QHostAddress::LocalHost, hanging.serverPort());
            fillers << s;
        }
        QTest::qWait(200);
        QTimer* connectTimer = c->streamReceiver()->findChild<QTimer*>();
        QVERIFY(connectTimer);
        QMetaObject::invokeMethod(
            connectTimer, [connectTimer] { connectTimer->setInterval(300); }, Qt::BlockingQueuedConnection);
        c->connectToDevice(QStringLiteral("Slow"), QStringLiteral("127.0.0.1"), hanging.serverPort(),
                           QStringLiteral("slow"));
        QCOMPARE(state(), ConnectionViewModel::Connecting);
        QTRY_COMPARE_WITH_TIMEOUT(state(), ConnectionViewModel::Disconnected, 8000);
        QCOMPARE(c->connectionModel()->errorText(),
                 QStringLiteral("Could not connect to 127.0.0.1:%1 — no answer in time").arg(hanging.serverPort()));
        QVERIFY(reconnectTimer->isActive());
        QMetaObject::invokeMethod(
            connectTimer, [connectTimer] { connectTimer->setInterval(StreamReceiver::CONNECT_TIMEOUT_MS); },
            Qt::BlockingQueuedConnection);
        qDeleteAll(fillers);
    }
};

int main(int argc, char** argv)
{
    lu::test::isolateUserEnvironment();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Quillon Software");
    QCoreApplication::setApplicationName("Lumenor");
    TestAppController t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_appcontroller.moc"
