// The device list: rows keyed by device id, refresh in place, ageing out after 5 s, address lookup.

#include "TestSupport.h"
#include "base/Logger.h"
#include "viewmodels/DeviceListModel.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QTest>

class TestDeviceListModel : public QObject {
    Q_OBJECT

    std::shared_ptr<lu::test::LogCapture> log;
    // Milliseconds. One test object serves all the slots and nothing resets this, so a test must
    // rely on differences and not on the starting value.
    qint64 clock = 1'000'000;

    std::unique_ptr<DeviceListModel> makeModel()
    {
        auto m = std::make_unique<DeviceListModel>();
        // The lambda reads the member on each call, so a later "clock += ..." takes effect without
        // setting the clock again. It captures this, so the model must not outlive the test
        // object.
        m->setClock([this] { return clock; });
        return m;
    }

private slots:
    void initTestCase() { log = lu::test::captureLog(Logger::Debug); }
    void init() { log->clear(); }

    void rolesAndRows()
    {
        auto m = makeModel();
        QSignalSpy count(m.get(), &DeviceListModel::countChanged);
        m->addOrUpdate("id1", "Pixel", "192.168.1.7", 8080);
        m->addOrUpdate("id2", "iPhone", "192.168.1.8", 9000);
        QCOMPARE(m->count(), 2);
        QCOMPARE(count.count(), 2);
        // A row has no children. A list model must answer 0 for a valid parent, or views would
        // take it for a tree.
        QCOMPARE(m->rowCount(m->index(0)), 0);
        const QHash<int, QByteArray> roles = m->roleNames();
        // Qt::UserRole is 256, so the model's own roles start at 257. The numbers are written out
        // here to pin their order: id, name, host, port.
        QCOMPARE(roles.value(257), QByteArray("deviceId"));
        QCOMPARE(roles.value(260), QByteArray("port"));
        QCOMPARE(m->data(m->index(1), 258).toString(), QStringLiteral("iPhone"));
        QCOMPARE(m->data(m->index(1), 259).toString(), QStringLiteral("192.168.1.8"));
        QCOMPARE(m->data(m->index(1), 260).toInt(), 9000);
        QVERIFY(!m->data(m->index(1), Qt::DisplayRole).isValid());
        // With two rows, index(5) is an invalid index, and data() has to answer it with an empty
        // variant.
        QVERIFY(!m->data(m->index(5), 257).isValid());
        QVERIFY(log->contains("[info] Device discovered: Pixel (id1) at 192.168.1.7:8080"));
    }

    void refreshInPlace()
    {
        auto m = makeModel();
        m->addOrUpdate("id1", "Pixel", "192.168.1.7", 8080);
        // Drops the line written by the first insertion, so the count of 0 below speaks for the
        // refreshes alone.
        log->clear();
        QSignalSpy changed(m.get(), &DeviceListModel::dataChanged);
        QSignalSpy inserted(m.get(), &DeviceListModel::rowsInserted);
        // The same data again only renews the time last seen, and views are not told. The new
        // address that follows does change the row and signals once.
        m->addOrUpdate("id1", "Pixel", "192.168.1.7", 8080);
        QCOMPARE(changed.count(), 0);
        m->addOrUpdate("id1", "Pixel", "10.0.0.5", 8080);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(m->count(), 1);
        QCOMPARE(log->count("Device discovered"), 0);
        QString host;
        int port = 0;
        QVERIFY(m->lookupHost("id1", host, port));
        QCOMPARE(host, QStringLiteral("10.0.0.5"));
    }

    void ageing()
    {
        auto m = makeModel();
        m->addOrUpdate("a", "A", "h", 1);
        m->addOrUpdate("b", "B", "h", 2);
        m->addOrUpdate("c", "C", "h", 3);
        clock += 5000;
        m->addOrUpdate("b", "B", "h", 2); // refreshed now
        m->prune();
        QCOMPARE(m->count(), 3); // exactly 5000 ms old survives
        clock += 1;
        QSignalSpy count(m.get(), &DeviceListModel::countChanged);
        QSignalSpy removed(m.get(), &DeviceListModel::rowsRemoved);
        m->prune();
        QCOMPARE(m->count(), 1);
        QCOMPARE(count.count(), 2);
        // Walked from the bottom up: C (row 2) goes before A (row 0).
        QCOMPARE(removed.at(0).at(1).toInt(), 2);
        QCOMPARE(removed.at(1).at(1).toInt(), 0);
        QVERIFY(log->contains("[debug] Pruning stale device C"));
        QCOMPARE(m->data(m->index(0), 257).toString(), QStringLiteral("b"));
    }

