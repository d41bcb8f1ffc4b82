/*
 * Runs each GET as a small state machine on one network manager: a start method issues the request
 * and connects its handlers, and the finished handler picks success, a timed retry or a failure
 * signal. A retry re-enters the start method, which reads URL and attempt count from members, so
 * fetchManifest and download set those first. Manifest state sits in members cleared at each
 * attempt, archive state in a DownloadContext shared by one request's handlers. A broken limit or
 * failed write records its reason before the abort, because the reply itself would report no more
 * than a cancelled operation.
 */
#include "updater/UpdateTransfer.h"

#include "base/Logger.h"
#include "updater/InstallLayout.h"
#include "updater/LinkSafeFs.h"
#include "updater/ReplyHeaderGuard.h"
#include "updater/UpdateManifest.h"

#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Counts the first try as well, so 4 means one request and up to three retries.
constexpr int kManifestAttempts = 4;
constexpr int kManifestTimeoutMs = 8000;
constexpr int kDownloadAttempts = 4;
// This one decides when to give up; kDownloadAttempts serves the log line alone, so keep it one
// higher.
constexpr int kDownloadRetries = 3;
constexpr qint64 kManifestMaxBytes = UpdateManifest::kMaxBytes;
// Whole-request deadlines and the archive's stall limit: a server that drips bytes, or sends for
// ever, must not hold the client in Checking or Downloading.
constexpr int kManifestDeadlineMs = 30000;
constexpr int kDownloadStallMs = 30000;
// The base plus one second per 32 KiB expected: a 64 MiB archive gets 300 s + 2048 s = 2348 s.
constexpr int kDownloadDeadlineBaseMs = 300000;
constexpr qint64 kDownloadSlowestBytesPerSecond = 32 * 1024;

} // namespace

UpdateTransfer::UpdateTransfer(QObject* parent)
    : QObject(parent)
    , m_networkManager(new QNetworkAccessManager(this))
{}

// The HTTP status outranks the error code: a 404, or a 200 whose body broke off, is final whatever
// error() says. With no status, or with one from 500 up, the error list decides, so a 503 is
// retried.
bool UpdateTransfer::isTransient(const QNetworkReply* reply)
{
    if (!reply)
        return false;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid()) {
        const int code = status.toInt();
        // Headers arrived: the server answered, even if the body broke off later.
        if (code >= 200 && code <= 499)
            return false;
    }
    switch (reply->error()) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    // abort() ends a reply with this code, so a request cut before any status arrived counts as
    // transient.
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::InternalServerError:
    case QNetworkReply::ServiceUnavailableError:
    case QNetworkReply::UnknownServerError:
        return true;
    default:
        return false;
    }
}

// Gives 1 s for attempt 0, 2 s for 1, 16 s for 4 and 30 s from 5 on; the early return also keeps
// the shift from overflowing. Callers here raise their count first, so their first wait is 2 s.
int UpdateTransfer::backoffMs(int attempt)
{
    if (attempt < 0)
        attempt = 0;
    if (attempt >= 5)
        return 30000;
    return qMin(1000 << attempt, 30000);
}

QNetworkRequest UpdateTransfer::makeRequest(const QString& url, int transferTimeoutMs) const
{
    QNetworkRequest req{QUrl(url)};
    // Redirects are followed, but not from https down to http.
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // Zero turns Qt's own timeout off. The archive request passes 0 and uses its stall timer
    // instead, which records why it cut.
    req.setTransferTimeout(transferTimeoutMs);
    if (!m_extraCa.isEmpty()) {
        // Starts from the default configuration, so the extra authorities add to the usual ones
        // rather than replace them.
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.addCaCertificates(m_extraCa);
        req.setSslConfiguration(ssl);
    }
    return req;
}

void UpdateTransfer::retryLater(int nominalMs, void (UpdateTransfer::*op)())
{
    // Nothing keeps a handle to this timer, so a planned retry cannot be withdrawn; the method it
    // calls has to check whether it is still wanted. With this as context it does not fire after
    // destruction.
    QTimer::singleShot(qMax(0, int(nominalMs * m_retryScale)), this, op);
}

