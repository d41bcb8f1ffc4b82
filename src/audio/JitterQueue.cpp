/*
 * Evens out chunks that arrive irregularly for a consumer that asks for fixed amounts. push()
 * measures arrival jitter and appends; pull() gives silence until a level derived from that jitter
 * is queued, then plays by plain copy or through resampleOut(). After each full pull,
 * trackLowWater() notes what is left and once per window sets the speed for later pulls. Running
 * dry leads back to priming with a wider margin. configure() has to come first, because push()
 * keeps nothing while the limit is 0.
 */
#include "audio/JitterQueue.h"

#include <QMutexLocker>
#include <QtEndian>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

void JitterQueue::configure(int sampleRate, int channels)
{
    QMutexLocker lock(&m_mutex);
    m_rate = sampleRate;
    m_bytesPerFrame = 2 * channels;
    m_limit = QUEUE_LIMIT_MS * (sampleRate * channels * 2 / 1000);
    m_pending.clear();
    // Room for the limit plus one large chunk, so appends rarely reallocate.
    m_pending.reserve(m_limit * 2);
    m_priming = true;
    m_jitterHalves[0] = m_jitterHalves[1] = JitterHalf{};
    m_jitterHalfStartNs = 0;
    m_lastArrivalNs = 0;
    m_lastChunkFrames = 0;
    m_chunksSeen = 0;
    m_correction = 0;
    m_fraction = 0;
    m_windowPlayed = 0;
    m_lowWaterMs = LOW_WATER_START_MS;
}

void JitterQueue::clear()
{
    QMutexLocker lock(&m_mutex);
    m_pending.clear();
}

void JitterQueue::push(const QByteArray& pcm)
{
    push(pcm, std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
                  .count());
}

void JitterQueue::push(const QByteArray& pcm, qint64 arrivalNs)
{
    QMutexLocker lock(&m_mutex);
    const int frames = int(pcm.size() / m_bytesPerFrame);
    // The wait beyond the previous chunk's length is this chunk's jitter; a much longer wait is a
    // pause (the phone paused, the event loop was held up opening the node), not jitter to wait for.
    if (m_chunksSeen > 0) {
        const qint64 waitedUs = (arrivalNs - m_lastArrivalNs) / 1000;
        // At 48 kHz a previous chunk of 960 frames covers 20000 us, so a chunk arriving after
        // 27000 us adds 7000 us of jitter.
        const qint64 extraUs = waitedUs - qint64(m_lastChunkFrames) * 1000000 / m_rate;
        if (waitedUs <= qint64(JITTER_RESET_MS) * 1000 && extraUs > 0)
            m_jitterHalves[0].jitterUs = std::max(m_jitterHalves[0].jitterUs, extraUs);
    }
    m_lastArrivalNs = arrivalNs;
    m_lastChunkFrames = frames;
    ++m_chunksSeen;
    // Rotating two halves forgets old peaks without storing a history: a peak survives at least
    // one full half. The jitter above still goes to the old half, while the size of this chunk
    // goes to the new one, so the current half is not left without a chunk size.
    if (arrivalNs - m_jitterHalfStartNs >= qint64(JITTER_WINDOW_MS) * 1000000 / 2) {
        m_jitterHalves[1] = m_jitterHalves[0];
        m_jitterHalves[0] = JitterHalf{};
        m_jitterHalfStartNs = arrivalNs;
    }
    m_jitterHalves[0].largestChunk = std::max(m_jitterHalves[0].largestChunk, frames);

    // Copy the bytes rather than share the caller's buffer: the real-time side then never detaches.
    m_pending.append(pcm.constData(), pcm.size());
    // Trimming from the front gives up the oldest audio, which keeps latency bounded when nobody
    // pulls.
    if (m_pending.size() > m_limit)
        m_pending.remove(0, m_pending.size() - m_limit);
}

int JitterQueue::primingFramesLocked(int requestFrames) const
{
    qint64 jitterUs = 0;
    int chunk = 0;
    for (const JitterHalf& s : m_jitterHalves) {
        jitterUs = std::max(jitterUs, s.jitterUs);
        chunk = std::max(chunk, s.largestChunk);
    }
    const qint64 jitterFrames = jitterUs * m_rate / 1000000;
    // At 48 kHz, a 960-frame chunk, 7 ms of jitter (336), a 480-frame request and a 40 ms margin
    // (1920) add up to 3696 frames, or 77 ms, inside the 30 to 100 ms bounds.
    const qint64 frames = chunk + jitterFrames + requestFrames + qint64(m_lowWaterMs) * m_rate / 1000;
    return int(
        std::clamp<qint64>(frames, qint64(PRIMING_MIN_MS) * m_rate / 1000, qint64(PRIMING_MAX_MS) * m_rate / 1000));
}

int JitterQueue::primingLevel(int requestBytes) const
{
    QMutexLocker lock(&m_mutex);
    return primingFramesLocked(requestBytes / m_bytesPerFrame) * m_bytesPerFrame;
}

