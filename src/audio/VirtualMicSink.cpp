/*
 * Offers the program's audio as a microphone, through a native PipeWire stream or, when that
 * cannot be had, through the pipe source in m_pipe. In native mode m_queue joins two sides:
 * pushNative() fills it, and onProcess() empties it on PipeWire's real-time thread. State changes
 * come from PipeWire and wake openNative(), which waits for them under the loop lock. A loss on
 * either path goes through reportLoss(), which hands it to the GUI thread. The m_nativeOpen,
 * m_watchLoss and m_timelineReset flags carry state between these threads.
 */
#include "audio/VirtualMicSink.h"

#include "base/Logger.h"

#include <algorithm>

#include <pipewire/pipewire.h>
#include <spa/param/audio/format-utils.h>

namespace {

const char kLoopName[] = "lumenor-mic";
const char kStreamName[] = "Lumenor Microphone";
const char kDescription[] = "Lumenor Microphone";

} // namespace

VirtualMicSink::VirtualMicSink(QObject* parent)
    : QObject(parent)
    , m_pipe(this)
{
    // Because reportLoss() queues the signal, a slot that calls close() does not run inside
    // MicPipeSource::write().
    connect(&m_pipe, &MicPipeSource::readerGone, this, [this] { reportLoss(); });
    LU_DEBUG("VirtualMicSink created");
}

VirtualMicSink::~VirtualMicSink()
{
    close();
}

bool VirtualMicSink::open(int sampleRate, int channels)
{
    if (m_open)
        return true;
    // Queue and rate must be ready before the stream exists: onProcess() can run before
    // openNative() returns.
    m_queue.configure(sampleRate, channels);
    m_rate = sampleRate;
    m_timelineReset.store(true);
    m_lastReportedUnderruns.store(m_queue.underruns());

    // A pipe source left behind would share the node name that is about to be created.
    unloadOurModules();

    if (m_nativeEnabled) {
        if (!m_pwInitialised) {
            pw_init(nullptr, nullptr);
            m_pwInitialised = true;
        }
        m_loop = pw_thread_loop_new(kLoopName, nullptr);
        if (m_loop && pw_thread_loop_start(m_loop) != 0) {
            pw_thread_loop_destroy(m_loop);
            m_loop = nullptr;
        }
        if (m_loop) {
            // On failure openNative() has already freed stream and loop, so control simply falls
            // through to the pipe source.
            if (openNative(sampleRate, channels)) {
                m_native = true;
                m_open = true;
                m_nativeOpen.store(true);
                // Armed only after success, so an error while connecting leads to the pipe source
                // and not to lost().
                m_watchLoss.store(true);
                LU_INFO("Virtual microphone active: native PipeWire node '{}'", MicPipeSource::SOURCE_NAME);
                return true;
            }
        }
    }
    if (!m_pipe.open(sampleRate, channels, m_queue.limit()))
        return false;
    m_open = true;
    m_watchLoss.store(true);
    return true;
}

