/*
 * Gives tests what they need to exercise an updater for real: keys, certificates and signatures
 * made by the openssl tool, zip archives, file systems that can be filled or made read-only, and
 * HTTPS servers on localhost. A TestCertificate is generated first, and its two paths then feed
 * either Nginx, which serves a folder from a child process, or ScriptedHttpsServer, which answers
 * inside the test's own event loop. The mount helpers are meant to follow a successful
 * enterPrivateMountNamespace(), whose outcome is kept in one file-level string that
 * privateMountsUnavailable() reports.
 */
#include "UpdaterFixtures.h"

#include <QDir>
#include <QFile>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

namespace uptest {

// Returns the exit code, or -1 when the program can't start within 5 s, runs longer than 30 s or
// crashes. Standard error is merged into the output, which is assigned only if the process
// finished by itself.
int run(const QString& program, const QStringList& args, QByteArray* output, const QString& workDir)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    if (!workDir.isEmpty())
        p.setWorkingDirectory(workDir);
    p.start(program, args);
    if (!p.waitForStarted(5000))
        return -1;
    // Gives the child end-of-file on standard input, so a tool that stops to read a prompt ends
    // instead of waiting out the timeout.
    p.closeWriteChannel();
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    if (output)
        *output = p.readAll();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

bool TestCertificate::generate(const QString& dir, const QString& name, const QString& subjectAltName)
{
    certPath = dir + QLatin1Char('/') + name + QStringLiteral("-cert.pem");
    keyPath = dir + QLatin1Char('/') + name + QStringLiteral("-key.pem");
    const QString cn = subjectAltName.section(QLatin1Char(':'), 1);
    // The key must be an EC key, since ScriptedHttpsServer loads it as one, and -nodes leaves it
    // unencrypted so that both servers can read it without a passphrase.
    return run(QStringLiteral("openssl"), {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                                           "-nodes", "-keyout", keyPath, "-out", certPath, "-days", "2", "-subj",
                                           "/CN=" + cn, "-addext", "subjectAltName=" + subjectAltName}) == 0;
}

// Leaves the private key on disk as PEM for sign() to use and keeps the public half in memory as
// 32 raw bytes.
bool SigningKey::generate(const QString& dir, const QString& name)
{
    privatePath = dir + QLatin1Char('/') + name + QStringLiteral(".pem");
    if (run(QStringLiteral("openssl"), {"genpkey", "-algorithm", "ed25519", "-out", privatePath}) != 0)
        return false;
    QByteArray der;
    if (run(QStringLiteral("openssl"),
            {"pkey", "-in", privatePath, "-pubout", "-outform", "DER", "-out", privatePath + ".pub.der"}) != 0)
        return false;
    QFile f(privatePath + ".pub.der");
    if (!f.open(QIODevice::ReadOnly))
        return false;
    publicRaw = f.readAll().right(32); // SubjectPublicKeyInfo ends with the raw key
    // For Ed25519 the DER file is 44 bytes, a 12-byte prefix and then the key. right(32) returns
    // less if the file is shorter, which this check turns into a failure.
    return publicRaw.size() == 32;
}

// Needs a prior successful generate(). The signature passes through a temporary file beside the
// input, which is removed once read; an empty result means failure.
QByteArray SigningKey::sign(const QString& file) const
{
    const QString out = file + QStringLiteral(".sig");
    // Ed25519 signs the message itself and not a digest made beforehand, hence -rawin.
    if (run(QStringLiteral("openssl"),
            {"pkeyutl", "-sign", "-inkey", privatePath, "-rawin", "-in", file, "-out", out}) != 0)
        return {};
    QFile f(out);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray sig = f.readAll();
    f.close();
    QFile::remove(out);
    return sig;
}

bool writeZip(const QString& path, const QList<ZipEntry>& entries)
{
    QFile::remove(path);
    int err = 0;
    zip_t* za = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!za)
        return false;
    // Buffers must outlive zip_close, which is when libzip reads them.
    QList<QByteArray> keep;
    for (const ZipEntry& e : entries) {
        const QByteArray name = e.name.toUtf8();
        zip_int64_t idx = -1;
        if (e.directory) {
            idx = zip_dir_add(za, name.constData(), ZIP_FL_ENC_UTF_8);
        } else {
            // Holding a reference here keeps the bytes alive, and the pointer taken below survives
            // growth of the list, because moving a QByteArray leaves its heap buffer where it is.
            keep.append(e.data);
            zip_source_t* src = zip_source_buffer(za, keep.last().constData(), zip_uint64_t(keep.last().size()), 0);
            // With the overwrite flag a repeated file name replaces the earlier entry instead of
            // failing.
            idx = zip_file_add(za, name.constData(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
            // libzip takes ownership of the source only when the add succeeds, so it is freed here
            // on failure and must not be freed otherwise.
            if (idx < 0)
                zip_source_free(src);
        }
        if (idx < 0) {
            zip_discard(za);
            return false;
        }
        // Unix file type and permissions go in the upper 16 bits of the external attributes: a
        // regular file is 0100644, or 0x81A4, stored as 0x81A40000. A symlink entry is thus an
        // ordinary entry whose data is the link target, told apart only by this mode.
        const zip_uint32_t mode = e.symlink ? (S_IFLNK | 0777) : e.directory ? (S_IFDIR | 0755) : (S_IFREG | 0644);
        zip_file_set_external_attributes(za, zip_uint64_t(idx), 0, ZIP_OPSYS_UNIX, mode << 16);
    }
    return zip_close(za) == 0;
}

namespace {
// Empty means private mounts are usable; otherwise it holds the reason they aren't, so it starts
// out non-empty.
QString g_mountsUnavailable = QStringLiteral("enterPrivateMountNamespace() was not called");

// Sends the text in a single write because the kernel accepts an id map only as one whole write; a
// short write counts as failure.
bool writeProc(const char* path, const QByteArray& text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ::close(fd);
    return ok;
}
} // namespace

// Returns an empty string on success, else the reason. Call it before the process starts other
// threads: the kernel refuses a new user namespace to a multithreaded process, and a mount
// namespace applies only to the calling thread and what it starts later.
QString enterPrivateMountNamespace()
{
    // The ids are read before unshare(), since afterwards they show as the overflow id until a map
    // is written.
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (uid == 0) {
        if (::unshare(CLONE_NEWNS) != 0)
            return g_mountsUnavailable =
                       QStringLiteral("unshare(mount namespace): %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    } else {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return g_mountsUnavailable = QStringLiteral("unshare(user+mount namespace): %1")
                                             .arg(QString::fromLocal8Bit(std::strerror(errno)));
        // An unprivileged process may write gid_map only after setgroups is denied, so this has to
        // come first.
        writeProc("/proc/self/setgroups", "deny");
        // Maps a single id: for uid 1000 the text is "0 1000 1", making the user uid 0 inside the
        // namespace while files outside still belong to 1000.
        if (!writeProc("/proc/self/uid_map", "0 " + QByteArray::number(uid) + " 1") ||
            !writeProc("/proc/self/gid_map", "0 " + QByteArray::number(gid) + " 1"))
            return g_mountsUnavailable = QStringLiteral("cannot map the user into its namespace");
    }
    // Nothing mounted here may reach the machine's own mount table.
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return g_mountsUnavailable = QStringLiteral("cannot make / private (is / a mount point?): %1")
                                         .arg(QString::fromLocal8Bit(std::strerror(errno)));
    g_mountsUnavailable.clear();
    return {};
}

QString privateMountsUnavailable()
{
    return g_mountsUnavailable;
}

// The options string goes to tmpfs unchanged, for example "size=1m" to limit blocks or
// "nr_inodes=50" to limit files. The reason is written only if why is not null.
bool mountTmpfs(const QString& dir, const QString& options, QString* why)
{
    QDir().mkpath(dir);
    if (::mount("lu-test", QFile::encodeName(dir).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                options.toLatin1().constData()) == 0)
        return true;
    if (why)
        *why = QStringLiteral("mount tmpfs on %1: %2").arg(dir, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

bool bindReadOnly(const QString& dir, QString* why)
{
    const QByteArray d = QFile::encodeName(dir);
    // Two calls are needed because the kernel ignores the read-only flag while creating a bind
    // mount; it takes effect only on the remount.
    if (::mount(d.constData(), d.constData(), nullptr, MS_BIND, nullptr) == 0 &&
        ::mount(nullptr, d.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0)
        return true;
    if (why)
        *why = QStringLiteral("read-only bind of %1: %2").arg(dir, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

// Detaches lazily, so it works even while files below the folder are open; the mount goes away
// once the last user is done.
void unmount(const QString& dir)
{
    ::umount2(QFile::encodeName(dir).constData(), MNT_DETACH);
}

// Exhausts either data blocks, through one growing file, or inodes, through many empty files.
// Block mode has no limit of its own and stops only when a write fails, so point it at a small
// size-limited mount.
void fillFileSystem(const QString& dir, bool inodes)
{
    const QByteArray filler = QFile::encodeName(dir + QStringLiteral("/.filler"));
    const int fd = inodes ? -1 : ::open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
        static char block[64 * 1024];
        while (::write(fd, block, sizeof block) > 0) {
        }
        // Once a large block no longer fits, single bytes use up what remains, so that even a
        // one-byte append fails afterwards.
        while (::write(fd, block, 1) > 0) {
        }
        ::close(fd);
    }
    for (int i = 0; inodes && i < 1000000; ++i) {
        const QByteArray name = filler + QByteArray::number(i);
        const int f = ::open(name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (f < 0)
            break;
        ::close(f);
    }
}

// Binding to port 0 makes the kernel choose an unused port; the probe closes on return so that the
// caller can bind it. Returns 0 if listening failed.
quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

Nginx::~Nginx()
{
    stop();
}

bool Nginx::start(const QString& workDir, const QString& docRoot, const TestCertificate& cert)
{
    QDir().mkpath(workDir + QStringLiteral("/logs"));
    m_port = freePort();
    // nginx started with uid 0 defaults to `user nobody` and chowns its temp folders to it. In a test
    // that entered its own user namespace as a normal user (enterPrivateMountNamespace), uid 0 is the
    // only id mapped, so that chown fails with EINVAL and nginx exits: as uid 0, name the running
    // user and group instead (a no-op chown for real root too).
    QString user;
    if (::geteuid() == 0) {
        const passwd* pw = ::getpwuid(::geteuid());
        const group* gr = ::getgrgid(::getegid());
        if (pw && gr)
            user = QStringLiteral("user %1 %2;\n")
                       .arg(QString::fromLocal8Bit(pw->pw_name), QString::fromLocal8Bit(gr->gr_name));
    }
    // Running in the foreground without a master process keeps nginx a single direct child, so the
    // signals sent by stop() reach the process that serves. Logs, pid file and temp folders all
    // stay under workDir.
    const QString conf =
        user + QStringLiteral("daemon off;\nmaster_process off;\nworker_processes 1;\npid %1/nginx.pid;\n"
                              "error_log %1/logs/error.log warn;\nevents { worker_connections 64; }\n"
                              "http {\n  access_log %1/logs/access.log;\n  client_body_temp_path %1/tmp-body;\n"
                              "  proxy_temp_path %1/tmp-proxy;\n  fastcgi_temp_path %1/tmp-fcgi;\n"
                              "  uwsgi_temp_path %1/tmp-uwsgi;\n  scgi_temp_path %1/tmp-scgi;\n"
                              "  default_type application/octet-stream;\n"
                              "  server {\n    listen 127.0.0.1:%2 ssl;\n    ssl_certificate %3;\n"
                              "    ssl_certificate_key %4;\n    root %5;\n  }\n}\n")
                   .arg(workDir)
                   .arg(m_port)
                   .arg(cert.certPath, cert.keyPath, docRoot);
    QFile f(workDir + QStringLiteral("/nginx.conf"));
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(conf.toUtf8());
    f.close();
    m_proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_proc.start(QStringLiteral("nginx"), {"-p", workDir, "-e", workDir + "/logs/error.log", "-c", f.fileName()});
    if (!m_proc.waitForStarted(5000))
        return false;
    // Polls until the port accepts a TCP connection, since a started process may not be listening
    // yet. It gives up early if nginx has exited, as it does on a rejected configuration, and
    // otherwise after 100 tries, at most about 13 s.
    for (int i = 0; i < 100; ++i) {
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, m_port);
        if (s.waitForConnected(100))
            return true;
        if (m_proc.state() != QProcess::Running)
            return false;
        QTest::qWait(30);
    }
    return false;
}

// Asks nginx to end, then kills it after 3 s. Does nothing when no process is running, so the
// destructor can follow an explicit call.
void Nginx::stop()
{
    if (m_proc.state() != QProcess::NotRunning) {
        m_proc.terminate();
        if (!m_proc.waitForFinished(3000)) {
            m_proc.kill();
            m_proc.waitForFinished();
        }
    }
}

ScriptedHttpsServer::ScriptedHttpsServer(const TestCertificate& cert, QObject* parent)
    : QObject(parent)
    , m_server(std::make_unique<QSslServer>())
{
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setLocalCertificateChain(QSslCertificate::fromPath(cert.certPath));
    QFile keyFile(cert.keyPath);
    keyFile.open(QIODevice::ReadOnly);
    ssl.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Ec));
    ssl.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_server->setSslConfiguration(ssl);
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, [this] {
        // One signal may stand for several queued connections, so the queue is drained each time.
        while (QTcpSocket* s = m_server->nextPendingConnection())
            serve(static_cast<QSslSocket*>(s));
    });
}

ScriptedHttpsServer::~ScriptedHttpsServer() = default;

bool ScriptedHttpsServer::listen()
{
    return m_server->listen(QHostAddress::LocalHost, 0);
}
quint16 ScriptedHttpsServer::port() const
{
    return m_server->serverPort();
}

// Answers each request according to the response's fields, tested in this order: headerPad,
// endless, dripMs, cutAfter, then a plain reply. The first that applies decides how the bytes are
// sent, so padded headers are followed by the whole body at once.
void ScriptedHttpsServer::serve(QSslSocket* socket)
{
    // Shared with the lambda because a request head may arrive spread over several readyRead
    // signals; nothing is parsed until the blank line is seen.
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QSslSocket::readyRead, this, [this, socket, buffer] {
        buffer->append(socket->readAll());
        const qsizetype end = buffer->indexOf("\r\n\r\n");
        if (end < 0)
            return;
        HttpRequest req;
        const QList<QByteArray> lines = buffer->left(end).split('\n');
        buffer->clear();
        // Splitting at the line feed leaves a trailing carriage return, which trimmed() removes.
        // value() yields an empty array for a missing part, so a malformed request line gives
        // empty fields and no out-of-range access.
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        req.method = first.value(0);
        req.path = first.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                req.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        // Recorded before the handler runs, so a handler that looks at the list already finds the
        // current request in it.
        requests.append(req);
        const HttpResponse resp = m_handler ? m_handler(req) : HttpResponse{404, "not found", {}, -1};
        QByteArray out = "HTTP/1.1 " + QByteArray::number(resp.status) + " X\r\n";
        // An endless body has no length to announce; its end is marked only by the connection
        // closing.
        if (!resp.endless)
            out += "Content-Length: " + QByteArray::number(resp.body.size()) + "\r\n";
        out += "Connection: close\r\n";
        for (const auto& h : resp.headers)
            out += h.first + ": " + h.second + "\r\n";
        if (resp.headerPad != 0) {
            socket->write(out);
            padHeaders(socket, resp, "\r\n" + resp.body);
            return;
        }
        out += "\r\n";
        if (resp.endless) {
            socket->write(out);
            // Keep a bounded amount queued: the client decides how much it reads.
            auto pump = [this, socket] {
                const QByteArray chunk(64 * 1024, 'e');
                while (socket->state() == QAbstractSocket::ConnectedState &&
                       socket->bytesToWrite() + socket->encryptedBytesToWrite() < 512 * 1024) {
                    socket->write(chunk);
                    // Counts bytes handed to the socket, which can run ahead of what the client
                    // has received by the amount still queued.
                    bytesStreamed += chunk.size();
                }
            };
            // Each time encrypted data leaves, the queue is topped up again. The socket is also
            // the context object, so the callback ends with it.
            connect(socket, &QSslSocket::encryptedBytesWritten, socket, pump);
            pump();
            return;
        }
        if (resp.dripMs > 0) {
            socket->write(out);
            auto* drip = new QTimer(socket);
            auto at = std::make_shared<qsizetype>(0);
            const QByteArray body = resp.body;
            // Sends one byte per tick and closes on the tick after the last: 10 bytes at 100 ms
            // take about 1.1 s.
            connect(drip, &QTimer::timeout, socket, [socket, drip, at, body] {
                if (*at >= body.size()) {
                    drip->stop();
                    socket->disconnectFromHost();
                    return;
                }
                socket->write(body.mid((*at)++, 1));
            });
            drip->start(resp.dripMs);
            return;
        }
        // Content-Length above still states the full size, so with a 1000-byte body and cutAfter
        // 100 the client is promised 1000 bytes and gets 100. Zero sends the headers alone; a
        // negative value turns the cut off.
        if (resp.cutAfter >= 0) {
            out += resp.body.left(resp.cutAfter);
            socket->write(out);
            socket->flush();
            // Let the bytes leave, then drop the connection without a TLS close.
            QTimer::singleShot(150, socket, [socket] { socket->abort(); });
            return;
        }
        out += resp.body;
        socket->write(out);
        socket->disconnectFromHost();
    });
}

// Expects the status line and normal headers to be written already, with rest holding the blank
// line and the body. A negative headerPad never completes, so padding goes on until the client
// disconnects.
void ScriptedHttpsServer::padHeaders(QSslSocket* socket, const HttpResponse& resp, const QByteArray& rest)
{
    // The name with its colon and space takes 7 bytes and the line end 2, so a headerLineBytes of
    // 1024 gets 1015 filler bytes and is 1024 bytes long in total.
    const QByteArray line = "X-Pad: " + QByteArray(resp.headerLineBytes - 9, 'p') + "\r\n";
    auto sent = std::make_shared<qint64>(0);
    // Every copy of the lambda shares this flag. Write notifications keep coming after the last
    // line, and without it the rest could be sent twice.
    auto ended = std::make_shared<bool>(false);
    const qint64 total = resp.headerPad;
    // Writes one more line; false once the padding is complete and the rest has been sent.
    auto one = [this, socket, sent, ended, total, line, rest] {
        if (*ended || socket->state() != QAbstractSocket::ConnectedState)
            return false;
        // Only whole lines are sent, so the total is rounded up: a headerPad of 2500 with
        // 1000-byte lines sends 3000 bytes before the rest.
        if (total >= 0 && *sent >= total) {
            *ended = true;
            socket->write(rest);
            socket->disconnectFromHost();
            return false;
        }
        socket->write(line);
        *sent += line.size();
        headerBytesSent += line.size();
        return true;
    };
    // Slow mode sends one line per tick, and the timer, a child of the socket, is destroyed with
    // it.
    if (resp.headerDripMs > 0) {
        auto* drip = new QTimer(socket);
        connect(drip, &QTimer::timeout, socket, [drip, one] {
            if (!one())
                drip->stop();
        });
        drip->start(resp.headerDripMs);
        return;
    }
    // At once, with a bounded amount queued: the client decides how much it reads.
    auto pump = [socket, one] {
        while (socket->bytesToWrite() + socket->encryptedBytesToWrite() < 512 * 1024) {
            if (!one())
                return;
        }
    };
    connect(socket, &QSslSocket::encryptedBytesWritten, socket, pump);
    pump();
}

} // namespace uptest
