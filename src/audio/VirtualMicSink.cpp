#include "audio/VirtualMicSink.h"

#include "base/ExternalCommand.h"
#include "base/Logger.h"

#include <QDir>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <pipewire/pipewire.h>
#include <spa/param/audio/format-utils.h>

namespace {

const QString kNodeName = QStringLiteral("lumenor_mic");
const char kLoopName[] = "lumenor-mic";
const char kStreamName[] = "Lumenor Microphone";
const char kDescription[] = "Lumenor Microphone";
const QString kFifoName = QStringLiteral("/lumenor-mic.pipe");

// The whole property list sits in single quotes: both PulseAudio and pipewire-pulse then hand it to
// their property-list parser as one value, which honours the double quotes around the description.
// Backslash-escaped spaces are read literally by pipewire-pulse.
const QString kSourceProperties =
    QStringLiteral("source_properties='device.description=\"Lumenor Microphone\" priority.session=0'");

lu::CommandResult pactl(const QStringList& args, int timeoutMs)
{
    return lu::runCommand(QStringLiteral("pactl"), args, timeoutMs);
}

// `pactl list short modules` prints some modules' arguments over several lines. A module is one line
// that starts with its numeric index plus the continuation lines after it.
struct ModuleEntry {
    QString index;
    QString name;
    QString text; // all of the entry's lines joined
};

QList<ModuleEntry> parseModuleList(const QString& listing)
{
    QList<ModuleEntry> modules;
    const QStringList lines = listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const QString first = line.section(QLatin1Char('\t'), 0, 0).trimmed();
        bool isIndex = false;
        first.toULongLong(&isIndex);
        if (isIndex && !line.startsWith(QLatin1Char(' '))) {
            modules.append({first, line.section(QLatin1Char('\t'), 1, 1).trimmed(), line});
        } else if (!modules.isEmpty()) {
            modules.last().text += QLatin1Char('\n') + line;
        }
    }
    return modules;
}

} // namespace

// ---- VirtualMicSink ----

VirtualMicSink::VirtualMicSink(QObject* parent)
    : QObject(parent)
{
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
    m_queue.configure(sampleRate, channels);
    m_rate = sampleRate;
    m_timelineReset.store(true);
    m_lastReportedUnderruns.store(m_queue.underruns());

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
            if (openNative(sampleRate, channels)) {
                m_native = true;
                m_open = true;
                m_nativeOpen.store(true);
                m_watchLoss.store(true);
                LU_INFO("Virtual microphone active: native PipeWire node '{}'", kNodeName);
                return true;
            }
        }
    }
    return openPipeFallback(sampleRate, channels);
}

