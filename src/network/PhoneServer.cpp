/*
 * Accepts TLS connections, serves the static page over them and turns a WebSocket that presents
 * good credentials into a PhoneLink for the session. A descriptor becomes a QSslSocket in
 * m_pending, onReadyRead() answers its request or passes it to the WebSocket server, and
 * onCredentials() checks a token or a device key before the admit hook gets the link. A connection
 * counts as pending, under one deadline, until its credentials are accepted or its socket is
 * destroyed. Failed attempts are counted by address, and too many within a window bar that address
 * for the rest of it.
 */
#include "network/PhoneServer.h"

#include "base/Logger.h"
#include "base/ThreadHandOff.h"
#include "network/FrameHeader.h"
#include "network/PairedDevices.h"
#include "network/PairingTokens.h"
#include "network/PhoneText.h"
#include "network/WebSocketLink.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>
#include <QWebSocketServer>

namespace {

// Takes each accepted descriptor itself, so that it becomes a QSslSocket from the first byte.
class Listener : public QTcpServer {
public:
    std::function<void(qintptr)> onIncoming;

protected:
    void incomingConnection(qintptr descriptor) override { onIncoming(descriptor); }
};

// The page is a handful of static files; nothing else is ever served.
QByteArray contentTypeOf(const QString& path)
{
    if (path.endsWith(QLatin1String(".html")))
        return "text/html; charset=utf-8";
    if (path.endsWith(QLatin1String(".js")))
        return "text/javascript; charset=utf-8";
    if (path.endsWith(QLatin1String(".css")))
        return "text/css; charset=utf-8";
    if (path.endsWith(QLatin1String(".json")))
        return "application/json";
    if (path.endsWith(QLatin1String(".svg")))
        return "image/svg+xml";
    if (path.endsWith(QLatin1String(".png")))
        return "image/png";
    return QByteArray();
}

// Nothing outside the page's own origin may run, load or be framed; the page needs its own scripts and
// styles, its worklet, its WebSocket, and pictures it makes itself.
constexpr char kContentSecurityPolicy[] =
    "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self' data: blob:; "
    "media-src 'self' blob: mediastream:; connect-src 'self'; worker-src 'self'; manifest-src 'self'; "
    "base-uri 'none'; form-action 'none'; frame-ancestors 'none'";

QByteArray headerValue(const QList<QByteArray>& lines, const QByteArray& name)
{
    // Lines were split at the line feed only, so trimmed() also removes the carriage return. The
    // name sought must be lowercase, and the first match wins; a missing header reads as empty.
    for (const QByteArray& line : lines) {
        const int colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == name)
            return line.mid(colon + 1).trimmed();
    }
    return QByteArray();
}

} // namespace

