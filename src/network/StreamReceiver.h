#pragma once
// Desktop end of the phone stream: a TCP client that cuts frames out of the byte stream and sends
// CONTROL and AUDIO frames; or the same session over an adopted PhoneLink that carries whole frames
// (a browser phone's WebSocket). Lives on "lu-net"; owned by AppController.

#include "network/FrameData.h"
#include "network/FrameFormat.h"
#include "network/LocalSubnets.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

struct FrameHeader;
class PhoneLink;
class QTcpSocket;
class QTimer;

class StreamReceiver : public QObject {
    Q_OBJECT
public:
    static constexpr int CONNECT_TIMEOUT_MS = 10000;
    // The phone's codec list keeps at most this many names (mjpeg included); longer names are ignored.
    static constexpr int MAX_CODECS = 16;
    static constexpr int MAX_CODEC_CHARS = 32;
    // Bytes that may wait in the socket for a phone that reads slowly: speaker audio is dropped beyond
    // the first bound, CONTROL beyond the second; when CONTROL stays refused for WRITE_STALL_MS the
    // phone has stopped reading and the connection is dropped.
    static constexpr qint64 AUDIO_WRITE_CAP = 256 * 1024;
    static constexpr qint64 WRITE_CAP = 1024 * 1024;
    static constexpr int WRITE_STALL_MS = 5000;

    explicit StreamReceiver(QObject* parent = nullptr);
    ~StreamReceiver() override;

    // Callable from any thread: a foreign caller's call is re-posted to the receiver's thread.
    void connectToHost(const QString& host, int port);
    void disconnect();
    void sendControl(const QJsonObject& obj);
    void sendAudio(const QByteArray& data, int sampleRate, int channels, lu::FrameFormat format);
    // sendControl writes the first CONTROL after a HELLO (the answer that starts the stream) whatever
    // waits, the stall timer still running when the phone does not read: no cap keeps a phone that does
    // read from ever starting.

    // Runs the session over `link` (which it takes) instead of the TCP socket: connected() follows at
    // once, each message is one frame, disconnect() closes the link. Refused (false, `link` untouched)
    // while a TCP connection or another link is up or being made. For the receiver's own thread only.
    bool adopt(PhoneLink* link);
    // True while an adopted link carries the session.
    bool hasLink() const { return m_link != nullptr; }

    // When on, a connection whose peer lies outside the local interfaces' subnets is closed at once.
    void setRestrictToLocalSubnet(bool on);

    // For the receiver's own thread only.
    bool isConnected() const;
    // Cuts frames out of `bytes` as if they had just been read from the socket and emits their signals
    // (the read path itself; tests and fuzz targets feed it without a connection).
    void consume(const QByteArray& bytes);
    // One whole frame as a message transport delivers it: a message that is not exactly one header
    // and its payload (wrong magic, length beyond PAYLOAD_CAP or not the message's) is dropped.
    void consumeMessage(const QByteArray& message);
    // Bytes written but not yet taken by the socket.
    qint64 pendingWriteBytes() const;
    // The local subnets the restriction compares with (tests pin them).
    LocalSubnets& localSubnets() { return m_subnets; }
    // Replaces WRITE_STALL_MS (tests).
    void setWriteStallTimeout(int ms);

    // The battery rule of HELLO and STATUS: -1 without a "battery" key, for a value that is not a whole
    // number (85.5, "85") and outside 0..100.
    static int parseBattery(const QJsonObject& payload);

signals:
    void frameReceived(const FrameData& frame);
    void audioReceived(const QByteArray& pcm, int sampleRate, int channels);
    void audioCapableReceived(bool capable);
    void helloReceived(const QString& name, const QString& os, int maxW, int maxH, int battery, bool charging,
                       const QString& lens);
    void statusReceived(int battery, bool charging);
    void phoneCodecsReceived(const QList<QString>& codecs);
    void lensReceived(const QString& lens);
    void controlStateReceived(const QJsonObject& controls);
    void heartbeatReceived();
    void connected();
    void disconnected();
    void errorOccurred(const QString& error);
    // An attempt was abandoned after CONNECT_TIMEOUT_MS without a connection (the socket reports nothing then).
    void connectTimedOut();

private slots:
    void onReadyRead();
    void onConnected();
    void onDisconnected();
    void onError(QAbstractSocket::SocketError code);

private:
    bool parseOneFrame();
    void dispatchFrame(const FrameHeader& h, const QByteArray& payload);
    void onLinkClosed();
    void decodeHello(const QByteArray& payload);
    void decodeStatus(const QByteArray& payload);
    void onConnectTimeout();
    bool writeFrame(const QByteArray& header, const QByteArray& payload);
    void onBytesWritten();
    void onWriteStalled();

    QTcpSocket* m_socket;
    PhoneLink* m_link = nullptr;
    QByteArray m_readBuffer;
    QTimer* m_connectTimer;
    QTimer* m_writeStallTimer;
    LocalSubnets m_subnets;
    bool m_restrictSubnet = false;
    quint64 m_droppedAudio = 0;
    quint64 m_droppedControls = 0;
    bool m_helloAnswerDue = false;
    quint64 m_droppedMessages = 0;
};
