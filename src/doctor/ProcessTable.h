// Plain functions over /proc; usable from any thread.
#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

// What the checks need to know about other processes, read from a /proc tree.
class ProcessTable {
public:
    // A process table is read at most this far: /proc is outside our control.
    static constexpr int MAX_PROCESSES = 32768;
    static constexpr int MAX_FDS_PER_PROCESS = 65536;

    struct Process {
        qint64 pid = 0;
        QString name;       // comm, e.g. "Lumenor", "chrome"
        QStringList args;   // cmdline; read by named() only
        bool ended = false; // a zombie
    };

    explicit ProcessTable(const QString& procRoot)
        : m_root(procRoot)
    {}

    // Processes other than `selfPid` with an open descriptor whose link target is one of `targets`
    // ("/dev/video10", "socket:[12345]"). `incomplete` is set when some processes could not be looked
    // at (another user's, without root).
    QList<Process> holdersOf(const QSet<QString>& targets, qint64 selfPid, bool* incomplete = nullptr) const;
    // The same for the file at `path` itself (same inode), however the holder named it.
    QList<Process> holdersOfFile(const QString& path, qint64 selfPid, bool* incomplete = nullptr) const;
    // Running processes other than `selfPid` whose name (comm) is `name`, with their arguments.
    QList<Process> named(const QString& name, qint64 selfPid) const;
    // Inodes of the sockets bound to local `port` in /proc/net/udp and udp6.
    QSet<QString> udpSocketsOnPort(quint16 port) const;
    // The same for TCP sockets listening on `port`.
    QSet<QString> tcpListenersOnPort(quint16 port) const;

    // "chrome (pid 4242), obs (pid 17)"
    static QString describe(const QList<Process>& processes);

private:
    QList<qint64> pids() const;
    QList<Process> scanDescriptors(qint64 selfPid, bool* incomplete,
                                   const std::function<bool(const QString& fdPath, const QString& link)>& match) const;
    Process process(qint64 pid) const;
    QStringList argumentsOf(qint64 pid) const;

    QString m_root;
};