// ---- manifest ---------------------------------------------------------------------------------

void UpdateTransfer::fetchManifest(const QString& url)
{
    // Body and abort reason are members, so a second fetch must not begin before the first has
    // ended.
    m_manifestUrl = url;
    m_fetchAttempts = 0;
    startManifestFetch();
}

void UpdateTransfer::startManifestFetch()
{
    const QString url = m_manifestUrl;
    LU_INFO("Update check: GET {} (attempt {}/{})", url, m_fetchAttempts + 1, kManifestAttempts);
    QNetworkReply* reply = m_networkManager->get(makeRequest(url, kManifestTimeoutMs));
    // The manifest is never resumed: each attempt drops what the one before had received.
    m_manifestBody.clear();
    m_manifestAbort.clear();
    // The first reason wins. The abort is queued because abort() emits finished at once, which
    // would run onManifestReply in the middle of the readyRead handler that called this.
    auto abortWith = [this, reply](const QString& reason) {
        if (!m_manifestAbort.isEmpty())
            return;
        m_manifestAbort = reason;
        QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
    };
    connect(new ReplyHeaderGuard(reply), &ReplyHeaderGuard::exceeded, this, abortWith);
    connect(reply, &QNetworkReply::metaDataChanged, this, [reply, abortWith] {
        bool ok = false;
        // Refuses an announced oversize before reading the body. A reply without Content-Length
        // passes here and is caught by the count in readyRead.
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
        if (ok && length > kManifestMaxBytes)
            abortWith(QStringLiteral("manifest is larger than %1 bytes (Content-Length %2)")
                          .arg(kManifestMaxBytes)
                          .arg(length));
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply, abortWith] {
        // Data can still arrive between the recorded reason and the queued abort; it is thrown
        // away.
        if (!m_manifestAbort.isEmpty()) {
            if (reply->isOpen())
                reply->skip(reply->bytesAvailable());
            return;
        }
        // Reads at most one byte past the limit, enough to tell a body that just fits from one
        // that is too long, so memory use stays bounded whatever the server sends.
        m_manifestBody += reply->read(kManifestMaxBytes + 1 - m_manifestBody.size());
        if (m_manifestBody.size() > kManifestMaxBytes)
            abortWith(QStringLiteral("manifest is larger than %1 bytes").arg(kManifestMaxBytes));
    });
    const int deadline = m_limits.manifestDeadlineMs > 0 ? m_limits.manifestDeadlineMs : kManifestDeadlineMs;
    // With the reply as context the timer goes when the reply does, so an old deadline cannot hit
    // a later attempt.
    QTimer::singleShot(deadline, reply, [abortWith, deadline] {
        abortWith(QStringLiteral("manifest request took longer than %1 ms").arg(deadline));
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onManifestReply(reply); });
}

