// Lives on the main thread; owned by main.
#pragma once

#include "SimOptions.h"

#include <QList>
#include <QObject>
#include <QPointer>

class PhoneSession;
class RecordedStream;
class QTcpServer;

// The phone's stream server: one desktop at a time. A new connection takes over from the current
// one (the desktop that connects last is the one the user is at); with --once only the first
// connection is served and the program ends with it.
class PhoneServer : public QObject {
    Q_OBJECT
public:
    // `replay`, when given, is sent instead of the test pattern; not owned, it outlives the server.
    explicit PhoneServer(const SimOptions& options, const QList<RecordedStream>* replay = nullptr,
                         QObject* parent = nullptr);

    bool listen(QString* error);
    uint16_t port() const;
    // Ends the current connection in an orderly way, then emits finished.
    void shutdown();

signals:
    void finished();

private:
    void onNewConnection();
    void onSessionEnded(PhoneSession* session);

    const SimOptions& m_opts;
    const QList<RecordedStream>* m_replay;
    QTcpServer* m_server;
    QPointer<PhoneSession> m_session;
    bool m_stopping = false;
};
