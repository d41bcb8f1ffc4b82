#include "PhoneServer.h"

#include "PhoneSession.h"
#include "base/Logger.h"

#include <QTcpServer>
#include <QTcpSocket>

PhoneServer::PhoneServer(const SimOptions& options, const RecordedStream* replay, QObject* parent)
    : QObject(parent)
    , opts(options)
    , replay(replay)
    , server(new QTcpServer(this))
{
    connect(server, &QTcpServer::newConnection, this, &PhoneServer::onNewConnection);
}

bool PhoneServer::listen(QString* error)
{
    if (!server->listen(QHostAddress(opts.listenHost), opts.port)) {
        *error = server->errorString();
        return false;
    }
    return true;
}

uint16_t PhoneServer::port() const
{
    return server->serverPort();
}

void PhoneServer::onNewConnection()
{
    while (QTcpSocket* socket = server->nextPendingConnection()) {
        if (stopping) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        if (session) {
            LU_INFO("new desktop connection replaces the one from {}", session->peer());
            PhoneSession* old = session;
            old->blockSignals(true);
            old->finish();
            old->deleteLater();
        }
        session = new PhoneSession(socket, opts, replay, this);
        PhoneSession* s = session;
        connect(s, &PhoneSession::ended, this, [this, s] { onSessionEnded(s); });
        connect(s, &PhoneSession::frameLimitReached, this, &PhoneServer::shutdown);
        if (opts.once)
            server->close();
        s->start();
    }
}

void PhoneServer::onSessionEnded(PhoneSession* s)
{
    s->deleteLater();
    if (session == s)
        session = nullptr;
    if (stopping || opts.once) {
        stopping = true;
        emit finished();
    }
}

void PhoneServer::shutdown()
{
    if (stopping)
        return;
    stopping = true;
    server->close();
    if (session)
        session->finish(); // finished follows once the socket has closed
    else
        emit finished();
}
