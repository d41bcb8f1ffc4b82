#pragma once
// Lives on the GUI thread beside the reply it watches; owned by that reply (its child).
// Bounds the response headers of one reply, which Qt 6.4 reads without a limit and reports only once
// complete: while they are incomplete it watches the bytes the kernel received on TCP connections to
// the reply's port since the reply was made (tcp_info); once they are complete it measures them.

#include <QHash>
#include <QObject>
#include <QTimer>

class QNetworkReply;

class ReplyHeaderGuard : public QObject {
    Q_OBJECT

public:
    // Complete response headers may take this many bytes.
    static constexpr qint64 kMaxHeaderBytes = 64 * 1024;
    // Incomplete ones are cut once the connection received this much since the request without
    // their end (a TLS handshake, the headers and, read ahead of them, a little of a body).
    static constexpr qint64 kMaxUnendedBytes = 1024 * 1024;

    // Starts watching at once: make it right after the request is sent.
    explicit ReplyHeaderGuard(QNetworkReply* reply, qint64 maxHeaderBytes = kMaxHeaderBytes);

signals:
    // Emitted once, when the headers went past the bound; detail says by how much, for the log.
    void exceeded(const QString& detail);

private:
    // Bytes received so far on each TCP socket of this process connected to the port, by inode.
    static QHash<quint64, quint64> receivedByConnection(quint16 port);
    void poll();
    void onHeaders();
    void trip(const QString& detail);

    QNetworkReply* m_reply = nullptr;
    qint64 m_maxBytes = 0;
    quint16 m_port = 0;
    QHash<quint64, quint64> m_before;
    QTimer m_poll;
    bool m_done = false;
};
