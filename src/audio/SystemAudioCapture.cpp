#include "audio/SystemAudioCapture.h"

#include "base/ExternalCommand.h"
#include "base/Logger.h"

#include <QHash>
#include <QProcess>
#include <QSet>
#include <QSettings>
#include <QThread>

#include <cstdlib>

namespace {

const QString kNullSinkName = QStringLiteral("lumenor_out");
// Single quotes make both PulseAudio and pipewire-pulse read the whole list as one property value;
// without them pipewire-pulse stops the description at the first space.
const QString kSinkProperties = QStringLiteral("sink_properties='device.description=\"Lumenor Output\"'");
const QString kSavedSinkKey = QStringLiteral("sources/savedDefaultSink");

// Empty when pactl did not finish in time, crashed or failed; otherwise its trimmed output.
QString pactl(const QStringList& args)
{
    const lu::CommandResult r = lu::runCommand(QStringLiteral("pactl"), args, SystemAudioCapture::PACTL_TIMEOUT_MS);
    return r.ok() ? r.output : QString();
}

void runPactl(const QStringList& args)
{
    lu::runCommand(QStringLiteral("pactl"), args, SystemAudioCapture::PACTL_TIMEOUT_MS);
}

// Tab-separated rows of a `pactl list short ...` listing. Only rows that start with a numeric index
// count: some modules print their arguments over several lines, which are appended to their row.
struct Row {
    QString index;
    QStringList fields;
    QString text;
};

QList<Row> shortList(const QString& what)
{
    QList<Row> rows;
    const QStringList lines =
        pactl({QStringLiteral("list"), QStringLiteral("short"), what}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        bool isIndex = false;
        fields.first().trimmed().toULongLong(&isIndex);
        if (isIndex && !line.startsWith(QLatin1Char(' ')))
            rows.append({fields.first().trimmed(), fields, line});
        else if (!rows.isEmpty())
            rows.last().text += QLatin1Char('\n') + line;
    }
    return rows;
}

// Every stream that is not yet on `sinkIndex`, by stream index.
QStringList streamsNotOn(const QString& sinkIndex)
{
    QStringList left;
    for (const Row& r : shortList(QStringLiteral("sink-inputs"))) {
        if (r.fields.value(1).trimmed() != sinkIndex)
            left.append(r.index);
    }
    return left;
}

// Moves every playing stream to `sink`, then checks where each one ended up and moves the stragglers
// again: pipewire-pulse sometimes reports success and leaves the stream where it was.
bool moveAllSinkInputsTo(const QString& sink)
{
    QString sinkIndex;
    for (const Row& r : shortList(QStringLiteral("sinks"))) {
        if (r.fields.value(1).trimmed() == sink)
            sinkIndex = r.index;
    }
    QStringList pending;
    for (const Row& r : shortList(QStringLiteral("sink-inputs")))
        pending.append(r.index);

    for (int attempt = 0; attempt < SystemAudioCapture::MOVE_ATTEMPTS && !pending.isEmpty(); ++attempt) {
        for (const QString& stream : std::as_const(pending))
            runPactl({QStringLiteral("move-sink-input"), stream, sink});
        if (sinkIndex.isEmpty())
            return false; // unknown sink: nothing to verify against
        QThread::msleep(SystemAudioCapture::MOVE_RETRY_DELAY_MS);
        pending = streamsNotOn(sinkIndex);
        if (!pending.isEmpty())
            LU_DEBUG("Streams {} did not reach '{}' — moving them again", pending.join(QStringLiteral(", ")), sink);
    }
    if (!pending.isEmpty()) {
        LU_WARN("Streams {} could not be moved to '{}'", pending.join(QStringLiteral(", ")), sink);
        return false;
    }
    return true;
}

// The key lives in the program's one settings file; a settings object of its own sees the same store
// and writes through at once, so the value survives a crash right after exclusive routing began.
QString savedDefaultSink()
{
    return QSettings().value(kSavedSinkKey, QString()).toString();
}

// False when the value did not reach the disk (read-only folder, full disk).
bool storeSavedDefaultSink(const QString& sink)
{
    QSettings s;
    s.setValue(kSavedSinkKey, sink);
    s.sync();
    // The settings store warns once about the file itself.
    return s.status() == QSettings::NoError;
}

bool sinkExists(const QString& sink)
{
    if (sink.isEmpty())
        return false;
    for (const Row& r : shortList(QStringLiteral("sinks"))) {
        if (r.fields.value(1).trimmed() == sink)
            return true;
    }
    return false;
}

// pipewire-pulse hands a freed module index to the next module at once, so an index remembered across
// a server restart can name somebody else's sink: only the null sink we loaded may be unloaded.
bool isOurNullSink(const QString& index)
{
    for (const Row& m : shortList(QStringLiteral("modules"))) {
        if (m.index == index)
            return m.fields.value(1).trimmed() == QLatin1String("module-null-sink") &&
                   m.text.contains(QStringLiteral("sink_name=") + kNullSinkName);
    }
    return false;
}

// Gives the default output back to `previous` when it still exists (the server has chosen its own
// fallback otherwise) and brings every stream along.
void restoreDefaultSink(const QString& previous)
{
    if (previous.isEmpty())
        return;
    if (!sinkExists(previous)) {
        LU_WARN("Previous output '{}' no longer exists — the audio server chooses the default", previous);
        return;
    }
    pactl({QStringLiteral("set-default-sink"), previous});
    moveAllSinkInputsTo(previous);
}

// Instances that may hold exclusive routing, for the restore at exit().
QSet<SystemAudioCapture*>& liveCaptures()
{
    static QSet<SystemAudioCapture*> set;
    return set;
}

} // namespace