// The WebSocket server runs in non-secure mode because a connection it gets is already encrypted
// by its QSslSocket; it does handshakes and does not listen.
PhoneServer::PhoneServer(PairingTokens* tokens, PairedDevices* devices, QObject* parent)
    : QObject(parent)
    , m_tokens(tokens)
    , m_devices(devices)
    , m_listener(new Listener())
    , m_webSockets(new QWebSocketServer(QStringLiteral("Lumenor"), QWebSocketServer::NonSecureMode, this))
    , m_now([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    m_listener->setParent(this);
    static_cast<Listener*>(m_listener)->onIncoming = [this](qintptr d) { onIncoming(d); };
    m_webSockets->setHandshakeTimeout(HANDSHAKE_TIMEOUT_MS);
    connect(m_webSockets, &QWebSocketServer::newConnection, this, &PhoneServer::onWebSocket);
}

PhoneServer::~PhoneServer()
{
    // A WebSocket goes before the encrypted socket under it (a child of this server).
    const QHash<QSslSocket*, Pending> pending = std::exchange(m_pending, {});
    for (const Pending& p : pending) {
        if (QWebSocket* ws = p.webSocket.data()) {
            // Deleting a WebSocket can emit disconnected, whose handler here would run in a server
            // that is being destroyed.
            ws->blockSignals(true);
            delete ws;
        }
    }
}

void PhoneServer::setSslConfiguration(const QSslConfiguration& config)
{
    m_ssl = config;
}

void PhoneServer::setWebRoot(const QString& root)
{
    m_root = root;
}

void PhoneServer::setAdmitHook(std::function<bool(PhoneLink*)> admit)
{
    m_admit = std::move(admit);
}

void PhoneServer::setFreeHook(std::function<bool()> isFree)
{
    m_isFree = std::move(isFree);
}

void PhoneServer::setRestrictToLocalSubnet(bool on)
{
    // When handOff() takes the call, the lambda repeats it with its own copies of the arguments,
    // and this run ends.
    if (lu::handOff(this, [this, on] { setRestrictToLocalSubnet(on); }))
        return;
    m_restrictSubnet = on;
}

void PhoneServer::start(const QHostAddress& address, quint16 port)
{
    if (lu::handOff(this, [this, address, port] { start(address, port); }))
        return;
    if (m_listener->isListening())
        m_listener->close();
    m_listener->setMaxPendingConnections(MAX_PENDING);
    if (!m_listener->listen(address, port)) {
        LU_WARN("Phone server cannot listen on {}:{}: {}", address.toString(), port, m_listener->errorString());
        emit started(false, port, m_listener->errorString());
        return;
    }
    LU_INFO("Phone server listening on {}:{}", address.toString(), m_listener->serverPort());
    emit started(true, m_listener->serverPort(), QString());
}

void PhoneServer::stop()
{
    if (lu::handOff(this, [this] { stop(); }))
        return;
    if (!m_listener->isListening())
        return;
    m_listener->close();
    // The keys are raw pointers, so entries whose socket is already destroyed must go before
    // abort() is called on the rest. Admitted sessions have left m_pending and are not closed
    // here.
    prunePending();
    const QList<QSslSocket*> sockets = m_pending.keys();
    for (QSslSocket* s : sockets)
        s->abort();
    LU_INFO("Phone server stopped");
    emit stopped();
}

bool PhoneServer::isListening() const
{
    return m_listener->isListening();
}

quint16 PhoneServer::port() const
{
    return m_listener->serverPort();
}

void PhoneServer::onIncoming(qintptr descriptor)
{
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    const QHostAddress peer = socket->peerAddress();
    const QString address = peer.toString();
    if (m_restrictSubnet && !m_subnets.contains(peer)) {
        LU_WARN("Phone server refuses {}: outside the local subnet", address);
        socket->abort();
        socket->deleteLater();
        return;
    }
    // Dead entries go first, or closed connections would use up both limits.
    prunePending();
    int fromPeer = 0;
    for (const Pending& p : std::as_const(m_pending))
        fromPeer += p.address == address ? 1 : 0;
    if (m_pending.size() >= MAX_PENDING || fromPeer >= MAX_PENDING_PER_ADDRESS) {
        LU_WARN("Phone server busy: {} connections waiting ({} from {}), closing the new one", m_pending.size(),
                fromPeer, address);
        socket->abort();
        socket->deleteLater();
        return;
    }
    m_pending.insert(socket, Pending{socket, address, nullptr});
    // The socket deletes itself after disconnecting, which is what lets prunePending() drop its
    // entry. onReadyRead() removes this connection when a WebSocket takes over.
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QSslSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
    connect(socket, &QSslSocket::sslErrors, socket, [socket] { socket->abort(); });
    // A child of the socket, so it dies with it. It covers the time from accept to accepted
    // credentials; neither a finished TLS handshake nor an upgrade restarts it, and
    // forgetPending() finds it by name to stop it.
    auto* deadline = new QTimer(socket);
    deadline->setObjectName(QStringLiteral("deadline"));
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, socket, [socket, address] {
        LU_INFO_LIMITED("Phone server closes {}: no session after the handshake time", address);
        socket->abort();
    });
    deadline->start(m_handshakeTimeoutMs);
    socket->setSslConfiguration(m_ssl);
    socket->startServerEncryption();
}

void PhoneServer::prunePending()
{
    m_pending.removeIf([](const auto& entry) { return entry.value().socket.isNull(); });
}

int PhoneServer::pendingCount()
{
    prunePending();
    return int(m_pending.size());
}

void PhoneServer::forgetPending(QSslSocket* socket)
{
    m_pending.remove(socket);
    if (auto* deadline = socket->findChild<QTimer*>(QStringLiteral("deadline"), Qt::FindDirectChildrenOnly))
        deadline->stop();
}

