// `Lumenor --pair` from a terminal: with no Lumenor running it starts one in the background, which turns
// its phone server on; the JSON names a live pairing address whose token a page's WebSocket can spend
// once, and the certificate fingerprint that openssl reads from the certificate file; the terminal's QR
// code reads back (zbarimg) as the same address.

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWebSocket>
#include <csignal>

namespace {

// The terminal's half blocks back to modules: a light upper or lower half is a light module.
QImage imageOfTerminalCode(const QString& text)
{
    // Only lines with a block glyph count as rows of the code, which drops the address printed
    // beside it.
    QStringList lines;
    for (const QString& l : text.split('\n'))
        if (l.contains(QChar(0x2588)) || l.contains(QChar(0x2580)) || l.contains(QChar(0x2584)))
            lines << l;
    // The first row sets the width. With no rows the image is 0 x 0, hence null, and the caller's
    // save() returns false.
    const int w = lines.isEmpty() ? 0 : int(lines.first().size());
    const int scale = 8;
    // One text line carries two module rows and a module becomes 8 x 8 pixels, so 20 columns by 10
    // lines give 160 x 160.
    QImage img(w * scale, int(lines.size()) * 2 * scale, QImage::Format_Grayscale8);
    img.fill(0);
    for (int y = 0; y < lines.size(); ++y)
        for (int x = 0; x < w && x < lines[y].size(); ++x) {
            const QChar c = lines[y][x];
            const bool top = c == QChar(0x2588) || c == QChar(0x2580);
            const bool bottom = c == QChar(0x2588) || c == QChar(0x2584);
            for (int half = 0; half < 2; ++half)
                if (half == 0 ? top : bottom)
                    for (int dy = 0; dy < scale; ++dy)
                        for (int dx = 0; dx < scale; ++dx)
                            img.setPixel(x * scale + dx, (2 * y + half) * scale + dy, qRgb(255, 255, 255));
        }
    return img;
}

} // namespace

// Both tests share one private home and the background Lumenor in it, which lives on until
// cleanupTestCase.
class TestPairing : public QObject {
    Q_OBJECT
    QTemporaryDir home;
    QProcessEnvironment env;

    // Blocks until the program ends and returns its standard output alone, so messages on standard
    // error can't spoil the JSON. A crash is reported as code -1, which no test takes for success.
    QByteArray run(const QStringList& args, int* code)
    {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(lu::test::binDir() + "/Lumenor", args);
        p.waitForFinished(60000);
        *code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        return p.readAllStandardOutput();
    }

