#include "updater/UpdateChecker.h"

#include "app/LumenorConfig.h"
#include "base/Logger.h"
#include "updater/InstallLayout.h"
#include "updater/UpdateSigningKey.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QJSEngine>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSslConfiguration>
#include <QSysInfo>
#include <QTimer>
#include <QUrl>
#include <QUuid>
#include <QVersionNumber>
#include <QtEndian>
#include <chrono>

#include <cerrno>
#include <cmath>
#include <memory>
#include <openssl/evp.h>
#include <unistd.h>

// A test compiles this file a second time with LU_SELF_UPDATE=0, as a distribution build would be.
#ifndef LU_SELF_UPDATE
#define LU_SELF_UPDATE LUMENOR_SELF_UPDATE
#endif

namespace {

constexpr int kManifestAttempts = 4;
constexpr int kManifestTimeoutMs = 8000;
constexpr int kDownloadAttempts = 4;
constexpr int kDownloadRetries = 3;
// A manifest is a few hundred bytes; anything near this is not one.
constexpr qint64 kManifestMaxBytes = 1024 * 1024;
// Whole-request deadlines and the archive's stall limit: a server that drips bytes, or sends for
// ever, must not hold the client in Checking or Downloading.
constexpr int kManifestDeadlineMs = 30000;
constexpr int kDownloadStallMs = 30000;
constexpr int kDownloadDeadlineBaseMs = 300000;
constexpr qint64 kDownloadSlowestBytesPerSecond = 32 * 1024;

const char* const kWebsiteHost = "quillon.software";
const char* const kChannelKey = "updates/channel";
const char* const kAutoDownloadKey = "updates/autoDownload";
const char* const kInstallIdKey = "updates/install_id";

QString websiteHost()
{
    return QString::fromLatin1(kWebsiteHost);
}

bool isLoopbackUrl(const QString& url)
{
    const QUrl u(url);
    const QString host = u.host();
    return u.scheme() == QLatin1String("https") &&
           (host == QLatin1String("127.0.0.1") || host == QLatin1String("::1") || host == QLatin1String("localhost"));
}

// The version names a directory and a file in the install tree: it must be one plain path component.
bool isPlainFileName(const QString& v)
{
    if (v.contains(QLatin1Char('/')) || v.contains(QLatin1Char('\\')) || v.contains(QChar(0)))
        return false;
    for (const QChar c : v) {
        if (c != QLatin1Char('.'))
            return true;
    }
    return false;
}

// "size" is a positive whole number of bytes, as a JSON number or a decimal string; anything else
// (true, 1.5, "12kB") reads as 0, which the caller rejects.
qint64 positiveSize(const QJsonValue& v)
{
    if (v.isDouble()) {
        const double d = v.toDouble();
        return d >= 1 && d <= 9007199254740992.0 && std::floor(d) == d ? qint64(d) : 0;
    }
    if (v.isString()) {
        const QString t = v.toString();
        if (t.isEmpty() || t.size() > 18)
            return 0;
        for (const QChar c : t) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return 0;
        }
        return t.toLongLong();
    }
    return 0;
}

// The last version the helper (or the launcher) reported as failed, from the tail of update.log.
QString lastFailedVersionInLog(const QString& root)
{
    QFile log(lu::updateLogPath(root));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    const qint64 tail = 64 * 1024;
    if (log.size() > tail)
        log.seek(log.size() - tail);
    static const QRegularExpression re(
        QStringLiteral("(?:new version (\\S+) failed to start|cannot record the switch to (\\S+) )"));
    QString found;
    auto it = re.globalMatch(QString::fromUtf8(log.readAll()));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        found = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
    }
    return found;
}

bool versionNewer(const QString& a, const QString& b)
{
    return QVersionNumber::compare(QVersionNumber::fromString(a), QVersionNumber::fromString(b)) > 0;
}

QString stateNumber(UpdateChecker::State s)
{
    return QString::number(int(s));
}

} // namespace

UpdateChecker* UpdateChecker::s_instance = nullptr;

UpdateChecker::UpdateChecker(QObject* parent)
    : QObject(parent)
    , m_channel(settingsChannel())
    , m_autoDownload(QSettings().value(QLatin1String(kAutoDownloadKey), true).toBool())
    , m_networkManager(new QNetworkAccessManager(this))
    , m_baseUrl(QStringLiteral(LUMENOR_UPDATE_BASE_URL))
    , m_publicKeyHex(QStringLiteral(LUMENOR_UPDATE_PUBKEY))
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
    if (!selfUpdateEnabled()) {
        m_statusText = [] { return tr("Updates are provided by your distribution"); };
        return;
    }
    applyTestOverrides();
}

bool UpdateChecker::selfUpdateEnabled()
{
    return LU_SELF_UPDATE != 0;
}

UpdateChecker::~UpdateChecker()
{
    if (s_instance == this)
        s_instance = nullptr;
}

UpdateChecker* UpdateChecker::instance()
{
    if (!s_instance)
        s_instance = new UpdateChecker(nullptr);
    return s_instance;
}