void UpdateTransfer::onManifestReply(QNetworkReply* reply)
{
    reply->deleteLater();
    // Reasons are told apart by their opening words. Change the texts given to abortWith and these
    // prefixes together, or an oversized manifest is reported as a network fault.
    if (m_manifestAbort.startsWith(QLatin1String("manifest is larger"))) {
        emit manifestFailed(Fault::Oversized, m_manifestAbort);
        return;
    }
    // A server whose headers have no end is not asked again; nor is one that answered and then failed.
    if (!m_manifestAbort.isEmpty() &&
        (m_manifestAbort.startsWith(QLatin1String("response headers")) || !isTransient(reply))) {
        emit manifestFailed(Fault::Network, QStringLiteral("manifest fetch failed: ") + m_manifestAbort);
        return;
    }
    // A deadline that passed before any status arrived also gets here, as a cancelled operation,
    // and is retried like a lost connection.
    if (reply->error() != QNetworkReply::NoError) {
        if (isTransient(reply) && m_fetchAttempts + 1 < kManifestAttempts) {
            // Taken before the count goes up: waits of 1000, 2000 and 4000 ms, then a count of 3
            // fails 3 + 1 < 4 and the failure is reported.
            const int delay = 1000 << m_fetchAttempts;
            ++m_fetchAttempts;
            LU_WARN("manifest fetch transient error ({}); retry {} in {}ms", reply->errorString(), m_fetchAttempts,
                    delay);
            retryLater(delay, &UpdateTransfer::startManifestFetch);
            return;
        }
        emit manifestFailed(Fault::Network, QStringLiteral("manifest fetch failed: ") + reply->errorString());
        return;
    }

    // Collects what no readyRead has taken yet, under the same bound.
    m_manifestBody += reply->read(kManifestMaxBytes + 1 - m_manifestBody.size());
    if (m_manifestBody.size() > kManifestMaxBytes) {
        emit manifestFailed(Fault::Oversized,
                            QStringLiteral("manifest is larger than %1 bytes").arg(kManifestMaxBytes));
        return;
    }
    // The signal carries a local copy, so a receiver that starts another fetch at once does not
    // clear the body it is reading.
    const QByteArray body = m_manifestBody;
    m_manifestBody.clear();
    emit manifestFetched(body);
}

// ---- archive ----------------------------------------------------------------------------------

// Shared by the ready-read, progress and finished handlers of one request.
struct UpdateTransfer::DownloadContext {
    QString path; // of the .part file
    QFile part;
    // Size of the .part file found at the start; 0 means a fresh download without a Range header.
    qint64 resumeFrom = 0;
    qint64 written = 0; // bytes in the .part file
    // True once the body is known to continue the file: at once for a fresh download, after a 206
    // for a resumed one.
    bool rangeAccepted = false;
    // Keeps the file from being emptied a second time, which would lose the bytes written since
    // the restart.
    bool restartedClean = false;
    // Why the client cut the request short; the finished handler acts on it.
    enum class Cut { None, Oversized, WriteFailed, Stalled, Deadline, HeadersTooLarge } cut = Cut::None;
    QString cutDetail;
};

// Appends to the .part file up to the expected size. A longer body is cut, a failed write (a full
// disk) stops the request; both are reported through ctx->cut.
void UpdateTransfer::appendBody(DownloadContext& ctx, QNetworkReply* reply, qint64 expectedSize)
{
    if (ctx.cut != DownloadContext::Cut::None) {
        if (reply->isOpen())
            reply->skip(reply->bytesAvailable());
        return;
    }
    const QByteArray data = reply->readAll();
    // With 1000 bytes expected and 900 written, a chunk of 250 has room for 100; those are written
    // and the other 150 mark the body as oversized.
    const qint64 room = qMax<qint64>(0, expectedSize - ctx.written);
    const qint64 toWrite = qMin<qint64>(room, data.size());
    const char* p = data.constData();
    qint64 left = toWrite;
    while (left > 0) {
        // write() may take only part of the data, so the loop goes on from where it stopped.
        const ssize_t n = ::write(ctx.part.handle(), p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write that returns 0 sets no errno, so a full disk is assumed.
            const int code = n < 0 ? errno : ENOSPC;
            ctx.cut = DownloadContext::Cut::WriteFailed;
            ctx.cutDetail = QStringLiteral("cannot write %1: %2").arg(ctx.path, lu::fileErrorText(code));
            // Queued, since this runs inside the reply's own readyRead or finished handler and a
            // direct abort could re-enter it.
            QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
            return;
        }
        p += n;
        left -= n;
        // Raised per write, so the count matches the file even when a later write fails.
        ctx.written += n;
    }
    if (data.size() > toWrite) {
        ctx.cut = DownloadContext::Cut::Oversized;
        ctx.cutDetail =
            QStringLiteral("server sent more than the expected %1 bytes — stopped reading").arg(expectedSize);
        QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
    }
}

