// The phone server for browsers with Qt's own WebSocket client over TLS on loopback: who is let in,
// who is refused (and that nothing of a refused one reaches the session), and the bounds that keep
// hostile clients from starving it.

#include "TestSupport.h"
#include "base/Logger.h"
#include "network/FrameHeader.h"
#include "network/PairedDevices.h"
#include "network/PairingTokens.h"
#include "network/PhoneCertificate.h"
#include "network/PhoneServer.h"
#include "network/StreamReceiver.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>
#include <memory>

namespace {

QByteArray frame(lu::FrameFormat fmt, const QByteArray& payload)
{
    FrameHeader h;
    h.payloadLen = uint32_t(payload.size());
    h.format = uint8_t(fmt);
    return h.toBytes() + payload;
}

// A page's WebSocket: opens, sends its credentials, and keeps the server's text answers.
struct Client {
    explicit Client(quint16 port)
        : ws(QStringLiteral("https://127.0.0.1:%1").arg(port))
    {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.setPeerVerifyMode(QSslSocket::VerifyNone);
        ws.setSslConfiguration(ssl);
        QObject::connect(&ws, &QWebSocket::textMessageReceived,
                         [this](const QString& t) { answers << QJsonDocument::fromJson(t.toUtf8()).object(); });
        QObject::connect(&ws, &QWebSocket::disconnected, [this] { closed = true; });
        ws.open(QUrl(QStringLiteral("wss://127.0.0.1:%1/ws").arg(port)));
    }
    bool waitOpen()
    {
        return QTest::qWaitFor([&] { return ws.state() == QAbstractSocket::ConnectedState; }, 10000);
    }
    void send(const QJsonObject& o) { ws.sendTextMessage(QString::fromUtf8(QJsonDocument(o).toJson())); }
    bool waitAnswer()
    {
        return QTest::qWaitFor([&] { return !answers.isEmpty(); }, 10000);
    }
    QWebSocket ws;
    QList<QJsonObject> answers;
    bool closed = false;
};

} // namespace

class TestPhoneServer : public QObject {
    Q_OBJECT

    std::shared_ptr<lu::test::LogCapture> log;
    QTemporaryDir dir;
    PhoneCertificate cert;
    std::unique_ptr<PairingTokens> tokens;
    std::unique_ptr<PairedDevices> devices;
    std::unique_ptr<StreamReceiver> rx;
    std::unique_ptr<PhoneServer> server;
    qint64 clock = 1'000'000;

    // A device paired through a token, with its key.
    QPair<QString, QString> pair()
    {
        Client c(server->port());
        if (!c.waitOpen())
            return {};
        c.send({{"token", tokens->issue().text}, {"name", "Pixel"}});
        if (!c.waitAnswer())
            return {};
        const QJsonObject a = c.answers.first();
        c.ws.close();
        QTest::qWaitFor([&] { return !rx->isConnected(); }, 5000);
        return {a.value("device").toString(), a.value("key").toString()};
    }

private slots:
    void initTestCase()
    {
        log = lu::test::captureLog(Logger::Debug);
        cert = PhoneCertificate::loadOrCreate(dir.path());
        QVERIFY(cert.isValid());
    }

    void init()
    {
        tokens = std::make_unique<PairingTokens>();
        tokens->setClock([this] { return clock; });
        QFile::remove(dir.filePath("paired.json"));
        devices = std::make_unique<PairedDevices>(dir.filePath("paired.json"));
        rx = std::make_unique<StreamReceiver>();
        server = std::make_unique<PhoneServer>(tokens.get(), devices.get());
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.setLocalCertificate(cert.certificate());
        ssl.setPrivateKey(cert.key());
        ssl.setPeerVerifyMode(QSslSocket::VerifyNone);
        server->setSslConfiguration(ssl);
        server->setWebRoot(lu::test::sourceDir() + "/web/phone");
        server->setClock([this] { return clock; });
        server->setAdmitHook([this](PhoneLink* l) { return rx->adopt(l); });
        server->setFreeHook([this] { return !rx->isConnected(); });
        QSignalSpy started(server.get(), &PhoneServer::started);
        server->start(QHostAddress::LocalHost, 0);
        QVERIFY(started.count() == 1 && started.first().at(0).toBool());
    }

