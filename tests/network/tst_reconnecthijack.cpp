// A LAN host that copies the lost phone's beacon: the application with its real discovery on UDP 8081,
// the real phone at 127.0.0.2 and the impostor at 127.0.0.3, both on loopback.

#include "TestSupport.h"
#include "base/Logger.h"
#include "network/DeviceDiscovery.h"
#include "network/FrameHeader.h"
#include "viewmodels/AppController.h"
#include "viewmodels/ConnectionViewModel.h"
#include "viewmodels/DeviceListModel.h"
#include "viewmodels/SettingsViewModel.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUdpSocket>

namespace {

// Builds one complete message: the header bytes, then the payload. payloadLen is taken from the
// payload itself, so the receiver can tell where the message ends; fields not set here keep
// FrameHeader's defaults.
QByteArray frame(lu::FrameFormat fmt, const QByteArray& payload)
{
    FrameHeader h;
    h.payloadLen = uint32_t(payload.size());
    h.format = uint8_t(fmt);
    return h.toBytes() + payload;
}

} // namespace

class TestReconnectHijack : public QObject {
    Q_OBJECT

    std::shared_ptr<lu::test::LogCapture> log;
    QQmlEngine* engine = nullptr;
    AppController* c = nullptr;

    ConnectionViewModel::State state() const { return c->connectionModel()->state(); }

    // The datagram carries name, port and id but no host address, for example
    // "LUMENOR|Pixel|40000|phone-h". What tells phone and impostor apart is therefore the source
    // address, which comes from the address the sending socket is bound to.
    static void beacon(QUdpSocket& from, const QString& id, quint16 port)
    {
        from.writeDatagram(QStringLiteral("LUMENOR|Pixel|%1|%2").arg(port).arg(id).toUtf8(), QHostAddress::LocalHost,
                           DeviceDiscovery::DISCOVERY_PORT);
    }

private slots:
    void initTestCase()
    {
        log = lu::test::captureLog(Logger::Debug);
        engine = new QQmlEngine;
        c = AppController::create(engine, engine);
        QVERIFY(c);
        c->settingsModel()->setAutoReconnect(true);
        c->settingsModel()->setAutoDiscovery(true);
        QTRY_VERIFY_WITH_TIMEOUT(log->contains("Discovery listening on UDP port 8081"), 5000);
    }

    void cleanupTestCase() { delete engine; }

    // The phone drops; 127.0.0.3 beacons its device id at once. The impostor is listed (the user may
    // pick it), but no connection goes there by itself: the reconnect goes to the phone's own address.
    void beaconFromAnotherAddressDoesNotReconnect()
    {
        QTcpServer phoneServer, impostorServer;
        QVERIFY(phoneServer.listen(QHostAddress(QStringLiteral("127.0.0.2")), 0));
        QVERIFY(impostorServer.listen(QHostAddress(QStringLiteral("127.0.0.3")), 0));
        QUdpSocket phoneUdp, impostorUdp;
        // Binding fixes the source address of the beacons; port 0 lets the system pick a free
        // port.
        QVERIFY(phoneUdp.bind(QHostAddress(QStringLiteral("127.0.0.2")), 0));
        QVERIFY(impostorUdp.bind(QHostAddress(QStringLiteral("127.0.0.3")), 0));
        const QString id = QStringLiteral("phone-h");

        // The id given here is the one both later beacons repeat.
        c->connectToDevice(QStringLiteral("Pixel"), QStringLiteral("127.0.0.2"), phoneServer.serverPort(), id);
        QVERIFY(phoneServer.waitForNewConnection(5000));
        QTcpSocket* phone = phoneServer.nextPendingConnection();
        phone->write(frame(lu::FrameFormat::Hello, R"({"name":"Pixel","os":"Android"})"));
        QTRY_COMPARE_WITH_TIMEOUT(state(), ConnectionViewModel::Connected, 5000);

        phone->abort();
        delete phone;
        QTRY_COMPARE_WITH_TIMEOUT(state(), ConnectionViewModel::Disconnected, 5000);
        beacon(impostorUdp, id, impostorServer.serverPort());
        QString host;
        int port = 0;
        // This wait also proves that the impostor's beacon has been processed. Without it the log
        // check below could pass merely because the datagram had not been read yet.
        QTRY_VERIFY_WITH_TIMEOUT(c->devicesModel()->lookupHost(id, host, port) && host == "127.0.0.3", 5000);
        QVERIFY(!log->contains("Lost phone re-appeared at 127.0.0.3"));

        // The phone's own beacon (or the back-off timer, whichever comes first) reconnects to it.
        beacon(phoneUdp, id, phoneServer.serverPort());
        QTRY_VERIFY_WITH_TIMEOUT(phoneServer.hasPendingConnections(), 10000);
        phone = phoneServer.nextPendingConnection();
        phone->write(frame(lu::FrameFormat::Hello, R"({"name":"Pixel","os":"Android"})"));
        QTRY_COMPARE_WITH_TIMEOUT(state(), ConnectionViewModel::Connected, 5000);
        QCOMPARE(c->connectionModel()->host(), QStringLiteral("127.0.0.2"));
        // Checked only after the phone is connected again, so it covers the whole time from the
        // drop to the finished reconnect.
        QVERIFY2(!impostorServer.hasPendingConnections(), "the impostor received a connection");
        c->disconnectDevice();
        delete phone;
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
    TestReconnectHijack t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_reconnecthijack.moc"
