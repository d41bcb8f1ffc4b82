/*
 * Answers who holds a socket or file, and which processes have a given name, by reading the tree
 * under the root anew on each call. A port is resolved in two steps: the socket tables give link
 * texts such as "socket:[12345]", and holdersOf() then looks for those texts among the descriptors
 * of each process. Both holder searches share one scan and differ only in the match function.
 * Processes may end while they are read, so entries that cannot be opened are skipped or left with
 * default values.
 */
#include "doctor/ProcessTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The link text itself: QFile::symLinkTarget would turn "socket:[n]" into a path.
QString rawLink(const QString& path)
{
    // readlink() adds no terminating zero, so the text is built from the returned length. A failed
    // read gives an empty string.
    char buf[512];
    const ssize_t n = ::readlink(QFile::encodeName(path).constData(), buf, sizeof buf);
    return n > 0 ? QString::fromLocal8Bit(buf, int(n)) : QString();
}

} // namespace

QList<qint64> ProcessTable::pids() const
{
    QList<qint64> out;
    const QStringList entries = QDir(m_root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& e : entries) {
        bool ok = false;
        const qint64 pid = e.toLongLong(&ok);
        // Keeps the numeric directories, which are the processes: "4242" passes, while "net" and
        // "self" do not convert.
        if (ok && pid > 0)
            out.append(pid);
        if (out.size() >= MAX_PROCESSES)
            break;
    }
    return out;
}

// Does not fail: what cannot be read keeps its default, so a process that has just ended has an
// empty name. The arguments stay empty here.
ProcessTable::Process ProcessTable::process(qint64 pid) const
{
    // comm and stat only: reading another process's cmdline waits for its memory map, which a
    // process stuck in the kernel (a hung FUSE mount, say) may hold for ever.
    Process p;
    p.pid = pid;
    const QString dir = m_root + QLatin1Char('/') + QString::number(pid);
    QFile comm(dir + QStringLiteral("/comm"));
    if (comm.open(QIODevice::ReadOnly))
        p.name = QString::fromUtf8(comm.read(64)).trimmed();
    // "pid (comm) S ...": a zombie has ended, only its parent has not collected it yet.
    QFile stat(dir + QStringLiteral("/stat"));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray line = stat.read(1024);
        // The name may itself contain a bracket, so the last one counts. In "7 (a) b) Z 1" it is
        // at index 7 and the state at 9; the first bracket would lead to "b".
        const qsizetype close = line.lastIndexOf(')');
        p.ended = close > 0 && line.mid(close + 2, 1) == "Z";
    }
    return p;
}

// Arguments are separated by zero bytes. Empty ones are dropped, including the piece after the
// final zero, and anything beyond the first 4096 bytes is not seen.
QStringList ProcessTable::argumentsOf(qint64 pid) const
{
    QStringList args;
    QFile cmdline(m_root + QLatin1Char('/') + QString::number(pid) + QStringLiteral("/cmdline"));
    if (cmdline.open(QIODevice::ReadOnly)) {
        const QByteArray raw = cmdline.read(4096);
        for (const QByteArray& a : raw.split('\0'))
            if (!a.isEmpty())
                args.append(QString::fromLocal8Bit(a));
    }
    return args;
}

// Compares the link text exactly, so targets must be written as the kernel writes them.
QList<ProcessTable::Process> ProcessTable::holdersOf(const QSet<QString>& targets, qint64 selfPid,
                                                     bool* incomplete) const
{
    return scanDescriptors(selfPid, incomplete, [&](const QString& fdPath, const QString& link) {
        Q_UNUSED(fdPath);
        return targets.contains(link);
    });
}

QList<ProcessTable::Process> ProcessTable::holdersOfFile(const QString& path, qint64 selfPid, bool* incomplete) const
{
    // The wanted file is looked up once, before the scan; if that fails the list is empty.
    struct stat want {};
    if (::stat(QFile::encodeName(path).constData(), &want) != 0)
        return {};
    return scanDescriptors(selfPid, incomplete, [&](const QString& fdPath, const QString& link) {
        // The same name may be another file in another mount namespace (a container, a test's
        // private /dev): only the same inode counts. The name is compared first, so that only
        // likely matches are stat'ed.
        if (link != path)
            return false;
        // stat() on the descriptor entry follows it to the file that is really open, even if its
        // path means something else here. Device and inode are needed together, as inode numbers
        // repeat between file systems.
        struct stat got {};
        return ::stat(QFile::encodeName(fdPath).constData(), &got) == 0 && got.st_dev == want.st_dev &&
               got.st_ino == want.st_ino;
    });
}