SystemAudioCapture::SystemAudioCapture(Settings* settings, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
{
    // The set first: exit handlers run in reverse order, so it is destroyed after the restore ran.
    liveCaptures().insert(this);
    static const bool registered = (std::atexit(&SystemAudioCapture::restoreRoutingAtExit), true);
    Q_UNUSED(registered);
    LU_DEBUG("SystemAudioCapture created");
}

SystemAudioCapture::~SystemAudioCapture()
{
    stop();
    liveCaptures().remove(this);
}

void SystemAudioCapture::restoreRoutingAtExit()
{
    // Only the GUI thread calls exit() here (Qt's handler of a broken display connection); the
    // instances are still alive because main() never returned.
    const QSet<SystemAudioCapture*> captures = liveCaptures();
    for (SystemAudioCapture* c : captures) {
        if (c->isExclusive()) {
            LU_WARN("Exiting without teardown — restoring audio routing");
            c->stop();
        }
    }
}

bool SystemAudioCapture::isRunning() const
{
    return m_process && m_process->state() != QProcess::NotRunning;
}

bool SystemAudioCapture::start(int rate, int channels, bool exclusive)
{
    if (isRunning())
        return true;
    if (m_process) {
        // An earlier parec that died on its own: release it before starting afresh.
        m_process->disconnect(this);
        m_process->deleteLater();
        m_process = nullptr;
    }
    m_rate = rate;
    m_channels = channels;

    QString device;
    if (!exclusive) {
        // The monitor is named after the default output: PipeWire's pulse layer resolves
        // "@DEFAULT_MONITOR@" to the default input instead, which would send a microphone (the phone's
        // own, once the virtual microphone is the default input) to the phone as desktop audio.
        const QString defaultSink = pactl({QStringLiteral("get-default-sink")});
        if (!defaultSink.isEmpty()) {
            device = defaultSink + QStringLiteral(".monitor");
        } else {
            LU_INFO("No default output device — routing through Lumenor Output");
            exclusive = true;
        }
    }
    if (exclusive) {
        if (setupExclusiveRouting(rate)) {
            device = kNullSinkName + QStringLiteral(".monitor");
        } else {
            // Same reason as above: never "@DEFAULT_MONITOR@", which may record the default input.
            const QString defaultSink = pactl({QStringLiteral("get-default-sink")});
            if (defaultSink.isEmpty() || defaultSink == kNullSinkName) {
                LU_WARN("System audio capture unavailable (no output device to record)");
                return false;
            }
            device = defaultSink + QStringLiteral(".monitor");
        }
    }

    m_chunkBytes = channels * (rate / 50) * 2;
    m_pending.clear();

    m_process = new QProcess(this);
    connect(m_process, &QProcess::readyReadStandardOutput, this, &SystemAudioCapture::onReadyRead);
    connect(m_process, &QProcess::errorOccurred, this,
            [] { LU_WARN("parec failed to run — system audio capture unavailable"); });
    connect(m_process, &QProcess::finished, this, [this](int exitCode) {
        LU_INFO("parec exited ({})", exitCode);
        emit interrupted();
    });
    m_process->start(QStringLiteral("parec"),
                     {QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(rate),
                      QStringLiteral("--channels=%1").arg(channels), QStringLiteral("--latency-msec=20"),
                      QStringLiteral("--raw"), QStringLiteral("--device=%1").arg(device)},
                     QIODevice::ReadWrite);
    if (!m_process->waitForStarted(PAREC_START_TIMEOUT_MS)) {
        LU_WARN("System audio capture unavailable (parec not found?)");
        m_process->disconnect(this);
        m_process->deleteLater();
        m_process = nullptr;
        teardownExclusiveRouting();
        return false;
    }
    LU_INFO("System audio capture started ({} Hz, {} ch, {})", rate, channels, isExclusive() ? "exclusive" : "shared");
    return true;
}

void SystemAudioCapture::onReadyRead()
{
    QProcess* const process = m_process;
    m_pending.append(process->readAllStandardOutput());
    qsizetype offset = 0;
    while (m_chunkBytes > 0 && m_pending.size() - offset >= m_chunkBytes) {
        emit chunkReady(m_pending.mid(offset, m_chunkBytes));
        offset += m_chunkBytes;
        // A slot may have stopped (or restarted) capture meanwhile; its bytes are gone then.
        if (m_process != process)
            return;
    }
    m_pending.remove(0, offset);
}

void SystemAudioCapture::stop()
{
    if (m_process) {
        LU_INFO("System audio capture stopped");
        m_process->disconnect(this);
        m_process->kill();
        m_process->waitForFinished(PAREC_STOP_TIMEOUT_MS);
        m_process->deleteLater();
        m_process = nullptr;
        m_pending.clear();
    }
    teardownExclusiveRouting();
}

bool SystemAudioCapture::setupExclusiveRouting(int rate)
{
    if (!m_nullSinkModule.isEmpty())
        return true;
    m_previousSink = pactl({QStringLiteral("get-default-sink")});
    if (m_previousSink == kNullSinkName || m_previousSink.isEmpty()) {
        // Our own sink as the default: routing from before an audio-server restart; the user's output is
        // the one saved then.
        const QString saved = savedDefaultSink();
        m_previousSink = sinkExists(saved) ? saved : QString();
    }
    // Without the saved output a crash in exclusive mode could not be repaired at the next start:
    // then the default output is not taken over at all.
    if (!storeSavedDefaultSink(m_previousSink)) {
        LU_WARN("Exclusive output unavailable (settings cannot be saved) — capturing shared");
        m_previousSink.clear();
        return false;
    }

    m_nullSinkModule = pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                              QStringLiteral("sink_name=%1").arg(kNullSinkName), QStringLiteral("rate=%1").arg(rate),
                              kSinkProperties});
    if (m_nullSinkModule.isEmpty()) {
        LU_WARN("Exclusive output unavailable (null-sink load failed) — falling back to shared");
        storeSavedDefaultSink(QString());
        m_previousSink.clear();
        return false;
    }
    pactl({QStringLiteral("set-default-sink"), kNullSinkName});
    moveAllSinkInputsTo(kNullSinkName);
    LU_INFO("Exclusive output: default sink '{}' -> {} (module {})", m_previousSink, kNullSinkName, m_nullSinkModule);
    return true;
}

