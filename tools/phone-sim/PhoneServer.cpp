/*
 * Accepts desktop connections and keeps at most one current PhoneSession for them. A session
 * reports back through ended, which frees it, or frameLimitReached, which starts the shutdown.
 * m_stopping marks the way out: from then on new sockets are aborted and the end of the session
 * emits finished.
 */
#include "PhoneServer.h"

#include "PhoneSession.h"
#include "base/Logger.h"

#include <QTcpServer>
#include <QTcpSocket>

PhoneServer::PhoneServer(const SimOptions& options, const QList<RecordedStream>* replay, QObject* parent)
    : QObject(parent)
    , m_opts(options)
    , m_replay(replay)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &PhoneServer::onNewConnection);
}

bool PhoneServer::listen(QString* error)
{
    if (!m_server->listen(QHostAddress(m_opts.listenHost), m_opts.port)) {
        *error = m_server->errorString();
        return false;
    }
    return true;
}

uint16_t PhoneServer::port() const
{
    return m_server->serverPort();
}

void PhoneServer::onNewConnection()
{
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        if (m_stopping) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        if (m_session) {
            LU_INFO("new desktop connection replaces the one from {}", m_session->peer());
            PhoneSession* old = m_session;
            // A blocked session cannot emit ended, so onSessionEnded does not run for it and it is
            // scheduled for deletion here.
            old->blockSignals(true);
            old->finish();
            old->deleteLater();
        }
        m_session = new PhoneSession(socket, m_opts, m_replay, this);
        PhoneSession* s = m_session;
        // Captures `s` rather than reading m_session, which may point to a newer session by then.
        connect(s, &PhoneSession::ended, this, [this, s] { onSessionEnded(s); });
        connect(s, &PhoneSession::frameLimitReached, this, &PhoneServer::shutdown);
        if (m_opts.once)
            m_server->close();
        s->start();
    }
}

void PhoneServer::onSessionEnded(PhoneSession* s)
{
    // Deferred because `s` is still inside its own ended signal.
    s->deleteLater();
    if (m_session == s)
        m_session = nullptr;
    if (m_stopping || m_opts.once) {
        m_stopping = true;
        emit finished();
    }
}

void PhoneServer::shutdown()
{
    if (m_stopping)
        return;
    m_stopping = true;
    m_server->close();
    if (m_session)
        m_session->finish(); // finished follows once the socket has closed
    else
        emit finished();
}
