// The one reader of typed addresses, shared by the manual-address field and "--connect".

#include "network/HostPort.h"

#include <QTest>

// Checks address text in both directions with two tables: parsing what a user typed into host,
// port and a valid flag, and turning a host and port back into text. Each data function fills the
// rows for the test of the same name, and no row depends on another.
class TestHostPort : public QObject {
    Q_OBJECT

private slots:
    void parses_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        // Rows without a port expect 8080, the default that parses() hands to the parser.
        QTest::newRow("IPv4 alone takes the default port") << "192.168.1.45" << true << "192.168.1.45" << 8080;
        QTest::newRow("IPv4 with port") << "127.0.0.1:8090" << true << "127.0.0.1" << 8090;
        QTest::newRow("spaces around") << "  10.0.0.7:9000 " << true << "10.0.0.7" << 9000;
        QTest::newRow("host name") << "pixel-7.local" << true << "pixel-7.local" << 8080;
        QTest::newRow("host name with port") << "phone:1234" << true << "phone" << 1234;
        QTest::newRow("bracketed IPv6") << "[::1]" << true << "::1" << 8080;
        QTest::newRow("bracketed IPv6 with port") << "[::1]:8090" << true << "::1" << 8090;
        // Without brackets the last group cannot be told from a port, so the whole text is the
        // host.
        QTest::newRow("bare IPv6") << "fe80::1c2d:3e4f" << true << "fe80::1c2d:3e4f" << 8080;
        QTest::newRow("IPv6 with zone") << "[fe80::1%wlan0]:8081" << true << "fe80::1%wlan0" << 8081;
        QTest::newRow("highest port") << "host:65535" << true << "host" << 65535;
        // From here on the rows are refused; their host and port are placeholders that parses()
        // does not compare.
        QTest::newRow("empty") << "" << false << "" << 0;
        QTest::newRow("port 0") << "host:0" << false << "" << 0;
        // One above 65535, the largest port that fits in 16 bits.
        QTest::newRow("port too large") << "127.0.0.1:65536" << false << "" << 0;
        QTest::newRow("port not a number") << "127.0.0.1:80a" << false << "" << 0;
        QTest::newRow("empty port") << "127.0.0.1:" << false << "" << 0;
        QTest::newRow("port only") << ":8080" << false << "" << 0;
        QTest::newRow("unclosed bracket") << "[::1" << false << "" << 0;
        QTest::newRow("text after bracket") << "[::1]x" << false << "" << 0;
        QTest::newRow("IPv4 in brackets") << "[127.0.0.1]:80" << false << "" << 0;
        QTest::newRow("three colons in a row") << ":::1" << false << "" << 0;
        QTest::newRow("space inside") << "192.168 .1.4" << false << "" << 0;
        QTest::newRow("URL") << "http://phone" << false << "" << 0;
    }
    void parses()
    {
        QFETCH(QString, typed);
        QFETCH(bool, valid);
        QFETCH(QString, host);
        QFETCH(int, port);
        const lu::HostPort r = lu::parseHostPort(typed, 8080);
        QVERIFY2(r.valid == valid,
                 qPrintable(QStringLiteral("\"%1\" read as %2").arg(typed, r.valid ? "valid" : "invalid")));
        if (valid) {
            QCOMPARE(r.host, host);
            QCOMPARE(r.port, port);
        }
    }

    void formatsForTypingBack_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("shown");
        QTest::newRow("IPv4") << "192.168.1.45" << 8080 << "192.168.1.45:8080";
        // Without the brackets this would be ::1:8090, which reads as a longer address with no
        // port.
        QTest::newRow("IPv6") << "::1" << 8090 << "[::1]:8090";
    }
    void formatsForTypingBack()
    {
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, shown);
        QCOMPARE(lu::formatHostPort(host, port), shown);
    }
};

// The tests call plain functions and need no event loop, so no application object is created.
QTEST_APPLESS_MAIN(TestHostPort)
#include "tst_hostport.moc"
