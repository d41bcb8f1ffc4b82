#pragma once
// A browser phone's WebSocket as a PhoneLink: each binary message is one frame. Lives on "lu-net";
// made by PhoneServer, then owned by the StreamReceiver that adopts it.

#include "network/PhoneLink.h"

#include <QPointer>

class QSslSocket;
class QWebSocket;

class WebSocketLink : public PhoneLink {
    Q_OBJECT
public:
    // Takes `socket`; `tls` is the encrypted connection under it (its queues are the link's backlog).
    WebSocketLink(QWebSocket* socket, QSslSocket* tls, QObject* parent = nullptr);
    ~WebSocketLink() override;

    bool sendMessage(const QByteArray& frame) override;
    qint64 bytesToWrite() const override;
    QHostAddress peerAddress() const override;
    void abort() override;

private:
    QWebSocket* m_socket;
    QPointer<QSslSocket> m_tls;
    bool m_closed = false;
};