    void cleanup()
    {
        server.reset();
        rx.reset();
    }

    void certificateIsKeptAndPrivate()
    {
        const PhoneCertificate again = PhoneCertificate::loadOrCreate(dir.path());
        QCOMPARE(again.fingerprint(), cert.fingerprint());
        const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        const QFileDevice::Permissions key = QFile(dir.filePath("phone-server.key")).permissions();
        QVERIFY(key & QFileDevice::ReadOwner);
        QCOMPARE(key & others, QFileDevice::Permissions());
        QCOMPARE(cert.fingerprint().count(':'), 31);
    }

    // Every refusal: the answer names why, the socket closes, and nothing reached the session.
    void refused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no credentials") << "none"
                                        << "credentials";
        QTest::newRow("wrong token") << "wrong"
                                     << "token";
        QTest::newRow("expired token") << "expired"
                                       << "token";
        QTest::newRow("used token") << "used"
                                    << "token";
        QTest::newRow("forgotten device's key") << "forgotten"
                                                << "key";
        QTest::newRow("binary before credentials") << "binary"
                                                   << "credentials";
    }
    void refused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QJsonObject credentials;
        if (kind == "wrong") {
            tokens->issue();
            credentials = {{"token", "AAAAAAAAAAAAAAAAAAAAAA"}};
        } else if (kind == "expired") {
            const QString t = tokens->issue().text;
            clock += PairingTokens::TOKEN_LIFETIME_MS + 1;
            credentials = {{"token", t}};
        } else if (kind == "used") {
            const QString t = tokens->issue().text;
            QVERIFY(tokens->consume(t));
            credentials = {{"token", t}};
        } else if (kind == "forgotten") {
            const auto [id, key] = pair();
            QVERIFY(!id.isEmpty());
            QVERIFY(devices->forget(id));
            credentials = {{"device", id}, {"key", key}};
        }
        QSignalSpy connected(rx.get(), &StreamReceiver::connected);
        Client c(server->port());
        QVERIFY(c.waitOpen());
        if (kind == "binary")
            c.ws.sendBinaryMessage(frame(lu::FrameFormat::Hello, "{}"));
        else
            c.send(credentials);
        QVERIFY(c.waitAnswer());
        QCOMPARE(c.answers.first().value("refused").toString(), reason);
        QTRY_VERIFY_WITH_TIMEOUT(c.closed, 5000);
        QCOMPARE(connected.count(), 0);
        QVERIFY(!rx->isConnected());
    }

    void rememberedPhoneComesBackWithoutToken()
    {
        const auto [id, key] = pair();
        QVERIFY(!id.isEmpty() && !key.isEmpty());
        QSignalSpy hello(rx.get(), &StreamReceiver::helloReceived);
        Client c(server->port());
        QVERIFY(c.waitOpen());
        c.send({{"device", id}, {"key", key}});
        QVERIFY(c.waitAnswer());
        QCOMPARE(c.answers.first().value("accepted").toBool(), true);
        QCOMPARE(c.answers.first().value("name").toString(), QStringLiteral("Pixel"));
        c.ws.sendBinaryMessage(frame(lu::FrameFormat::Hello, R"({"name":"Pixel"})"));
        QVERIFY(hello.wait(5000));
        QCOMPARE(hello.first().at(0).toString(), QStringLiteral("Pixel"));
    }

    void secondPhoneWhileOneStreamsIsBusy()
    {
        Client first(server->port());
        QVERIFY(first.waitOpen());
        first.send({{"token", tokens->issue().text}});
        QVERIFY(first.waitAnswer());
        QTRY_VERIFY(rx->isConnected());
        const QString token = tokens->issue().text;
        Client second(server->port());
        QVERIFY(second.waitOpen());
        second.send({{"token", token}});
        QVERIFY(second.waitAnswer());
        QCOMPARE(second.answers.first().value("refused").toString(), QStringLiteral("busy"));
        // Busy spends no token: the phone may use it once the first one leaves.
        QVERIFY(tokens->consume(token));
        QVERIFY(!first.closed);
    }

    // "Restrict to local subnet" holds for the page's connections: with this machine's table pinned to a
    // subnet the client's 127.0.0.1 is not in, the connection is closed before TLS, its valid token is not
    // spent and nothing reaches the session; a subnet holding it, or the restriction off, lets it in.
    void restrictToLocalSubnet_data()
    {
        QTest::addColumn<QString>("subnet");
        QTest::addColumn<bool>("restrict");
        QTest::addColumn<bool>("admitted");
        QTest::newRow("outside, restricted") << "127.0.0.2/32" << true << false;
        QTest::newRow("outside, not restricted") << "127.0.0.2/32" << false << true;
        QTest::newRow("inside, restricted") << "127.0.0.0/8" << true << true;
    }
    void restrictToLocalSubnet()
    {
        QFETCH(QString, subnet);
        QFETCH(bool, restrict);
        QFETCH(bool, admitted);
        log->clear();
        const auto pinned = QHostAddress::parseSubnet(subnet);
        server->localSubnets().setSubnets({{pinned.first, pinned.second}});
        server->setRestrictToLocalSubnet(restrict);
        QSignalSpy connected(rx.get(), &StreamReceiver::connected);
        const QString token = tokens->issue().text;
        Client c(server->port());
        if (admitted) {
            QVERIFY(c.waitOpen());
            c.send({{"token", token}});
            QVERIFY(c.waitAnswer());
            QCOMPARE(c.answers.first().value("accepted").toBool(), true);
            QTRY_COMPARE_WITH_TIMEOUT(connected.count(), 1, 5000);
            QCOMPARE(log->count("outside the local subnet"), 0);
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(log->count("Phone server refuses 127.0.0.1: outside the local subnet"), 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(c.ws.state() == QAbstractSocket::UnconnectedState, 10000);
        QVERIFY(c.answers.isEmpty());
        QCOMPARE(connected.count(), 0);
        QVERIFY(!rx->isConnected());
        QVERIFY(tokens->consume(token));
    }

    // Beyond MAX_FAILURES refusals in a window every attempt of that address is refused unread, and
    // logged once; the next window reads again.
    void failuresAreRateLimited()
    {
        log->clear();
        for (int i = 0; i < PhoneServer::MAX_FAILURES; ++i) {
            Client c(server->port());
            QVERIFY(c.waitOpen());
            c.send({{"token", QString("wrong%1").arg(i)}});
            QVERIFY(c.waitAnswer());
            QCOMPARE(c.answers.first().value("refused").toString(), QStringLiteral("token"));
        }
        const QString good = tokens->issue().text;
        Client c(server->port());
        QVERIFY(c.waitOpen());
        c.send({{"token", good}});
        QVERIFY(c.waitAnswer());
        QCOMPARE(c.answers.first().value("refused").toString(), QStringLiteral("too many attempts"));
        QCOMPARE(log->count("Phone server refuses 127.0.0.1"), 1);
        clock += PhoneServer::FAILURE_WINDOW_MS;
        Client later(server->port());
        QVERIFY(later.waitOpen());
        later.send({{"token", good}});
        QVERIFY(later.waitAnswer());
        QCOMPARE(later.answers.first().value("accepted").toBool(), true);
    }

    // Idle connections (no TLS handshake at all) hold a slot for at most the handshake time, and one
    // address holds at most MAX_PENDING_PER_ADDRESS; another address still gets in.
    void idleConnectionsCannotStarveTheServer()
    {
        server->setHandshakeTimeout(1500);
        std::vector<std::unique_ptr<QTcpSocket>> idle;
        for (int i = 0; i < PhoneServer::MAX_PENDING_PER_ADDRESS + 1; ++i) {
            idle.push_back(std::make_unique<QTcpSocket>());
            idle.back()->connectToHost(QHostAddress::LocalHost, server->port());
            QVERIFY(idle.back()->waitForConnected(5000));
        }
        QTRY_COMPARE_WITH_TIMEOUT(server->pendingCount(), PhoneServer::MAX_PENDING_PER_ADDRESS, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(idle.back()->state() == QAbstractSocket::UnconnectedState, 5000);
        // Another loopback address is another peer.
        QSslSocket other;
        QVERIFY(other.bind(QHostAddress("127.0.0.2"), 0));
        other.setPeerVerifyMode(QSslSocket::VerifyNone);
        other.connectToHostEncrypted("127.0.0.1", server->port());
        QTRY_VERIFY_WITH_TIMEOUT(other.isEncrypted(), 5000);
        // The handshake time ends every one that did not become a session.
        QTRY_COMPARE_WITH_TIMEOUT(server->pendingCount(), 0, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(other.state() == QAbstractSocket::UnconnectedState, 5000);
        for (auto& s : idle)
            QTRY_VERIFY_WITH_TIMEOUT(s->state() == QAbstractSocket::UnconnectedState, 5000);
    }

    void oversizedCredentialsAreCut()
    {
        QSignalSpy refusedSpy(server.get(), &PhoneServer::refused);
        Client c(server->port());
        QVERIFY(c.waitOpen());
        c.ws.sendTextMessage(QString(PhoneServer::MAX_HELLO_MESSAGE_BYTES + 1, QLatin1Char('x')));
        QTRY_VERIFY_WITH_TIMEOUT(c.closed, 5000);
        QVERIFY(!rx->isConnected());
    }

    // A session's messages are whole frames: one that is not is dropped, the session goes on.
    void sessionDropsMessagesThatAreNotOneFrame()
    {
        Client c(server->port());
        QVERIFY(c.waitOpen());
        c.send({{"token", tokens->issue().text}});
        QVERIFY(c.waitAnswer());
        QSignalSpy hello(rx.get(), &StreamReceiver::helloReceived);
        QSignalSpy frames(rx.get(), &StreamReceiver::frameReceived);
        const QByteArray good = frame(lu::FrameFormat::Mjpeg, QByteArray(100, 'j'));
        c.ws.sendBinaryMessage(good + good);         // two frames in one message
        c.ws.sendBinaryMessage(good.left(60));       // a cut frame
        c.ws.sendBinaryMessage(QByteArray(40, 'x')); // no magic
        c.ws.sendBinaryMessage(frame(lu::FrameFormat::Hello, R"({"name":"ok"})"));
        QVERIFY(hello.wait(5000));
        QCOMPARE(frames.count(), 0);
        c.ws.sendBinaryMessage(good);
        QVERIFY(frames.wait(5000));
        QCOMPARE(frames.count(), 1);
        QVERIFY(rx->isConnected());
    }

    void servesThePageWithItsPolicy()
    {
        QSslSocket s;
        s.setPeerVerifyMode(QSslSocket::VerifyNone);
        s.connectToHostEncrypted("127.0.0.1", server->port());
        QTRY_VERIFY_WITH_TIMEOUT(s.isEncrypted(), 5000);
        s.write("GET /../CMakeLists.txt HTTP/1.1\r\nHost: x\r\n\r\n");
        QByteArray reply;
        QTRY_VERIFY_WITH_TIMEOUT((reply += s.readAll()).contains("\r\n\r\n"), 5000);
        QVERIFY2(reply.startsWith("HTTP/1.1 404"), reply.constData());
        QSslSocket page;
        page.setPeerVerifyMode(QSslSocket::VerifyNone);
        page.connectToHostEncrypted("127.0.0.1", server->port());
        QTRY_VERIFY_WITH_TIMEOUT(page.isEncrypted(), 5000);
        page.write("GET / HTTP/1.1\r\nHost: x\r\n\r\n");
        reply.clear();
        QTRY_VERIFY_WITH_TIMEOUT((reply += page.readAll()).contains("</html>"), 5000);
        QVERIFY(reply.startsWith("HTTP/1.1 200"));
        QVERIFY(reply.contains("Content-Security-Policy: default-src 'none'; script-src 'self';"));
    }
};

QTEST_GUILESS_MAIN(TestPhoneServer)
#include "tst_phoneserver.moc"
