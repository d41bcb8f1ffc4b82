#include "audio/MicPipeSource.h"

#include "base/ExternalCommand.h"
#include "base/Logger.h"

#include <QDir>
#include <QFile>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kNodeName = QString::fromLatin1(MicPipeSource::SOURCE_NAME);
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

MicPipeSource::MicPipeSource(QObject* parent)
    : QObject(parent)
{}

MicPipeSource::~MicPipeSource()
{
    close();
}

bool MicPipeSource::open(int rate, int channels, int maxUnreadBytes)
{
    m_maxUnreadBytes = maxUnreadBytes;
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

    LU_INFO("Virtual microphone active: pipe source '{}' (module {}), fifo {}", kNodeName, m_moduleIndex, m_fifoPath);
    return true;
}

void MicPipeSource::close()
{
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
}

bool MicPipeSource::loadModule(int rate, int channels)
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

void MicPipeSource::keepDefaultInput(const QString& previous)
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

bool MicPipeSource::restoreDefaultInput(const QString& previous)
{
    const QString now = pactl({QStringLiteral("get-default-source")}, PACTL_QUERY_TIMEOUT_MS).output;
    if (now != kNodeName)
        return false;
    LU_INFO("Restoring default input to '{}'", previous);
    pactl({QStringLiteral("set-default-source"), previous}, PACTL_TIMEOUT_MS);
    return true;
}

bool MicPipeSource::isOurModule(const QString& index)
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

void MicPipeSource::unloadOurModules()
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

void MicPipeSource::write(const QByteArray& pcm)
{
    if (m_fifoFd < 0)
        return;
    int unread = 0;
    if (::ioctl(m_fifoFd, FIONREAD, &unread) == 0 && unread > m_maxUnreadBytes)
        return; // the reader has fallen behind: drop rather than grow the delay
    const ssize_t written = ::write(m_fifoFd, pcm.constData(), size_t(pcm.size()));
    if (written < 0 && errno == EPIPE) {
        // The pipe source is gone with its reader: the audio server ended.
        emit readerGone();
        return;
    }
    if (written < 0 && errno != EAGAIN)
        LU_TRACE("Virtual microphone write error ({})", errno);
}
