// Lives on the main thread; owned by PhoneSession.
#pragma once

#include <QByteArray>

// The simulated microphone: a continuous sine tone as interleaved s16le PCM, or bursts of it with
// silence between them (for measuring how long a sound takes to reach the desktop's recorders).
class ToneSource {
public:
    static constexpr int SAMPLE_RATE = 48000;
    static constexpr int CHANNELS = 1;
    static constexpr int CHUNK_SAMPLES = 960; // 20 ms
    static constexpr int CHUNK_MS = 20;

    // burstMs > 0: the tone sounds for burstMs, then silence for burstMs, and so on; each burst starts
    // at phase 0, so its onset is sharp.
    explicit ToneSource(double frequencyHz = 440.0, double amplitude = 0.25, int burstMs = 0);

    // The next 20 ms chunk (1920 bytes); the phase carries over, so chunks join without clicks.
    QByteArray nextChunk();
    // Sample index in the chunk last returned at which a burst started, or -1.
    int lastOnset() const { return m_onset; }

private:
    double m_step;
    double m_amplitude;
    double m_phase = 0.0;
    qint64 m_burstSamples;
    qint64 m_position = 0; // samples produced so far
    int m_onset = -1;
};