void PhoneServer::onReadyRead(QSslSocket* socket)
{
    // peek() leaves the bytes in the socket: a header may arrive in pieces, and for an upgrade
    // handleConnection() must read the whole request itself.
    const QByteArray head = socket->peek(MAX_REQUEST_BYTES);
    const qsizetype end = head.indexOf("\r\n\r\n");
    if (end < 0) {
        // peek() returns at most MAX_REQUEST_BYTES, so a full buffer without a blank line can no
        // longer become a valid request; a shorter one waits for the next readyRead.
        if (head.size() >= MAX_REQUEST_BYTES) {
            respond(socket, 431, "text/plain", "Request header too large\n");
        }
        return;
    }
    const QList<QByteArray> lines = head.left(end).split('\n');
    const QList<QByteArray> request = lines.value(0).trimmed().split(' ');
    if (request.size() != 3) {
        socket->read(end + 4);
        respond(socket, 400, "text/plain", "Bad request\n");
        return;
    }
    const bool upgrade = headerValue(lines, "upgrade").toLower() == "websocket";
    if (upgrade && request[1] == "/ws" && request[0] == "GET") {
        // Only the page of this server may open its WebSocket: a page elsewhere gets nothing.
        const QByteArray host = headerValue(lines, "host");
        const QUrl origin(QString::fromLatin1(headerValue(lines, "origin")));
        // QUrl gives -1 without an explicit port. An origin with host pc and port 8443 becomes
        // "pc:8443" and must equal the Host header; a missing Origin has no scheme and is refused.
        const QString originHost =
            origin.port() > 0 ? origin.host() + QLatin1Char(':') + QString::number(origin.port()) : origin.host();
        if (origin.scheme() != QLatin1String("https") || QString::fromLatin1(host) != originHost) {
            socket->read(end + 4);
            LU_INFO_LIMITED("Phone server refuses a WebSocket from origin '{}' for host '{}'", origin.toString(),
                            PhoneText::clean(QString::fromLatin1(host), 64));
            respond(socket, 403, "text/plain", "Forbidden\n");
            return;
        }
        // The WebSocket server reads the socket from here on. Deletion on disconnect goes too,
        // since onWebSocket() must delete the WebSocket before the socket under it.
        QObject::disconnect(socket, &QSslSocket::readyRead, this, nullptr);
        QObject::disconnect(socket, &QSslSocket::disconnected, socket, nullptr);
        m_webSockets->handleConnection(socket);
        return;
    }
    // An upgrade for another path or method lands here too and is treated as an ordinary request.
    socket->read(end + 4);
    serveFile(socket, request[0], request[1]);
}

void PhoneServer::serveFile(QSslSocket* socket, const QByteArray& method, const QByteArray& target)
{
    if (method != "GET" && method != "HEAD") {
        respond(socket, 405, "text/plain", "Method not allowed\n");
        return;
    }
    // The query is cut off before decoding: "/app.js?v=2" looks up "/app.js", while an encoded %3F
    // stays part of the path and then fails the pattern below.
    QString path =
        QUrl::fromPercentEncoding(target.left(target.indexOf('?') < 0 ? target.size() : target.indexOf('?')));
    if (path == QLatin1String("/"))
        path = QStringLiteral("/index.html");
    const QByteArray type = contentTypeOf(path);
    // Each segment must start with a letter, digit, underscore or hyphen, so "/.git/x.js",
    // "//x.js" and "/../x.js" do not match. The check runs on the decoded path, so writing the
    // dots as %2e changes nothing.
    static const QRegularExpression kSafe(QStringLiteral("^(/[A-Za-z0-9_-][A-Za-z0-9_.-]*)+$"));
    QFile file(m_root + path);
    if (type.isEmpty() || !kSafe.match(path).hasMatch() || path.contains(QLatin1String("..")) ||
        !file.open(QIODevice::ReadOnly)) {
        respond(socket, 404, "text/plain", "Not found\n");
        return;
    }
    const QByteArray body = file.readAll();
    respond(socket, 200, type, method == "HEAD" ? QByteArray() : body);
}

