#include "app/SingleInstance.h"

#include "base/Logger.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kConnectRetryMs = 50;

// True when `dir` is a directory (not a link to one) of this user that no one else may enter. A lock and
// a socket in a directory that others can write could be made first by them: Lumenor would not start,
// and the impostor would be handed its command line.
bool isPrivateDirectory(const QString& dir, bool report)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(dir).constData(), &st) != 0)
        return false;
    const bool ok = S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
    if (!ok && report)
        LU_WARN("Refusing {} for the instance lock: not a private directory of uid {} (owner {}, mode {:o})", dir,
                ::geteuid(), st.st_uid, st.st_mode & 07777);
    return ok;
}

// The session's runtime directory when there is one, else a directory of the user's own under the cache
// directory: the shared temporary directory would let any local user take the names first.
QString privateDirectory(bool report)
{
    // Qt's own stand-in for a missing or unusable runtime directory is a fixed name in /tmp: not used.
    const QString runtime = QDir::cleanPath(qEnvironmentVariable("XDG_RUNTIME_DIR"));
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && isPrivateDirectory(runtime, report))
        return runtime;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty())
        return {};
    const QString dir = cache + QStringLiteral("/lumenor-instance");
    QDir().mkpath(cache);
    ::mkdir(QFile::encodeName(dir).constData(), 0700); // an existing one is checked like a new one
    return isPrivateDirectory(dir, report) ? dir : QString();
}

// The settings file names the profile, so that separate profiles (and separate test homes) stay
// separate instances. Empty when there is no private directory.
QString basePath(bool report = false)
{
    const QString dir = privateDirectory(report);
    if (dir.isEmpty())
        return {};
    const QByteArray profile = QCryptographicHash::hash(QSettings().fileName().toUtf8(), QCryptographicHash::Sha256);
    return dir + QStringLiteral("/lumenor-") + QString::fromLatin1(profile.toHex().left(16));
}

// The user id of the process at the other end of a local socket, or -1.
qint64 peerUid(qintptr fd)
{
    struct ucred cred {};
    socklen_t len = sizeof cred;
    if (fd < 0 || ::getsockopt(int(fd), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0)
        return -1;
    return cred.uid;
}

} // namespace

SingleInstance::SingleInstance(QObject* parent)
    : QObject(parent)
{}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close();
}

QString SingleInstance::lockPath()
{
    const QString base = basePath();
    return base.isEmpty() ? base : base + QStringLiteral(".lock");
}

QString SingleInstance::socketPath()
{
    const QString base = basePath();
    return base.isEmpty() ? base : base + QStringLiteral(".socket");
}

bool SingleInstance::claim()
{
    if (basePath(true).isEmpty()) {
        LU_WARN("No private directory for the instance lock — not guarding against a second Lumenor");
        return true;
    }
    m_lock = std::make_unique<QLockFile>(lockPath());
    // Never stale by age: a lock whose process is gone (a crash) is taken over at once.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        if (m_lock->error() == QLockFile::LockFailedError)
            return false;
        // No runtime directory to lock in: run, unguarded, rather than not at all.
        LU_WARN("Cannot create the instance lock {} — not guarding against a second Lumenor", lockPath());
        return true;
    }
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(socketPath()); // left by a crashed run; the lock says it is ours now
    if (!m_server->listen(socketPath()))
        LU_WARN("Cannot listen on {}: {} — later starts cannot reach this window", socketPath(),
                m_server->errorString());
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    return true;
}

void SingleInstance::onNewConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // The socket's mode keeps other users out; the peer's credentials decide even if it did not.
        if (const qint64 uid = peerUid(socket->socketDescriptor()); uid != qint64(::geteuid())) {
            LU_WARN("Refusing a hand-over from uid {}: not this user's", uid);
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->bytesAvailable() > MAX_REQUEST_BYTES) {
                socket->abort();
                return;
            }
            if (!socket->canReadLine())
                return;
            const QJsonArray array = QJsonDocument::fromJson(socket->readLine()).array();
            QStringList args;
            for (const QJsonValue& v : array) {
                if (args.size() < MAX_REQUEST_ARGS)
                    args.append(v.toString());
            }
            LU_INFO("Another start of Lumenor handed over to this one");
            if (args.contains(QStringLiteral("--pair")) && m_pairingAnswer) {
                // The answer comes once the phone server listens; the socket may be gone by then.
                m_pairingAnswer([socket = QPointer<QLocalSocket>(socket)](const QByteArray& json) {
                    if (!socket)
                        return;
                    socket->write("ok " + json + "\n");
                    socket->flush();
                    socket->disconnectFromServer();
                });
                return;
            }
            socket->write("ok\n");
            socket->flush();
            socket->disconnectFromServer();
            emit activationRequested(args);
        });
    }
}

bool SingleInstance::handOver(const QStringList& arguments, QByteArray* answer)
{
    if (socketPath().isEmpty())
        return false;
    QByteArray request =
        QJsonDocument(QJsonArray::fromStringList(arguments.mid(0, MAX_REQUEST_ARGS))).toJson(QJsonDocument::Compact);
    if (request.size() > MAX_REQUEST_BYTES)
        return false;
    request += '\n';
    // The running instance may have taken the lock a moment ago and not be listening yet.
    const QDeadlineTimer deadline(HANDOVER_TIMEOUT_MS);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(socketPath());
        if (!socket.waitForConnected(int(std::max<qint64>(1, deadline.remainingTime())))) {
            QThread::msleep(kConnectRetryMs);
            continue;
        }
        if (const qint64 uid = peerUid(socket.socketDescriptor()); uid != qint64(::geteuid())) {
            LU_WARN("Not handing over to {}: it listens as uid {}, not this user", socketPath(), uid);
            return false;
        }
        socket.write(request);
        socket.flush();
        QByteArray reply;
        while (!reply.contains('\n') && socket.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime()))))
            reply += socket.readAll();
        if (answer && reply.startsWith("ok "))
            *answer = reply.mid(3).trimmed();
        return reply.startsWith("ok");
    }
    return false;
}