void UpdateTransfer::download(const QString& url, const QString& stagedPath, qint64 expectedSize)
{
    // Cancel a running download before calling this: startDownload returns while m_downloadReply
    // is set, yet the running handlers would already use the new expected size.
    m_archiveUrl = url;
    m_stagedPath = stagedPath;
    m_expectedSize = expectedSize;
    m_downloadAttempts = 0;
    m_downloadCancelled = false;
    startDownload();
}

void UpdateTransfer::cancelDownload()
{
    // The flag stops a retry that is still waiting on its timer.
    m_downloadCancelled = true;
    QNetworkReply* reply = m_downloadReply;
    // Cleared before the abort: abort() emits finished at once, and that handler drops a reply
    // that is not m_downloadReply, so no signal or retry follows.
    m_downloadReply = nullptr;
    if (reply) {
        LU_INFO("Download of {} cancelled", m_archiveUrl);
        reply->abort();
    }
}

void UpdateTransfer::startDownload()
{
    // A retry planned before a cancel, or one that a new download has overtaken, does not run.
    if (m_downloadCancelled || m_downloadReply)
        return;
    const QString partPath = m_stagedPath + QStringLiteral(".part");
    auto ctx = std::make_shared<DownloadContext>();
    ctx->path = partPath;
    // Opened without following a link: one planted at the .part path would have its target taken for
    // a partial download, truncated and overwritten.
    struct stat st;
    const bool exists = ::lstat(QFile::encodeName(partPath).constData(), &st) == 0;
    if (exists && S_ISLNK(st.st_mode)) {
        const QString why = lu::symLinkRefusal(partPath);
        LU_WARN("Update: {}", why);
        emit downloadFailed(Fault::Disk, QStringLiteral("cannot open staging .part for write: ") + why);
        return;
    }
    const qint64 partSize = exists && S_ISREG(st.st_mode) ? qint64(st.st_size) : 0;
    // With 1000 bytes expected, a file of 400 is resumed; one of 1000 or 1200 leaves nothing to
    // ask for and is deleted for a fresh start.
    if (partSize > 0 && partSize < m_expectedSize)
        ctx->resumeFrom = partSize;
    else if (exists)
        QFile::remove(partPath);
    const int fd = lu::openFileNoFollow(partPath, O_WRONLY | O_CREAT | (ctx->resumeFrom > 0 ? O_APPEND : O_TRUNC));
    // Unbuffered: every write reaches the file at once, so a full disk shows at the write that hit it.
    if (fd < 0 || !ctx->part.open(fd,
                                  QIODevice::WriteOnly | QIODevice::Unbuffered |
                                      (ctx->resumeFrom > 0 ? QIODevice::Append : QIODevice::Truncate),
                                  QFileDevice::AutoCloseHandle)) {
        const QString why = errno == ELOOP ? lu::symLinkRefusal(partPath) : partPath;
        if (fd >= 0)
            ::close(fd);
        emit downloadFailed(Fault::Disk, QStringLiteral("cannot open staging .part for write: ") + why);
        return;
    }
    // Starts at the resumed size, so the room left is measured against the whole archive.
    ctx->written = ctx->resumeFrom;
    ctx->rangeAccepted = ctx->resumeFrom == 0;
    LU_INFO("Downloading {} -> {} (attempt {}/{}, resumeFrom={})", m_archiveUrl, partPath, m_downloadAttempts + 1,
            kDownloadAttempts, ctx->resumeFrom);

    QNetworkRequest req = makeRequest(m_archiveUrl, 0);
    if (ctx->resumeFrom > 0)
        req.setRawHeader("Range", "bytes=" + QByteArray::number(ctx->resumeFrom) + "-");
    QNetworkReply* reply = m_networkManager->get(req);
    m_downloadReply = reply;

    // Has to run before the first byte is appended: a 200 carries the archive from byte 0, and
    // adding that to a partial file would corrupt it. Any status but 206 therefore empties the
    // file, once.
    auto rangeCheck = [ctx, reply] {
        if (ctx->resumeFrom <= 0 || ctx->rangeAccepted || ctx->restartedClean)
            return;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status == 206) {
            ctx->rangeAccepted = true;
            return;
        }
        LU_WARN("server ignored Range (HTTP {}); restarting download clean", status);
        ctx->restartedClean = true;
        ctx->part.seek(0);
        ctx->part.resize(0);
        ctx->written = 0;
    };
    // No byte for the stall limit, or the whole request over its deadline (generous for the size:
    // a slow line still finishes), and the request is cut.
    const int stallMs = m_limits.downloadStallMs > 0 ? m_limits.downloadStallMs : kDownloadStallMs;
    // Capped to what a timer holds (24.8 days): a huge advertised size must not wrap it to nothing.
    const qint64 deadlineMs =
        m_limits.downloadDeadlineMs > 0
            ? m_limits.downloadDeadlineMs
            : qMin<qint64>(std::numeric_limits<int>::max(),
                           kDownloadDeadlineBaseMs + m_expectedSize / kDownloadSlowestBytesPerSecond * 1000);
    // The first cause wins, and it is stored before abort(), which emits finished at once;
    // onDownloadReply then chooses its action by ctx->cut.
    auto cutFor = [ctx, reply](DownloadContext::Cut why, const QString& detail) {
        if (ctx->cut != DownloadContext::Cut::None)
            return;
        ctx->cut = why;
        ctx->cutDetail = detail;
        reply->abort();
    };
    connect(new ReplyHeaderGuard(reply), &ReplyHeaderGuard::exceeded, reply,
            [cutFor](const QString& detail) { cutFor(DownloadContext::Cut::HeadersTooLarge, detail); });
    auto* stall = new QTimer(reply);
    stall->setSingleShot(true);
    stall->start(stallMs);
    connect(stall, &QTimer::timeout, reply, [cutFor, stallMs] {
        cutFor(DownloadContext::Cut::Stalled, QStringLiteral("no data for %1 ms").arg(stallMs));
    });
    QTimer::singleShot(std::chrono::milliseconds(deadlineMs), reply, [cutFor, deadlineMs] {
        cutFor(DownloadContext::Cut::Deadline, QStringLiteral("download took longer than %1 ms").arg(deadlineMs));
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, ctx, reply, rangeCheck, stall, stallMs] {
        // Restarted with each chunk, so the limit measures silence, not total time.
        stall->start(stallMs);
        rangeCheck();
        appendBody(*ctx, reply, m_expectedSize);
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [this, ctx](qint64 received, qint64 total) {
        // Qt counts this response alone. Resuming at 400 of 1000 with 150 of 600 received gives
        // 550 over 1000, so 55 percent.
        if (ctx->rangeAccepted)
            received += qMax<qint64>(0, ctx->resumeFrom);
        qint64 denominator = 0;
        if (ctx->rangeAccepted && ctx->resumeFrom > 0 && total > 0)
            denominator = total + ctx->resumeFrom;
        else if (m_expectedSize > 0)
            denominator = m_expectedSize;
        else if (total > 0)
            denominator = total;
        if (denominator <= 0)
            return;
        emit downloadProgress(int(qBound(qint64(0), received * 100 / denominator, qint64(100))));
    });
    connect(reply, &QNetworkReply::finished, this, [this, ctx, reply, rangeCheck] {
        if (reply != m_downloadReply) { // cancelled
            ctx->part.close();
            reply->deleteLater();
            return;
        }
        // Cleared before the outcome is handled, or startDownload would take this finished request
        // for a running one and skip the retry.
        m_downloadReply = nullptr;
        rangeCheck();
        // Writes the remaining bytes and may itself set ctx->cut, which is why it comes before
        // onDownloadReply.
        appendBody(*ctx, reply, m_expectedSize);
        // Closed before the file is measured, renamed or removed.
        ctx->part.close();
        reply->deleteLater();
        onDownloadReply(*ctx, reply);
    });
}

