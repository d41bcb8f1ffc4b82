#pragma once
// A message transport for the phone session: one whole frame (24-byte header and payload) per message,
// both directions. Lives on the session's thread ("lu-net"); owned by the StreamReceiver that adopted it.

#include <QByteArray>
#include <QHostAddress>
#include <QObject>

class PhoneLink : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Queues one frame; false when the transport refused it.
    virtual bool sendMessage(const QByteArray& frame) = 0;
    // Bytes queued but not yet taken by the network, for the session's write caps.
    virtual qint64 bytesToWrite() const = 0;
    virtual QHostAddress peerAddress() const = 0;
    // Closes at once; closed() follows.
    virtual void abort() = 0;

signals:
    void messageReceived(const QByteArray& frame);
    void bytesWritten();
    void closed();
};
