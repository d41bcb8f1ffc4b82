/*
 * Gives the audio tests a PulseAudio-compatible server to talk to, plus the means to query it,
 * record from it, make and measure PCM, and watch child processes. ensure() either checks the
 * run's server or starts a private one, and start() copies the script's settings into this
 * process's environment, which decides the server that later pactl and parec calls reach. The
 * sample helpers share one format, interleaved signed 16-bit little-endian, so the bytes from
 * tone() can go straight into toneShare(), rms() or wav(). record() and Child collect output
 * through Qt signals and therefore need a running application object.
 */
#include "AudioTestServer.h"

#include "TestSupport.h"
#include "base/ExternalCommand.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QtEndian>
#include <cmath>
#include <cstdio>

namespace audiotest {

namespace {
bool serverAnswers()
{
    return lu::runCommand(QStringLiteral("pactl"), {QStringLiteral("info")}, 3000).ok();
}
QString script()
{
    QString root = lu::test::sourceDir();
    if (root.isEmpty())
        root = QStringLiteral(LU_SOURCE_TREE); // run by hand, outside ctest
    return root + QStringLiteral("/scripts/services/pipewire.sh");
}
} // namespace

AudioTestServer::AudioTestServer(bool ownServer)
    : m_own(ownServer)
{}

AudioTestServer::~AudioTestServer()
{
    // A set m_started implies a non-null m_dir, because start() prepares the directory first. The
    // stop has to run here in the body: m_dir is destroyed afterwards and removes the directory
    // the server lives in.
    if (m_started)
        lu::runCommand(script(), {QStringLiteral("stop"), m_dir->path()}, 10000);
}

bool AudioTestServer::required()
{
    // A variable that is set but empty counts as not set; any other value, even "0", makes the
    // server required.
    return !qEnvironmentVariableIsEmpty("LU_AUDIO_SERVER");
}

QString AudioTestServer::prepareDir()
{
    // The directory is made once and kept, so stop() followed by start() finds the same files. A
    // failed attempt is kept too: later calls report the error again instead of retrying.
    if (m_dir)
        return m_dir->isValid() ? QString()
                                : QStringLiteral("cannot create a runtime directory for a private audio server");
    // Short path: the server's sockets live in it.
    m_dir = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/lu-au-XXXXXX"));
    if (!m_dir->isValid())
        return QStringLiteral("cannot create a runtime directory for a private audio server");
    QDir().mkpath(m_dir->path() + QStringLiteral("/env"));
    return {};
}

QString AudioTestServer::configDir()
{
    // Creates m_dir on the first call; start() later reuses it, so what a caller puts here is in
    // place before the server comes up.
    prepareDir();
    // pipewire.sh gives the server <dir>/pw/config as its configuration home.
    const QString dir = m_dir->path() + QStringLiteral("/pw/config");
    QDir().mkpath(dir);
    return dir;
}

QString AudioTestServer::ensure()
{
    if (required() && !m_own)
        return serverAnswers() ? QString() : QStringLiteral("the test run's audio server does not answer pactl info");
    // After stop() the flag is false again, so the next ensure() passes this check and starts the
    // server anew in the same directory.
    if (m_started)
        return serverAnswers() ? QString() : QStringLiteral("the private audio server stopped answering");
    const QString why = start();
    if (!why.isEmpty())
        return why;
    return serverAnswers() ? QString() : QStringLiteral("the private audio server does not answer pactl info");
}

QString AudioTestServer::start()
{
    const QString why = prepareDir();
    if (!why.isEmpty())
        return why;
    const lu::CommandResult r = lu::runCommand(script(), {QStringLiteral("start"), m_dir->path()}, 30000);
    if (!r.ok())
        return QStringLiteral("no private audio server (pipewire.sh: %1)").arg(r.failureText());
    // Set before the environment file is read, so the destructor still stops the server when that
    // file is missing.
    m_started = true;
    // Whatever server the run pointed this process at, it talks to this one now.
    qunsetenv("PULSE_SERVER");
    // Both variables are cleared first, so one that the file leaves out cannot keep pointing at
    // the earlier server.
    qunsetenv("PIPEWIRE_REMOTE");
    QFile env(m_dir->path() + QStringLiteral("/env/pipewire.env"));
    if (!env.open(QIODevice::ReadOnly))
        return QStringLiteral("pipewire.sh wrote no environment");
    for (const QByteArray& line : env.readAll().split('\n')) {
        // Splits at the first '=' only: "A=b=c" sets A to "b=c". Requiring eq > 0 skips blank
        // lines and lines without a name.
        const int eq = line.indexOf('=');
        if (eq > 0)
            qputenv(line.left(eq).constData(), line.mid(eq + 1));
    }
    return {};
}

QString AudioTestServer::stop()
{
    if (!m_started)
        return QStringLiteral("no private audio server to stop");
    const lu::CommandResult r = lu::runCommand(script(), {QStringLiteral("stop"), m_dir->path()}, 10000);
    // Cleared even if the script fails, so the destructor does not run a second stop.
    m_started = false;
    return r.ok() ? QString() : QStringLiteral("pipewire.sh stop: %1").arg(r.failureText());
}

QString pactl(const QStringList& args)
{
    const lu::CommandResult r = lu::runCommand(QStringLiteral("pactl"), args, 5000);
    // A failed command and one that prints nothing look the same to the caller.
    return r.ok() ? r.output : QString();
}

QJsonArray pactlJson(const QString& what)
{
    // Empty or invalid JSON parses to a null document, whose array is empty, so loops over the
    // result simply do not run.
    return QJsonDocument::fromJson(
               pactl({QStringLiteral("-f"), QStringLiteral("json"), QStringLiteral("list"), what}).toUtf8())
        .array();
}

QString describe(const QString& what, const QString& name)
{
    for (const QJsonValue& v : pactlJson(what)) {
        const QJsonObject o = v.toObject();
        if (o.value(QStringLiteral("name")).toString() == name)
            return o.value(QStringLiteral("description")).toString();
    }
    return {};
}

QString sinkOfInput(const QString& inputIndex)
{
    // Takes two lookups, because the short list of sink inputs gives the sink's index and not its
    // name. Columns are separated by tabs, and value() yields an empty string for a missing one.
    QString sinkIndex;
    for (const QString& line : pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")})
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.value(0) == inputIndex)
            sinkIndex = f.value(1);
    }
    if (sinkIndex.isEmpty())
        return {};
    for (const QString& line : pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sinks")})
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = line.split(QLatin1Char('\t'));
        // If the sink vanished between the two pactl calls, nothing matches and the result is
        // empty.
        if (f.value(0) == sinkIndex)
            return f.value(1);
    }
    return {};
}

