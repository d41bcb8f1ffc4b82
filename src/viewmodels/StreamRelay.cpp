/*
 * Gathers messages posted from other threads into batches and hands each batch to the GUI thread
 * in one queued call. The post* functions lock the mutex and write into the batch that
 * openLocked() returns; the first post of a batch queues its deliver(). Until that runs, later
 * posts join the same batch. deliver() takes the oldest batch out under the lock and emits its
 * contents after releasing it.
 */
#include "viewmodels/StreamRelay.h"

#include "base/Logger.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QMutexLocker>

namespace {

qint64 monotonicNs()
{
    // Initialised once, even with several threads calling, so all timestamps count from the same
    // start and can be subtracted.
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

StreamRelay::Pending& StreamRelay::openLocked()
{
    ++m_posted;
    // Batches and queued calls stay one to one: a post, a barrier and another post make two
    // batches and two calls, each taking one from the front.
    if (m_batches.empty() || m_batches.back().closed) {
        m_batches.emplace_back();
        QMetaObject::invokeMethod(
            this, [this] { deliver(); }, Qt::QueuedConnection);
    }
    return m_batches.back();
}

void StreamRelay::barrier()
{
    QMutexLocker lock(&m_mutex);
    // With no batch waiting there is nothing to close: the next post queues its delivery after the
    // signal anyway.
    if (!m_batches.empty())
        m_batches.back().closed = true;
}

void StreamRelay::postFrame(const FrameData& frame)
{
    const qint64 t = monotonicNs();
    QMutexLocker lock(&m_mutex);
    FrameBatch& b = openLocked().frames;
    ++b.frames;
    b.bytes += frame.data.size();
    // The first frame after a reset has no gap. Frames at 0, 33 and 66 ms give frames = 3,
    // intervals = 2 and a sum of 66, so the mean is 33 ms.
    if (m_frameClockValid) {
        ++b.intervals;
        b.intervalSumMs += double(t - m_lastFrameNs) / 1e6;
    }
    m_frameClockValid = true;
    m_lastFrameNs = t;
    b.newest = frame;
    b.newest.data = QByteArray(); // the payload stays with the pipeline alone
}

void StreamRelay::postAudioCapable(bool capable)
{
    QMutexLocker lock(&m_mutex);
    openLocked().audioCapable = capable;
}

void StreamRelay::postHello(const QString& name, const QString& os, int maxW, int maxH, int battery, bool charging,
                            const QString& lens)
{
    QMutexLocker lock(&m_mutex);
    Pending& p = openLocked();
    p.hello = Hello{name, os, lens, maxW, maxH, battery, charging};
    // A HELLO carries the power state and lens itself; older reports of them are superseded.
    p.status.reset();
    p.lens.reset();
}

void StreamRelay::postCodecs(const QList<QString>& codecs)
{
    QMutexLocker lock(&m_mutex);
    openLocked().codecs = codecs;
}

void StreamRelay::postStatus(int battery, bool charging)
{
    QMutexLocker lock(&m_mutex);
    openLocked().status = std::make_pair(battery, charging);
}

void StreamRelay::postLens(const QString& lens)
{
    QMutexLocker lock(&m_mutex);
    openLocked().lens = lens;
}

void StreamRelay::postControls(const QJsonObject& controls)
{
    QMutexLocker lock(&m_mutex);
    Pending& p = openLocked();
    // For example, {a: 1, b: 2} followed by {b: 3} leaves {a: 1, b: 3}.
    if (!p.controls) {
        p.controls = controls;
    } else {
        // Applying two control states one after the other equals applying their key-wise merge.
        for (auto it = controls.constBegin(); it != controls.constEnd(); ++it)
            p.controls->insert(it.key(), it.value());
    }
}

void StreamRelay::postHeartbeat()
{
    QMutexLocker lock(&m_mutex);
    openLocked().heartbeat = true;
}

void StreamRelay::postAudio(const QByteArray& pcm, int sampleRate, int channels)
{
    QMutexLocker lock(&m_mutex);
    std::deque<Audio>& queue = openLocked().audio;
    queue.push_back(Audio{pcm, sampleRate, channels});
    if (queue.size() > size_t(AUDIO_QUEUE_MAX_CHUNKS)) {
        queue.pop_front();
        // The old count is compared, so the warning appears once per relay while the counter goes
        // on.
        if (m_droppedAudio++ == 0)
            LU_WARN("GUI thread lagging: oldest microphone audio dropped (keeping {} chunks)", AUDIO_QUEUE_MAX_CHUNKS);
    }
}

void StreamRelay::postPreview(const QImage& image)
{
    QMutexLocker lock(&m_mutex);
    openLocked().preview = image;
}

void StreamRelay::resetFrameClock()
{
    QMutexLocker lock(&m_mutex);
    m_frameClockValid = false;
}

void StreamRelay::deliver()
{
    Pending p;
    {
        // Held only for the move: QMutex is not recursive, so a directly connected slot that posts
        // again would deadlock if signals were emitted under it.
        QMutexLocker lock(&m_mutex);
        if (m_batches.empty())
            return;
        p = std::move(m_batches.front());
        m_batches.pop_front();
    }
    ++m_deliveries;
    // Kinds go out in this fixed order, not in order of arrival. A status left beside a HELLO was
    // posted after it, so emitting it later keeps the newer value.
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
