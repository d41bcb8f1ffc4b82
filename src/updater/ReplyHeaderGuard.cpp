#include "updater/ReplyHeaderGuard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <dirent.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Often enough that a fast server is cut after a few hundred KiB, rarely enough to cost nothing: the
// poll runs only until the headers are complete, a few milliseconds for a sane server.
constexpr int kPollMs = 5;

quint16 peerPort(int fd)
{
    sockaddr_storage peer{};
    socklen_t len = sizeof peer;
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &len) != 0)
        return 0;
    if (peer.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in*>(&peer)->sin_port);
    if (peer.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6*>(&peer)->sin6_port);
    return 0;
}

} // namespace

ReplyHeaderGuard::ReplyHeaderGuard(QNetworkReply* reply, qint64 maxHeaderBytes)
    : QObject(reply)
    , m_reply(reply)
    , m_maxBytes(maxHeaderBytes)
    , m_port(quint16(reply->url().port(reply->url().scheme() == QLatin1String("http") ? 80 : 443)))
    , m_before(receivedByConnection(m_port))
{
    connect(reply, &QNetworkReply::metaDataChanged, this, &ReplyHeaderGuard::onHeaders);
    connect(reply, &QNetworkReply::finished, this, [this] {
        m_done = true;
        m_poll.stop();
    });
    connect(&m_poll, &QTimer::timeout, this, &ReplyHeaderGuard::poll);
    m_poll.start(kPollMs);
}

QHash<quint64, quint64> ReplyHeaderGuard::receivedByConnection(quint16 port)
{
    QHash<quint64, quint64> received;
    DIR* dir = ::opendir("/proc/self/fd");
    if (!dir)
        return received;
    while (const dirent* e = ::readdir(dir)) {
        char* end = nullptr;
        const long fd = std::strtol(e->d_name, &end, 10);
        if (end == e->d_name || *end != '\0' || fd == ::dirfd(dir))
            continue;
        struct stat st;
        if (::fstat(int(fd), &st) != 0 || !S_ISSOCK(st.st_mode) || peerPort(int(fd)) != port)
            continue;
        tcp_info info{};
        socklen_t len = sizeof info;
        // tcpi_bytes_received: Linux 4.1 and later; an older kernel reports a shorter structure.
        if (::getsockopt(int(fd), IPPROTO_TCP, TCP_INFO, &info, &len) != 0 ||
            len < offsetof(tcp_info, tcpi_bytes_received) + sizeof info.tcpi_bytes_received)
            continue;
        received.insert(quint64(st.st_ino), quint64(info.tcpi_bytes_received));
    }
    ::closedir(dir);
    return received;
}

void ReplyHeaderGuard::poll()
{
    if (m_done)
        return;
    quint64 since = 0;
    const QHash<quint64, quint64> now = receivedByConnection(m_port);
    for (auto it = now.begin(); it != now.end(); ++it)
        since += it.value() - qMin(it.value(), m_before.value(it.key(), 0));
    if (qint64(since) <= kMaxUnendedBytes)
        return;
    // The headers may have ended already with their news still queued for this thread (the transfer
    // runs on Qt's network thread): take it first, and a body read ahead is not taken for headers.
    QCoreApplication::sendPostedEvents(m_reply, QEvent::MetaCall);
    if (!m_done)
        trip(QStringLiteral("response headers exceed %1 bytes (%2 bytes received without their end)")
                 .arg(m_maxBytes)
                 .arg(since));
}

void ReplyHeaderGuard::onHeaders()
{
    // Qt also signals changes before any response (the request's own state): only a status says the
    // headers are here.
    if (m_done || !m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        return;
    m_poll.stop();
    // Qt drops every header of a response with more than 100 fields or 256 KiB of them (after reading
    // them all); a status without a single header is that, or a server no client of ours talks to.
    const auto headers = m_reply->rawHeaderPairs();
    if (headers.isEmpty()) {
        trip(QStringLiteral("response headers refused: none left after parsing (too many or too large)"));
        return;
    }
    // As sent: "Name: value\r\n" for each, and the status line.
    qint64 bytes = 16;
    for (const auto& [name, value] : headers)
        bytes += name.size() + value.size() + 4;
    if (bytes > m_maxBytes)
        trip(QStringLiteral("response headers exceed %1 bytes (%2 bytes)").arg(m_maxBytes).arg(bytes));
    m_done = true;
}

void ReplyHeaderGuard::trip(const QString& detail)
{
    m_done = true;
    m_poll.stop();
    emit exceeded(detail);
}