UpdateChecker* UpdateChecker::create(QQmlEngine*, QJSEngine*)
{
    UpdateChecker* checker = instance();
    QJSEngine::setObjectOwnership(checker, QJSEngine::CppOwnership);
    return checker;
}

// Builds whose update server is on loopback are test builds: only they let the environment name
// another loopback server, its certificate and a signing key, so that the real programs can be
// driven end to end. A product build ignores these variables.
void UpdateChecker::applyTestOverrides()
{
    if (!isLoopbackUrl(QStringLiteral(LUMENOR_UPDATE_BASE_URL)))
        return;
    const QString base = qEnvironmentVariable("LUMENOR_TEST_UPDATE_BASE_URL");
    if (!base.isEmpty() && isLoopbackUrl(base))
        m_baseUrl = base;
    const QString key = qEnvironmentVariable("LUMENOR_TEST_UPDATE_PUBKEY");
    if (!key.isEmpty())
        m_publicKeyHex = key;
    const QString ca = qEnvironmentVariable("LUMENOR_TEST_UPDATE_CA");
    if (!ca.isEmpty())
        m_extraCa += QSslCertificate::fromPath(ca);
    if (!base.isEmpty() || !key.isEmpty() || !ca.isEmpty())
        LU_WARN("Update test overrides active (server {})", m_baseUrl);
}

// ---- properties -------------------------------------------------------------------------------

void UpdateChecker::setState(State s)
{
    if (m_state == s)
        return;
    m_state = s;
    emit stateChanged();
}

void UpdateChecker::setProgress(int p)
{
    if (m_progress == p)
        return;
    m_progress = p;
    emit progressChanged();
}

QString UpdateChecker::statusText() const
{
    return m_statusText ? m_statusText() : QString();
}

void UpdateChecker::setStatusText(StatusText compose)
{
    const QString text = compose();
    const bool same = text == statusText();
    m_statusText = std::move(compose);
    if (same)
        return;
    LU_DEBUG("Update status: {}", text);
    emit statusTextChanged();
}

bool UpdateChecker::eventFilter(QObject* watched, QEvent* event)
{
    // The status line is composed when asked for, so it follows a language change like the window.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
        emit statusTextChanged();
    return QObject::eventFilter(watched, event);
}

void UpdateChecker::setLatestVersion(const QString& v)
{
    if (m_latestVersion == v)
        return;
    m_latestVersion = v;
    emit latestVersionChanged();
}

void UpdateChecker::setNotesUrl(const QString& url)
{
    if (m_notesUrl == url)
        return;
    m_notesUrl = url;
    emit notesUrlChanged();
}

void UpdateChecker::setChannel(const QString& value)
{
    const QString ch = value.trimmed().toLower();
    if (ch != QLatin1String("stable") && ch != QLatin1String("beta"))
        return;
    if (ch == m_channel)
        return;
    m_channel = ch;
    saveChannel(ch);
    emit channelChanged();
    LU_INFO("Update channel changed to '{}' — re-checking", ch);
    start();
}

QString UpdateChecker::currentVersion() const
{
    return QStringLiteral(LUMENOR_VERSION_STRING);
}

QString UpdateChecker::runningExePath() const
{
    return m_exePath.isEmpty() ? QCoreApplication::applicationFilePath() : m_exePath;
}

bool UpdateChecker::installable() const
{
    if (!selfUpdateEnabled())
        return false;
    return lu::isSelfUpdatable(lu::installRoot(), runningExePath(), nullptr);
}

QString UpdateChecker::osArchKey()
{
    return QSysInfo::currentCpuArchitecture() == QLatin1String("x86_64") ? QStringLiteral("linux-x86_64") : QString();
}

QString UpdateChecker::manifestUrl() const
{
    return QStringLiteral("%1/%2/manifest.json").arg(m_baseUrl, m_channel);
}

QString UpdateChecker::settingsChannel()
{
    const QString ch = QSettings().value(QLatin1String(kChannelKey)).toString().trimmed().toLower();
    return (ch == QLatin1String("beta")) ? ch : QStringLiteral("stable");
}

void UpdateChecker::saveChannel(const QString& channel)
{
    QSettings settings;
    settings.setValue(QLatin1String(kChannelKey), channel);
}

QString UpdateChecker::installId() const
{
    QSettings settings;
    QString id = settings.value(QLatin1String(kInstallIdKey)).toString();
    if (id.isEmpty()) {
        id = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
        settings.setValue(QLatin1String(kInstallIdKey), id);
        settings.sync();
        LU_INFO("Generated sticky update install id");
    }
    return id;
}

double UpdateChecker::rolloutFraction() const
{
    const QByteArray digest = QCryptographicHash::hash(installId().toUtf8(), QCryptographicHash::Sha256);
    const quint64 v = qFromBigEndian<quint64>(digest.constData());
    return double(v) * 0x1p-64;
}

bool UpdateChecker::isTransient(const QNetworkReply* reply)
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