bool VirtualMicSink::openNative(int rate, int channels)
{
    static const pw_stream_events kEvents = [] {
        pw_stream_events e{};
        e.version = PW_VERSION_STREAM_EVENTS;
        e.state_changed = [](void* data, pw_stream_state oldState, pw_stream_state state, const char* error) {
            onStateChanged(data, int(oldState), int(state), error);
        };
        e.process = [](void* data) { onProcess(data); };
        return e;
    }();

    pw_thread_loop_lock(m_loop);
    pw_properties* props =
        pw_properties_new(PW_KEY_MEDIA_TYPE, "Audio", PW_KEY_MEDIA_CATEGORY, "Playback", PW_KEY_MEDIA_CLASS,
                          "Audio/Source", PW_KEY_MEDIA_ROLE, "Communication", PW_KEY_NODE_NAME, "lumenor_mic",
                          PW_KEY_NODE_DESCRIPTION, kDescription, PW_KEY_PRIORITY_SESSION, "0", nullptr);
    m_stream = pw_stream_new_simple(pw_thread_loop_get_loop(m_loop), kStreamName, props, &kEvents, this);
    if (!m_stream) {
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

    m_streamState.store(PW_STREAM_STATE_CONNECTING);
    const int rc =
        pw_stream_connect(m_stream, PW_DIRECTION_OUTPUT, PW_ID_ANY,
                          pw_stream_flags(PW_STREAM_FLAG_MAP_BUFFERS | PW_STREAM_FLAG_RT_PROCESS), params, 1);
    if (rc < 0) {
        pw_thread_loop_unlock(m_loop);
        closeNative();
        return false;
    }

    timespec deadline{};
    pw_thread_loop_get_time(m_loop, &deadline, int64_t(NATIVE_START_TIMEOUT_MS) * SPA_NSEC_PER_MSEC);
    while (true) {
        const int state = m_streamState.load();
        if (state == PW_STREAM_STATE_ERROR || state > PW_STREAM_STATE_CONNECTING)
            break;
        if (pw_thread_loop_timed_wait_full(m_loop, &deadline) != 0)
            break;
    }
    pw_thread_loop_unlock(m_loop);

    if (m_streamState.load() > PW_STREAM_STATE_CONNECTING)
        return true;
    closeNative();
    return false;
}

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
    if (!d.data) {
        pw_stream_queue_buffer(self->m_stream, b);
        return;
    }
    const int bpf = self->m_queue.bytesPerFrame();
    uint64_t n = d.maxsize;
    if (b->requested)
        n = std::min<uint64_t>(n, b->requested * uint64_t(bpf));
    self->followTimeline(int(n / uint64_t(bpf)));
    self->m_queue.pull(static_cast<char*>(d.data), int(n));
    d.chunk->offset = 0;
    d.chunk->stride = bpf;
    d.chunk->size = uint32_t(n);
    pw_stream_queue_buffer(self->m_stream, b);
}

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
    if (m_timelineKnown && t.ticks > m_nextTicks && t.ticks - m_nextTicks >= std::max<uint64_t>(1, length / 2)) {
        // The graph ran cycles without this node (it was not scheduled in time): they went out as a
        // gap already, and the audio meant for them would only play late now.
        const uint64_t missed = (t.ticks - m_nextTicks) * uint64_t(m_rate) / graphRate;
        m_queue.skip(int(std::min<uint64_t>(missed, uint64_t(m_queue.limit()))));
    }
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
                if (m_open)
                    emit lost();
            },
            Qt::QueuedConnection);
}

void VirtualMicSink::close()
{
    m_watchLoss.store(false);
    m_nativeOpen.store(false);
    if (m_native || m_loop)
        closeNative();
    if (m_fifoFd >= 0) {
        ::close(m_fifoFd);
        m_fifoFd = -1;
    }
    if (!m_moduleIndex.isEmpty()) {
        if (isOurModule(m_moduleIndex))
            pactl({QStringLiteral("unload-module"), m_moduleIndex}, PACTL_TIMEOUT_MS);
        else
            LU_INFO("Pipe source module {} is no longer ours (audio server restarted?) — left alone", m_moduleIndex);
        m_moduleIndex.clear();
    }
    m_queue.clear();
    m_open = false;
}

void VirtualMicSink::writeAudio(const QByteArray& pcm)
{
    if (!m_open || pcm.isEmpty())
        return;
    if (!m_native) {
        writePipe(pcm);
        return;
    }
    pushNative(pcm);
}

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
    if (m_lastReportedUnderruns.exchange(underruns) != underruns)
        LU_INFO("Virtual microphone underruns so far: {}", underruns);
    m_queue.push(pcm);
}

bool VirtualMicSink::openPipeFallback(int rate, int channels)
{
    QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (dir.isEmpty())
        dir = QDir::tempPath();
    m_fifoPath = dir + kFifoName;

    if (!loadModule(rate, channels)) {
        LU_WARN("Virtual microphone unavailable (pactl load-module failed)");
        return false;
    }

    // When the audio server ends, the pipe loses its reader: a write must fail with EPIPE (reported as
    // a lost sink) instead of ending the program.
    ::signal(SIGPIPE, SIG_IGN);

    // The path may lie in a shared temporary directory: never follow a link planted there, and write
    // only into a real FIFO.
    const QByteArray path = QFile::encodeName(m_fifoPath);
    int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISFIFO(st.st_mode)) {
            ::close(fd);
            fd = -1;
            errno = EINVAL;
        }
    }
    if (fd < 0) {
        LU_WARN("Virtual microphone FIFO open failed: {} ({})", m_fifoPath, errno);
        close();
        return false;
    }
    m_fifoFd = fd;

    if (::fcntl(m_fifoFd, F_SETPIPE_SZ, PIPE_CAPACITY_BYTES) < 0)
        LU_DEBUG("F_SETPIPE_SZ failed ({}) — default pipe size stays", errno);

    m_open = true;
    m_watchLoss.store(true);
    LU_INFO("Virtual microphone active: pipe source '{}' (module {}), fifo {}", kNodeName, m_moduleIndex, m_fifoPath);
    return true;
}