void PhoneServer::respond(QSslSocket* socket, int status, const QByteArray& type, const QByteArray& body)
{
    static const QHash<int, QByteArray> kReason{
        {200, "OK"},        {400, "Bad Request"},        {403, "Forbidden"},
        {404, "Not Found"}, {405, "Method Not Allowed"}, {431, "Request Header Fields Too Large"}};
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + kReason.value(status) + "\r\n";
    out += "Content-Type: " + type + "\r\n";
    out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    out += "Content-Security-Policy: " + QByteArray(kContentSecurityPolicy) + "\r\n";
    out += "X-Content-Type-Options: nosniff\r\n";
    out += "Referrer-Policy: no-referrer\r\n";
    out += "Cache-Control: no-store\r\n";
    out += "Cross-Origin-Opener-Policy: same-origin\r\n";
    out += "Permissions-Policy: camera=(self), microphone=(self)\r\n";
    out += "Connection: close\r\n\r\n";
    out += body;
    // One request for one connection: bytes that follow are not parsed again. disconnectFromHost()
    // lets the queued answer go out first, then disconnected deletes the socket. The deadline
    // still runs, for a peer that does not read.
    QObject::disconnect(socket, &QSslSocket::readyRead, this, nullptr);
    socket->write(out);
    socket->disconnectFromHost();
}

void PhoneServer::onWebSocket()
{
    // The loop below dereferences the keys, so destroyed sockets must be gone first.
    prunePending();
    while (QWebSocket* ws = m_webSockets->nextPendingConnection()) {
        QSslSocket* tls = nullptr;
        // QWebSocket does not reveal the socket it wraps, so the two are matched by peer address
        // and port.
        for (auto it = m_pending.begin(); it != m_pending.end(); ++it) {
            if (it.key()->peerPort() == ws->peerPort() && it.key()->peerAddress() == ws->peerAddress()) {
                tls = it.key();
                it->webSocket = ws;
                break;
            }
        }
        if (!tls) {
            ws->abort();
            ws->deleteLater();
            continue;
        }
        // Credentials are short, so messages stay small until onCredentials() raises both limits
        // to a full frame.
        ws->setMaxAllowedIncomingMessageSize(MAX_HELLO_MESSAGE_BYTES);
        ws->setMaxAllowedIncomingFrameSize(MAX_HELLO_MESSAGE_BYTES);
        const QString address = m_pending.value(tls).address;
        connect(ws, &QWebSocket::textMessageReceived, this,
                [this, ws, tls](const QString& text) { onCredentials(ws, tls, text); });
        connect(ws, &QWebSocket::binaryMessageReceived, this,
                [this, ws, address] { refuse(ws, address, QStringLiteral("credentials"), true); });
        // The WebSocket first, then the socket under it.
        connect(ws, &QWebSocket::disconnected, this, [ws, tls] {
            ws->deleteLater();
            tls->deleteLater();
        });
    }
}

bool PhoneServer::tooManyFailures(const QString& address)
{
    const auto it = m_failures.find(address);
    if (it == m_failures.end())
        return false;
    // The window runs from the first counted refusal and is not extended by later ones, so a
    // barred address may try again once it ends.
    if (m_now() - it->windowStart >= FAILURE_WINDOW_MS) {
        m_failures.erase(it);
        return false;
    }
    return it->count >= MAX_FAILURES;
}

void PhoneServer::refuse(QWebSocket* ws, const QString& address, const QString& reason, bool counts)
{
    if (counts) {
        const qint64 now = m_now();
        auto it = m_failures.find(address);
        if (it == m_failures.end() || now - it->windowStart >= FAILURE_WINDOW_MS) {
            // Only a new address can grow the table. When it is full, the entry with the oldest
            // window is dropped; an expired entry of the same address is simply replaced by
            // insert().
            if (it == m_failures.end() && m_failures.size() >= MAX_FAILURE_ADDRESSES) {
                auto oldest = m_failures.begin();
                for (auto f = m_failures.begin(); f != m_failures.end(); ++f)
                    if (f->windowStart < oldest->windowStart)
                        oldest = f;
                m_failures.erase(oldest);
            }
            it = m_failures.insert(address, Failures{now, 0, false});
        }
        ++it->count;
        if (!it->logged) {
            it->logged = true;
            LU_WARN("Phone server refuses {}: {} (further refusals of this address for {} s are not logged)", address,
                    reason, FAILURE_WINDOW_MS / 1000);
        }
    } else {
        LU_INFO_LIMITED("Phone server refuses {}: {}", address, reason);
    }
    // Further messages are ignored while the WebSocket closes. The disconnected handler stays
    // connected, as it deletes both sockets.
    QObject::disconnect(ws, &QWebSocket::textMessageReceived, this, nullptr);
    QObject::disconnect(ws, &QWebSocket::binaryMessageReceived, this, nullptr);
    ws->sendTextMessage(QString::fromUtf8(
        QJsonDocument(QJsonObject{{QStringLiteral("refused"), reason}}).toJson(QJsonDocument::Compact)));
    ws->close(QWebSocketProtocol::CloseCodePolicyViolated, reason);
    emit refused(address, reason);
}