int UpdateChecker::backoffMs(int attempt)
{
    if (attempt < 0)
        attempt = 0;
    if (attempt >= 5)
        return 30000;
    return qMin(1000 << attempt, 30000);
}

QNetworkRequest UpdateChecker::makeRequest(const QString& url, int transferTimeoutMs) const
{
    QNetworkRequest req{QUrl(url)};
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    req.setTransferTimeout(transferTimeoutMs);
    if (!m_extraCa.isEmpty()) {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.addCaCertificates(m_extraCa);
        req.setSslConfiguration(ssl);
    }
    return req;
}

void UpdateChecker::retryLater(int nominalMs, void (UpdateChecker::*op)())
{
    QTimer::singleShot(qMax(0, int(nominalMs * m_retryScale)), this, op);
}

void UpdateChecker::fail(const QString& logDetail, StatusText status, bool removeStaged)
{
    LU_ERROR("Update: {}", logDetail);
    if (removeStaged && !m_stagedPath.isEmpty() && QFile::remove(m_stagedPath))
        LU_INFO("Removed rejected staged file: {}", m_stagedPath);
    setStatusText(std::move(status));
    setState(State::Error);
}

// ---- check ------------------------------------------------------------------------------------

void UpdateChecker::start()
{
    if (!selfUpdateEnabled()) {
        LU_DEBUG("Self-update is not part of this build; updates come from the distribution");
        return;
    }
    if (m_state == State::Checking || m_state == State::Downloading || m_state == State::Verifying ||
        m_state == State::Applying)
        return;
    setState(State::Checking);
    setStatusText([] { return tr("Checking for updates…"); });
    setProgress(0);
    m_fetchAttempts = 0;
    startManifestFetch();
}

void UpdateChecker::startManifestFetch()
{
    const QString url = manifestUrl();
    LU_INFO("Update check: GET {} (attempt {}/{})", url, m_fetchAttempts + 1, kManifestAttempts);
    QNetworkReply* reply = m_networkManager->get(makeRequest(url, kManifestTimeoutMs));
    m_manifestBody.clear();
    m_manifestAbort.clear();
    auto abortWith = [this, reply](const QString& reason) {
        if (!m_manifestAbort.isEmpty())
            return;
        m_manifestAbort = reason;
        QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
    };
    connect(reply, &QNetworkReply::metaDataChanged, this, [reply, abortWith] {
        bool ok = false;
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
        if (ok && length > kManifestMaxBytes)
            abortWith(QStringLiteral("manifest is larger than %1 bytes (Content-Length %2)")
                          .arg(kManifestMaxBytes)
                          .arg(length));
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply, abortWith] {
        if (!m_manifestAbort.isEmpty()) {
            if (reply->isOpen())
                reply->skip(reply->bytesAvailable());
            return;
        }
        m_manifestBody += reply->read(kManifestMaxBytes + 1 - m_manifestBody.size());
        if (m_manifestBody.size() > kManifestMaxBytes)
            abortWith(QStringLiteral("manifest is larger than %1 bytes").arg(kManifestMaxBytes));
    });
    const int deadline = m_manifestDeadlineMs > 0 ? m_manifestDeadlineMs : kManifestDeadlineMs;
    QTimer::singleShot(deadline, reply, [abortWith, deadline] {
        abortWith(QStringLiteral("manifest request took longer than %1 ms").arg(deadline));
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onManifestReply(reply); });
}

void UpdateChecker::onManifestReply(QNetworkReply* reply)
{
    reply->deleteLater();
    if (m_manifestAbort.startsWith(QLatin1String("manifest is larger"))) {
        fail(
            m_manifestAbort, [] { return tr("Could not check for updates — bad manifest"); }, false);
        return;
    }
    if (!m_manifestAbort.isEmpty() && !isTransient(reply)) {
        fail(
            QStringLiteral("manifest fetch failed: ") + m_manifestAbort,
            [] { return tr("Could not check for updates — network error"); }, false);
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        if (isTransient(reply) && m_fetchAttempts + 1 < kManifestAttempts) {
            const int delay = 1000 << m_fetchAttempts;
            ++m_fetchAttempts;
            LU_WARN("manifest fetch transient error ({}); retry {} in {}ms", reply->errorString(), m_fetchAttempts,
                    delay);
            retryLater(delay, &UpdateChecker::startManifestFetch);
            return;
        }
        fail(
            QStringLiteral("manifest fetch failed: ") + reply->errorString(),
            [] { return tr("Could not check for updates — network error"); }, false);
        return;
    }

    m_manifestBody += reply->read(kManifestMaxBytes + 1 - m_manifestBody.size());
    if (m_manifestBody.size() > kManifestMaxBytes) {
        fail(
            QStringLiteral("manifest is larger than %1 bytes").arg(kManifestMaxBytes),
            [] { return tr("Could not check for updates — bad manifest"); }, false);
        return;
    }
    const QByteArray body = m_manifestBody;
    m_manifestBody.clear();
    handleManifest(body);
}

