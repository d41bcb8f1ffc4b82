/*
 * Generates 16-bit tone chunks sample by sample. The phase and the sample count live on between
 * calls, so a burst may begin or end in the middle of a chunk. The constructor turns the burst
 * length into samples, the unit nextChunk counts in.
 */
#include "ToneSource.h"

#include <QtEndian>
#include <cmath>
#include <numbers>

ToneSource::ToneSource(double frequencyHz, double amplitude, int burstMs)
    : m_step(2.0 * std::numbers::pi * frequencyHz / SAMPLE_RATE)
    , m_amplitude(amplitude)
    , m_burstSamples(qint64(burstMs) * SAMPLE_RATE / 1000)
{}

QByteArray ToneSource::nextChunk()
{
    QByteArray pcm(CHUNK_SAMPLES * CHANNELS * 2, Qt::Uninitialized);
    auto* out = reinterpret_cast<uchar*>(pcm.data());
    m_onset = -1;
    for (int i = 0; i < CHUNK_SAMPLES; ++i, ++m_position) {
        bool sounding = true;
        if (m_burstSamples > 0) {
            // The first period is silent, so even the first burst follows silence.
            const qint64 inCycle = m_position % (2 * m_burstSamples);
            sounding = inCycle >= m_burstSamples;
            // With 250 ms bursts the half cycle is 12000 samples, so the first onset falls in the
            // thirteenth chunk at i = 480.
            if (inCycle == m_burstSamples) {
                m_phase = 0.0;
                m_onset = i;
            }
        }
        const auto s = sounding ? int16_t(std::lround(m_amplitude * 32767.0 * std::sin(m_phase))) : int16_t(0);
        for (int c = 0; c < CHANNELS; ++c, out += 2)
            qToLittleEndian<int16_t>(s, out);
        if (sounding) {
            m_phase += m_step;
            if (m_phase >= 2.0 * std::numbers::pi)
                m_phase -= 2.0 * std::numbers::pi;
        }
    }
    return pcm;
}
