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
            ++quietRun;
        } else {
            if (quietRun >= quietNeeded) {
                risen = true;
                sinceRise = 0;
            }
            quietRun = 0;
        }
        if (risen && sinceRise > riseWindow)
            risen = false;
        if (measuring) {
            if (previous < 0 && s >= 0)
                ++crossings;
            sumSquares += double(s) * s;
            if (++measured >= measureFor) {
                measuring = false;
                pending.hz = double(crossings) * rate / double(measured);
                pending.rms = std::sqrt(sumSquares / double(measured));
                *out = pending;
                done = true;
            }
        } else if (std::abs(s) >= LOUD_LEVEL && risen) {
            measuring = true;
            risen = false;
            pending = Onset{arrivalUs, 0, 0};
            measured = 1;
            crossings = 0;
            sumSquares = double(s) * s;
        }
        ++sinceRise;
        previous = s;
    }
    return done;
}
