// Lives on the GUI thread; owned by main.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QLocalServer;
class QLockFile;

// One Lumenor per user session and settings file: the first start holds a lock file in the runtime
// directory (without one, in a private directory under the user's cache directory) and listens on a
// local socket beside it; a later start of the same user hands its command line over to the first one
// and ends. Two instances would fight over the same audio routing, virtual microphone and
// beacons, each repairing the other's live state as stale.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    static constexpr int HANDOVER_TIMEOUT_MS = 5000;
    // A command line is a handful of short options; anything longer is not a start of ours.
    static constexpr int MAX_REQUEST_BYTES = 16 * 1024;
    static constexpr int MAX_REQUEST_ARGS = 32;

    explicit SingleInstance(QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this process is the running instance from now on (it then accepts hand-overs).
    bool claim();
    // Passes `arguments` (a full command line) to the running instance; true when it took them. The
    // reply is "ok", or for "--pair" "ok " and the pairing's JSON, which lands in `answer`.
    bool handOver(const QStringList& arguments, QByteArray* answer = nullptr);

    // Answers a hand-over of "--pair": calls `done` with the pairing's JSON once it is ready.
    using PairingAnswer = std::function<void(std::function<void(const QByteArray&)> done)>;
    void setPairingAnswer(PairingAnswer answer) { m_pairingAnswer = std::move(answer); }

    // Where the lock and the socket live; both depend on the settings file of this process. Empty when
    // there is no directory of this user's that only this user can enter.
    static QString lockPath();
    static QString socketPath();

signals:
    // A later start asked for the window; its command line (program name first).
    void activationRequested(const QStringList& arguments);

private:
    void onNewConnection();

    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
    PairingAnswer m_pairingAnswer;
};
