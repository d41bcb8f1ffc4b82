// Lives on the GUI thread (stream callbacks on the "lumenor-mic" PipeWire loop); owned by AppController.
#pragma once

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>
#include <atomic>

struct pw_thread_loop;
struct pw_stream;

// Publishes the phone's microphone as a capture source of the desktop audio server: a native PipeWire
// node when possible, otherwise the server's pipe source fed through a FIFO.
class VirtualMicSink : public QObject {
    Q_OBJECT

public:
    // The byte queue between the network side and the real-time callback: priming before playback,
    // a cap on the backlog and a one-frame drift trim. Thread-safe; pull() is real-time safe.
    class PlaybackQueue {
    public:
        void configure(int sampleRate, int channels);
        void clear();
        // Appends a chunk, keeping at most the newest limit() bytes.
        void push(const QByteArray& pcm);
        // Fills exactly n bytes of dst (silence while priming or after running dry); returns the
        // number of real audio bytes copied.
        int pull(char* dst, int n);
        // The node started streaming: shed a stale backlog down to half the limit and prime again.
        void streamStarted();

        int pendingBytes() const;
        bool priming() const;
        int underruns() const { return m_underruns.load(std::memory_order_relaxed); }
        int bytesPerFrame() const { return m_bytesPerFrame; }
        int primingLevel() const { return m_primingLevel; }
        int limit() const { return m_limit; }

    private:
        mutable QMutex m_mutex;
        QByteArray m_pending;
        bool m_priming = true;
        std::atomic<int> m_underruns{0};
        int m_bytesPerFrame = 2;
        int m_primingLevel = 0;
        int m_limit = 0;
    };

    static constexpr int PRIMING_MS = 80;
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
    // Whether `index` still names the pipe source we loaded (indices are reused by the server).
    bool isOurModule(const QString& index);
    void reportLoss();

    static void onProcess(void* data);
    static void onStateChanged(void* data, int oldState, int state, const char* error);

    bool m_open = false;
    bool m_native = false;
    bool m_nativeEnabled = true;
    bool m_pwInitialised = false;
    pw_thread_loop* m_loop = nullptr;
    pw_stream* m_stream = nullptr;
    PlaybackQueue m_queue;
    int m_lastReportedUnderruns = 0;
    std::atomic<int> m_streamState{0};
    // Set while an open sink should report that it stopped working; read on the PipeWire loop thread.
    std::atomic<bool> m_watchLoss{false};
    QString m_fifoPath;
    int m_fifoFd = -1;
    QString m_moduleIndex;
};
