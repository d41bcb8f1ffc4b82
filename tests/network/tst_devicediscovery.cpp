// Beacons sent over real UDP on loopback to the discovery port.

#include "TestSupport.h"
#include "base/Logger.h"
#include "network/DeviceDiscovery.h"
#include "viewmodels/DeviceListModel.h"

#include <QElapsedTimer>
#include <QNetworkInterface>
#include <QSignalSpy>
#include <QTest>
#include <QUdpSocket>

class TestDeviceDiscovery : public QObject {
    Q_OBJECT

    std::shared_ptr<lu::test::LogCapture> log;
    DeviceDiscovery discovery;
    QUdpSocket phone;

    void beacon(const QByteArray& text)
    {
        phone.writeDatagram(text, QHostAddress::LocalHost, DeviceDiscovery::DISCOVERY_PORT);
    }

private slots:
    void initTestCase()
    {
        // The capture has to be in place before start, because the line about listening is checked
        // right after it.
        log = lu::test::captureLog(Logger::Trace);
        discovery.start();
        // If the port were already taken, the later tests would only run into timeouts; this check
        // stops the run with the log as the reason.
        QVERIFY2(log->contains("[info] Discovery listening on UDP port 8081"), qPrintable(log->lines().join('\n')));
    }

    void beacons_data()
    {
        // A beacon reads LUMENOR, name, port and id, separated by bars.
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<QStringList>("found"); // deviceId, name, port; empty: rejected
        QTest::addColumn<QString>("logLine");
        QTest::newRow("valid") << QByteArray("LUMENOR|Office phone|8080|a1b2c3")
                               << QStringList{"a1b2c3", "Office phone", "8080"} << "Beacon: id=a1b2c3";
        // An empty name is replaced by a placeholder, whereas an empty id, as in a row below,
        // rejects the beacon.
        QTest::newRow("empty name") << QByteArray("LUMENOR||8080|a1b2c3")
                                    << QStringList{"a1b2c3", "Unnamed phone", "8080"} << "";
        QTest::newRow("fifth field ignored")
            << QByteArray("LUMENOR|P|9000|id9|extra|more") << QStringList{"id9", "P", "9000"} << "";
        QTest::newRow("port 0") << QByteArray("LUMENOR|P|0|id") << QStringList{} << "Malformed beacon from 127.0.0.1";
        // The first number above the 16-bit range; with the row before it, this leaves 1 to 65535
        // as valid ports.
        QTest::newRow("port 65536") << QByteArray("LUMENOR|P|65536|id") << QStringList{} << "Malformed beacon";
        // The whole field must be a number; the leading 80 does not save it.
        QTest::newRow("port 80x") << QByteArray("LUMENOR|P|80x|id") << QStringList{} << "Malformed beacon";
        QTest::newRow("empty id") << QByteArray("LUMENOR|P|8080|") << QStringList{} << "Malformed beacon";
        QTest::newRow("lower-case tag") << QByteArray("lumenor|P|8080|id") << QStringList{}
                                        << "Ignoring non-LUMENOR beacon from 127.0.0.1";
        // Too few fields are reported with the same words as a wrong tag, not as a malformed
        // beacon.
        QTest::newRow("three fields") << QByteArray("LUMENOR|P|8080") << QStringList{} << "Ignoring non-LUMENOR";
        // The right-to-left override at the start is removed, the line break becomes a space and
        // the escape character goes, leaving its harmless-looking rest. The cleaned text is 28
        // characters long, so of the 600 letters only 256 - 28 = 228 fit within the bound.
        QTest::newRow("name cleaned and bounded")
            << ("LUMENOR|\xe2\x80\xae"
                "gnp.exe\n[critical] FORGED\x1b[2J" +
                QByteArray(600, 'x') + "|8080|id7")
            << QStringList{"id7", "gnp.exe [critical] FORGED[2J" + QString(256 - 28, 'x'), "8080"} << "";
        // The first four fields are valid and a fifth would be ignored, so it is the length of
        // 2018 bytes alone that rejects this one.
        QTest::newRow("oversized datagram") << ("LUMENOR|P|8080|id|" + QByteArray(2000, 'x')) << QStringList{}
                                            << "Ignoring oversized datagram from 127.0.0.1";
        // The literal is split because a hexadecimal escape takes in as many digits as follow, and
        // d is one of them. Unlike a name, an id is not cleaned but rejected.
        QTest::newRow("control character in id") << QByteArray("LUMENOR|P|8080|i\x1b"
                                                               "d")
                                                 << QStringList{} << "Malformed beacon";
        QTest::newRow("zero-width space in id")
            << QByteArray("LUMENOR|P|8080|abc\xe2\x80\x8b") << QStringList{} << "Malformed beacon";
        // After cleaning nothing is left of the 900 bytes, so the placeholder for an empty name
        // applies.
        QTest::newRow("only zero-width spaces as name")
            << ("LUMENOR|" + QByteArray("\xe2\x80\x8b").repeated(300) + "|8080|id8")
            << QStringList{"id8", "Unnamed phone", "8080"} << "";
        // The name is not quoted in any way: the second field is A, and B lands in the port's
        // place, where it is not a number.
        QTest::newRow("bar in name shifts fields")
            << QByteArray("LUMENOR|A|B|8080|id") << QStringList{} << "Malformed beacon";
    }
    void beacons()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(QStringList, found);
        QFETCH(QString, logLine);
        log->clear();
        // The spy must exist before the datagram is sent, and it is new for each row, so its count
        // starts at 0.
        QSignalSpy spy(&discovery, &DeviceDiscovery::deviceFound);
        beacon(datagram);
        // A valid marker beacon after the case proves that the case's datagram has been handled.
        beacon("LUMENOR|marker|1|marker");
        QTRY_VERIFY_WITH_TIMEOUT(!spy.isEmpty() && spy.last().at(0) == "marker", 5000);
        // A rejected beacon leaves only the marker's signal. An accepted one comes first, so it is
        // found at index 0 below.
        QCOMPARE(spy.count(), found.isEmpty() ? 1 : 2);
        if (!found.isEmpty()) {
            // The signal carries id, name, sender address and port in this order. The address
            // comes from the datagram's sender, as the beacon text holds none.
            QCOMPARE(spy.at(0).at(0).toString(), found.at(0));
            QCOMPARE(spy.at(0).at(1).toString(), found.at(1));
            QCOMPARE(spy.at(0).at(2).toString(), QStringLiteral("127.0.0.1"));
            QCOMPARE(spy.at(0).at(3).toInt(), found.at(2).toInt());
        }
        if (!logLine.isEmpty())
            QVERIFY2(log->contains(logLine), qPrintable(log->lines().join('\n')));
    }

    // 3000 beacons with distinct ids from one address as fast as loopback takes them. Bound: at most
    // BEACONS_PER_SOURCE_PER_SECOND of them a second reach the device list; another sender still does.
    void beaconFloodIsRateLimitedPerSender()
    {
        QSignalSpy spy(&discovery, &DeviceDiscovery::deviceFound);
        QUdpSocket other;
        // Port 0 lets the system pick a free port; only the address matters, because the limit is
        // kept per sender.
        QVERIFY(other.bind(QHostAddress(QStringLiteral("127.0.0.2")), 0));
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < 3000; ++i) {
            beacon(QStringLiteral("LUMENOR|Fake %1|8080|fake-%1").arg(i).toUtf8());
            if (i % 200 == 0)
                QCoreApplication::processEvents(); // the kernel's queue would drop what we are testing
        }
        // Sent last and from another address, so its arrival shows both that the flood has been
        // handled and that it did not use up this sender's share.
        other.writeDatagram("LUMENOR|Real phone|8080|real", QHostAddress::LocalHost, DeviceDiscovery::DISCOVERY_PORT);
        QTRY_VERIFY_WITH_TIMEOUT(!spy.isEmpty() && spy.last().at(0) == "real", 10000);
        // Rounds up: 2300 ms become 3.
        const qint64 seconds = clock.elapsed() / 1000 + 1;
        int fakes = 0;
        for (const auto& args : spy)
            fakes += args.at(0).toString().startsWith("fake-") ? 1 : 0;
        // One more second is allowed because the run can touch one more rate window than its
        // length suggests. With 3 seconds the bound is four times the rate.
        QVERIFY2(fakes <= DeviceDiscovery::BEACONS_PER_SOURCE_PER_SECOND * (seconds + 1),
                 qPrintable(QString("%1 fake beacons passed in %2 s").arg(fakes).arg(seconds)));
        // The upper bound would also hold if everything were dropped, so at least one has to pass.
        QVERIFY(fakes >= 1);
        QVERIFY(discovery.droppedBeacons() > 0);
        QCOMPARE(spy.last().at(2).toString(), QStringLiteral("127.0.0.2"));
        QTest::qWait(1100); // a new rate window for the cases after this one
    }

    // "Restrict to local subnet": beacons from outside the local subnets are ignored while it is on.
    void restrictToLocalSubnet()
    {
        QUdpSocket inside, outside;
        QVERIFY(inside.bind(QHostAddress(QStringLiteral("127.0.0.2")), 0));
        QVERIFY(outside.bind(QHostAddress(QStringLiteral("127.0.0.3")), 0));
        // This machine's table pretends that only 127.0.0.2 is local.
        discovery.localSubnets().setSubnets({{QHostAddress(QStringLiteral("127.0.0.2")), 32}});
        discovery.setRestrictToLocalSubnet(true);
        QSignalSpy spy(&discovery, &DeviceDiscovery::deviceFound);
        // The foreign beacon goes first, so once the local one has arrived, a count of 1 means
        // that the other was ignored and not merely late.
        outside.writeDatagram("LUMENOR|Outside|8080|outside", QHostAddress::LocalHost, DeviceDiscovery::DISCOVERY_PORT);
        inside.writeDatagram("LUMENOR|Inside|8080|inside", QHostAddress::LocalHost, DeviceDiscovery::DISCOVERY_PORT);
        QTRY_VERIFY_WITH_TIMEOUT(!spy.isEmpty() && spy.last().at(0) == "inside", 5000);
        QCOMPARE(spy.count(), 1);

        // The same datagram now passes, which shows that the setting alone had held it back. It
        // also leaves the filter off for the tests that follow.
        discovery.setRestrictToLocalSubnet(false);
        outside.writeDatagram("LUMENOR|Outside|8080|outside", QHostAddress::LocalHost, DeviceDiscovery::DISCOVERY_PORT);
        QTRY_VERIFY_WITH_TIMEOUT(spy.last().at(0) == "outside", 5000);
        discovery.localSubnets().setSubnets({});

        // The real table of this machine: loopback is local, and so is each interface's own subnet; a
        // documentation address outside every interface's subnet is not (some machines sit in one of
        // the documentation networks themselves).
        LocalSubnets real;
        QVERIFY(real.contains(QHostAddress(QStringLiteral("127.0.0.3"))));
        // A socket that serves both IPv4 and IPv6 reports IPv4 senders in this mapped form, so it
        // must count as the same address.
        QVERIFY(real.contains(QHostAddress(QStringLiteral("::ffff:127.0.0.3"))));
        QVERIFY(real.contains(QHostAddress::LocalHostIPv6));
        // Stays null if all three candidates lie in a subnet of this machine; the check after the
        // loop then fails with that reason.
        QHostAddress foreign;
        for (const char* candidate : {"192.0.2.55", "198.51.100.55", "203.0.113.55"}) {
            const QHostAddress a(QString::fromLatin1(candidate));
            bool onAnInterface = false;
            for (const QNetworkInterface& nif : QNetworkInterface::allInterfaces())
                for (const QNetworkAddressEntry& e : nif.addressEntries())
                    onAnInterface = onAnInterface || a.isInSubnet(e.ip(), e.prefixLength());
            if (!onAnInterface) {
                foreign = a;
                break;
            }
        }
        QVERIFY2(!foreign.isNull(), "every documentation network is on an interface here");
        QVERIFY2(!real.contains(foreign), qPrintable(foreign.toString() + " counted as local"));
        // Addresses on interfaces that are down are left out, and so are IPv6 addresses.
        for (const QNetworkInterface& nif : QNetworkInterface::allInterfaces())
            for (const QNetworkAddressEntry& e : nif.addressEntries())
                if (e.ip().protocol() == QAbstractSocket::IPv4Protocol && (nif.flags() & QNetworkInterface::IsUp))
                    QVERIFY2(real.contains(e.ip()), qPrintable(e.ip().toString() + " of " + nif.name() + " not local"));
    }

    // Eight addresses, each within its own rate, send a new device id with every beacon; the real phone
    // beacons from a ninth. Bounds: its beacons still pass, it is never dropped from the list, and no
    // address holds more than MAX_DEVICES_PER_HOST rows.
    void churnFromEightAddresses()
    {
        QTest::qWait(1100); // a fresh rate window
        log->clear();
        DeviceListModel list;
        // This connection is made before the counting one. Slots run in the order they were
        // connected, so the list has been updated by the time realSeen goes up.
        connect(&discovery, &DeviceDiscovery::deviceFound, &list, &DeviceListModel::addOrUpdate);
        QUdpSocket real;
        QVERIFY(real.bind(QHostAddress(QStringLiteral("127.0.0.10")), 0));
        std::vector<std::unique_ptr<QUdpSocket>> decoys;
        for (int a = 2; a <= 9; ++a) {
            decoys.push_back(std::make_unique<QUdpSocket>());
            QVERIFY(decoys.back()->bind(QHostAddress(QStringLiteral("127.0.0.%1").arg(a)), 0));
        }
        int realSeen = 0;
        // Passing the list as context ties the lambda to its lifetime, so it cannot be called
        // after the function has returned.
        connect(&discovery, &DeviceDiscovery::deviceFound, &list,
                [&realSeen](const QString& id) { realSeen += id == QLatin1String("real") ? 1 : 0; });
        const auto realBeacon = [&] {
            real.writeDatagram("LUMENOR|Real phone|8080|real", QHostAddress::LocalHost,
                               DeviceDiscovery::DISCOVERY_PORT);
        };
        realBeacon();
        QTRY_COMPARE_WITH_TIMEOUT(realSeen, 1, 5000);
        // Runs on across senders and rounds, so no decoy id is ever repeated.
        int serial = 0;
        // One round a second, as the phone beacons: each round's decoys use up BEACONS_PER_SECOND.
        for (int round = 1; round <= 3; ++round) {
            QTest::qWait(1100); // a new rate window
            for (auto& decoy : decoys) {
                // Exactly the rate allowed to one sender, so the limit per sender does not stop
                // these; any protection has to come from elsewhere.
                for (int i = 0; i < DeviceDiscovery::BEACONS_PER_SOURCE_PER_SECOND; ++i, ++serial)
                    decoy->writeDatagram(QStringLiteral("LUMENOR|Decoy|8080|decoy-%1").arg(serial).toUtf8(),
                                         QHostAddress::LocalHost, DeviceDiscovery::DISCOVERY_PORT);
                QCoreApplication::processEvents(); // the kernel's queue would drop what we are testing
            }
            realBeacon();
            // One beacon was counted before the loop, so round 1 waits for 2 and round 3 for 4.
            QVERIFY2(QTest::qWaitFor([&] { return realSeen == round + 1; }, 5000),
                     qPrintable(QStringLiteral("the phone's beacon of round %1 was dropped").arg(round)));
            QString host;
            int port = 0;
            // Being heard is not enough: this looks the phone up by its id after the decoys have
            // pressed into the list.
            QVERIFY2(list.lookupHost("real", host, port), "the real phone left the list");
            QHash<QString, int> rows;
            // Counts rows by sender address; operator[] starts a new address at 0.
            for (int row = 0; row < list.count(); ++row)
                ++rows[list.data(list.index(row), DeviceListModel::HostRole).toString()];
            for (auto it = rows.cbegin(); it != rows.cend(); ++it)
                QVERIFY2(it.value() <= DeviceListModel::MAX_DEVICES_PER_HOST,
                         qPrintable(QStringLiteral("%1 rows from %2").arg(it.value()).arg(it.key())));
        }
        QVERIFY(!log->contains("dropping Real phone"));
        // A null signal and slot remove both connections to the list, the counting lambda
        // included.
        disconnect(&discovery, nullptr, &list, nullptr);
    }

    void startTwiceBindsOnceStopTwiceLogsTwice()
    {
        log->clear();
        // Discovery is already listening since initTestCase, so this call must not bind again, and
        // the missing log line shows that it did not.
        discovery.start();
        QCOMPARE(log->count("Discovery listening"), 0);
        discovery.stop();
        discovery.stop();
        QCOMPARE(log->count("[debug] Discovery stopped"), 2);
        // Restarting after a stop has to work, and it also leaves the shared object listening as
        // it was found.
        discovery.start();
        QCOMPARE(log->count("Discovery listening"), 1);
    }
};

QTEST_GUILESS_MAIN(TestDeviceDiscovery)
#include "tst_devicediscovery.moc"