void SystemAudioCapture::teardownExclusiveRouting()
{
    if (m_nullSinkModule.isEmpty())
        return;
    if (!lu::runCommand(QStringLiteral("pactl"), {QStringLiteral("info")}, PACTL_TIMEOUT_MS).ok()) {
        // The server went away and took the null sink with it. The saved output stays in the settings
        // file, so that routing set up again after the server's return gives the user's output back.
        LU_WARN("Audio server unreachable — exclusive output dropped, previous output '{}' kept", m_previousSink);
        m_nullSinkModule.clear();
        m_previousSink.clear();
        return;
    }
    // Streams go back before the null sink disappears, so none is left without an output.
    restoreDefaultSink(m_previousSink);
    if (isOurNullSink(m_nullSinkModule))
        runPactl({QStringLiteral("unload-module"), m_nullSinkModule});
    else
        LU_INFO("Null sink module {} is no longer ours (audio server restarted?) — left alone", m_nullSinkModule);
    LU_INFO("Exclusive output restored to '{}'", m_previousSink);
    m_nullSinkModule.clear();
    m_previousSink.clear();
    storeSavedDefaultSink(QString());
}

void SystemAudioCapture::recoverStaleRouting(Settings* /*settings*/)
{
    // Nothing can be repaired, nor told apart from a sink that is gone, while no server answers: the
    // saved output stays for the next try.
    if (!lu::runCommand(QStringLiteral("pactl"), {QStringLiteral("info")}, PACTL_TIMEOUT_MS).ok())
        return;
    const QString saved = savedDefaultSink();
    bool staleSink = false;
    for (const Row& m : shortList(QStringLiteral("modules"))) {
        if (m.fields.value(1).trimmed() != QLatin1String("module-null-sink") || !m.text.contains(kNullSinkName))
            continue;
        LU_WARN("Stale Lumenor Output null sink from a previous run — restoring routing");
        restoreDefaultSink(saved);
        runPactl({QStringLiteral("unload-module"), m.index});
        staleSink = true;
    }
    if (!staleSink && !saved.isEmpty()) {
        // A run that ended without its teardown, then an audio-server restart (log-out, reboot): the null
        // sink went with the server, but the session manager keeps it as the configured default output,
        // and takes it again as soon as a sink of that name comes back.
        LU_WARN("Output '{}' saved by a previous run was never given back — restoring it as the default", saved);
        restoreDefaultSink(saved);
    }
    if (staleSink || !saved.isEmpty())
        storeSavedDefaultSink(QString());
}