QByteArray tone(int rate, int channels, int frames, double freq, int amplitude, quint64* phase)
{
    // Two bytes per sample: 960 frames in stereo give 3840 bytes.
    QByteArray out(qsizetype(frames) * channels * 2, Qt::Uninitialized);
    auto* p = reinterpret_cast<qint16*>(out.data());
    for (int i = 0; i < frames; ++i) {
        // The phase counts frames, so consecutive calls join without a jump. The amplitude must
        // fit a qint16, and all channels get the same value.
        const auto s = qint16(std::sin(double(*phase + quint64(i)) * 2.0 * M_PI * freq / rate) * amplitude);
        for (int c = 0; c < channels; ++c)
            p[i * channels + c] = qToLittleEndian(s);
    }
    *phase += quint64(frames);
    return out;
}

double toneShare(const QByteArray& pcm, int rate, int channels, double freq)
{
    const auto* p = reinterpret_cast<const qint16*>(pcm.constData());
    // Counts whole frames; leftover bytes at the end are ignored.
    const qsizetype n = pcm.size() / (2 * channels);
    if (n == 0)
        return 0;
    // Goertzel at `freq` against the total energy (Parseval: |X|^2 = N/2 * energy for a pure tone).
    const double w = 2.0 * M_PI * freq / rate;
    const double coeff = 2.0 * std::cos(w);
    double s1 = 0, s2 = 0, energy = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const double x = qFromLittleEndian(p[i * channels]);
        energy += x * x;
        const double s0 = x + coeff * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    // Silence has no energy to divide by, so it reports a share of 0.
    if (energy <= 0)
        return 0;
    // Squared magnitude at `freq` from the last two states. A sine of amplitude 2 over 100 samples
    // and whole periods has energy 200 and power 10000; 10000 / (50 * 200) gives 1. The clamp
    // below catches ratios that land above that.
    const double power = s1 * s1 + s2 * s2 - coeff * s1 * s2;
    return std::min(1.0, power / (double(n) / 2.0 * energy));
}