void UpdateChecker::handleManifest(const QByteArray& body)
{
    if (body.size() > kManifestMaxBytes) {
        fail(
            QStringLiteral("manifest is larger than %1 bytes").arg(kManifestMaxBytes),
            [] { return tr("Could not check for updates — bad manifest"); }, false);
        return;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    if (!doc.isObject()) {
        fail(
            QStringLiteral("manifest is not a JSON object"),
            [] { return tr("Could not check for updates — bad manifest"); }, false);
        return;
    }
    const QJsonObject manifest = doc.object();
    const QString version = manifest.value(QLatin1String("version")).toString();
    const QString minVersion = manifest.value(QLatin1String("min_version")).toString();
    const QString notesUrl = manifest.value(QLatin1String("notes_url")).toString();
    if (version.isEmpty()) {
        fail(
            QStringLiteral("manifest missing version field"),
            [] { return tr("Could not check for updates — bad manifest"); }, false);
        return;
    }
    if (!isPlainFileName(version)) {
        fail(
            QStringLiteral("manifest version '%1' is not a plain file name").arg(version),
            [] { return tr("Could not check for updates — bad manifest"); }, false);
        return;
    }
    const QString current = currentVersion();
    if (!minVersion.isEmpty() && versionNewer(minVersion, current))
        LU_WARN("Current version {} is below manifest min_version {} — update required", current, minVersion);
    if (!versionNewer(version, current)) {
        LU_INFO("Up to date (local={}, remote={})", current, version);
        setStatusText([] { return tr("Lumenor is up to date"); });
        setState(State::UpToDate);
        return;
    }

    const StatusText visit = [version] { return tr("Update %1 available — visit ").arg(version) + websiteHost(); };
    const QString key = osArchKey();
    if (key.isEmpty()) {
        fail(QStringLiteral("unsupported OS/arch for self-update"), visit, false);
        return;
    }
    const QJsonObject entry = manifest.value(QLatin1String("platforms")).toObject().value(key).toObject();
    if (entry.isEmpty()) {
        LU_WARN("No platform entry '{}' in manifest", key);
        fail(QStringLiteral("no platform entry for ") + key, visit, false);
        return;
    }
    const QString url = entry.value(QLatin1String("url")).toString();
    const QString sha = entry.value(QLatin1String("sha256")).toString().toLower();
    const qint64 size = positiveSize(entry.value(QLatin1String("size")));
    const QByteArray sig = QByteArray::fromBase64(entry.value(QLatin1String("signature")).toString().toLatin1());
    if (url.isEmpty() || sha.isEmpty() || size < 1 || sig.size() != 64) {
        const QString set = QStringLiteral("set");
        const QString none = QStringLiteral("∅");
        fail(QStringLiteral("incomplete platform entry (url=%1 sha=%2 size=%3 sigLen=%4)")
                 .arg(url.isEmpty() ? none : set, sha.isEmpty() ? none : set)
                 .arg(size)
                 .arg(sig.size()),
             visit, false);
        return;
    }

    const QUrl archive(url);
    if (archive.scheme() != QLatin1String("https") || archive.host().isEmpty()) {
        fail(QStringLiteral("archive URL is not https: %1").arg(url.left(200)), visit, false);
        return;
    }

    if (!passesRolloutGate(version, manifest.value(QLatin1String("rollout"))))
        return;

    m_archiveUrl = url;
    m_expectedSha256 = sha;
    m_expectedSize = size;
    m_signature = sig;
    setLatestVersion(version);
    setNotesUrl(notesUrl);
    LU_INFO("Update available: {} -> {} ({}, {} bytes)", current, version, key, size);
    setStatusText([version] { return tr("Update %1 is available").arg(version); });
    setState(State::UpdateAvailable);

    // Loop guard: a version the helper rolled back from is never installed automatically again.
    const QString marker = QDir(lu::installRoot()).filePath(lu::failedVersionName());
    QFile failed(marker);
    if (failed.exists()) {
        // An empty or unreadable marker (a full disk when it was written) still means "a version
        // failed": which one comes from the log, and when nothing says, the offer is not taken.
        QString failedVersion;
        if (failed.open(QIODevice::ReadOnly)) {
            failedVersion = QString::fromUtf8(failed.read(256)).trimmed();
            failed.close();
        }
        if (failedVersion.isEmpty()) {
            failedVersion = lastFailedVersionInLog(lu::installRoot());
            LU_WARN("Failed-launch marker is empty or unreadable; last failed version in the update log: '{}'",
                    failedVersion);
            if (failedVersion.isEmpty())
                failedVersion = version;
        }
        if (failedVersion == version) {
            LU_WARN("Skipping auto-update to {} — it failed to relaunch on a prior attempt (loop guard); install "
                    "manually from {}",
                    version, websiteHost());
            setStatusText([version] { return tr("Update %1 needs a manual install").arg(version); });
            return;
        }
        failed.remove();
    }

    LU_INFO("Auto-update: enabled={}, installable={}", m_autoDownload, installable());
    if (m_autoDownload)
        download();
}

bool UpdateChecker::passesRolloutGate(const QString& version, const QJsonValue& rollout)
{
    if (rollout.isUndefined())
        return true;
    double r = rollout.isDouble() ? rollout.toDouble() : 1.0;
    if (r >= 1.0)
        return true;
    if (r < 0.0)
        r = 0.0;
    const double f = rolloutFraction();
    if (f < r) {
        LU_INFO("Rollout gate: {} admitted (frac={:.4f} < rollout={:.4f})", version, f, r);
        return true;
    }
    LU_INFO("Rollout gate: {} held back (frac={:.4f} >= rollout={:.4f})", version, f, r);
    setStatusText([] { return tr("Lumenor is up to date"); });
    setState(State::UpToDate);
    return false;
}

// ---- download and verification ----------------------------------------------------------------

QString UpdateChecker::stagingDir() const
{
    const QString root = lu::installRoot();
    if (root.isEmpty())
        return {};
    const QString dir = QDir(root).absoluteFilePath(QStringLiteral("staging"));
    if (!QDir().mkpath(dir))
        return {};
    return dir;
}

void UpdateChecker::download()
{
    if (!selfUpdateEnabled() || m_state != State::UpdateAvailable) {
        LU_WARN("download() called in state {} — ignoring", stateNumber(m_state));
        return;
    }
    if (m_archiveUrl.isEmpty()) {
        fail(
            QStringLiteral("download() with no archive URL"), [] { return tr("Download failed"); }, false);
        return;
    }
    const QString dir = stagingDir();
    if (dir.isEmpty()) {
        fail(
            QStringLiteral("could not create staging dir"), [] { return tr("Install failed — cannot write to disk"); },
            false);
        return;
    }
    m_stagedPath = QDir(dir).absoluteFilePath(stagedArtifactName());
    const QFileInfo staged(m_stagedPath);
    if (staged.exists() && staged.size() == m_expectedSize) {
        LU_INFO("Artifact already staged ({} bytes) — skipping download", staged.size());
        setState(State::Downloading);
        setProgress(100);
        verifyStaged();
        return;
    }
    setState(State::Downloading);
    setStatusText([v = m_latestVersion] { return tr("Downloading %1…").arg(v); });
    setProgress(0);
    m_downloadAttempts = 0;
    startDownload();
}

namespace {
// Shared by the ready-read, progress and finished handlers of one request.
struct DownloadContext {
    QFile part;
    qint64 resumeFrom = 0;
    qint64 written = 0; // bytes in the .part file
    bool rangeAccepted = false;
    bool restartedClean = false;
    // Why the client cut the request short; the finished handler acts on it.
    enum class Cut { None, Oversized, WriteFailed, Stalled, Deadline } cut = Cut::None;
    QString cutDetail;
};

// Appends to the .part file up to the expected size. A longer body is cut, a failed write (a full
// disk) stops the request; both are reported through ctx->cut.
void appendBody(DownloadContext& ctx, QNetworkReply* reply, qint64 expectedSize)
{
    if (ctx.cut != DownloadContext::Cut::None) {
        if (reply->isOpen())
            reply->skip(reply->bytesAvailable());
        return;
    }
    const QByteArray data = reply->readAll();
    const qint64 room = qMax<qint64>(0, expectedSize - ctx.written);
    const qint64 toWrite = qMin<qint64>(room, data.size());
    const char* p = data.constData();
    qint64 left = toWrite;
    while (left > 0) {
        const ssize_t n = ::write(ctx.part.handle(), p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int code = n < 0 ? errno : ENOSPC;
            ctx.cut = DownloadContext::Cut::WriteFailed;
            ctx.cutDetail = QStringLiteral("cannot write %1: %2").arg(ctx.part.fileName(), lu::fileErrorText(code));
            QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
            return;
        }
        p += n;
        left -= n;
        ctx.written += n;
    }
    if (data.size() > toWrite) {
        ctx.cut = DownloadContext::Cut::Oversized;
        ctx.cutDetail =
            QStringLiteral("server sent more than the expected %1 bytes — stopped reading").arg(expectedSize);
        QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
    }
}
} // namespace

void UpdateChecker::startDownload()
{
    const QString partPath = m_stagedPath + QStringLiteral(".part");
    auto ctx = std::make_shared<DownloadContext>();
    ctx->part.setFileName(partPath);
    const QFileInfo info(partPath);
    bool opened = false;
    // Unbuffered: every write reaches the file at once, so a full disk shows at the write that hit it.
    if (info.exists() && info.size() > 0 && info.size() < m_expectedSize) {
        ctx->resumeFrom = info.size();
        opened = ctx->part.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
    } else {
        if (info.exists())
            QFile::remove(partPath);
        opened = ctx->part.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered);
    }
    if (!opened) {
        fail(
            QStringLiteral("cannot open staging .part for write: ") + partPath,
            [] { return tr("Install failed — cannot write to disk"); }, false);
        return;
    }
    ctx->written = ctx->resumeFrom;
    ctx->rangeAccepted = ctx->resumeFrom == 0;
    LU_INFO("Downloading {} -> {} (attempt {}/{}, resumeFrom={})", m_archiveUrl, partPath, m_downloadAttempts + 1,
            kDownloadAttempts, ctx->resumeFrom);

    QNetworkRequest req = makeRequest(m_archiveUrl, 0);
    if (ctx->resumeFrom > 0)
        req.setRawHeader("Range", "bytes=" + QByteArray::number(ctx->resumeFrom) + "-");
    QNetworkReply* reply = m_networkManager->get(req);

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
    const int stallMs = m_downloadStallMs > 0 ? m_downloadStallMs : kDownloadStallMs;
    const qint64 deadlineMs = m_downloadDeadlineMs > 0
                                  ? m_downloadDeadlineMs
                                  : kDownloadDeadlineBaseMs + m_expectedSize * 1000 / kDownloadSlowestBytesPerSecond;
    auto cutFor = [ctx, reply](DownloadContext::Cut why, const QString& detail) {
        if (ctx->cut != DownloadContext::Cut::None)
            return;
        ctx->cut = why;
        ctx->cutDetail = detail;
        reply->abort();
    };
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
        stall->start(stallMs);
        rangeCheck();
        appendBody(*ctx, reply, m_expectedSize);
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [this, ctx](qint64 received, qint64 total) {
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
        setProgress(int(qBound(qint64(0), received * 100 / denominator, qint64(100))));
    });
    connect(reply, &QNetworkReply::finished, this, [this, ctx, reply, rangeCheck, partPath] {
        rangeCheck();
        appendBody(*ctx, reply, m_expectedSize);
        ctx->part.close();
        reply->deleteLater();

        switch (ctx->cut) {
        case DownloadContext::Cut::WriteFailed:
            QFile::remove(partPath);
            fail(
                QStringLiteral("download failed: ") + ctx->cutDetail,
                [] { return tr("Install failed — cannot write to disk"); }, false);
            return;
        case DownloadContext::Cut::Oversized:
            LU_WARN("{}", ctx->cutDetail);
            QFile::remove(partPath);
            if (m_downloadAttempts + 1 > kDownloadRetries) {
                fail(
                    QStringLiteral("download failed: ") + ctx->cutDetail,
                    [] { return tr("Download failed — visit ") + websiteHost(); }, false);
                return;
            }
            ++m_downloadAttempts;
            retryLater(backoffMs(m_downloadAttempts), &UpdateChecker::startDownload);
            return;
        case DownloadContext::Cut::Stalled:
        case DownloadContext::Cut::Deadline:
            // What arrived stays in the .part file: the retry resumes from it.
            if (m_downloadAttempts + 1 <= kDownloadRetries) {
                const int delay = 1000 << m_downloadAttempts;
                ++m_downloadAttempts;
                LU_WARN("download cut ({}); retry {} in {}ms", ctx->cutDetail, m_downloadAttempts, delay);
                retryLater(delay, &UpdateChecker::startDownload);
                return;
            }
            QFile::remove(partPath);
            fail(
                QStringLiteral("download failed: ") + ctx->cutDetail,
                [] { return tr("Download failed — visit ") + websiteHost(); }, false);
            return;
        case DownloadContext::Cut::None:
            break;
        }

        if (reply->error() == QNetworkReply::NoError) {
            const qint64 got = QFileInfo(partPath).size();
            if (got == m_expectedSize) {
                QFile::remove(m_stagedPath);
                if (!QFile::rename(partPath, m_stagedPath)) {
                    QFile::remove(partPath);
                    fail(
                        QStringLiteral("could not finalize staged file: ") + m_stagedPath,
                        [] { return tr("Install failed — cannot write to disk"); }, false);
                    return;
                }
                onDownloadFinished(reply);
                return;
            }
            LU_WARN("downloaded {} bytes, expected {} — discarding partial", got, m_expectedSize);
            QFile::remove(partPath);
            if (m_downloadAttempts + 1 > kDownloadRetries) {
                fail(
                    QStringLiteral("download size mismatch after retries"),
                    [] { return tr("Download failed — visit ") + websiteHost(); }, false);
                return;
            }
            ++m_downloadAttempts;
            retryLater(backoffMs(m_downloadAttempts), &UpdateChecker::startDownload);
            return;
        }
        if (isTransient(reply) && m_downloadAttempts + 1 <= kDownloadRetries) {
            const int delay = 1000 << m_downloadAttempts;
            ++m_downloadAttempts;
            LU_WARN("download transient error ({}); retry {} in {}ms", reply->errorString(), m_downloadAttempts, delay);
            retryLater(delay, &UpdateChecker::startDownload);
            return;
        }
        QFile::remove(partPath);
        fail(
            QStringLiteral("download failed: ") + reply->errorString(),
            [] { return tr("Download failed — visit ") + websiteHost(); }, false);
    });
}