QList<ProcessTable::Process>
ProcessTable::scanDescriptors(qint64 selfPid, bool* incomplete,
                              const std::function<bool(const QString&, const QString&)>& match) const
{
    QList<Process> out;
    // Reset first, so a value left from an earlier call does not survive.
    if (incomplete)
        *incomplete = false;
    for (qint64 pid : pids()) {
        if (pid == selfPid)
            continue;
        const QString fdDir = m_root + QLatin1Char('/') + QString::number(pid) + QStringLiteral("/fd");
        QDir dir(fdDir);
        // A directory that exists but cannot be read is a process we may not look at, so the
        // answer has a gap. One that is gone belongs to a process that has ended, and nothing was
        // missed.
        if (!dir.isReadable()) {
            if (incomplete && QFileInfo::exists(fdDir))
                *incomplete = true;
            continue;
        }
        // System is needed: sockets and devices are not regular files, and without it their
        // descriptors would not be listed.
        const QStringList fds = dir.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot);
        int seen = 0;
        for (const QString& fd : fds) {
            if (++seen > MAX_FDS_PER_PROCESS)
                break;
            const QString fdPath = dir.filePath(fd);
            // One match is enough, so a process appears once however many matching descriptors it
            // has. Its name is read only now.
            if (match(fdPath, rawLink(fdPath))) {
                out.append(process(pid));
                break;
            }
        }
    }
    return out;
}

QList<ProcessTable::Process> ProcessTable::named(const QString& name, qint64 selfPid) const
{
    QList<Process> out;
    for (qint64 pid : pids()) {
        if (pid == selfPid)
            continue;
        Process p = process(pid);
        if (p.ended || p.name != name)
            continue;
        // Read only after the name has matched, which keeps the cmdline read, with its risk of
        // blocking, to the few processes that need it.
        p.args = argumentsOf(pid);
        out.append(p);
    }
    return out;
}

QSet<QString> ProcessTable::udpSocketsOnPort(quint16 port) const
{
    QSet<QString> inodes;
    // The tables write ports as four hex digits: 5353 becomes "14E9" and 80 becomes "0050".
    const QString hexPort = QStringLiteral("%1").arg(port, 4, 16, QLatin1Char('0')).toUpper();
    for (const char* table : {"/net/udp", "/net/udp6"}) {
        QFile f(m_root + QLatin1String(table));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        f.readLine(); // header
        for (int lines = 0; lines < 65536 && !f.atEnd(); ++lines) {
            // sl local_address rem_address st tx:rx tr:tm retrnsmt uid timeout inode ...
            const QStringList cols = QString::fromLatin1(f.readLine()).simplified().split(QLatin1Char(' '));
            if (cols.size() < 10)
                continue;
            // The port follows the last colon, as in "0100007F:14E9". The address is ignored, so a
            // socket bound to a single address counts too.
            if (cols.at(1).section(QLatin1Char(':'), -1).toUpper() == hexPort)
                inodes.insert(QStringLiteral("socket:[%1]").arg(cols.at(9)));
        }
    }
    return inodes;
}

QSet<QString> ProcessTable::tcpListenersOnPort(quint16 port) const
{
    QSet<QString> inodes;
    const QString hexPort = QStringLiteral("%1").arg(port, 4, 16, QLatin1Char('0')).toUpper();
    for (const char* table : {"/net/tcp", "/net/tcp6"}) {
        QFile f(m_root + QLatin1String(table));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        f.readLine(); // header
        for (int lines = 0; lines < 65536 && !f.atEnd(); ++lines) {
            // sl local_address rem_address st ... inode; st 0A is LISTEN
            const QStringList cols = QString::fromLatin1(f.readLine()).simplified().split(QLatin1Char(' '));
            // Accepted connections share the local port of their listener, so without the state
            // test they would count as well.
            if (cols.size() < 10 || cols.at(3) != QLatin1String("0A"))
                continue;
            if (cols.at(1).section(QLatin1Char(':'), -1).toUpper() == hexPort)
                inodes.insert(QStringLiteral("socket:[%1]").arg(cols.at(9)));
        }
    }
    return inodes;
}

QString ProcessTable::describe(const QList<Process>& processes)
{
    QStringList parts;
    // A process whose name could not be read is shown as "?".
    for (const Process& p : processes)
        parts.append(QStringLiteral("%1 (pid %2)").arg(p.name.isEmpty() ? QStringLiteral("?") : p.name).arg(p.pid));
    return parts.join(QStringLiteral(", "));
}
