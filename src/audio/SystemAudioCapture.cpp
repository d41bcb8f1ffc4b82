#include "SystemAudioCapture.h"

#include "ExternalCommand.h"
#include "Logger.h"

#include <QHash>
#include <QProcess>
#include <QSettings>
#include <QThread>

namespace {

const QString kNullSinkName = QStringLiteral("lumenor_out");
// Single quotes make both PulseAudio and pipewire-pulse read the whole list as one property value;
// without them pipewire-pulse stops the description at the first space.
const QString kSinkProperties = QStringLiteral("sink_properties='device.description=\"Lumenor Output\"'");
const QString kDefaultMonitor = QStringLiteral("@DEFAULT_MONITOR@");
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
    const QStringList lines = pactl({QStringLiteral("list"), QStringLiteral("short"), what})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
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

void storeSavedDefaultSink(const QString& sink)
{
    QSettings s;
    s.setValue(kSavedSinkKey, sink);
    s.sync();
}

} // namespace

SystemAudioCapture::SystemAudioCapture(Settings* settings, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
{
    LU_DEBUG("SystemAudioCapture created");
}

SystemAudioCapture::~SystemAudioCapture()
{
    stop();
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
    if (exclusive)
        device = setupExclusiveRouting(rate) ? kNullSinkName + QStringLiteral(".monitor") : kDefaultMonitor;

    m_chunkBytes = channels * (rate / 50) * 2;
    m_pending.clear();

    m_process = new QProcess(this);
    connect(m_process, &QProcess::readyReadStandardOutput, this, &SystemAudioCapture::onReadyRead);
    connect(m_process, &QProcess::errorOccurred, this,
            [] { LU_WARN("parec failed to run — system audio capture unavailable"); });
    connect(m_process, &QProcess::finished, this, [](int exitCode) { LU_INFO("parec exited ({})", exitCode); });
    m_process->start(QStringLiteral("parec"),
                     {QStringLiteral("--format=s16le"),
                      QStringLiteral("--rate=%1").arg(rate),
                      QStringLiteral("--channels=%1").arg(channels),
                      QStringLiteral("--latency-msec=20"),
                      QStringLiteral("--raw"),
                      QStringLiteral("--device=%1").arg(device)},
                     QIODevice::ReadWrite);
    if (!m_process->waitForStarted(PAREC_START_TIMEOUT_MS)) {
        LU_WARN("System audio capture unavailable (parec not found?)");
        m_process->disconnect(this);
        m_process->deleteLater();
        m_process = nullptr;
        teardownExclusiveRouting();
        return false;
    }
    LU_INFO("System audio capture started ({} Hz, {} ch, {})", rate, channels,
            isExclusive() ? "exclusive" : "shared");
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
    storeSavedDefaultSink(m_previousSink);

    m_nullSinkModule = pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                              QStringLiteral("sink_name=%1").arg(kNullSinkName),
                              QStringLiteral("rate=%1").arg(rate), kSinkProperties});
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
    // Streams go back before the null sink disappears, so none is left without an output.
    if (!m_previousSink.isEmpty()) {
        pactl({QStringLiteral("set-default-sink"), m_previousSink});
        moveAllSinkInputsTo(m_previousSink);
    }
    runPactl({QStringLiteral("unload-module"), m_nullSinkModule});
    LU_INFO("Exclusive output restored to '{}'", m_previousSink);
    m_nullSinkModule.clear();
    m_previousSink.clear();
    storeSavedDefaultSink(QString());
}

void SystemAudioCapture::recoverStaleRouting(Settings* /*settings*/)
{
    for (const Row& m : shortList(QStringLiteral("modules"))) {
        if (m.fields.value(1).trimmed() != QLatin1String("module-null-sink") || !m.text.contains(kNullSinkName))
            continue;
        LU_WARN("Stale Lumenor Output null sink from a previous run — restoring routing");
        const QString saved = savedDefaultSink();
        if (!saved.isEmpty()) {
            pactl({QStringLiteral("set-default-sink"), saved});
            moveAllSinkInputsTo(saved);
        }
        runPactl({QStringLiteral("unload-module"), m.index});
        storeSavedDefaultSink(QString());
    }
}
