/*
 * Publishes recorded I420 frames as a PipeWire video source. start() loads the file, connects a
 * stream and arms a timer on a separate loop thread; the negotiated format settles the buffer
 * layout, and each tick then copies one frame into a dequeued buffer. The test's thread follows
 * progress through the atomic state. stop() ends the loop thread before it takes anything apart.
 */
#include "PatternCamera.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTest>
#include <cstring>
#include <ctime>

#include <pipewire/pipewire.h>
#include <spa/param/video/format-utils.h>
#include <spa/pod/builder.h>

namespace browsertest {

// PipeWire keeps pointers to both structs while the listener is attached, so they must outlive the
// stream and cannot be locals of start().
struct PatternCamera::Hooks {
    spa_hook stream{};
    pw_stream_events events{};
};

PatternCamera::PatternCamera()
    : m_hooks(std::make_unique<Hooks>())
{
    pw_init(nullptr, nullptr);
}

PatternCamera::~PatternCamera()
{
    stop();
}

QString PatternCamera::start(const QString& rawI420, int width, int height)
{
    QFile f(rawI420);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read %1").arg(rawI420);
    m_frames = f.readAll();
    m_size = QSize(width, height);
    // I420 is a full-size luma plane plus two quarter-size chroma planes: 1280x720 gives 1382400
    // bytes, and a 90-frame file must be exactly 90 times that.
    m_frameBytes = qsizetype(width) * height * 3 / 2;
    if (m_frames.isEmpty() || m_frames.size() % m_frameBytes != 0)
        return QStringLiteral("%1 is not whole %2x%3 I420 frames").arg(rawI420).arg(width).arg(height);

    m_hooks->events.version = PW_VERSION_STREAM_EVENTS;
    m_hooks->events.state_changed = [](void* d, pw_stream_state old, pw_stream_state state, const char* error) {
        onStateChanged(d, int(old), int(state), error);
    };
    m_hooks->events.param_changed = [](void* d, uint32_t id, const spa_pod* param) { onParamChanged(d, id, param); };
    m_loop = pw_thread_loop_new("lu-pattern-camera", nullptr);
    if (!m_loop || pw_thread_loop_start(m_loop) != 0)
        return QStringLiteral("cannot start a PipeWire loop");
    // The loop thread is already running, so the context, core, stream and timer are set up with
    // its lock held.
    pw_thread_loop_lock(m_loop);
    m_context = pw_context_new(pw_thread_loop_get_loop(m_loop), nullptr, 0);
    m_core = m_context ? pw_context_connect(m_context, nullptr, 0) : nullptr;
    if (m_core)
        m_stream = pw_stream_new(m_core, kDescription,
                                 pw_properties_new(PW_KEY_MEDIA_TYPE, "Video", PW_KEY_MEDIA_CATEGORY, "Capture",
                                                   PW_KEY_MEDIA_ROLE, "Camera", PW_KEY_MEDIA_CLASS, "Video/Source",
                                                   PW_KEY_NODE_NAME, kNodeName, PW_KEY_NODE_DESCRIPTION, kDescription,
                                                   nullptr));
    if (!m_stream) {
        pw_thread_loop_unlock(m_loop);
        return QStringLiteral("no PipeWire server to publish %1 on").arg(kNodeName);
    }
    pw_stream_add_listener(m_stream, &m_hooks->stream, &m_hooks->events, this);
    uint8_t buffer[1024];
    spa_pod_builder b = SPA_POD_BUILDER_INIT(buffer, sizeof buffer);
    const spa_rectangle size = SPA_RECTANGLE(uint32_t(width), uint32_t(height));
    const spa_fraction rate = SPA_FRACTION(30, 1);
    const spa_pod* format = static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &b, SPA_TYPE_OBJECT_Format, SPA_PARAM_EnumFormat, SPA_FORMAT_mediaType, SPA_POD_Id(SPA_MEDIA_TYPE_video),
        SPA_FORMAT_mediaSubtype, SPA_POD_Id(SPA_MEDIA_SUBTYPE_raw), SPA_FORMAT_VIDEO_format,
        SPA_POD_Id(SPA_VIDEO_FORMAT_I420), SPA_FORMAT_VIDEO_size, SPA_POD_Rectangle(&size), SPA_FORMAT_VIDEO_framerate,
        SPA_POD_Fraction(&rate)));
    // A driver, as a webcam is: each frame it queues starts a cycle of the graph.
    const int connected =
        pw_stream_connect(m_stream, PW_DIRECTION_OUTPUT, PW_ID_ANY,
                          pw_stream_flags(PW_STREAM_FLAG_DRIVER | PW_STREAM_FLAG_MAP_BUFFERS), &format, 1);
    if (connected >= 0) {
        m_clock = pw_loop_add_timer(pw_thread_loop_get_loop(m_loop), onTick, this);
        timespec period{0, 1000000000 / 30};
        // First expiry and interval are both 33333333 ns, relative to now; a zero first value
        // would leave the timer disarmed.
        pw_loop_update_timer(pw_thread_loop_get_loop(m_loop), m_clock, &period, &period, false);
    }
    // Released before the wait below, because the loop thread needs the lock to run the callbacks
    // that change m_state.
    pw_thread_loop_unlock(m_loop);
    if (connected < 0)
        return QStringLiteral("cannot connect the stream of %1").arg(kNodeName);
    // Generous: the server takes a while to add a node on a loaded machine.
    QDeadlineTimer deadline(30000);
    // The states are ordered: error is -1, unconnected 0, connecting 1, paused 2, streaming 3.
    // Paused is enough here, as streaming would need a consumer.
    while (m_state.load() < PW_STREAM_STATE_PAUSED) {
        if (deadline.hasExpired() || m_state.load() == PW_STREAM_STATE_ERROR)
            return QStringLiteral("the server did not take %1").arg(kNodeName);
        QTest::qWait(20);
    }
    return QString();
}