bool VirtualMicSink::openNative(int rate, int channels)
{
    // Static because the stream keeps a pointer to this table for as long as it lives.
    static const pw_stream_events kEvents = [] {
        pw_stream_events e{};
        e.version = PW_VERSION_STREAM_EVENTS;
        e.state_changed = [](void* data, pw_stream_state oldState, pw_stream_state state, const char* error) {
            onStateChanged(data, int(oldState), int(state), error);
        };
        e.process = [](void* data) { onProcess(data); };
        return e;
    }();

    // The loop thread is already running, so the stream may only be touched under its lock.
    pw_thread_loop_lock(m_loop);
    pw_properties* props = pw_properties_new(PW_KEY_MEDIA_TYPE, "Audio", PW_KEY_MEDIA_CATEGORY, "Playback",
                                             PW_KEY_MEDIA_CLASS, "Audio/Source", PW_KEY_MEDIA_ROLE, "Communication",
                                             PW_KEY_NODE_NAME, MicPipeSource::SOURCE_NAME, PW_KEY_NODE_DESCRIPTION,
                                             kDescription, PW_KEY_PRIORITY_SESSION, "0", nullptr);
    m_stream = pw_stream_new_simple(pw_thread_loop_get_loop(m_loop), kStreamName, props, &kEvents, this);
    if (!m_stream) {
        // Unlock first: closeNative() stops the loop by joining its thread, which must not happen
        // with the lock held.
        pw_thread_loop_unlock(m_loop);
        closeNative();
        return false;
    }

    uint8_t buffer[1024];
    spa_pod_builder builder = SPA_POD_BUILDER_INIT(buffer, sizeof(buffer));
    spa_audio_info_raw info{};
    info.format = SPA_AUDIO_FORMAT_S16_LE;
    info.rate = uint32_t(rate);
    info.channels = uint32_t(channels);
    const spa_pod* params[1] = {spa_format_audio_raw_build(&builder, SPA_PARAM_EnumFormat, &info)};

    // Set before connecting, so that a state left by an earlier stream cannot end the wait below.
    m_streamState.store(PW_STREAM_STATE_CONNECTING);
    const int rc =
        pw_stream_connect(m_stream, PW_DIRECTION_OUTPUT, PW_ID_ANY,
                          pw_stream_flags(PW_STREAM_FLAG_MAP_BUFFERS | PW_STREAM_FLAG_RT_PROCESS), params, 1);
    if (rc < 0) {
        pw_thread_loop_unlock(m_loop);
        closeNative();
        return false;
    }

    // An absolute deadline: repeated wake-ups do not extend the wait.
    timespec deadline{};
    pw_thread_loop_get_time(m_loop, &deadline, int64_t(NATIVE_START_TIMEOUT_MS) * SPA_NSEC_PER_MSEC);
    while (true) {
        // PAUSED is enough, since the node exists then and streaming starts only once something
        // records from it.
        const int state = m_streamState.load();
        if (state == PW_STREAM_STATE_ERROR || state > PW_STREAM_STATE_CONNECTING)
            break;
        // The wait gives up the lock while it sleeps, which lets the loop thread deliver state
        // changes.
        if (pw_thread_loop_timed_wait_full(m_loop, &deadline) != 0)
            break;
    }
    pw_thread_loop_unlock(m_loop);

    if (m_streamState.load() > PW_STREAM_STATE_CONNECTING)
        return true;
    closeNative();
    return false;
}

// Copes with a half-built state, such as a loop without a stream. The stream goes first, under the
// lock, because its callbacks use m_loop.
void VirtualMicSink::closeNative()
{
    if (m_loop) {
        if (m_stream) {
            pw_thread_loop_lock(m_loop);
            pw_stream_destroy(m_stream);
            m_stream = nullptr;
            pw_thread_loop_unlock(m_loop);
        }
        pw_thread_loop_stop(m_loop);
        pw_thread_loop_destroy(m_loop);
        m_loop = nullptr;
    }
    m_native = false;
}

void VirtualMicSink::onStateChanged(void* data, int /*oldState*/, int state, const char* error)
{
    auto* self = static_cast<VirtualMicSink*>(data);
    self->m_streamState.store(state);
    if (error)
        LU_WARN("Lumenor Microphone stream error: {}", error);
    if (state == PW_STREAM_STATE_ERROR || state == PW_STREAM_STATE_UNCONNECTED)
        self->reportLoss();
    // Graph time runs on while the stream is paused; without the reset the whole pause would count
    // as missed audio.
    if (state == PW_STREAM_STATE_STREAMING) {
        self->m_queue.streamStarted();
        self->m_timelineReset.store(true);
    }
    pw_thread_loop_signal(self->m_loop, false);
}

