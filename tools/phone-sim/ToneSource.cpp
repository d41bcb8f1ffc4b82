#include "ToneSource.h"

#include <QtEndian>
#include <cmath>
#include <numbers>

ToneSource::ToneSource(double frequencyHz, double amplitude)
    : step(2.0 * std::numbers::pi * frequencyHz / SAMPLE_RATE)
    , amplitude(amplitude)
{
}

QByteArray ToneSource::nextChunk()
{
    QByteArray pcm(CHUNK_SAMPLES * CHANNELS * 2, Qt::Uninitialized);
    auto* out = reinterpret_cast<uchar*>(pcm.data());
    for (int i = 0; i < CHUNK_SAMPLES; ++i) {
        const auto s = int16_t(std::lround(amplitude * 32767.0 * std::sin(phase)));
        for (int c = 0; c < CHANNELS; ++c, out += 2)
            qToLittleEndian<int16_t>(s, out);
        phase += step;
        if (phase >= 2.0 * std::numbers::pi)
            phase -= 2.0 * std::numbers::pi;
    }
    return pcm;
}