void PatternCamera::onStateChanged(void* self, int, int state, const char*)
{
    static_cast<PatternCamera*>(self)->m_state = state;
}

// The consumer chose the one format offered: buffers of one whole frame each.
void PatternCamera::onParamChanged(void* self, uint32_t id, const spa_pod* param)
{
    auto* me = static_cast<PatternCamera*>(self);
    if (id != SPA_PARAM_Format || !param)
        return;
    uint8_t buffer[512];
    spa_pod_builder b = SPA_POD_BUILDER_INIT(buffer, sizeof buffer);
    // One block holds all three planes back to back, so the size covers the whole frame while the
    // stride is that of a luma row. Four buffers are preferred, two to eight accepted.
    const spa_pod* params[1] = {static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &b, SPA_TYPE_OBJECT_ParamBuffers, SPA_PARAM_Buffers, SPA_PARAM_BUFFERS_buffers,
        SPA_POD_CHOICE_RANGE_Int(4, 2, 8), SPA_PARAM_BUFFERS_blocks, SPA_POD_Int(1), SPA_PARAM_BUFFERS_size,
        SPA_POD_Int(int(me->m_frameBytes)), SPA_PARAM_BUFFERS_stride, SPA_POD_Int(me->m_size.width()),
        SPA_PARAM_BUFFERS_dataType, SPA_POD_CHOICE_FLAGS_Int((1 << SPA_DATA_MemFd) | (1 << SPA_DATA_MemPtr))))};
    pw_stream_update_params(me->m_stream, params, 1);
}

// On the loop's thread, which holds the loop's lock while it runs a source.
void PatternCamera::onTick(void* self, uint64_t)
{
    static_cast<PatternCamera*>(self)->sendNext();
}

void PatternCamera::sendNext()
{
    // Outside streaming no buffer is taken; when none is free the tick is skipped without
    // advancing m_next, so no pattern frame is dropped.
    pw_buffer* b = m_state.load() == PW_STREAM_STATE_STREAMING ? pw_stream_dequeue_buffer(m_stream) : nullptr;
    if (b) {
        spa_data& d = b->buffer->datas[0];
        const qsizetype frames = m_frames.size() / m_frameBytes;
        if (d.data && d.maxsize >= uint32_t(m_frameBytes)) {
            // m_next keeps counting and the modulo wraps it: with 90 frames, 95 picks frame 5.
            std::memcpy(d.data, m_frames.constData() + (m_next % frames) * m_frameBytes, size_t(m_frameBytes));
            d.chunk->offset = 0;
            d.chunk->size = uint32_t(m_frameBytes);
            d.chunk->stride = m_size.width();
            d.chunk->flags = 0;
            ++m_next;
            ++m_sent;
        } else {
            // A buffer that cannot take a whole frame is still queued, marked empty, so that it is
            // not lost to the pool.
            d.chunk->size = 0;
        }
        pw_stream_queue_buffer(m_stream, b);
        pw_stream_trigger_process(m_stream);
    }
}

void PatternCamera::stop()
{
    // Joins the loop thread, so it must be called without the lock; after it no tick can run, and
    // the rest goes in reverse order of creation. The null checks let this clean up after a
    // start() that failed halfway.
    if (m_loop)
        pw_thread_loop_stop(m_loop);
    if (m_clock)
        pw_loop_destroy_source(pw_thread_loop_get_loop(m_loop), m_clock);
    if (m_stream)
        pw_stream_destroy(m_stream);
    if (m_core)
        pw_core_disconnect(m_core);
    if (m_context)
        pw_context_destroy(m_context);
    if (m_loop)
        pw_thread_loop_destroy(m_loop);
    // Cleared so that a second stop(), such as the destructor's, does nothing.
    m_clock = nullptr;
    m_stream = nullptr;
    m_core = nullptr;
    m_context = nullptr;
    m_loop = nullptr;
}

} // namespace browsertest