void VirtualMicSink::onProcess(void* data)
{
    auto* self = static_cast<VirtualMicSink*>(data);
    pw_buffer* b = pw_stream_dequeue_buffer(self->m_stream);
    if (!b)
        return;
    spa_buffer* buf = b->buffer;
    spa_data& d = buf->datas[0];
    // Even an unusable buffer is queued back, or the stream would run out of buffers.
    if (!d.data) {
        pw_stream_queue_buffer(self->m_stream, b);
        return;
    }
    const int bpf = self->m_queue.bytesPerFrame();
    // In bytes, while `requested` counts frames: 480 frames at 2 bytes each give 960, capped by
    // the buffer's size. A request of 0 means no hint, and the whole buffer is filled.
    uint64_t n = d.maxsize;
    if (b->requested)
        n = std::min<uint64_t>(n, b->requested * uint64_t(bpf));
    // Before the pull, so that late audio is dropped rather than played in this cycle.
    self->followTimeline(int(n / uint64_t(bpf)));
    self->m_queue.pull(static_cast<char*>(d.data), int(n));
    d.chunk->offset = 0;
    d.chunk->stride = bpf;
    d.chunk->size = uint32_t(n);
    pw_stream_queue_buffer(self->m_stream, b);
}

// Compares the graph's clock with the tick at which this cycle was due. With audio at 24000 Hz and
// a graph at 48000, 480 frames last 960 ticks; arriving 960 ticks late skips 480 frames.
void VirtualMicSink::followTimeline(int frames)
{
    pw_time t{};
    if (pw_stream_get_time_n(m_stream, &t, sizeof(t)) != 0 || t.rate.num == 0 || t.rate.denom == 0)
        return;
    if (m_timelineReset.exchange(false))
        m_timelineKnown = false;
    // Graph ticks per second, and this callback's length in them.
    const uint64_t graphRate = t.rate.denom / t.rate.num;
    const uint64_t length = uint64_t(frames) * graphRate / uint64_t(m_rate);
    // The first test keeps the unsigned subtraction from wrapping; the half-cycle threshold
    // ignores small jitter.
    if (m_timelineKnown && t.ticks > m_nextTicks && t.ticks - m_nextTicks >= std::max<uint64_t>(1, length / 2)) {
        // The graph ran cycles without this node (it was not scheduled in time): they went out as a
        // gap already, and the audio meant for them would only play late now.
        const uint64_t missed = (t.ticks - m_nextTicks) * uint64_t(m_rate) / graphRate;
        m_queue.skip(int(std::min<uint64_t>(missed, uint64_t(m_queue.limit()))));
    }
    // Counted from the actual tick, not the expected one, so a gap is skipped only once.
    m_nextTicks = t.ticks + length;
    m_timelineKnown = true;
}

void VirtualMicSink::reportLoss()
{
    // Any thread; at most once per open. Queued to the GUI thread, and dropped if the sink is gone.
    if (m_watchLoss.exchange(false))
        QMetaObject::invokeMethod(
            this,
            [this] {
                // close() may have run between queuing and delivery.
                if (m_open)
                    emit lost();
            },
            Qt::QueuedConnection);
}

void VirtualMicSink::close()
{
    // Disarmed before the teardown, whose own state changes would otherwise be reported as a loss.
    m_watchLoss.store(false);
    m_nativeOpen.store(false);
    if (m_native || m_loop)
        closeNative();
    m_pipe.close();
    // Cleared once the stream is gone, when onProcess() can no longer pull from it.
    m_queue.clear();
    m_open = false;
}

void VirtualMicSink::writeAudio(const QByteArray& pcm)
{
    if (!m_open || pcm.isEmpty())
        return;
    if (!m_native) {
        m_pipe.write(pcm);
        return;
    }
    pushNative(pcm);
}

// False means the audio was not taken: the sink is closed or runs on the pipe source, which only
// writeAudio() feeds.
bool VirtualMicSink::pushFromAnyThread(const QByteArray& pcm)
{
    if (!m_nativeOpen.load())
        return false;
    if (!pcm.isEmpty())
        pushNative(pcm);
    return true;
}

void VirtualMicSink::pushNative(const QByteArray& pcm)
{
    const int underruns = m_queue.underruns();
    // The exchange logs each new count once, even with pushes from several threads.
    if (m_lastReportedUnderruns.exchange(underruns) != underruns)
        LU_INFO("Virtual microphone underruns so far: {}", underruns);
    m_queue.push(pcm);
}

void VirtualMicSink::unloadOurModules()
{
    m_pipe.unloadOurModules();
}
