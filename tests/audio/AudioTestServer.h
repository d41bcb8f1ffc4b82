#pragma once
// The audio server the audio tests run against, and small helpers around pactl, parec and PCM.
// Under ./test.sh the server is the shared one of scripts/services/pipewire.sh (LU_AUDIO_SERVER=1)
// and must answer; run alone, a test starts a private server of its own through the same script, so
// it never touches the desktop session's audio.

#include <QByteArray>
#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// Fails the test when the run provides a server that does not answer, skips it when none can be had.
#define LU_NEED_AUDIO_SERVER(server)                                                                                   \
    do {                                                                                                               \
        const QString lu_why_ = (server).ensure();                                                                     \
        if (!lu_why_.isEmpty()) {                                                                                      \
            if (audiotest::AudioTestServer::required())                                                                \
                QFAIL(qPrintable(lu_why_));                                                                            \
            QSKIP(qPrintable(lu_why_));                                                                                \
        }                                                                                                              \
    } while (0)

namespace audiotest {

class AudioTestServer {
public:
    // `ownServer`: always a private server of this test, even under ./test.sh, for tests that stop and
    // restart it; its environment replaces the run's in this process.
    explicit AudioTestServer(bool ownServer = false);
    ~AudioTestServer();
    // Empty when a server answers; otherwise why not.
    QString ensure();
    // Whether a missing server is a failure (the test run provides one) rather than a reason to skip.
    static bool required();

    // Own servers only. The server's configuration folder ($XDG_CONFIG_HOME of its programs), to fill
    // before ensure(): files there survive restarts, like a user's configuration.
    QString configDir();
    // Stops the whole server (pipewire, the session manager, the pulse layer) and starts it again;
    // returns once it is ready. Empty on success, otherwise why not.
    QString stop();
    QString start();

private:
    QString prepareDir();

    std::unique_ptr<QTemporaryDir> m_dir;
    bool m_own = false;
    bool m_started = false;
};

// pactl with the arguments; trimmed standard output, empty on failure.
QString pactl(const QStringList& args);
// `pactl -f json list <what>`, e.g. "sources", "sinks", "sink-inputs".
QJsonArray pactlJson(const QString& what);
// The description the server reports for a source or sink of that name; empty when absent.
QString describe(const QString& what, const QString& name);
// Name of the sink a sink input plays to ("" when the input is gone).
QString sinkOfInput(const QString& inputIndex);

// Interleaved 16-bit samples of a sine tone, continuing from `phase` (in samples) which it advances.
QByteArray tone(int rate, int channels, int frames, double freq, int amplitude, quint64* phase);
// Power of `freq` relative to the signal's total power (0..1), over the first channel.
double toneShare(const QByteArray& pcm, int rate, int channels, double freq);
double rms(const QByteArray& pcm);
// A RIFF/WAVE file of 16-bit PCM.
QByteArray wav(const QByteArray& pcm, int rate, int channels);
// Records `device` as 48 kHz mono for `ms`.
QByteArray record(const QString& device, int ms);

// A child process (Lumenor, the phone simulator) whose merged output is collected for assertions.
class Child {
public:
    ~Child() { stop(); }

    bool start(const QString& program, const QStringList& args, const QProcessEnvironment& env, QString* why);
    // Waits until the output matches `re`; the match, or an empty one on time-out. Generous: a loaded
    // machine takes many seconds to bring up the window and its QML.
    QRegularExpressionMatch waitFor(const QRegularExpression& re, int timeoutMs = 30000);
    bool waitForLine(const QString& line, int timeoutMs = 30000);
    // How often `line` appears in the output so far.
    int count(const QString& line) const { return text().count(line); }
    // A kill, as a crash would end it: nothing of Lumenor's own teardown runs.
    void stop();
    QString text() const { return QString::fromUtf8(out); }

    QProcess proc;
    QByteArray out;
};

} // namespace audiotest
