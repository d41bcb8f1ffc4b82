#pragma once
// The phone server for browsers: one TLS port that serves the phone page and its WebSocket. A WebSocket
// presents a pairing token or a paired device's key in its first (text) message; an accepted one becomes
// a PhoneLink handed to the admit hook, anything else gets a refusal and is closed. Lives on "lu-net";
// owned by AppController.

#include "network/LocalSubnets.h"

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QString>
#include <functional>

class PairedDevices;
class PairingTokens;
class PhoneLink;
class QSslSocket;
class QTcpServer;
class QWebSocket;
class QWebSocketServer;

class PhoneServer : public QObject {
    Q_OBJECT
public:
    static constexpr int DEFAULT_PORT = 8443;
    // Connections that have not become a session yet (TLS handshake, page request, WebSocket before
    // its credentials): at most this many at once, and MAX_PENDING_PER_ADDRESS from one address; a
    // connection beyond either is closed at once. Each has HANDSHAKE_TIMEOUT_MS to become a session or
    // to be answered.
    static constexpr int MAX_PENDING = 64;
    static constexpr int MAX_PENDING_PER_ADDRESS = 8;
    static constexpr int HANDSHAKE_TIMEOUT_MS = 10000;
    // An HTTP request's head beyond this is refused.
    static constexpr int MAX_REQUEST_BYTES = 8192;
    // The credentials message; once a session, one frame of at most FrameHeader::PAYLOAD_CAP.
    static constexpr int MAX_HELLO_MESSAGE_BYTES = 4096;
    // Refused credentials from one address: beyond MAX_FAILURES within FAILURE_WINDOW_MS every attempt
    // from it is refused unread until the window ends; the first refusal of each window is logged.
    static constexpr int MAX_FAILURES = 5;
    static constexpr int FAILURE_WINDOW_MS = 60000;
    // Addresses whose failures are remembered; the oldest window goes first.
    static constexpr int MAX_FAILURE_ADDRESSES = 256;

    PhoneServer(PairingTokens* tokens, PairedDevices* devices, QObject* parent = nullptr);
    ~PhoneServer() override;

    void setSslConfiguration(const QSslConfiguration& config);
    // Where the page's files are read from (":/phone" by default).
    void setWebRoot(const QString& root);
    // Called for an accepted WebSocket: true when it took the link (a session), false to refuse it busy.
    void setAdmitHook(std::function<bool(PhoneLink*)> admit);
    // Asked before credentials are checked: false answers "busy" without spending a token.
    void setFreeHook(std::function<bool()> isFree);
    void setRestrictToLocalSubnet(bool on);
    LocalSubnets& localSubnets() { return m_subnets; }
    void setHandshakeTimeout(int ms) { m_handshakeTimeoutMs = ms; }
    // The wall clock of the failure windows (tests move it).
    void setClock(std::function<qint64()> clock) { m_now = std::move(clock); }

    // Callable from any thread (re-posted to the server's thread).
    void start(const QHostAddress& address, quint16 port);
    void stop();

    // For the server's own thread.
    bool isListening() const;
    quint16 port() const;
    int pendingCount();

signals:
    void started(bool ok, quint16 port, const QString& error);
    void stopped();
    // A token was spent: the phone is paired from now on.
    void paired(const QString& deviceId, const QString& name);
    // A paired phone's session began (after paired() for a new one).
    void admitted(const QString& deviceId, const QString& name, const QString& address);
    void refused(const QString& address, const QString& reason);

private:
    struct Pending {
        QPointer<QSslSocket> socket; // the key, while it lives
        QString address;
        QPointer<QWebSocket> webSocket;
    };
    void onIncoming(qintptr descriptor);
    void onReadyRead(QSslSocket* socket);
    void serveFile(QSslSocket* socket, const QByteArray& method, const QByteArray& path);
    void respond(QSslSocket* socket, int status, const QByteArray& type, const QByteArray& body);
    void onWebSocket();
    void onCredentials(QWebSocket* ws, QSslSocket* tls, const QString& text);
    void refuse(QWebSocket* ws, const QString& address, const QString& reason, bool counts);
    bool tooManyFailures(const QString& address);
    void forgetPending(QSslSocket* socket);
    // Drops the entries of sockets that are gone (a WebSocket upgrade takes over a socket's signals).
    void prunePending();

    PairingTokens* m_tokens;
    PairedDevices* m_devices;
    QTcpServer* m_listener;
    QWebSocketServer* m_webSockets;
    QSslConfiguration m_ssl;
    QString m_root = QStringLiteral(":/phone");
    std::function<bool(PhoneLink*)> m_admit;
    std::function<bool()> m_isFree;
    std::function<qint64()> m_now;
    LocalSubnets m_subnets;
    bool m_restrictSubnet = false;
    int m_handshakeTimeoutMs = HANDSHAKE_TIMEOUT_MS;
    QHash<QSslSocket*, Pending> m_pending;
    struct Failures {
        qint64 windowStart = 0;
        int count = 0;
        bool logged = false;
    };
    QHash<QString, Failures> m_failures;
};
