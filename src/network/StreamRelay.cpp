/*
 * Gathers reports posted under one mutex into a single pending set and sends it out as signals
 * from a queued call in this object's thread. Each post method updates m_pending and then calls
 * scheduleLocked(), which queues deliver() unless a call is already waiting. deliver() takes the
 * whole set at once, so a burst costs one event: single values keep their latest state, controls
 * are merged, audio chunks queue up and frames are added into totals.
 */
#include "StreamRelay.h"

#include "Logger.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QMutexLocker>

namespace {

qint64 monotonicNs()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.nsecsElapsed();
}

} // namespace

StreamRelay::StreamRelay(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<FrameBatch>("FrameBatch");
}

// The caller must hold m_mutex, which guards both fields. Five posts before deliver() runs raise
// m_posted by 5 but queue one call.
void StreamRelay::scheduleLocked()
{
    ++m_posted;
    if (m_scheduled)
        return;
    m_scheduled = true;
    QMetaObject::invokeMethod(this, [this] { deliver(); }, Qt::QueuedConnection);
}

void StreamRelay::postFrame(const FrameData& frame)
{
    const qint64 t = monotonicNs();
    QMutexLocker lock(&m_mutex);
    FrameBatch& b = m_pending.frames;
    ++b.frames;
    b.bytes += frame.data.size();
    // The first frame after a reset has no predecessor, so frames at 0, 33 and 66 ms give frames =
    // 3, intervals = 2 and a sum of 66 ms. The last time is kept outside m_pending, so an interval
    // may span two batches.
    if (m_frameClockValid) {
        ++b.intervals;
        b.intervalSumMs += double(t - m_lastFrameNs) / 1e6;
    }
    m_frameClockValid = true;
    m_lastFrameNs = t;
    b.newest = frame;
    b.newest.data = QByteArray(); // the payload stays with the pipeline alone
    scheduleLocked();
}

void StreamRelay::postAudioCapable(bool capable)
{
    QMutexLocker lock(&m_mutex);
    m_pending.audioCapable = capable;
    scheduleLocked();
}

void StreamRelay::postHello(const QString& name, const QString& os, int maxW, int maxH, int battery, bool charging,
                            const QString& lens)
{
    QMutexLocker lock(&m_mutex);
    m_pending.hello = Hello{name, os, lens, maxW, maxH, battery, charging};
    // A HELLO carries the power state and lens itself; older reports of them are superseded.
    m_pending.status.reset();
    m_pending.lens.reset();
    scheduleLocked();
}

void StreamRelay::postCodecs(const QList<QString>& codecs)
{
    QMutexLocker lock(&m_mutex);
    m_pending.codecs = codecs;
    scheduleLocked();
}

void StreamRelay::postStatus(int battery, bool charging)
{
    QMutexLocker lock(&m_mutex);
    m_pending.status = std::make_pair(battery, charging);
    scheduleLocked();
}

void StreamRelay::postLens(const QString& lens)
{
    QMutexLocker lock(&m_mutex);
    m_pending.lens = lens;
    scheduleLocked();
}

void StreamRelay::postControls(const QJsonObject& controls)
{
    QMutexLocker lock(&m_mutex);
    if (!m_pending.controls) {
        m_pending.controls = controls;
    } else {
        // Applying two control states one after the other equals applying their key-wise merge.
        for (auto it = controls.constBegin(); it != controls.constEnd(); ++it)
            m_pending.controls->insert(it.key(), it.value());
    }
    scheduleLocked();
}

void StreamRelay::postHeartbeat()
{
    QMutexLocker lock(&m_mutex);
    m_pending.heartbeat = true;
    scheduleLocked();
}

void StreamRelay::postAudio(const QByteArray& pcm, int sampleRate, int channels)
{
    QMutexLocker lock(&m_mutex);
    m_pending.audio.push_back(Audio{pcm, sampleRate, channels});
    // Pushing before trimming drops the oldest chunk and keeps the new one. The warning is logged
    // for the first drop alone.
    if (m_pending.audio.size() > size_t(AUDIO_QUEUE_MAX_CHUNKS)) {
        m_pending.audio.pop_front();
        if (m_droppedAudio++ == 0)
            LU_WARN("GUI thread lagging: oldest microphone audio dropped (keeping {} chunks)", AUDIO_QUEUE_MAX_CHUNKS);
    }
    scheduleLocked();
}

void StreamRelay::postPreview(const QImage& image)
{
    QMutexLocker lock(&m_mutex);
    m_pending.preview = image;
    scheduleLocked();
}

// The next frame is still counted but adds no interval, so a pause before it stays out of
// intervalSumMs.
void StreamRelay::resetFrameClock()
{
    QMutexLocker lock(&m_mutex);
    m_frameClockValid = false;
}

void StreamRelay::deliver()
{
    Pending p;
    {
        QMutexLocker lock(&m_mutex);
        // Taking the set and clearing m_scheduled under one lock means that a later post queues
        // its own call and is not left waiting. The signals go out after unlocking, so a slot may
        // post again without deadlock.
        p = std::move(m_pending);
        m_pending = Pending();
        m_scheduled = false;
    }
    ++m_deliveries;
    // The order is fixed here, not by arrival. Hello goes before status and lens because, next to
    // a hello, those still set were posted after it.
    if (p.audioCapable)
        emit audioCapableReceived(*p.audioCapable);
    if (p.hello)
        emit helloReceived(p.hello->name, p.hello->os, p.hello->maxW, p.hello->maxH, p.hello->battery,
                           p.hello->charging, p.hello->lens);
    if (p.codecs)
        emit phoneCodecsReceived(*p.codecs);
    if (p.status)
        emit statusReceived(p.status->first, p.status->second);
    if (p.lens)
        emit lensReceived(*p.lens);
    if (p.controls)
        emit controlStateReceived(*p.controls);
    for (const Audio& a : p.audio)
        emit audioReceived(a.pcm, a.sampleRate, a.channels);
    if (p.frames.frames > 0)
        emit framesReceived(p.frames);
    if (p.heartbeat)
        emit heartbeatReceived();
    if (p.preview)
        emit previewReady(*p.preview);
}