void PhoneServer::onCredentials(QWebSocket* ws, QSslSocket* tls, const QString& text)
{
    const QString address = m_pending.value(tls).address;
    // Checked before the credentials are parsed, so a barred address cannot test a token or key.
    // Even this refusal is counted, but within the same window.
    if (tooManyFailures(address)) {
        refuse(ws, address, QStringLiteral("too many attempts"), true);
        return;
    }
    // Asked before the token is consumed, so that a phone turned away as busy here can use its
    // one-time token again. It is not counted as a failure, and without a hook the server counts
    // as free.
    if (m_isFree && !m_isFree()) {
        refuse(ws, address, QStringLiteral("busy"), false);
        return;
    }
    // Text that is not a JSON object gives an empty one, so the fields come out empty and end in
    // the "credentials" refusal.
    const QJsonObject o = QJsonDocument::fromJson(text.toUtf8()).object();
    const QString token = o.value(QLatin1String("token")).toString();
    const QString deviceId = o.value(QLatin1String("device")).toString();
    const QString key = o.value(QLatin1String("key")).toString();
    QJsonObject answer{{QStringLiteral("accepted"), true}};
    QString id;
    QString name;
    bool newlyPaired = false;
    if (!token.isEmpty()) {
        if (!m_tokens->consume(token)) {
            refuse(ws, address, QStringLiteral("token"), true);
            return;
        }
        name = PhoneText::clean(o.value(QLatin1String("name")).toString(), 64);
        if (name.isEmpty())
            name = tr("Browser phone");
        const PairedDevices::NewDevice made = m_devices->add(name);
        id = made.id;
        newlyPaired = true;
        answer.insert(QStringLiteral("device"), made.id);
        // The phone has to store the key now: afterwards the list holds just its hash.
        answer.insert(QStringLiteral("key"), made.key);
    } else if (!deviceId.isEmpty() && !key.isEmpty()) {
        name = m_devices->verify(deviceId, key);
        if (name.isEmpty()) {
            refuse(ws, address, QStringLiteral("key"), true);
            return;
        }
        id = deviceId;
        answer.insert(QStringLiteral("device"), id);
    } else {
        refuse(ws, address, QStringLiteral("credentials"), true);
        return;
    }
    answer.insert(QStringLiteral("name"), name);
    // Removes the handlers set in onWebSocket(), including the one that deletes both sockets, so
    // that neither a message nor a disconnect of the session reaches this server.
    QObject::disconnect(ws, nullptr, this, nullptr);
    // Without this the deadline would abort the session while it runs.
    forgetPending(tls);
    ws->setMaxAllowedIncomingMessageSize(quint64(FrameHeader::SIZE) + FrameHeader::PAYLOAD_CAP);
    ws->setMaxAllowedIncomingFrameSize(quint64(FrameHeader::SIZE) + FrameHeader::PAYLOAD_CAP);
    // Sent before the link exists, so the phone has its answer, and a new one its key, ahead of
    // session traffic.
    ws->sendTextMessage(QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact)));
    if (newlyPaired)
        emit paired(id, name);
    auto* link = new WebSocketLink(ws, tls);
    // The encrypted socket under the WebSocket goes with the session, not with this server.
    if (tls->parent() == this)
        tls->setParent(link);
    // Announced before the session starts, so that whoever shows it knows the phone before its HELLO.
    LU_INFO("Browser phone '{}' ({}) streams from {}", name, id, address);
    emit admitted(id, name, address);
    // Another phone may have started since the free check, so the hook decides again, and a
    // missing hook refuses. A listener can therefore get admitted and then refused for one phone,
    // which stays paired.
    if (!m_admit || !m_admit(link)) {
        delete link;
        LU_INFO_LIMITED("Phone server: {} is paired but another phone streams", address);
        emit refused(address, QStringLiteral("busy"));
    }
}
