// Lives on the GUI thread; owned by AppController.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QProcess;
class Settings;

// Records what this computer plays (parec on a monitor source) in 20 ms chunks. In exclusive mode it
// routes every stream into the "Lumenor Output" null sink so that only the phone plays.
class SystemAudioCapture : public QObject {
    Q_OBJECT

public:
    static constexpr int PACTL_TIMEOUT_MS = 5000;
    static constexpr int PAREC_START_TIMEOUT_MS = 3000;
    static constexpr int PAREC_STOP_TIMEOUT_MS = 1000;
    // pipewire-pulse sometimes reports a move as done and leaves the stream where it was.
    static constexpr int MOVE_ATTEMPTS = 6;
    static constexpr int MOVE_RETRY_DELAY_MS = 25;

    // The previous default sink is kept under "sources/savedDefaultSink" of the program's settings file
    // (the store `settings` stands for), so a crashed run can be repaired at the next start.
    explicit SystemAudioCapture(Settings* settings, QObject* parent = nullptr);
    ~SystemAudioCapture() override;

    bool start(int rate, int channels, bool exclusive);
    void stop();
    bool isRunning() const;

    int sampleRate() const { return m_rate; }
    int channels() const { return m_channels; }
    int chunkBytes() const { return m_chunkBytes; }
    // Exclusive routing is in force (the null sink is loaded and the default output switched).
    bool isExclusive() const { return !m_nullSinkModule.isEmpty(); }

    // Start-up repair after a run that ended in exclusive mode without its teardown: the null sink left
    // loaded with the user's audio routed into it, or (after an audio-server restart) gone but still the
    // configured default output. Either way the saved output becomes the default again and is forgotten.
    static void recoverStaleRouting(Settings* settings);

signals:
    void chunkReady(const QByteArray& pcm);
    // parec ended on its own (the audio server went away, or the device did): capture is no longer
    // running and the caller decides when to start again.
    void interrupted();

private:
    bool setupExclusiveRouting(int rate);
    void teardownExclusiveRouting();
    void onReadyRead();
    // Run by exit() (a lost display ends the program that way, past the destructors): gives routing back.
    static void restoreRoutingAtExit();

    Settings* m_settings = nullptr;
    QProcess* m_process = nullptr;
    QByteArray m_pending;
    int m_chunkBytes = 0;
    int m_rate = 0;
    int m_channels = 0;
    QString m_nullSinkModule;
    QString m_previousSink;
};
