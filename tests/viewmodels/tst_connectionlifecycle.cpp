// The reconnect policy of the connection lifecycle, with a real receiver whose every attempt is refused
// on loopback: a phone that drops after its HELLO and stays away is tried again after 1, 2, 4 and 8 s,
// then every 15 s, 40 times in all; then the timed attempts pause until its beacon shows up again. The
// lifecycle's timers are manual ones: the test reads the planned delay and fires them.

#include "ManualTimer.h"
#include "TestSupport.h"
#include "base/Logger.h"
#include "network/StreamReceiver.h"
#include "viewmodels/ConnectionLifecycle.h"
#include "viewmodels/ConnectionViewModel.h"
#include "viewmodels/DeviceListModel.h"
#include "viewmodels/Settings.h"
#include "viewmodels/SettingsViewModel.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTest>
#include <memory>

class TestConnectionLifecycle : public QObject {
    Q_OBJECT

    std::shared_ptr<lu::test::LogCapture> log;

    // The lifecycle with its real neighbours; the receiver reports to it as the controller wires it.
    struct Fixture {
        Settings store;
        SettingsViewModel settings{&store, nullptr};
        ConnectionViewModel connection;
        DeviceListModel devices;
        StreamReceiver receiver;
        ManualTimer* reconnectTimer = new ManualTimer;
        ManualTimer* watchdog = new ManualTimer;
        ConnectionLifecycle lifecycle{
            {&receiver, &store, &settings, &connection, &devices}, reconnectTimer, watchdog, nullptr};

        Fixture()
        {
            QObject::connect(&receiver, &StreamReceiver::errorOccurred, &lifecycle,
                             &ConnectionLifecycle::onStreamError);
            QObject::connect(&receiver, &StreamReceiver::disconnected, &lifecycle,
                             &ConnectionLifecycle::onStreamDisconnected);
            QObject::connect(&receiver, &StreamReceiver::connectTimedOut, &lifecycle,
                             &ConnectionLifecycle::onConnectTimedOut);
            settings.setAutoReconnect(true);
        }
    };

    // A loopback port nobody listens on: every attempt there is refused at once.
    static quint16 refusedPort()
    {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 0))
            return 0;
        const quint16 port = probe.serverPort();
        probe.close();
        return port;
    }