int JitterQueue::pull(char* dst, int n)
{
    QMutexLocker lock(&m_mutex);
    const int frames = n / m_bytesPerFrame;
    if (m_priming) {
        const qsizetype level = qsizetype(primingFramesLocked(frames)) * m_bytesPerFrame;
        if (m_pending.size() < level) {
            // The silence is written after unlocking, so that push() is held up as briefly as
            // possible.
            lock.unlock();
            std::memset(dst, 0, size_t(n));
            return 0;
        }
        // Nothing plays yet: audio older than the priming level would only be latency.
        m_pending.remove(0, m_pending.size() - level);
        m_priming = false;
        m_fraction = 0;
        m_windowPlayed = 0;
    }
    if (m_correction == 0 && m_fraction != 0) {
        // Back at real time: to the nearest whole frame (a step of under half a sample), then plain copies.
        if (m_fraction >= 0.5 && m_pending.size() >= 2 * m_bytesPerFrame)
            m_pending.remove(0, m_bytesPerFrame);
        m_fraction = 0;
    }
    int len = 0;
    if (m_correction == 0) {
        len = std::min<int>(n, int(m_pending.size()));
        std::memcpy(dst, m_pending.constData(), size_t(len));
        m_pending.remove(0, len);
    } else {
        len = resampleOut(dst, frames) * m_bytesPerFrame;
    }
    // Ran dry: the rest of the request becomes silence and playback primes again. The clear
    // matters after resampling, which can stop with a last frame still queued for want of a
    // successor. The wider margin also raises the next priming level.
    if (len < n) {
        m_pending.clear();
        m_fraction = 0;
        m_priming = true;
        m_underruns.fetch_add(1, std::memory_order_relaxed);
        m_lowWaterMs = std::min(LOW_WATER_MAX_MS, m_lowWaterMs + LOW_WATER_STEP_UP_MS);
        lock.unlock();
        std::memset(dst + len, 0, size_t(n - len));
        return len;
    }
    trackLowWater(frames, int(m_pending.size() / m_bytesPerFrame));
    return len;
}

// Walks the queue in steps of 1 + m_correction frames and interpolates between the two neighbours
// of each position. At 0.01 and a fraction of 0, 480 output frames advance the position to 484.8:
// 484 frames are consumed and 0.8 is carried into the next call, so there is no jump at the seam.
// Returns fewer frames than asked when the queue runs out.
int JitterQueue::resampleOut(char* dst, int frames)
{
    const int channels = m_bytesPerFrame / 2;
    const int available = int(m_pending.size() / m_bytesPerFrame);
    const char* src = m_pending.constData();
    const double step = 1.0 + m_correction;
    double pos = m_fraction;
    int out = 0;
    for (; out < frames; ++out) {
        const int i = int(pos);
        // Interpolation also reads frame i + 1, so the last queued frame cannot be played from
        // here alone.
        if (i + 1 >= available)
            break;
        const double f = pos - i;
        for (int c = 0; c < channels; ++c) {
            const double a = qFromLittleEndian<qint16>(src + (i * channels + c) * 2);
            const double b = qFromLittleEndian<qint16>(src + ((i + 1) * channels + c) * 2);
            // The result lies between two 16-bit samples, so the narrowing cannot overflow.
            qToLittleEndian<qint16>(qint16(std::lround(a + f * (b - a))), dst + (out * channels + c) * 2);
        }
        pos += step;
    }
    const int consumed = int(pos);
    m_fraction = pos - consumed;
    m_pending.remove(0, qsizetype(consumed) * m_bytesPerFrame);
    return out;
}

void JitterQueue::trackLowWater(int played, int left)
{
    // A played count of 0 marks a new window, whose minimum must start afresh instead of
    // inheriting the last one.
    m_windowLow = m_windowPlayed == 0 ? left : std::min(m_windowLow, left);
    m_windowPlayed += played;
    if (m_windowPlayed < qint64(LOW_WATER_WINDOW_MS) * m_rate / 1000)
        return;
    const double offMs = m_windowLow * 1000.0 / m_rate - m_lowWaterMs;
    // Only the part outside the band counts, so the speed changes gradually from the band's edge.
    // With a 40 ms margin, a low of 50 ms is 10 ms off and 5 beyond, giving 0.002, or 0.2 %
    // faster; from 25 ms beyond, the 1 % cap holds.
    const double beyond = offMs > LOW_WATER_BAND_MS    ? offMs - LOW_WATER_BAND_MS
                          : offMs < -LOW_WATER_BAND_MS ? offMs + LOW_WATER_BAND_MS
                                                       : 0.0;
    m_correction = std::clamp(beyond * RATE_CORRECTION_PER_MS, -RATE_CORRECTION_MAX, RATE_CORRECTION_MAX);
    m_windowPlayed = 0;
    // Done after the correction, which thus uses the margin this window was played with. Without a
    // run dry, going from 40 to 15 ms takes 13 windows.
    m_lowWaterMs = std::max(LOW_WATER_MS, m_lowWaterMs - LOW_WATER_STEP_DOWN_MS);
}

void JitterQueue::streamStarted()
{
    QMutexLocker lock(&m_mutex);
    // Only the flag is set here; the next pull() that finds enough queued drops the older audio
    // and resets the read position. This does not count as an underrun.
    m_priming = true;
}

void JitterQueue::skip(int frames)
{
    QMutexLocker lock(&m_mutex);
    // While priming nothing is being played, and pull() trims the backlog itself when playback
    // begins.
    if (m_priming)
        return;
    m_pending.remove(0, std::min<qsizetype>(qsizetype(frames) * m_bytesPerFrame, m_pending.size()));
    // Counts the frames asked for, even if fewer were queued.
    m_skippedFrames.fetch_add(frames, std::memory_order_relaxed);
}

double JitterQueue::rateCorrection() const
{
    QMutexLocker lock(&m_mutex);
    return m_correction;
}

int JitterQueue::pendingBytes() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_pending.size());
}

bool JitterQueue::priming() const
{
    QMutexLocker lock(&m_mutex);
    return m_priming;
}