void UpdateChecker::onDownloadFinished(QNetworkReply*)
{
    LU_INFO("Download complete: {}", m_stagedPath);
    verifyStaged();
}

QByteArray UpdateChecker::sha256File(const QString& path, bool* ok)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const bool good = file.open(QIODevice::ReadOnly) && hash.addData(&file) && file.error() == QFileDevice::NoError;
    if (ok)
        *ok = good;
    return good ? hash.result() : QByteArray();
}

bool UpdateChecker::verifyEd25519(const QByteArray& data, const QByteArray& signature, const QByteArray& publicKey)
{
    if (publicKey.size() != 32 || signature.size() != 64)
        return false;
    EVP_PKEY* key = EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                                reinterpret_cast<const unsigned char*>(publicKey.constData()), 32);
    EVP_MD_CTX* ctx = key ? EVP_MD_CTX_new() : nullptr;
    bool ok = false;
    if (key && ctx && EVP_DigestVerifyInit(ctx, nullptr, nullptr, nullptr, key) == 1) {
        ok = EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char*>(signature.constData()), 64,
                              reinterpret_cast<const unsigned char*>(data.constData()), size_t(data.size())) == 1;
    }
    EVP_MD_CTX_free(ctx);
    EVP_PKEY_free(key);
    return ok;
}

