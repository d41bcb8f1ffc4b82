#pragma once
// Desktop end of the phone stream: a TCP client that cuts frames out of the byte stream and sends
// CONTROL and AUDIO frames. Lives on "lu-net"; owned by AppController.

#include "FrameData.h"
#include "FrameFormat.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

class QTcpSocket;
class QTimer;

class StreamReceiver : public QObject {
    Q_OBJECT
public:
    static constexpr int CONNECT_TIMEOUT_MS = 10000;

    explicit StreamReceiver(QObject* parent = nullptr);
    ~StreamReceiver() override;

    // Callable from any thread: a foreign caller's call is re-posted to the receiver's thread.
    void connectToHost(const QString& host, int port);
    void disconnect();
    void sendControl(const QJsonObject& obj);
    void sendAudio(const QByteArray& data, int sampleRate, int channels, lu::FrameFormat format);

    // For the receiver's own thread only.
    bool isConnected() const;

    // The battery rule of HELLO and STATUS: -1 without a "battery" key, for a value that is not a whole
    // number (85.5, "85") and outside 0..100.
    static int parseBattery(const QJsonObject& payload);

    // Takes bytes as the socket delivers them: cuts and dispatches every whole frame (the fuzz target
    // calls this directly).
    void feed(const QByteArray& bytes);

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
    void decodeHello(const QByteArray& payload);
    void decodeStatus(const QByteArray& payload);
    void onConnectTimeout();
    bool writeFrame(const QByteArray& header, const QByteArray& payload);

    QTcpSocket* socket;
    QByteArray readBuffer;
    QTimer* connectTimer;
};