    // Must agree with the XDG_CONFIG_HOME set in initTestCase: the settings are put here before
    // the first start, and the certificate is read from here.
    QString configFolder() const { return home.filePath("config/Quillon Software"); }

private slots:
    void initTestCase()
    {
        QDir().mkpath(home.filePath("rt"));
        // The XDG base directory specification wants mode 0700 for the runtime directory; mkpath
        // alone leaves what the umask gives.
        QFile::setPermissions(home.filePath("rt"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QDir().mkpath(configFolder());
        QFile conf(configFolder() + "/Lumenor.conf");
        QVERIFY(conf.open(QIODevice::WriteOnly));
        // To a listening socket port 0 means any free one, so the tests take the real port from
        // the address.
        conf.write("[browserPhones]\nport=0\n");
        conf.close();
        // Starts from the caller's environment to keep PATH and the like, then moves every folder
        // named below into the temporary home.
        env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_RUNTIME_DIR", home.filePath("rt"));
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        env.insert("XDG_DATA_HOME", home.filePath("data"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
    }

    void cleanupTestCase()
    {
        // The Lumenor that --pair started: its pid is the first line of its instance lock.
        const QStringList locks = QDir(home.filePath("rt")).entryList({"lumenor-*.lock"}, QDir::Files);
        for (const QString& l : locks) {
            QFile f(home.filePath("rt/" + l));
            if (f.open(QIODevice::ReadOnly)) {
                // Text that isn't a number reads as 0. The check for more than 1 matters because
                // kill() takes 0 and negative values as process groups, and 1 is init.
                const qint64 pid = f.readLine().trimmed().toLongLong();
                if (pid > 1)
                    ::kill(pid_t(pid), SIGTERM);
            }
        }
    }

    void pairJsonStartsLumenorAndNamesALiveToken()
    {
        int code = 0;
        const QJsonObject o = QJsonDocument::fromJson(run({"--pair", "--json"}, &code).trimmed()).object();
        QCOMPARE(code, 0);
        const QUrl url(o.value("url").toString());
        QCOMPARE(url.scheme(), QStringLiteral("https"));
        // QUrl gives -1 when the address has no port, so this refuses a missing port as well as 0.
        QVERIFY(url.port() > 0);
        // Each character carries 6 bits: 21 hold only 126, so 22 are needed, without '=' padding.
        QCOMPARE(url.fragment().size(), 22); // 128 bits in base64url
        QVERIFY(QDateTime::fromString(o.value("expires").toString(), Qt::ISODate) > QDateTime::currentDateTimeUtc());

        // The fingerprint as openssl reads it from the certificate Lumenor keeps.
        QProcess openssl;
        openssl.start("openssl",
                      {"x509", "-noout", "-fingerprint", "-sha256", "-in", configFolder() + "/phone-server.crt"});
        QVERIFY(openssl.waitForFinished(10000));
        const QString line = QString::fromLatin1(openssl.readAllStandardOutput()).trimmed();
        // openssl prints a label, '=' and the colon-separated hex bytes; the JSON has to use the
        // same notation.
        QCOMPARE(line.section('=', 1), o.value("fingerprint").toString());

        // The token opens a session once.
        for (const bool expectAccepted : {true, false}) {
            // The argument is the Origin header, here the address a page served by this Lumenor
            // would have.
            QWebSocket ws(QStringLiteral("https://127.0.0.1:%1").arg(url.port()));
            QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
            ssl.setPeerVerifyMode(QSslSocket::VerifyNone);
            ws.setSslConfiguration(ssl);
            // Set up before open(), so that no message goes uncounted.
            QSignalSpy text(&ws, &QWebSocket::textMessageReceived);
            ws.open(QUrl(QStringLiteral("wss://127.0.0.1:%1/ws").arg(url.port())));
            QTRY_VERIFY_WITH_TIMEOUT(ws.state() == QAbstractSocket::ConnectedState, 10000);
            ws.sendTextMessage(QJsonDocument(QJsonObject{{"token", url.fragment()}, {"name", "CLI"}}).toJson());
            // A refusal has to arrive as a message too: a connection that just closes fails the
            // second round.
            QVERIFY(text.wait(10000));
            const QJsonObject answer = QJsonDocument::fromJson(text.first().at(0).toString().toUtf8()).object();
            QCOMPARE(answer.value("accepted").toBool(), expectAccepted);
            ws.close();
            // The first session is fully closed before the next round offers the same token, so
            // the refusal there is due to the token being spent.
            QTRY_VERIFY_WITH_TIMEOUT(ws.state() == QAbstractSocket::UnconnectedState, 10000);
        }
    }

    void terminalQrCodeReadsBackAsTheAddress()
    {
        if (QStandardPaths::findExecutable("zbarimg").isEmpty())
            QSKIP("zbarimg (zbar-tools) is not installed");
        int code = 0;
        const QString out = QString::fromUtf8(run({"--pair"}, &code));
        QCOMPARE(code, 0);
        // The address is the second line of the output, index 1 for section().
        const QString url = out.section('\n', 1, 1).trimmed();
        QVERIFY2(url.startsWith("https://"), qPrintable(out));
        const QString png = home.filePath("code.png");
        QVERIFY(imageOfTerminalCode(out).save(png));
        QProcess zbar;
        zbar.start("zbarimg", {"--quiet", "--raw", png});
        QVERIFY(zbar.waitForFinished(10000));
        // With --raw zbarimg leaves out the symbol type before the data, so only the line end has
        // to be trimmed.
        QCOMPARE(QString::fromUtf8(zbar.readAllStandardOutput()).trimmed(), url);
    }
};

// QImage and QWebSocket need no GUI application, but the socket and the spies need the event loop
// this main provides.
QTEST_GUILESS_MAIN(TestPairing)
#include "tst_pairing.moc"