void UpdateChecker::verifyStaged()
{
    setState(State::Verifying);
    setStatusText([] { return tr("Verifying download…"); });

    const qint64 size = QFileInfo(m_stagedPath).size();
    if (size != m_expectedSize) {
        fail(
            QStringLiteral("size mismatch: got %1, expected %2").arg(size).arg(m_expectedSize),
            [] { return tr("Update verification failed — size mismatch"); }, true);
        return;
    }
    bool readOk = false;
    const QByteArray digest = sha256File(m_stagedPath, &readOk);
    if (!readOk) {
        fail(
            QStringLiteral("could not read staged file for hashing"),
            [] { return tr("Update verification failed — cannot read download"); }, true);
        return;
    }
    const QString hex = QString::fromLatin1(digest.toHex());
    if (hex != m_expectedSha256) {
        fail(
            QStringLiteral("SHA-256 mismatch: got ") + hex + QStringLiteral(" expected ") + m_expectedSha256,
            [] { return tr("Update verification failed — checksum mismatch"); }, true);
        return;
    }
    QFile file(m_stagedPath);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(
            QStringLiteral("could not reopen staged file for signature check"),
            [] { return tr("Update verification failed — cannot read download"); }, true);
        return;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    const QByteArray publicKey = QByteArray::fromHex(m_publicKeyHex.toLatin1());
    if (publicKey.size() != 32) {
        fail(
            QStringLiteral("embedded pubkey is not 32 bytes — build misconfigured"),
            [] { return tr("Update verification failed — bad signing key"); }, true);
        return;
    }
    if (!verifyEd25519(bytes, m_signature, publicKey)) {
        fail(
            QStringLiteral("Ed25519 signature verification FAILED"),
            [] { return tr("Update verification failed — invalid signature"); }, true);
        return;
    }
    LU_INFO("Verified {} ({} bytes): size+SHA-256+Ed25519 all OK", m_latestVersion, size);
    setStatusText([v = m_latestVersion] { return tr("Update %1 verified and ready").arg(v); });
    setState(State::ReadyToApply);
    if (m_autoDownload) {
        LU_INFO("Auto-update: applying {} now", m_latestVersion);
        applyStaged();
    }
}

