// Beacons sent over real UDP on loopback to the discovery port.

#include "DeviceDiscovery.h"
#include "Logger.h"
#include "TestSupport.h"

#include <QSignalSpy>
#include <QTest>
#include <QUdpSocket>

class TestDeviceDiscovery : public QObject {
    Q_OBJECT

    std::shared_ptr<lutest::LogCapture> log;
    DeviceDiscovery discovery;
    QUdpSocket phone;

    void beacon(const QByteArray& text)
    {
        phone.writeDatagram(text, QHostAddress::LocalHost, DeviceDiscovery::DISCOVERY_PORT);
    }

private slots:
    void initTestCase()
    {
        log = lutest::captureLog(Logger::Trace);
        discovery.start();
        QVERIFY2(log->contains("[info] Discovery listening on UDP port 8081"), qPrintable(log->lines().join('\n')));
    }

    void beacons_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<QStringList>("found");  // deviceId, name, port; empty: rejected
        QTest::addColumn<QString>("logLine");
        QTest::newRow("valid") << QByteArray("LUMENOR|Office phone|8080|a1b2c3")
                               << QStringList{"a1b2c3", "Office phone", "8080"} << "Beacon: id=a1b2c3";
        QTest::newRow("empty name") << QByteArray("LUMENOR||8080|a1b2c3") << QStringList{"a1b2c3", "", "8080"} << "";
        QTest::newRow("fifth field ignored") << QByteArray("LUMENOR|P|9000|id9|extra|more")
                                             << QStringList{"id9", "P", "9000"} << "";
        QTest::newRow("port 0") << QByteArray("LUMENOR|P|0|id") << QStringList{} << "Malformed beacon from 127.0.0.1";
        QTest::newRow("port 65536") << QByteArray("LUMENOR|P|65536|id") << QStringList{} << "Malformed beacon";
        QTest::newRow("port 80x") << QByteArray("LUMENOR|P|80x|id") << QStringList{} << "Malformed beacon";
        QTest::newRow("empty id") << QByteArray("LUMENOR|P|8080|") << QStringList{} << "Malformed beacon";
        QTest::newRow("lower-case tag") << QByteArray("lumenor|P|8080|id") << QStringList{}
                                        << "Ignoring non-LUMENOR beacon from 127.0.0.1";
        QTest::newRow("three fields") << QByteArray("LUMENOR|P|8080") << QStringList{} << "Ignoring non-LUMENOR";
        QTest::newRow("bar in name shifts fields") << QByteArray("LUMENOR|A|B|8080|id") << QStringList{}
                                                   << "Malformed beacon";
    }
    void beacons()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(QStringList, found);
        QFETCH(QString, logLine);
        log->clear();
        QSignalSpy spy(&discovery, &DeviceDiscovery::deviceFound);
        beacon(datagram);
        // A valid marker beacon after the case proves that the case's datagram has been handled.
        beacon("LUMENOR|marker|1|marker");
        QTRY_VERIFY_WITH_TIMEOUT(!spy.isEmpty() && spy.last().at(0) == "marker", 5000);
        QCOMPARE(spy.count(), found.isEmpty() ? 1 : 2);
        if (!found.isEmpty()) {
            QCOMPARE(spy.at(0).at(0).toString(), found.at(0));
            QCOMPARE(spy.at(0).at(1).toString(), found.at(1));
            QCOMPARE(spy.at(0).at(2).toString(), QStringLiteral("127.0.0.1"));
            QCOMPARE(spy.at(0).at(3).toInt(), found.at(2).toInt());
        }
        if (!logLine.isEmpty())
            QVERIFY2(log->contains(logLine), qPrintable(log->lines().join('\n')));
    }

    void startTwiceBindsOnceStopTwiceLogsTwice()
    {
        log->clear();
        discovery.start();
        QCOMPARE(log->count("Discovery listening"), 0);
        discovery.stop();
        discovery.stop();
        QCOMPARE(log->count("[debug] Discovery stopped"), 2);
        discovery.start();
        QCOMPARE(log->count("Discovery listening"), 1);
    }
};

QTEST_GUILESS_MAIN(TestDeviceDiscovery)
#include "tst_devicediscovery.moc"