private slots:
    void initTestCase() { log = lu::test::captureLog(Logger::Debug); }

    void init() { log->clear(); }

    // One row per attempt: the delay planned before it, from the documented back-off; 0 for none.
    void delayBeforeAttempt_data()
    {
        QTest::addColumn<int>("attempt");
        QTest::addColumn<int>("delayMs");
        QTest::newRow("1st attempt after 1 s") << 1 << 1000;
        QTest::newRow("2nd after 2 s") << 2 << 2000;
        QTest::newRow("3rd after 4 s") << 3 << 4000;
        QTest::newRow("4th after 8 s") << 4 << 8000;
        QTest::newRow("5th after 15 s") << 5 << 15000;
        QTest::newRow("6th after 15 s, the longest delay") << 6 << 15000;
        QTest::newRow("20th after 15 s") << 20 << 15000;
        QTest::newRow("40th, the last, after 15 s") << 40 << 15000;
        QTest::newRow("no 41st: the attempts pause") << 41 << 0;
    }
    void delayBeforeAttempt()
    {
        QFETCH(int, attempt);
        QFETCH(int, delayMs);
        const quint16 port = refusedPort();
        QVERIFY(port != 0);
        Fixture f;

        // The phone answered its HELLO, then the connection closed and the phone stays away.
        f.connection.beginConnecting(QStringLiteral("Pixel"), QStringLiteral("127.0.0.1"), port,
                                     QStringLiteral("phone-1"));
        f.lifecycle.onHello(QStringLiteral("Pixel"), QStringLiteral("Android"), 80, false, QString());
        QCOMPARE(f.connection.state(), ConnectionViewModel::Connected);
        emit f.receiver.disconnected();

        QStringList delays; // as planned before each attempt so far, in seconds
        for (int n = 1; n < attempt; ++n) {
            QVERIFY2(f.reconnectTimer->isActive(),
                     qPrintable(QStringLiteral("no attempt %1 planned after the delays %2 s")
                                    .arg(n)
                                    .arg(delays.join(QLatin1Char('/')))));
            delays << QString::number(f.reconnectTimer->fire() / 1000.0);
            // The attempt is refused; the error plans the next one, or pauses after the last.
            QTRY_VERIFY_WITH_TIMEOUT(f.reconnectTimer->isActive() || log->contains("Auto-reconnect pausing"), 5000);
            QCOMPARE(f.connection.state(), ConnectionViewModel::Disconnected);
        }
        QCOMPARE(log->count("Auto-reconnect attempt "), attempt - 1);

        if (delayMs > 0) {
            QVERIFY2(f.reconnectTimer->isActive(),
                     qPrintable(QStringLiteral("no attempt %1 planned after the delays %2 s")
                                    .arg(attempt)
                                    .arg(delays.join(QLatin1Char('/')))));
            QVERIFY2(f.reconnectTimer->interval() == delayMs,
                     qPrintable(QStringLiteral("attempt %1 planned after %2 s, want %3 s")
                                    .arg(attempt)
                                    .arg(f.reconnectTimer->interval() / 1000.0)
                                    .arg(delayMs / 1000.0)));
            QCOMPARE(f.lifecycle.reconnectAttempts(), attempt);
            QCOMPARE(f.connection.reconnectAttempt(), attempt);
            QVERIFY(!log->contains("Auto-reconnect pausing"));
        } else {
            QVERIFY2(!f.reconnectTimer->isActive(),
                     qPrintable(QStringLiteral("attempt %1 planned after %2 s; the attempts should pause after 40")
                                    .arg(attempt)
                                    .arg(f.reconnectTimer->interval() / 1000.0)));
            QCOMPARE(log->count("[warning] Auto-reconnect pausing after 40 attempts — will resume the moment the "
                                "phone's beacon re-appears"),
                     1);
            // Only the lost phone's beacon brings it back now.
            QVERIFY2(f.lifecycle.awaitingLostPhone(), "after the pause the lost phone's beacon would not reconnect it");
        }
        QCOMPARE(f.connection.reconnectMaxAttempts(), 40);
    }

    // A first attempt that fails: a refused port may be a phone still starting, and is tried again; a
    // name that does not resolve is a wrong address, told once, with no attempt planned and no Retry.
    void failedFirstAttempt_data()
    {
        QTest::addColumn<QString>("typed"); // %1: a loopback port nobody listens on
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("retried");
        QTest::newRow("refused port") << QStringLiteral("127.0.0.1:%1") << QStringLiteral("connection refused") << true;
        // .invalid is reserved: no resolver anywhere knows a name under it.
        QTest::newRow("name that does not resolve")
            << QStringLiteral("no-such-phone.invalid:%1") << QStringLiteral("host not found") << false;
    }
    void failedFirstAttempt()
    {
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        QFETCH(bool, retried);
        const quint16 port = refusedPort();
        QVERIFY(port != 0);
        Fixture f;
        f.lifecycle.connectManual(typed.arg(port));
        QTRY_VERIFY_WITH_TIMEOUT(!f.connection.errorText().isEmpty(), 10000);
        QVERIFY2(f.connection.errorText().endsWith(reason), qPrintable(f.connection.errorText()));
        QCOMPARE(f.connection.state(), ConnectionViewModel::Disconnected);
        QVERIFY2(f.reconnectTimer->isActive() == retried,
                 retried ? "a refused first attempt is not tried again"
                         : "a name that does not resolve is tried again as if a phone had been lost");
        QCOMPARE(f.connection.reconnectAttempt(), retried ? 1 : 0);
        QVERIFY2(f.connection.canRetry() == retried, "\"Retry now\" is offered where trying again cannot help");
        QVERIFY(!f.connection.lost());
    }
};

int main(int argc, char** argv)
{
    lu::test::isolateUserEnvironment();
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Quillon Software");
    QCoreApplication::setApplicationName("Lumenor");
    TestConnectionLifecycle t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_connectionlifecycle.moc"