double rms(const QByteArray& pcm)
{
    const auto* p = reinterpret_cast<const qint16*>(pcm.constData());
    // Samples of all channels are pooled. A sine of amplitude 12000 gives about 8485, which is
    // 12000 / sqrt(2).
    const qsizetype n = pcm.size() / 2;
    if (n == 0)
        return 0;
    double sum = 0;
    for (qsizetype i = 0; i < n; ++i)
        sum += double(qFromLittleEndian(p[i])) * qFromLittleEndian(p[i]);
    return std::sqrt(sum / double(n));
}

QByteArray wav(const QByteArray& pcm, int rate, int channels)
{
    QByteArray h;
    auto u32 = [&h](quint32 v) {
        v = qToLittleEndian(v);
        h.append(reinterpret_cast<const char*>(&v), 4);
    };
    auto u16 = [&h](quint16 v) {
        v = qToLittleEndian(v);
        h.append(reinterpret_cast<const char*>(&v), 2);
    };
    h.append("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining header plus the data,
    // so 3840 bytes of PCM give 3876.
    u32(quint32(36 + pcm.size()));
    h.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(quint16(channels));
    u32(quint32(rate));
    // Bytes per second, then bytes per frame: 48 kHz stereo gives 192000 and 4.
    u32(quint32(rate * channels * 2));
    u16(quint16(channels * 2));
    u16(16);
    h.append("data");
    u32(quint32(pcm.size()));
    return h + pcm;
}

QByteArray record(const QString& device, int ms)
{
    QProcess parec;
    parec.start(QStringLiteral("parec"), {QStringLiteral("--device=%1").arg(device), QStringLiteral("--format=s16le"),
                                          QStringLiteral("--rate=48000"), QStringLiteral("--channels=1"),
                                          QStringLiteral("--latency-msec=20"), QStringLiteral("--raw")});
    if (!parec.waitForStarted(3000))
        return {};
    QByteArray got;
    QObject::connect(&parec, &QProcess::readyReadStandardOutput, &parec, [&] { got += parec.readAllStandardOutput(); });
    // Runs the event loop, without which the handler above would not collect data. The time
    // includes parec's connecting to the server, so the recording can be shorter than `ms`.
    QTest::qWait(ms);
    parec.kill();
    parec.waitForFinished(1000);
    return got;
}

bool Child::start(const QString& program, const QStringList& args, const QProcessEnvironment& env, QString* why)
{
    // Connected before the start so that no early output is missed. `out` is not cleared here, so
    // a second start appends to the earlier text.
    QObject::connect(&proc, &QProcess::readyReadStandardOutput, [this] { out += proc.readAllStandardOutput(); });
    proc.setProcessChannelMode(QProcess::MergedChannels);
    proc.setProcessEnvironment(env);
    proc.start(program, args);
    if (!proc.waitForStarted(5000)) {
        *why = QStringLiteral("%1 did not start: %2").arg(program, proc.errorString());
        return false;
    }
    return true;
}

QRegularExpressionMatch Child::waitFor(const QRegularExpression& re, int timeoutMs)
{
    // Each pass searches all output collected so far, so text printed before the call matches at
    // once. The body runs at least once, even with a timeout of 0, and the loop ends early when
    // the process exits.
    QDeadlineTimer deadline(timeoutMs);
    do {
        const QRegularExpressionMatch m = re.match(text());
        if (m.hasMatch())
            return m;
        QTest::qWait(10);
    } while (!deadline.hasExpired() && proc.state() != QProcess::NotRunning);
    // One more look, for output that arrived during the last wait or just before the exit.
    const QRegularExpressionMatch m = re.match(text());
    // The test's own message is cut short; the whole output goes to the log of the run.
    if (!m.hasMatch())
        std::fprintf(stderr, "--- output of %s while waiting for /%s/ ---\n%s\n--- end of output ---\n",
                     qPrintable(proc.program()), qPrintable(re.pattern()), text().toLocal8Bit().constData());
    return m;
}

bool Child::waitForLine(const QString& line, int timeoutMs)
{
    // Escaped so that characters such as '(' or '.' match literally. The text may sit anywhere
    // within a line.
    return waitFor(QRegularExpression(QRegularExpression::escape(line)), timeoutMs).hasMatch();
}

void Child::stop()
{
    if (proc.state() != QProcess::NotRunning) {
        proc.kill();
        // Waits for the process to be gone, so a later call, such as the one from the destructor,
        // finds nothing to do.
        proc.waitForFinished(5000);
    }
}

} // namespace audiotest