bool VirtualMicSink::loadModule(int rate, int channels)
{
    const QString previous = pactl({QStringLiteral("get-default-source")}, PACTL_QUERY_TIMEOUT_MS).output;

    const lu::CommandResult r =
        pactl({QStringLiteral("load-module"), QStringLiteral("module-pipe-source"),
               QStringLiteral("source_name=%1").arg(kNodeName), QStringLiteral("file=%1").arg(m_fifoPath),
               QStringLiteral("format=s16le"), QStringLiteral("rate=%1").arg(rate),
               QStringLiteral("channels=%1").arg(channels), kSourceProperties},
              PACTL_TIMEOUT_MS);
    if (!r.ok()) {
        LU_WARN("pactl load-module failed: {}", r.errorOutput.isEmpty() ? r.failureText() : r.errorOutput);
        return false;
    }
    m_moduleIndex = r.output;
    if (m_moduleIndex.isEmpty())
        return false;

    keepDefaultInput(previous);
    return true;
}

void VirtualMicSink::keepDefaultInput(const QString& previous)
{
    if (previous.isEmpty() || previous == kNodeName)
        return;
    if (restoreDefaultInput(previous))
        return;
    // The session manager chooses a new default on its own schedule, which can be after load-module has
    // returned (seen on a loaded machine); look again a little later while our module is still loaded.
    const QString module = m_moduleIndex;
    for (int delay : DEFAULT_INPUT_RECHECK_MS) {
        QTimer::singleShot(delay, this, [this, previous, module] {
            if (!module.isEmpty() && m_moduleIndex == module)
                restoreDefaultInput(previous);
        });
    }
}

bool VirtualMicSink::restoreDefaultInput(const QString& previous)
{
    const QString now = pactl({QStringLiteral("get-default-source")}, PACTL_QUERY_TIMEOUT_MS).output;
    if (now != kNodeName)
        return false;
    LU_INFO("Restoring default input to '{}'", previous);
    pactl({QStringLiteral("set-default-source"), previous}, PACTL_TIMEOUT_MS);
    return true;
}

bool VirtualMicSink::isOurModule(const QString& index)
{
    const lu::CommandResult r =
        pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("modules")}, PACTL_TIMEOUT_MS);
    for (const ModuleEntry& m : parseModuleList(r.output)) {
        if (m.index == index)
            return m.name == QLatin1String("module-pipe-source") &&
                   m.text.contains(QStringLiteral("source_name=") + kNodeName);
    }
    return false;
}

void VirtualMicSink::unloadOurModules()
{
    const lu::CommandResult r =
        pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("modules")}, PACTL_TIMEOUT_MS);
    if (!r.finished)
        return;
    for (const ModuleEntry& m : parseModuleList(r.output)) {
        if (m.name != QLatin1String("module-pipe-source") || !m.text.contains(kNodeName))
            continue;
        LU_INFO("Unloading stale lumenor_mic module {}", m.index);
        pactl({QStringLiteral("unload-module"), m.index}, PACTL_TIMEOUT_MS);
    }
}

void VirtualMicSink::writePipe(const QByteArray& pcm)
{
    if (m_fifoFd < 0)
        return;
    int unread = 0;
    if (::ioctl(m_fifoFd, FIONREAD, &unread) == 0 && unread > m_queue.limit())
        return; // the reader has fallen behind: drop rather than grow the delay
    const ssize_t written = ::write(m_fifoFd, pcm.constData(), size_t(pcm.size()));
    if (written < 0 && errno == EPIPE) {
        // The pipe source is gone with its reader: the audio server ended.
        reportLoss();
        return;
    }
    if (written < 0 && errno != EAGAIN)
        LU_TRACE("Virtual microphone write error ({})", errno);
}