    void threeStaleInOnePass()
    {
        auto m = makeModel();
        m->addOrUpdate("a", "A", "h", 1);
        m->addOrUpdate("b", "B", "h", 2);
        m->addOrUpdate("c", "C", "h", 3);
        // Neighbouring rows are all stale here. A forward walk that removes a row and still steps
        // on would skip the next one and leave B behind.
        clock += 6000;
        QSignalSpy count(m.get(), &DeviceListModel::countChanged);
        m->prune();
        QCOMPARE(m->count(), 0);
        QCOMPARE(count.count(), 3);
    }

    void lookupMisses()
    {
        auto m = makeModel();
        m->addOrUpdate("id", "P", "h", 5);
        // Both outputs start with recognisable values, to show that a failed lookup leaves them
        // untouched.
        QString host = "unchanged";
        int port = 7;
        QVERIFY(!m->lookupHost("other", host, port));
        QVERIFY(!m->lookupHost("", host, port));
        QCOMPARE(host, QStringLiteral("unchanged"));
        QCOMPARE(port, 7);
    }

    // A flood of distinct device ids. Bound: the list never holds more than MAX_DEVICES rows; the phone
    // seen longest ago goes first, a phone that keeps beaconing stays.
    void floodIsCappedOldestUnseenFirst()
    {
        auto m = makeModel();
        m->addOrUpdate("real", "Real phone", "192.168.1.7", 8080);
        QSignalSpy removed(m.get(), &DeviceListModel::rowsRemoved);
        for (int i = 0; i < 1000; ++i) {
            ++clock;
            m->addOrUpdate(QString("fake-%1").arg(i), "Fake", QString("192.168.2.%1").arg(i % 250), 8080);
            if (i % 10 == 0)
                m->addOrUpdate("real", "Real phone", "192.168.1.7", 8080); // still beaconing
            QVERIFY(m->count() <= DeviceListModel::MAX_DEVICES);
        }
        QCOMPARE(m->count(), DeviceListModel::MAX_DEVICES);
        QCOMPARE(removed.count(), 1000 + 1 - DeviceListModel::MAX_DEVICES);
        QString host;
        int port = 0;
        QVERIFY(m->lookupHost("real", host, port));
        QVERIFY(m->lookupHost("fake-999", host, port));
        QVERIFY(!m->lookupHost("fake-0", host, port));
        // Every row is found again under its own id after all the removals.
        for (int row = 0; row < m->count(); ++row) {
            const QString id = m->data(m->index(row), DeviceListModel::DeviceIdRole).toString();
            QVERIFY(m->lookupHost(id, host, port));
            QCOMPARE(host, m->data(m->index(row), DeviceListModel::HostRole).toString());
        }
        m->addOrUpdate("real", "Real phone", "192.168.1.8", 8080);
        QVERIFY(m->lookupHost("real", host, port));
        QCOMPARE(host, QStringLiteral("192.168.1.8"));
    }

    // New ids from a few addresses. Bounds: no address holds more than MAX_DEVICES_PER_HOST rows; a phone
    // alone on its address stays while it beacons, and the kept phone (connected or used last) stays even
    // when it does not.
    void churnFromFewAddresses_data()
    {
        QTest::addColumn<int>("hosts");
        QTest::addColumn<int>("idsPerHost");
        QTest::addColumn<bool>("realBeacons");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<bool>("realStays");
        QTest::newRow("8 addresses, phone beaconing") << 8 << 40 << true << false << true;
        QTest::newRow("1 address, phone beaconing") << 1 << 200 << true << false << true;
        QTest::newRow("8 addresses, phone silent") << 8 << 40 << false << false << true;
        QTest::newRow("40 addresses, phone beaconing") << 40 << 2 << true << false << true;
        QTest::newRow("40 addresses, phone silent: goes") << 40 << 2 << false << false << false;
        QTest::newRow("40 addresses, kept phone silent") << 40 << 2 << false << true << true;
        QTest::newRow("200 addresses, kept phone silent") << 200 << 3 << false << true << true;
    }
    void churnFromFewAddresses()
    {
        QFETCH(int, hosts);
        QFETCH(int, idsPerHost);
        QFETCH(bool, realBeacons);
        QFETCH(bool, kept);
        QFETCH(bool, realStays);
        auto m = makeModel();
        m->addOrUpdate("real", "Real phone", "192.168.1.7", 8080);
        if (kept)
            m->keepDevice("real");
        int serial = 0;
        for (int round = 0; round < idsPerHost; ++round) {
            for (int h = 0; h < hosts; ++h) {
                ++clock;
                m->addOrUpdate(QString("decoy-%1").arg(serial++), "Decoy",
                               QString("10.0.%1.%2").arg(h / 250).arg(h % 250), 8080);
                if (realBeacons && serial % 16 == 0)
                    m->addOrUpdate("real", "Real phone", "192.168.1.7", 8080);
                QVERIFY(m->count() <= DeviceListModel::MAX_DEVICES);
            }
        }
        QHash<QString, int> rows;
        for (int row = 0; row < m->count(); ++row)
            ++rows[m->data(m->index(row), DeviceListModel::HostRole).toString()];
        for (auto it = rows.cbegin(); it != rows.cend(); ++it)
            QVERIFY2(it.value() <= DeviceListModel::MAX_DEVICES_PER_HOST,
                     qPrintable(QString("%1 rows from %2").arg(it.value()).arg(it.key())));
        QString host;
        int port = 0;
        QCOMPARE(m->lookupHost("real", host, port), realStays);
        if (realStays)
            QVERIFY(!log->contains("dropping Real phone"));
        // The newest decoy is listed: a full list makes room rather than refusing newcomers.
        QVERIFY(m->lookupHost(QString("decoy-%1").arg(serial - 1), host, port));
    }