// ---- apply ------------------------------------------------------------------------------------

namespace {
// The archive's own VERSION file (the signature covers it, unlike the manifest's version text), read
// by the same rule as the install and signing scripts: the trimmed first line, a plain version.
QString archiveVersion(const QString& dir, bool* present)
{
    return lu::readVersionFile(QDir(dir).filePath(QStringLiteral("VERSION")), present);
}
} // namespace

void UpdateChecker::applyStaged()
{
    if (!selfUpdateEnabled() || m_state != State::ReadyToApply) {
        LU_WARN("applyStaged() called in state {} — ignoring", stateNumber(m_state));
        return;
    }
    if (m_stagedPath.isEmpty() || !QFileInfo::exists(m_stagedPath)) {
        fail(
            QStringLiteral("applyStaged() with no verified staged archive"),
            [] { return tr("Install failed — nothing staged"); }, false);
        return;
    }
    const QString root = lu::installRoot();
    QString reason;
    if (!lu::isSelfUpdatable(root, runningExePath(), &reason)) {
        LU_WARN("Self-update not possible ({}); deferring to installer", reason);
        setStatusText(
            [v = m_latestVersion] { return tr("Update %1 is available — install it from ").arg(v) + websiteHost(); });
        setState(State::Error);
        return;
    }
    const QString version = m_latestVersion;
    const QString verDir = lu::versionDir(root, version);
    const QString exe = lu::appExeName();
    bool present = false;
    const bool reusable = QFileInfo::exists(QDir(verDir).filePath(exe)) && archiveVersion(verDir, &present) == version;
    if (reusable) {
        LU_INFO("Version {} already extracted — reusing", version);
    } else {
        const QString extractDir = QDir(root).absoluteFilePath(QStringLiteral("staging/_extract-") + version);
        QDir(extractDir).removeRecursively();
        LU_INFO("Extracting {} -> {}", m_stagedPath, extractDir);
        QString error;
        if (!lu::extractZip(m_stagedPath, extractDir, &error)) {
            QDir(extractDir).removeRecursively();
            fail(
                QStringLiteral("extraction failed: ") + error,
                [] { return tr("Install failed — could not unpack update"); }, false);
            return;
        }
        // A refused archive is removed: it would otherwise sit in staging/ and be refused at every check.
        if (!QFileInfo::exists(QDir(extractDir).filePath(exe))) {
            QDir(extractDir).removeRecursively();
            fail(
                QStringLiteral("extracted archive has no ") + exe,
                [] { return tr("Install failed — update package is malformed"); }, true);
            return;
        }
        // A validly signed older archive offered under a newer version text must not be installed.
        const QString packaged = archiveVersion(extractDir, &present);
        if (!present || packaged != version) {
            QDir(extractDir).removeRecursively();
            fail(
                present
                    ? QStringLiteral("archive VERSION '%1' does not match offered version '%2'").arg(packaged, version)
                    : QStringLiteral("extracted archive has no VERSION file (offered version '%1')").arg(version),
                [] { return tr("Install failed — update package is malformed"); }, true);
            return;
        }
        QDir().mkpath(lu::versionsDir(root));
        QDir(verDir).removeRecursively();
        if (!QDir().rename(extractDir, verDir)) {
            QDir(extractDir).removeRecursively();
            fail(
                QStringLiteral("could not move extracted version into place: ") + verDir,
                [] { return tr("Install failed — cannot write to disk"); }, false);
            return;
        }
    }

    const QString oldDir = lu::resolveCurrent(root);
    const QString helper = QDir(root).absoluteFilePath(QStringLiteral("lu-updater"));
    if (!QFileInfo::exists(helper)) {
        fail(
            QStringLiteral("lu-updater helper missing at ") + helper,
            [] { return tr("Install failed — updater helper not found"); }, false);
        return;
    }
    const QString pid = QString::number(QCoreApplication::applicationPid());
    LU_INFO("Launching lu-updater: {} [old={} new={} root={} pid={}]", helper, oldDir, verDir, root, pid);
    const QStringList args{oldDir, verDir, root, pid, QDir(verDir).filePath(exe)};
    if (!QProcess::startDetached(helper, args, root)) {
        fail(
            QStringLiteral("could not spawn lu-updater helper"),
            [] { return tr("Install failed — could not start updater"); }, false);
        return;
    }
    setStatusText([version] { return tr("Installing update %1…").arg(version); });
    setState(State::Applying);
    QCoreApplication::quit();
}

