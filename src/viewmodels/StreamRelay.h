#pragma once
// Carries what the stream reports from "lu-net" (and the pipeline's previews from "lu-pipeline") to the GUI
// thread without a queued call per message. Lives on the GUI thread; owned by AppController. The post*
// functions may be called from any thread; the signals are emitted on the relay's thread.

#include "network/FrameData.h"

#include <QByteArray>
#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <atomic>
#include <deque>
#include <optional>

// What the GUI needs to know about the frames received since the last delivery: counts and the newest
// frame's description, never the payloads.
struct FrameBatch {
    int frames = 0;
    qint64 bytes = 0;
    int intervals = 0;        // gaps between consecutive frames measured in this batch
    double intervalSumMs = 0; // their sum, measured on arrival
    FrameData newest;         // without its payload
};
Q_DECLARE_METATYPE(FrameBatch)

class StreamRelay : public QObject {
    Q_OBJECT
public:
    // Microphone audio waiting for the GUI thread: 1 s of the phone's 20 ms chunks; older chunks are
    // dropped first.
    static constexpr int AUDIO_QUEUE_MAX_CHUNKS = 50;

    explicit StreamRelay(QObject* parent = nullptr);

    // Any thread. Each kind keeps only what the GUI needs: the newest HELLO, status, lens and preview,
    // the control state merged key by key, counts for frames, and a bounded queue of audio.
    void postFrame(const FrameData& frame);
    void postAudioCapable(bool capable);
    void postHello(const QString& name, const QString& os, int maxW, int maxH, int battery, bool charging,
                   const QString& lens);
    void postCodecs(const QList<QString>& codecs);
    void postStatus(int battery, bool charging);
    void postLens(const QString& lens);
    void postControls(const QJsonObject& controls);
    void postHeartbeat();
    void postAudio(const QByteArray& pcm, int sampleRate, int channels);
    void postPreview(const QImage& image);
    // Any thread: the next frame starts a new session (its gap to the previous frame is not measured).
    void resetFrameClock();
    // Call on the posting thread right after it emitted a signal that travels beside the relay (connected,
    // disconnected, an error): what is posted from now on is delivered after that signal, never merged
    // into a delivery that was queued before it.
    void barrier();

    // Messages posted and deliveries made since creation; audio chunks dropped because the GUI lagged.
    quint64 postedCount() const { return m_posted.load(); }
    quint64 deliveryCount() const { return m_deliveries.load(); }
    quint64 droppedAudioChunks() const { return m_droppedAudio.load(); }

signals:
    void framesReceived(const FrameBatch& batch);
    void audioCapableReceived(bool capable);
    void helloReceived(const QString& name, const QString& os, int maxW, int maxH, int battery, bool charging,
                       const QString& lens);
    void phoneCodecsReceived(const QList<QString>& codecs);
    void statusReceived(int battery, bool charging);
    void lensReceived(const QString& lens);
    void controlStateReceived(const QJsonObject& controls);
    void heartbeatReceived();
    void audioReceived(const QByteArray& pcm, int sampleRate, int channels);
    void previewReady(const QImage& image);

private:
    struct Hello {
        QString name, os, lens;
        int maxW = 0, maxH = 0, battery = -1;
        bool charging = false;
    };
    struct Audio {
        QByteArray pcm;
        int sampleRate = 0, channels = 0;
    };
    struct Pending {
        FrameBatch frames;
        std::optional<bool> audioCapable;
        std::optional<Hello> hello;
        std::optional<QList<QString>> codecs;
        std::optional<std::pair<int, bool>> status;
        std::optional<QString> lens;
        std::optional<QJsonObject> controls;
        bool heartbeat = false;
        std::deque<Audio> audio;
        std::optional<QImage> preview;
        bool closed = false; // a barrier came after it: later posts start the next one
    };

    // Called with the mutex held: the batch that takes posts now, its delivery queued.
    Pending& openLocked();
    void deliver();

    QMutex m_mutex;
    // One queued delivery per batch, in order; more than one only across barriers.
    std::deque<Pending> m_batches;
    bool m_frameClockValid = false;
    qint64 m_lastFrameNs = 0;
    std::atomic<quint64> m_posted{0};
    std::atomic<quint64> m_deliveries{0};
    std::atomic<quint64> m_droppedAudio{0};
};
