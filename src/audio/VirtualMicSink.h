// Lives on the GUI thread (stream callbacks on the "lumenor-mic" PipeWire loop; pushFromAnyThread from
// "lu-net"); owned by AppController.
#pragma once

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>
#include <atomic>
#include <cstdint>

struct pw_thread_loop;
struct pw_stream;

// Publishes the phone's microphone as a capture source of the desktop audio server: a native PipeWire
// node when possible, otherwise the server's pipe source fed through a FIFO.
class VirtualMicSink : public QObject {
    Q_OBJECT

public:
    // The byte queue between the network side and the real-time callback: priming before playback, a
    // cap on the backlog, and a fill level held just above the jitter it has to absorb by playing
    // slightly faster or slower (linear interpolation, never dropped frames). Thread-safe; pull() is
    // real-time safe.
    class PlaybackQueue {
    public:
        void configure(int sampleRate, int channels);
        void clear();
        // Appends a chunk that arrived now (or at arrivalNs on the steady clock), keeping at most the
        // newest limit() bytes.
        void push(const QByteArray& pcm);
        void push(const QByteArray& pcm, qint64 arrivalNs);
        // Fills exactly n bytes of dst (silence while priming or after running dry); returns the
        // number of bytes of dst that carry audio.
        int pull(char* dst, int n);
        // The node started streaming: prime again, from the newest audio.
        void streamStarted();
        // The graph went on without a callback for this many frames: drop as much of the oldest audio,
        // so that what follows plays when it would have.
        void skip(int frames);

        int pendingBytes() const;
        bool priming() const;
        int underruns() const { return m_underruns.load(std::memory_order_relaxed); }
        int skippedFrames() const { return m_skippedFrames.load(std::memory_order_relaxed); }
        int bytesPerFrame() const { return m_bytesPerFrame; }
        // Where playback starts for a callback of `requestBytes`: the largest chunk and the arrival
        // jitter seen in the last JITTER_WINDOW_MS, the callback, and the low-water margin above it all.
        int primingLevel(int requestBytes) const;
        // How much faster than real time playback runs now (0.01: 1 % faster; negative: slower).
        double rateCorrection() const;
        int limit() const { return m_limit; }

    private:
        // Called with the mutex held.
        int primingFramesLocked(int requestFrames) const;
        int resampleOut(char* dst, int frames);
        void trackLowWater(int played, int left);

        mutable QMutex m_mutex;
        QByteArray m_pending;
        bool m_priming = true;
        std::atomic<int> m_underruns{0};
        std::atomic<int> m_skippedFrames{0};
        int m_rate = 48000;
        int m_bytesPerFrame = 2;
        int m_limit = 0;
        // Arrival jitter: the longest wait for a chunk beyond its predecessor's length, and the largest
        // chunk, in the current and the previous half of JITTER_WINDOW_MS.
        struct JitterHalf {
            qint64 jitterUs = 0;
            int largestChunk = 0;
        };
        JitterHalf m_jitterHalves[2];
        qint64 m_jitterHalfStartNs = 0;
        qint64 m_lastArrivalNs = 0;
        int m_lastChunkFrames = 0;
        qint64 m_chunksSeen = 0;
        // Playback speed relative to real time, and the read position between the first two queued
        // frames that a speed other than 1 leaves.
        double m_correction = 0;
        double m_fraction = 0;
        // The least audio left after a callback in the current window of played audio, and what it is
        // held at.
        int m_windowPlayed = 0;
        int m_windowLow = 0;
        int m_lowWaterMs = LOW_WATER_START_MS;
    };

