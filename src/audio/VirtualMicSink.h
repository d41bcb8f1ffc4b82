// Lives on the GUI thread (stream callbacks on the "lumenor-mic" PipeWire loop; pushFromAnyThread from
// "lu-net"); owned by AppController.
#pragma once

#include "audio/JitterQueue.h"
#include "audio/MicPipeSource.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <atomic>
#include <cstdint>

struct pw_thread_loop;
struct pw_stream;

// Publishes the phone's microphone as a capture source of the desktop audio server: a native PipeWire
// node that plays from a JitterQueue when possible, otherwise the server's pipe source (MicPipeSource).
class VirtualMicSink : public QObject {
    Q_OBJECT

public:
    static constexpr int NATIVE_START_TIMEOUT_MS = 2000;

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

    const JitterQueue& queue() const { return m_queue; }
    QString fifoPath() const { return m_pipe.fifoPath(); }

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
    void pushNative(const QByteArray& pcm);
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
    JitterQueue m_queue;
    MicPipeSource m_pipe;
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
};
