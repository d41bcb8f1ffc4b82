#include "ToneSource.h"

#include <QtEndian>
#include <cmath>
#include <numbers>

ToneSource::ToneSource(double frequencyHz, double amplitude, int burstMs)
    : step(2.0 * std::numbers::pi * frequencyHz / SAMPLE_RATE)
    , amplitude(amplitude)
    , burstSamples(qint64(burstMs) * SAMPLE_RATE / 1000)
{}

QByteArray ToneSource::nextChunk()
{
    QByteArray pcm(CHUNK_SAMPLES * CHANNELS * 2, Qt::Uninitialized);
    auto* out = reinterpret_cast<uchar*>(pcm.data());
    onset = -1;
    for (int i = 0; i < CHUNK_SAMPLES; ++i, ++position) {
        bool sounding = true;
        if (burstSamples > 0) {
            // The first period is silent, so even the first burst follows silence.
            const qint64 inCycle = position % (2 * burstSamples);
            sounding = inCycle >= burstSamples;
            if (inCycle == burstSamples) {
                phase = 0.0;
                onset = i;
            }
        }
        const auto s = sounding ? int16_t(std::lround(amplitude * 32767.0 * std::sin(phase))) : int16_t(0);
        for (int c = 0; c < CHANNELS; ++c, out += 2)
            qToLittleEndian<int16_t>(s, out);
        if (sounding) {
            phase += step;
            if (phase >= 2.0 * std::numbers::pi)
                phase -= 2.0 * std::numbers::pi;
        }
    }
    return pcm;
}