void UpdateTransfer::onDownloadReply(DownloadContext& ctx, QNetworkReply* reply)
{
    const QString partPath = ctx.path;
    // Checked before reply->error(): after an abort that shows only a cancellation, and an excess
    // found in the last bytes can come with no error at all.
    switch (ctx.cut) {
    case DownloadContext::Cut::WriteFailed:
        // No retry follows, and removing the partial file gives its space back.
        QFile::remove(partPath);
        emit downloadFailed(Fault::Disk, QStringLiteral("download failed: ") + ctx.cutDetail);
        return;
    case DownloadContext::Cut::HeadersTooLarge:
        // Not asked again: a server whose headers have no end would only be fed more attempts.
        QFile::remove(partPath);
        emit downloadFailed(Fault::Network, QStringLiteral("download failed: ") + ctx.cutDetail);
        return;
    case DownloadContext::Cut::Oversized:
        LU_WARN("{}", ctx.cutDetail);
        QFile::remove(partPath);
        // Counts 0, 1 and 2 retry after 2, 4 and 8 s, each from an empty file; at 3 the fault is
        // reported.
        if (m_downloadAttempts + 1 > kDownloadRetries) {
            emit downloadFailed(Fault::Oversized, QStringLiteral("download failed: ") + ctx.cutDetail);
            return;
        }
        ++m_downloadAttempts;
        retryLater(backoffMs(m_downloadAttempts), &UpdateTransfer::startDownload);
        return;
    case DownloadContext::Cut::Stalled:
    case DownloadContext::Cut::Deadline:
        // What arrived stays in the .part file: the retry resumes from it.
        if (m_downloadAttempts + 1 <= kDownloadRetries) {
            // Waits 1, 2 and 4 s, as the count is raised afterwards.
            const int delay = 1000 << m_downloadAttempts;
            ++m_downloadAttempts;
            LU_WARN("download cut ({}); retry {} in {}ms", ctx.cutDetail, m_downloadAttempts, delay);
            retryLater(delay, &UpdateTransfer::startDownload);
            return;
        }
        // Once the retries are used up the partial file goes too, so a later download starts from
        // zero.
        QFile::remove(partPath);
        emit downloadFailed(Fault::Network, QStringLiteral("download failed: ") + ctx.cutDetail);
        return;
    case DownloadContext::Cut::None:
        break;
    }

    if (reply->error() == QNetworkReply::NoError) {
        // Measured on disk rather than taken from ctx.written. Only the length is compared here;
        // the content is not examined.
        const qint64 got = QFileInfo(partPath).size();
        if (got == m_expectedSize) {
            // QFile::rename does not overwrite, so an older staged file has to go first.
            QFile::remove(m_stagedPath);
            if (!QFile::rename(partPath, m_stagedPath)) {
                QFile::remove(partPath);
                emit downloadFailed(Fault::Disk, QStringLiteral("could not finalize staged file: ") + m_stagedPath);
                return;
            }
            emit downloaded();
            return;
        }
        LU_WARN("downloaded {} bytes, expected {} — discarding partial", got, m_expectedSize);
        // appendBody stops at the expected size, so a mismatch here means a short file; it is
        // fetched again from the start.
        QFile::remove(partPath);
        if (m_downloadAttempts + 1 > kDownloadRetries) {
            emit downloadFailed(Fault::Network, QStringLiteral("download size mismatch after retries"));
            return;
        }
        ++m_downloadAttempts;
        retryLater(backoffMs(m_downloadAttempts), &UpdateTransfer::startDownload);
        return;
    }
    if (isTransient(reply) && m_downloadAttempts + 1 <= kDownloadRetries) {
        const int delay = 1000 << m_downloadAttempts;
        ++m_downloadAttempts;
        LU_WARN("download transient error ({}); retry {} in {}ms", reply->errorString(), m_downloadAttempts, delay);
        retryLater(delay, &UpdateTransfer::startDownload);
        return;
    }
    // Final errors such as a 404 end here without a retry, as does a transient one after the last
    // attempt.
    QFile::remove(partPath);
    emit downloadFailed(Fault::Network, QStringLiteral("download failed: ") + reply->errorString());
}
