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
#include <QList>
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
    // `replay`, when given, is sent instead of the test pattern (the first recording first); not owned.
    PhoneSession(QTcpSocket* socket, const SimOptions& options, const QList<RecordedStream>* replay = nullptr,
                 QObject* parent = nullptr);
    ~PhoneSession() override;

    void start();
    // Orderly end: what is already queued is still sent, then the connection closes.
    void finish();
    QString peer() const { return m_peerText; }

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
    // Replay: the recording a resolution request asks for (that size, or the largest below it, else the
    // smallest), sent on from its next key frame.
    void switchRecording(int width, int height);
    static int64_t wallClockUs();

    // Faults and endings.
    void setSilent(bool on);
    void abruptClose(const QString& why);
    void onSocketGone();

    const SimOptions& m_opts;
    const QList<RecordedStream>* m_replay;
    int m_recording = 0;      // the recording being sent
    int64_t m_replayNext = 0; // its picture sent next
    QTcpSocket* m_socket;
    QString m_peerText;
    QByteArray m_inBuffer;
    bool m_endedOnce = false;
    bool m_silent = false;
    bool m_finishing = false;
    int64_t m_lastTimestampUs = 0;

    // Camera.
    TestPattern m_pattern;
    H264Encoder m_h264;
    FaultInjector m_faults;
    QTimer* m_videoTimer;
    QElapsedTimer m_videoClock;
    int64_t m_framesSent = 0;
    int64_t m_framesDue = 0;
    int64_t m_h264Packets = 0;
    int64_t m_framesSinceKey = 0;
    bool m_keyframeRequested = false;
    bool m_desktopWantsH264 = false;
    int m_captureWidth;
    int m_captureHeight;
    int m_jpegQuality;
    int m_skippedForBackpressure = 0;

    // Applied controls.
    bool m_torch = false;
    bool m_focusLock = false;
    bool m_exposureLock = true;
    bool m_hdr = true;
    QString m_aspect = QStringLiteral("full");
    QString m_lens;
    double m_zoom = 1.0;
    bool m_micEnabled = false;
    bool m_speakerEnabled = false;

    // Microphone and other timers.
    ToneSource m_tone;
    QTimer* m_micTimer;
    QElapsedTimer m_micClock;
    int64_t m_micChunksSent = 0;
    QTimer* m_heartbeatTimer;
    QTimer* m_statusTimer;

    OpusPacketChecker m_opusChecker;
    AudioOnsetDetector m_onsetDetector;
};
