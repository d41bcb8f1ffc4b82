// Lives on the main thread; owned by PhoneSession.
#pragma once

#include <cstdint>

// Watches the desktop audio a phone plays and reports each sound that follows at least 200 ms of
// silence (a codec's pre-echo just before the sound does not count against it): when the packet holding its first loud
// sample arrived, its pitch and its level over the 100 ms after the onset.
class AudioOnsetDetector {
public:
    static constexpr int QUIET_LEVEL = 300; // below this every sample counts as silence
    static constexpr int LOUD_LEVEL = 1000; // the first sample at or above this is the onset
    static constexpr int QUIET_MS = 200;
    static constexpr int MEASURE_MS = 100;

    struct Onset {
        int64_t arrivalUs = 0; // wall clock, microseconds since the epoch
        double hz = 0;
        double rms = 0;
    };

    // Interleaved s16 samples that arrived at `arrivalUs`; only the first channel is watched.
    // True when an onset's measurement completed with this block; it is then in `out`.
    bool feed(const int16_t* samples, int frames, int channels, int rate, int64_t arrivalUs, Onset* out);

private:
    int64_t m_quietRun = 0;  // consecutive quiet samples
    bool m_risen = false;    // the signal rose above quiet after a long enough silence ...
    int64_t m_sinceRise = 0; // ... this many samples ago
    bool m_measuring = false;
    Onset m_pending;
    int64_t m_measured = 0;  // samples gathered since the onset
    int64_t m_crossings = 0; // upward zero crossings since the onset
    double m_sumSquares = 0;
    int m_previous = 0;
};
