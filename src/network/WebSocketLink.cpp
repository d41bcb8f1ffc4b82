/*
 * Adapts a QWebSocket to PhoneLink by forwarding its messages and write progress as the link's own
 * signals. m_closed is shared by the disconnect handler and abort(), so closed() is emitted at
 * most once, whichever side ends the connection.
 */
#include "network/WebSocketLink.h"

#include <QSslSocket>
#include <QWebSocket>

WebSocketLink::WebSocketLink(QWebSocket* socket, QSslSocket* tls, QObject* parent)
    : PhoneLink(parent)
    , m_socket(socket)
    , m_tls(tls)
{
    m_socket->setParent(this);
    connect(m_socket, &QWebSocket::binaryMessageReceived, this, &PhoneLink::messageReceived);
    connect(m_socket, &QWebSocket::bytesWritten, this, &PhoneLink::bytesWritten);
    connect(m_socket, &QWebSocket::disconnected, this, [this] {
        if (m_closed)
            return;
        m_closed = true;
        emit closed();
    });
}

WebSocketLink::~WebSocketLink()
{
    // Keeps abort() from signalling into an object that is already being destroyed.
    m_socket->blockSignals(true);
    m_socket->abort();
}

bool WebSocketLink::sendMessage(const QByteArray& frame)
{
    if (m_closed)
        return false;
    return m_socket->sendBinaryMessage(frame) == frame.size();
}

qint64 WebSocketLink::bytesToWrite() const
{
    // Plain bytes waiting for encryption and encrypted bytes waiting for the network.
    return m_tls ? m_tls->bytesToWrite() + m_tls->encryptedBytesToWrite() : 0;
}

QHostAddress WebSocketLink::peerAddress() const
{
    return m_socket->peerAddress();
}

void WebSocketLink::abort()
{
    if (m_closed)
        return;
    // Set first, since the socket's abort() can emit disconnected at once and the handler would
    // then emit closed() too.
    m_closed = true;
    m_socket->abort();
    emit closed();
}
