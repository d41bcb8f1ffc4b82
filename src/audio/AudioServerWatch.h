// Lives on the GUI thread; owned by AppController.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QProcess;

// Notices when the desktop audio server answers again after it went away (a crash, a restart by the
// user or by an update), without blocking the GUI thread: `pactl info` is polled in the background.
class AudioServerWatch : public QObject {
    Q_OBJECT

public:
    static constexpr int FIRST_POLL_MS = 250;
    // Polls slow down when the server answers but whatever needed it keeps failing.
    static constexpr int MAX_POLL_MS = 4000;
    // Once the server answers, how long to wait for its session manager to choose a default output.
    static constexpr int SESSION_MANAGER_GRACE_MS = 3000;
    static constexpr int PROBE_TIMEOUT_MS = 3000;
    // A loss reported within this time after serverBack() counts as the same trouble (slower polls).
    static constexpr int SETTLE_MS = 10000;

    explicit AudioServerWatch(QObject* parent = nullptr);
    ~AudioServerWatch() override;

    // Starts watching unless it already is; serverBack() follows once the server answers.
    void waitForServer();
    bool isWaiting() const { return m_waiting; }

signals:
    void serverBack();

private:
    void poll();
    void onProbeFinished();

    QTimer m_timer;
    QProcess* m_probe = nullptr;
    QElapsedTimer m_answeringSince;
    QElapsedTimer m_sinceBack;
    int m_interval = FIRST_POLL_MS;
    bool m_waiting = false;
};