    // Bounds of the priming level. The upper one bounds the latency a very jittery feed can build
    // (the old queue started at 80 ms after running dry); beyond it running dry is the lesser harm.
    static constexpr int PRIMING_MIN_MS = 30;
    static constexpr int PRIMING_MAX_MS = 100;
    // How long the arrival jitter is remembered; a wait longer than the reset span is a pause.
    static constexpr int JITTER_WINDOW_MS = 4000;
    static constexpr int JITTER_RESET_MS = 200;
    // The least audio left after a callback, over each LOW_WATER_WINDOW_MS of playback, is held within
    // a margin +- LOW_WATER_BAND_MS: outside the band playback runs RATE_CORRECTION_PER_MS faster (or
    // slower) for each millisecond beyond it, at most RATE_CORRECTION_MAX. The window spans many 20 ms
    // chunks, so the correction follows drift and backlog, not one late chunk. 1 % is 17 cents of
    // pitch and drains 10 ms of backlog a second.
    // The margin starts wide, for the stalls of a busy machine that the jitter seen so far does not
    // show, narrows by a step each window down to LOW_WATER_MS, and widens with each run dry.
    static constexpr int LOW_WATER_START_MS = 40;
    static constexpr int LOW_WATER_MS = 15;
    static constexpr int LOW_WATER_MAX_MS = 60;
    static constexpr int LOW_WATER_STEP_DOWN_MS = 2;
    static constexpr int LOW_WATER_STEP_UP_MS = 10;
    static constexpr int LOW_WATER_BAND_MS = 5;
    static constexpr int LOW_WATER_WINDOW_MS = 2000;
    static constexpr double RATE_CORRECTION_PER_MS = 0.0004;
    static constexpr double RATE_CORRECTION_MAX = 0.01;

    static constexpr int QUEUE_LIMIT_MS = 250;
    static constexpr int PIPE_CAPACITY_BYTES = 8192;
    static constexpr int NATIVE_START_TIMEOUT_MS = 2000;
    static constexpr int PACTL_QUERY_TIMEOUT_MS = 3000;
    // When the default input is looked at again after loading the pipe source.
    static constexpr int DEFAULT_INPUT_RECHECK_MS[] = {250, 1000, 2500};
    static constexpr int PACTL_TIMEOUT_MS = 5000;

    explicit VirtualMicSink(QObject* parent = nullptr);
    ~VirtualMicSink() override;

    bool open(int sampleRate, int channels);
    void close();
    bool isOpen() const { return m_open; }
    // The active sink is the native PipeWire node (false for the pipe source or when closed).
    bool isNative() const { return m_native; }
    // Diagnostics and tests: skip the native node and go straight to the pipe source.
    void setNativeEnabled(bool enabled) { m_nativeEnabled = enabled; }

    // Removes pipe sources named lumenor_mic left behind by an earlier run.
    void unloadOurModules();

    const PlaybackQueue& queue() const { return m_queue; }
    QString fifoPath() const { return m_fifoPath; }

    // Any thread: queues a chunk for the native node and returns true; returns false when no native
    // node is open (the pipe source is written by writeAudio, on this object's thread).
    bool pushFromAnyThread(const QByteArray& pcm);

public slots:
    void writeAudio(const QByteArray& pcm);

signals:
    // The open sink stopped working under us (the audio server went away): it is still "open" until
    // close(); the owner closes it and opens again once the server is back.
    void lost();

private:
    bool openNative(int rate, int channels);
    void closeNative();
    bool openPipeFallback(int rate, int channels);
    bool loadModule(int rate, int channels);
    // Gives the default input back to `previous` when the server made lumenor_mic the default, now and
    // at DEFAULT_INPUT_RECHECK_MS after loading.
    void keepDefaultInput(const QString& previous);
    bool restoreDefaultInput(const QString& previous);
    void writePipe(const QByteArray& pcm);
    void pushNative(const QByteArray& pcm);
    // Whether `index` still names the pipe source we loaded (indices are reused by the server).
    bool isOurModule(const QString& index);
    void reportLoss();

    // On the PipeWire data thread: compares the graph's clock with the audio handed over so far.
    void followTimeline(int frames);
    static void onProcess(void* data);
    static void onStateChanged(void* data, int oldState, int state, const char* error);

    bool m_open = false;
    bool m_native = false;
    bool m_nativeEnabled = true;
    bool m_pwInitialised = false;
    pw_thread_loop* m_loop = nullptr;
    pw_stream* m_stream = nullptr;
    PlaybackQueue m_queue;
    std::atomic<int> m_lastReportedUnderruns{0};
    // Set while the native node is open: pushFromAnyThread may queue.
    std::atomic<bool> m_nativeOpen{false};
    std::atomic<int> m_streamState{0};
    int m_rate = 48000;
    // Where the graph's clock should be at the next callback; data thread only, reset when streaming
    // starts.
    std::atomic<bool> m_timelineReset{true};
    bool m_timelineKnown = false;
    uint64_t m_nextTicks = 0;
    // Set while an open sink should report that it stopped working; read on the PipeWire loop thread.
    std::atomic<bool> m_watchLoss{false};
    QString m_fifoPath;
    int m_fifoFd = -1;
    QString m_moduleIndex;
};
