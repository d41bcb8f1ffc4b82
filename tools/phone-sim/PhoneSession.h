// Lives on the main thread; owned by PhoneServer.
#pragma once

#include "AudioOnsetDetector.h"
#include "FaultInjector.h"
#include "H264Encoder.h"
#include "OpusPacketChecker.h"
#include "SimOptions.h"
#include "TestPattern.h"
#include "ToneSource.h"
#include "network/FrameFormat.h"
#include "network/FrameHeader.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QObject>

class QTcpSocket;
class QTimer;
class RecordedStream;

// One desktop connection, seen from the phone: HELLO first, then video, heartbeats, STATUS and
// microphone audio, while CONTROL patches from the desktop are applied and echoed back.
class PhoneSession : public QObject {
    Q_OBJECT
public:
    // Takes ownership of the connected `socket`.
    // `replay`, when given, is sent instead of the test pattern; not owned.
    PhoneSession(QTcpSocket* socket, const SimOptions& options, const RecordedStream* replay = nullptr,
                 QObject* parent = nullptr);
    ~PhoneSession() override;

    void start();
    // Orderly end: what is already queued is still sent, then the connection closes.
    void finish();
    QString peer() const { return peerText; }

signals:
    void ended();
    void frameLimitReached();

private:
    // Incoming side.
    void onReadyRead();
    bool parseOne();
    void handleControl(const QByteArray& payload);
    void handleAudio(const FrameHeader& header, const QByteArray& payload);
    void applyControl(const QJsonObject& patch);

    // Outgoing side.
    bool sendFrame(lu::FrameFormat format, const QByteArray& payload, uint16_t width = 0, uint16_t height = 0,
                   uint8_t flags = 0);
    void sendHello();
    void sendStatus();
    void sendHeartbeat();
    void scheduleVideo();
    void videoTick();
    bool sendVideoFrame();
    void micTick();
    QJsonObject controlsState() const;
    bool micStreaming() const;
    bool useH264() const;
    int64_t nextTimestampUs();
    static int64_t wallClockUs();

    // Faults and endings.
    void setSilent(bool on);
    void abruptClose(const QString& why);
    void onSocketGone();

    const SimOptions& opts;
    const RecordedStream* replay;
    QTcpSocket* socket;
    QString peerText;
    QByteArray inBuffer;
    bool endedOnce = false;
    bool silent = false;
    bool finishing = false;
    int64_t lastTimestampUs = 0;

    // Camera.
    TestPattern pattern;
    H264Encoder h264;
    FaultInjector faults;
    QTimer* videoTimer;
    QElapsedTimer videoClock;
    int64_t framesSent = 0;
    int64_t framesDue = 0;
    int64_t h264Packets = 0;
    int64_t framesSinceKey = 0;
    bool keyframeRequested = false;
    bool keyframeRequestIgnored = false;
    bool desktopWantsH264 = false;
    int captureWidth;
    int captureHeight;
    int jpegQuality;
    int skippedForBackpressure = 0;

    // Applied controls.
    bool torch = false;
    bool focusLock = false;
    bool exposureLock = true;
    bool hdr = true;
    QString aspect = QStringLiteral("full");
    QString lens;
    double zoom = 1.0;
    bool micEnabled = false;
    bool speakerEnabled = false;

    // Microphone and other timers.
    ToneSource tone;
    QTimer* micTimer;
    QElapsedTimer micClock;
    int64_t micChunksSent = 0;
    QTimer* heartbeatTimer;
    QTimer* statusTimer;

    OpusPacketChecker opusChecker;
    AudioOnsetDetector onsetDetector;
};
