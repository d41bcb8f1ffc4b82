#include "AudioOnsetDetector.h"

#include <cmath>
#include <cstdlib>

bool AudioOnsetDetector::feed(const int16_t* samples, int frames, int channels, int rate, int64_t arrivalUs, Onset* out)
{
    bool done = false;
    const int64_t quietNeeded = int64_t(rate) * QUIET_MS / 1000;
    const int64_t measureFor = int64_t(rate) * MEASURE_MS / 1000;
    // Up to 30 ms from the first audible sample to a loud one: a transform codec smears a sudden sound
    // over its whole 20 ms frame and the window overlap.
    const int64_t riseWindow = int64_t(rate) * 30 / 1000;
    for (int i = 0; i < frames; ++i) {
        const int s = samples[i * channels];
        // A sound's first audible samples may swing through silence (a codec's pre-echo oscillates):
        // only the silence before the first of them counts.
        if (std::abs(s) < QUIET_LEVEL) {
            ++m_quietRun;
        } else {
            if (m_quietRun >= quietNeeded) {
                m_risen = true;
                m_sinceRise = 0;
            }
            m_quietRun = 0;
        }
        if (m_risen && m_sinceRise > riseWindow)
            m_risen = false;
        if (m_measuring) {
            if (m_previous < 0 && s >= 0)
                ++m_crossings;
            m_sumSquares += double(s) * s;
            if (++m_measured >= measureFor) {
                m_measuring = false;
                m_pending.hz = double(m_crossings) * rate / double(m_measured);
                m_pending.rms = std::sqrt(m_sumSquares / double(m_measured));
                *out = m_pending;
                done = true;
            }
        } else if (std::abs(s) >= LOUD_LEVEL && m_risen) {
            m_measuring = true;
            m_risen = false;
            m_pending = Onset{arrivalUs, 0, 0};
            m_measured = 1;
            m_crossings = 0;
            m_sumSquares = double(s) * s;
        }
        ++m_sinceRise;
        m_previous = s;
    }
    return done;
}
