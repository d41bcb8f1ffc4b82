/*
 * Polls for the audio server with one short-lived child process at a time. waitForServer() arms a
 * single-shot timer, poll() starts the probe, and onProbeFinished() either emits serverBack() and
 * stops or arms the timer again. The timer is restarted only after a probe has ended, so slow
 * probes do not pile up.
 */
#include "audio/AudioServerWatch.h"

#include "base/Logger.h"

#include <QProcess>
#include <QRegularExpression>

#include <algorithm>

AudioServerWatch::AudioServerWatch(QObject* parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &AudioServerWatch::poll);
}

AudioServerWatch::~AudioServerWatch()
{
    if (m_probe) {
        // Disconnecting first keeps the kill from calling onProbeFinished() on an object being
        // destroyed.
        m_probe->disconnect(this);
        m_probe->kill();
        m_probe->waitForFinished(1000);
    }
}

void AudioServerWatch::waitForServer()
{
    if (m_waiting)
        return;
    m_waiting = true;
    // Trouble again soon after a recovery: the server answers but something else fails; back off.
    m_interval = (m_sinceBack.isValid() && m_sinceBack.elapsed() < SETTLE_MS) ? std::min(m_interval * 2, MAX_POLL_MS)
                                                                              : FIRST_POLL_MS;
    m_answeringSince.invalidate();
    LU_INFO("Waiting for the audio server");
    m_timer.start(m_interval);
}

void AudioServerWatch::poll()
{
    if (m_probe)
        return;
    m_probe = new QProcess(this);
    connect(m_probe, &QProcess::finished, this, &AudioServerWatch::onProbeFinished);
    // A process that fails to start emits no finished(), so without this the polling would stop
    // for good.
    connect(m_probe, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            onProbeFinished();
    });
    m_probe->start(QStringLiteral("pactl"), {QStringLiteral("info")});
    // With the probe as context object, the timeout lapses once the probe is deleted. A killed
    // probe ends as a crash exit and counts as no answer.
    QTimer::singleShot(PROBE_TIMEOUT_MS, m_probe, [p = m_probe] { p->kill(); });
}

void AudioServerWatch::onProbeFinished()
{
    QProcess* probe = m_probe;
    m_probe = nullptr;
    // No further signal of this probe may get here, since m_probe is already null.
    probe->disconnect(this);
    probe->deleteLater();
    // The error check is needed because a process that never started can still report a normal
    // exit with code 0.
    const bool answered = probe->exitStatus() == QProcess::NormalExit && probe->exitCode() == 0 &&
                          probe->error() != QProcess::FailedToStart;
    if (answered) {
        // A server whose session manager has not yet chosen an output would hand us a half-built setup.
        static const QRegularExpression defaultSink(QStringLiteral("^Default Sink: (\\S+)$"),
                                                    QRegularExpression::MultilineOption);
        const QRegularExpressionMatch m = defaultSink.match(QString::fromLocal8Bit(probe->readAllStandardOutput()));
        const bool hasOutput = m.hasMatch() && m.captured(1) != QLatin1String("@DEFAULT_SINK@");
        // The grace period counts from the first of an unbroken run of answers; a failed probe
        // resets it.
        if (!m_answeringSince.isValid())
            m_answeringSince.start();
        if (hasOutput || m_answeringSince.elapsed() >= SESSION_MANAGER_GRACE_MS) {
            m_waiting = false;
            m_sinceBack.start();
            LU_INFO("Audio server is back");
            emit serverBack();
            return;
        }
    } else {
        m_answeringSince.invalidate();
    }
    // An answering server that lacks an output is polled quickly, as it is probably nearly ready;
    // a silent one gets the backed-off interval.
    m_timer.start(answered ? FIRST_POLL_MS : m_interval);
}