    // A phone that moves to an address that already has its share: the address's oldest other row goes.
    void moveToAFullAddress()
    {
        auto m = makeModel();
        for (int i = 0; i < DeviceListModel::MAX_DEVICES_PER_HOST; ++i) {
            ++clock;
            m->addOrUpdate(QString("there-%1").arg(i), "There", "10.0.0.9", 8080);
        }
        m->addOrUpdate("mover", "Mover", "10.0.0.1", 8080);
        m->addOrUpdate("mover", "Mover", "10.0.0.9", 8080);
        QCOMPARE(m->count(), DeviceListModel::MAX_DEVICES_PER_HOST);
        QString host;
        int port = 0;
        QVERIFY(m->lookupHost("mover", host, port));
        QCOMPARE(host, QStringLiteral("10.0.0.9"));
        QVERIFY(!m->lookupHost("there-0", host, port));
        QVERIFY(m->lookupHost("there-1", host, port));
    }

    // A browser phone while it streams: one row without a TCP port, renamed in place by its HELLO, kept
    // however long it sends no beacon and whatever floods its address or the list, gone once it stops.
    void liveBrowserPhone()
    {
        auto m = makeModel();
        m->showLive("web1", QStringLiteral("Phone \u00b7 browser"), "192.168.1.20");
        QCOMPARE(m->count(), 1);
        QCOMPARE(m->data(m->index(0), DeviceListModel::PortRole).toInt(), 0);
        QSignalSpy changed(m.get(), &QAbstractItemModel::dataChanged);
        m->showLive("web1", QStringLiteral("Kitchen \u00b7 browser"), "192.168.1.20");
        QCOMPARE(m->count(), 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(m->data(m->index(0), DeviceListModel::NameRole).toString(), QStringLiteral("Kitchen \u00b7 browser"));
        clock += DeviceListModel::STALE_AFTER_MS * 10;
        for (int i = 0; i < 1000; ++i)
            m->addOrUpdate(QStringLiteral("flood%1").arg(i), "F", i % 2 ? "192.168.1.20" : QString("10.0.%1.1").arg(i),
                           8080);
        m->prune();
        QString host;
        int port = -1;
        QVERIFY(m->lookupHost("web1", host, port));
        QCOMPARE(host, QStringLiteral("192.168.1.20"));
        QCOMPARE(port, 0);
        QVERIFY(m->count() <= DeviceListModel::MAX_DEVICES);
        // Only a live row leaves by removeLive; a beaconing phone's id stays.
        m->removeLive("flood999");
        QVERIFY(m->lookupHost("flood999", host, port));
        m->removeLive("web1");
        QVERIFY(!m->lookupHost("web1", host, port));
    }

    void prunesOnItsOwnTimer()
    {
        DeviceListModel m; // real clock and real timer
        m.addOrUpdate("id", "P", "h", 5);
        QTest::qWait(100);
        QCOMPARE(m.count(), 1);
        m.setClock([] { return QDateTime::currentMSecsSinceEpoch() + 10000; });
        QTRY_COMPARE_WITH_TIMEOUT(m.count(), 0, 2500);
    }
};

QTEST_GUILESS_MAIN(TestDeviceListModel)
#include "tst_devicelistmodel.moc"