void UpdateChecker::applyPendingOnQuit()
{
    if (!m_applyOnQuit)
        return;
    if (m_state == State::ReadyToApply) {
        LU_INFO("applyPendingOnQuit: applying staged update {} on shutdown", m_latestVersion);
        applyStaged();
        return;
    }
    LU_INFO("applyPendingOnQuit: nothing verified to apply (state {})", stateNumber(m_state));
}

void UpdateChecker::clearPendingVerifyIfJustUpdated(const QStringList& args, const QString& runningExe)
{
    const QString root = lu::installRoot();
    const QString link = lu::currentLink(root);
    const QString dir = lu::resolveCurrent(root);
    const QStringList names{lu::pendingVerifyName(), lu::attemptsName()};
    const qsizetype at = args.indexOf(QStringLiteral("--just-updated"));
    if (at < 0) {
        // Started by the user while a switch is still unconfirmed (the helper was stopped before it
        // saw the start): reaching this point is the proof of life the sentinel waits for.
        const QString exe =
            QDir::cleanPath(runningExe.isEmpty() ? QCoreApplication::applicationFilePath() : runningExe);
        const bool runsCurrent = !dir.isEmpty() && (exe.startsWith(QDir::cleanPath(link) + QLatin1Char('/')) ||
                                                    exe.startsWith(dir + QLatin1Char('/')));
        if (!runsCurrent || !QFileInfo::exists(QDir(dir).filePath(lu::pendingVerifyName())))
            return;
        LU_INFO("Started {} with an unconfirmed update switch — confirming it", QFileInfo(dir).fileName());
        for (const QString& n : names)
            QFile::remove(QDir(dir).filePath(n));
        return;
    }
    const QString version = at + 1 < args.size() ? args.at(at + 1) : QString();
    LU_INFO("Started with --just-updated {} — clearing post-update sentinel", version);
    if (!link.isEmpty()) {
        for (const QString& n : names)
            QFile::remove(link + QLatin1Char('/') + n);
    }
    if (!dir.isEmpty()) {
        for (const QString& n : names)
            QFile::remove(QDir(dir).filePath(n));
    }
}
