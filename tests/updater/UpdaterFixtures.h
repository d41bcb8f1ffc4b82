#pragma once
// Test fixtures of the updater tests (GUI thread of the test): certificates, signing keys, zip
// archives, an nginx on loopback and a scripted HTTPS server for injected faults.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <functional>
#include <memory>

class QSslServer;
class QSslSocket;

namespace uptest {

// Runs a program to completion (30 s at most); returns its exit code, -1 when it could not run.
int run(const QString& program, const QStringList& args, QByteArray* output = nullptr, const QString& workDir = {});

// A self-signed certificate made with the openssl command line, for 127.0.0.1 unless told otherwise.
struct TestCertificate {
    QString certPath;
    QString keyPath;
    bool generate(const QString& dir, const QString& name = QStringLiteral("server"),
                  const QString& subjectAltName = QStringLiteral("IP:127.0.0.1"));
    QList<QSslCertificate> certificates() const { return QSslCertificate::fromPath(certPath); }
};

// An Ed25519 key pair made with the openssl command line; signs files as the publisher does.
struct SigningKey {
    QString privatePath;
    QByteArray publicRaw;
    bool generate(const QString& dir, const QString& name = QStringLiteral("signing"));
    QByteArray sign(const QString& file) const; // raw 64-byte signature, empty on failure
    QString publicHex() const { return QString::fromLatin1(publicRaw.toHex()); }
};

struct ZipEntry {
    QString name;
    QByteArray data;
    bool directory = false;
    bool symlink = false; // stored as a Unix link whose target is `data`
};
bool writeZip(const QString& path, const QList<ZipEntry>& entries);

// Small file systems for full-disk cases. enterPrivateMountNamespace() must run first thing in main,
// before any thread exists: it gives the test process (and the programs it starts) a mount namespace
// of its own, as root or through an unprivileged user namespace. It returns an empty string on
// success, else why small file systems cannot be mounted here (the tests that need them skip).
QString enterPrivateMountNamespace();
QString privateMountsUnavailable(); // the reason saved by enterPrivateMountNamespace, empty when fine
// Mounts a tmpfs with the given options ("size=2m,nr_inodes=64") on `dir` (created if missing).
bool mountTmpfs(const QString& dir, const QString& options, QString* why = nullptr);
bool bindReadOnly(const QString& dir, QString* why = nullptr);
void unmount(const QString& dir);
// Fills the file system holding `dir`: its data blocks until ENOSPC, or with `inodes` every free inode.
void fillFileSystem(const QString& dir, bool inodes = false);

// A free TCP port on 127.0.0.1 (nobody listens on it once this returns).
quint16 freePort();

// nginx from the system, serving `docRoot` over HTTPS on 127.0.0.1 (real Range / 206 behaviour).
class Nginx {
public:
    ~Nginx();
    bool start(const QString& workDir, const QString& docRoot, const TestCertificate& cert);
    quint16 port() const { return m_port; }
    QString baseUrl() const { return QStringLiteral("https://127.0.0.1:%1").arg(m_port); }
    void stop();

private:
    QProcess m_proc;
    quint16 m_port = 0;
};

// An HTTPS server on 127.0.0.1 whose every answer is chosen by the test.
struct HttpRequest {
    QByteArray method;
    QByteArray path;
    QMap<QByteArray, QByteArray> headers; // lower-case names
};
struct HttpResponse {
    int status = 200;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    qint64 cutAfter = -1; // when >= 0: send the full Content-Length, then only this many body bytes, then reset
    int dripMs = 0;       // when > 0: send the body one byte every dripMs
    bool endless = false; // no Content-Length, and body bytes for as long as the client reads
    // When != 0: header lines of headerLineBytes after the others, this many bytes of them (-1: without end, for
    // as long as the client reads), at once or, with headerDripMs, one line every headerDripMs.
    qint64 headerPad = 0;
    int headerDripMs = 0;
    int headerLineBytes = 1024;
};

class ScriptedHttpsServer : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;
    explicit ScriptedHttpsServer(const TestCertificate& cert, QObject* parent = nullptr);
    ~ScriptedHttpsServer() override;
    bool listen();
    quint16 port() const;
    QString baseUrl() const { return QStringLiteral("https://127.0.0.1:%1").arg(port()); }
    void setHandler(Handler h) { m_handler = std::move(h); }
    QList<HttpRequest> requests;
    qint64 bytesStreamed = 0;   // body bytes handed to endless responses
    qint64 headerBytesSent = 0; // padding header bytes handed to the sockets

private:
    void serve(QSslSocket* socket);
    void padHeaders(QSslSocket* socket, const HttpResponse& resp, const QByteArray& rest);
    std::unique_ptr<QSslServer> m_server;
    Handler m_handler;
};

} // namespace uptest
