#include "app/SingleInstance.h"

#include "base/Logger.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>

namespace {

constexpr int kConnectRetryMs = 50;

// The runtime directory is private to the user's session; the settings file names the profile, so
// that separate profiles (and separate test homes) stay separate instances.
QString basePath()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    const QByteArray profile = QCryptographicHash::hash(QSettings().fileName().toUtf8(), QCryptographicHash::Sha256);
    return dir + QStringLiteral("/lumenor-") + QString::fromLatin1(profile.toHex().left(16));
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
    return basePath() + QStringLiteral(".lock");
}

QString SingleInstance::socketPath()
{
    return basePath() + QStringLiteral(".socket");
}

bool SingleInstance::claim()
{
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
