// The suites, and the browsers they start, run where nothing but loopback exists (test.sh puts them in a
// network namespace of their own): the only interface is lo, a connection to any other address fails at
// once at the socket, and Chromium, started without the resolver rule and dead proxy BrowserRunner gives
// it, cannot load a page from such an address either. Skips (77, so test.sh names it) only where test.sh
// said it could not make the namespace.

#include "BrowserRunner.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using browsertest::BrowserRunner;

namespace {

// Documentation and private-network addresses: nothing answers them, so only the namespace decides
// whether a packet to them would have left the machine.
const char* const kOutside[] = {"192.0.2.1", "10.0.0.1", "2001:db8::1"};

} // namespace

class TestBrowserConfinement : public QObject {
    Q_OBJECT

private slots:
    void onlyLoopback()
    {
        QStringList names;
        for (const QNetworkInterface& nif : QNetworkInterface::allInterfaces())
            names.append(nif.name());
        QCOMPARE(names, QStringList{QStringLiteral("lo")});
    }

    void socketCannotLeave_data()
    {
        QTest::addColumn<QString>("address");
        for (const char* a : kOutside)
            QTest::newRow(a) << QString::fromLatin1(a);
    }

    // Non-blocking, so that a route that exists shows as a connection in progress, not a hang.
    void socketCannotLeave()
    {
        QFETCH(QString, address);
        const QHostAddress host(address);
        const bool v6 = host.protocol() == QAbstractSocket::IPv6Protocol;
        const int fd = ::socket(v6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            // No IPv6 in this kernel at all reaches nothing either.
            QVERIFY2(v6 && errno == EAFNOSUPPORT, std::strerror(errno));
            return;
        }
        int rc = 0;
        if (v6) {
            sockaddr_in6 sa{};
            sa.sin6_family = AF_INET6;
            sa.sin6_port = htons(8080);
            ::inet_pton(AF_INET6, qPrintable(address), &sa.sin6_addr);
            rc = ::connect(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
        } else {
            sockaddr_in sa{};
            sa.sin_family = AF_INET;
            sa.sin_port = htons(8080);
            ::inet_pton(AF_INET, qPrintable(address), &sa.sin_addr);
            rc = ::connect(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
        }
        const int err = errno;
        ::close(fd);
        QVERIFY2(rc != 0, "the connection was made");
        QVERIFY2(err == ENETUNREACH, qPrintable(QStringLiteral("connect: %1").arg(std::strerror(err))));
    }

    void chromiumCannotLeave_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("IPv4") << "http://192.0.2.1:8080/";
        QTest::newRow("IPv6") << "http://[2001:db8::1]:8080/";
    }

    void chromiumCannotLeave()
    {
        QFETCH(QString, url);
        const QString missing = BrowserRunner::missing(BrowserRunner::Kind::Chromium);
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing));
        QTemporaryDir profile;
        QVERIFY(profile.isValid());
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), profile.path());
        p.setProcessEnvironment(env);
        // No resolver rule and no proxy: whatever stops the page here is the namespace.
        p.start(QStringLiteral("chromium"),
                {QStringLiteral("--headless=new"), QStringLiteral("--no-sandbox"),
                 QStringLiteral("--user-data-dir=") + profile.path(), QStringLiteral("--no-first-run"),
                 QStringLiteral("--disable-background-networking"), QStringLiteral("--disable-component-update"),
                 QStringLiteral("--disable-gpu"), QStringLiteral("--dump-dom"), url});
        // A reachable network would leave the connection waiting for its own time-out, far beyond this.
        const bool ended = p.waitForFinished(120000);
        if (!ended) {
            p.kill();
            p.waitForFinished(5000);
        }
        const QString log = QString::fromUtf8(p.readAllStandardError());
        QVERIFY2(ended,
                 qPrintable(QStringLiteral("chromium still loading %1 after 120 s:\n%2").arg(url, log.right(2000))));
        // A page that could not be loaded: Chromium 156 says so on its error output, 150 dumps its error
        // page, whose data names the error.
        const QString dom = QString::fromUtf8(p.readAllStandardOutput());
        static const QRegularExpression failed(QStringLiteral("Page load failed: net::(ERR_[A-Z_]+)"));
        static const QRegularExpression errorPage(QStringLiteral("\"errorCode\":\"(ERR_[A-Z_]+)\""));
        QRegularExpressionMatch m = failed.match(log);
        if (!m.hasMatch())
            m = errorPage.match(dom);
        QVERIFY2(m.hasMatch(),
                 qPrintable(QStringLiteral("no load failure reported:\n%1\n%2").arg(log.right(2000), dom.left(2000))));
        // Chromium's word for no network at all, and for a connect that fails with ENETUNREACH (no route
        // leaves the machine). A route to a gateway that does not answer would give ERR_ADDRESS_UNREACHABLE.
        QCOMPARE(m.captured(1), QStringLiteral("ERR_INTERNET_DISCONNECTED"));
    }
};

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QByteArray none = qgetenv("LU_TEST_NETNS_NONE");
    if (!none.isEmpty()) {
        std::printf("SKIP: test.sh ran the suites without a network namespace of their own: %s\n", none.constData());
        return 77;
    }
    TestBrowserConfinement test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_browserconfinement.moc"
