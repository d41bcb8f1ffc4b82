// Owned by VirtualMicSink; pushed on "lu-net" or the GUI thread, pulled on the "lumenor-mic" PipeWire loop.
#pragma once

#include <QByteArray>
#include <QMutex>
#include <atomic>

// The byte queue between the network side and the real-time callback of the virtual microphone: priming
// before playback, a cap on the backlog, and a fill level held just above the jitter it has to absorb by
// playing slightly faster or slower (linear interpolation, never dropped frames). Thread-safe; pull() is
// real-time safe.
class JitterQueue {
public:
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
    // The most audio kept queued; older audio is dropped first.
    static constexpr int QUEUE_LIMIT_MS = 250;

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
