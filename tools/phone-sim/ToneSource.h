// Lives on the main thread; owned by PhoneSession.
#pragma once

#include <QByteArray>

// The simulated microphone: a continuous sine tone as interleaved s16le PCM.
class ToneSource {
public:
    static constexpr int SAMPLE_RATE = 48000;
    static constexpr int CHANNELS = 1;
    static constexpr int CHUNK_SAMPLES = 960;  // 20 ms
    static constexpr int CHUNK_MS = 20;

    explicit ToneSource(double frequencyHz = 440.0, double amplitude = 0.25);

    // The next 20 ms chunk (1920 bytes); the phase carries over, so chunks join without clicks.
    QByteArray nextChunk();

private:
    double step;
    double amplitude;
    double phase = 0.0;
};
