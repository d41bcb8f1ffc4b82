/*
 * Drives an update from the manifest check to quitting for the installer as one state machine.
 * start() fetches the manifest, onManifest() decides whether to offer its package, download() and
 * verifyStaged() bring a checked archive to ReadyToApply, and applyStaged() unpacks it on a worker
 * before onUnpacked() hands over and quits. UpdateTransfer and the future watcher report back by
 * signals, and m_state decides which calls are accepted. With automatic download on, the steps
 * chain themselves; otherwise download() and applyStaged() wait to be called. A failure ends in
 * Error, from where start() may run again.
 */
#include "updater/UpdateChecker.h"

#include "app/LumenorConfig.h"
#include "base/Logger.h"
#include "updater/InstallLayout.h"
#include "updater/LinkSafeFs.h"
#include "updater/UpdateInstaller.h"
#include "updater/UpdateSignature.h"
#include "updater/UpdateSigningKey.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QJSEngine>
#include <QSettings>
#include <QSslCertificate>
#include <QSysInfo>
#include <QUrl>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>
#include <QtEndian>

// A test compiles this file a second time with LU_SELF_UPDATE=0, as a distribution build would be.
#ifndef LU_SELF_UPDATE
#define LU_SELF_UPDATE LUMENOR_SELF_UPDATE
#endif

namespace {

const char* const kWebsiteHost = "quillon.software";
// Names under which the settings are stored: renaming one drops the user's saved choice or, for
// the install id, gives the install a new place in rollouts.
const char* const kChannelKey = "updates/channel";
const char* const kAutoDownloadKey = "updates/autoDownload";
const char* const kInstallIdKey = "updates/install_id";

QString websiteHost()
{
    return QString::fromLatin1(kWebsiteHost);
}

// Needs https and one of exactly three host spellings: plain http to localhost fails, and so does
// https to 127.0.0.2.
bool isLoopbackUrl(const QString& url)
{
    const QUrl u(url);
    const QString host = u.host();
    return u.scheme() == QLatin1String("https") &&
           (host == QLatin1String("127.0.0.1") || host == QLatin1String("::1") || host == QLatin1String("localhost"));
}

QString stateNumber(UpdateChecker::State s)
{
    return QString::number(int(s));
}

} // namespace

UpdateChecker* UpdateChecker::s_instance = nullptr;

UpdateChecker::UpdateChecker(QObject* parent)
    : UpdateChecker(new UpdateTransfer, parent)
{}

UpdateChecker::UpdateChecker(UpdateTransfer* transfer, QObject* parent)
    : QObject(parent)
    , m_channel(settingsChannel())
    , m_autoDownload(QSettings().value(QLatin1String(kAutoDownloadKey), true).toBool())
    , m_transfer(transfer)
    , m_baseUrl(QStringLiteral(LUMENOR_UPDATE_BASE_URL))
    , m_publicKeyHex(QStringLiteral(LUMENOR_UPDATE_PUBKEY))
{
    // Takes ownership of the transfer passed in, so the caller must not delete it.
    m_transfer->setParent(this);
    connect(m_transfer, &UpdateTransfer::manifestFetched, this, &UpdateChecker::onManifest);
    connect(m_transfer, &UpdateTransfer::manifestFailed, this, &UpdateChecker::onManifestFailed);
    connect(m_transfer, &UpdateTransfer::downloadProgress, this, &UpdateChecker::setProgress);
    connect(m_transfer, &UpdateTransfer::downloaded, this, &UpdateChecker::onDownloaded);
    connect(m_transfer, &UpdateTransfer::downloadFailed, this, &UpdateChecker::onDownloadFailed);
    // Download and unpacking feed the same progress value; each step sets it back to 0 before it
    // starts.
    connect(&m_unpacking, &QFutureWatcherBase::progressValueChanged, this, &UpdateChecker::setProgress);
    connect(&m_unpacking, &QFutureWatcherBase::finished, this, &UpdateChecker::onUnpacked);
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
    if (!selfUpdateEnabled()) {
        // Assigned directly, without setStatusText(): nobody can be connected yet to hear a
        // change.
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
    // An unpacking still running is stopped; it removes what it wrote before it ends.
    m_unpacking.cancel();
    // The cancel above makes the worker's progress callback return false; the wait then holds
    // destruction back until the worker has returned.
    m_unpacking.waitForFinished();
    // A checker built directly is not the shared one and must leave the pointer alone. For the
    // shared one, clearing it lets instance() build a new object instead of returning a deleted
    // one.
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
    // Without this the QML engine could delete an object that C++ code still reaches through
    // instance().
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
    // An override that is not on loopback is ignored, and the built-in server stays in use.
    if (!base.isEmpty() && isLoopbackUrl(base))
        m_baseUrl = base;
    const QString key = qEnvironmentVariable("LUMENOR_TEST_UPDATE_PUBKEY");
    if (!key.isEmpty())
        m_publicKeyHex = key;
    const QString ca = qEnvironmentVariable("LUMENOR_TEST_UPDATE_CA");
    if (!ca.isEmpty())
        m_transfer->addTrustedCertificates(QSslCertificate::fromPath(ca));
    if (!base.isEmpty() || !key.isEmpty() || !ca.isEmpty())
        LU_WARN("Update test overrides active (server {})", m_baseUrl);
}

// ---- properties -------------------------------------------------------------------------------

void UpdateChecker::setState(State s)
{
    if (m_state == s)
        return;
    // Stored before the signal, since directly connected slots run inside the emit and read the
    // new state.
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

// Takes a function rather than a text, so that statusText() can compose the line again in another
// language. The new function is kept even when its text equals the old one, because the two may
// differ after a language change; only the signal is skipped.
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
    // Case and outer spaces do not matter: " Beta " selects beta. Anything other than the two
    // known names is ignored, so no other value is saved or reaches the manifest address.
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

// Asks afresh on each call whether the running program can be replaced in its install root. Both
// onManifest() and download() depend on it, so a call to download() from outside meets the same
// test.
bool UpdateChecker::installable() const
{
    if (!selfUpdateEnabled())
        return false;
    return lu::isSelfUpdatable(lu::installRoot(), runningExePath(), nullptr);
}

// Goes by the processor the program runs on; one other than x86_64 yields an empty key.
QString UpdateChecker::osArchKey()
{
    return QSysInfo::currentCpuArchitecture() == QLatin1String("x86_64") ? QStringLiteral("linux-x86_64") : QString();
}

QString UpdateChecker::manifestUrl() const
{
    // Both values are filled in by one arg() call, so a percent sequence inside the base address
    // is not mistaken for a placeholder. With channel beta the result is the base followed by
    // /beta/manifest.json.
    return QStringLiteral("%1/%2/manifest.json").arg(m_baseUrl, m_channel);
}

// Reads a setting that may be missing or edited by hand: only beta, after trimming and lowering,
// gives beta, and everything else falls back to stable.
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

// Creates the id on first use and returns the stored one from then on, so that rolloutFraction()
// gives the same answer at each check.
QString UpdateChecker::installId() const
{
    QSettings settings;
    QString id = settings.value(QLatin1String(kInstallIdKey)).toString();
    if (id.isEmpty()) {
        id = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
        settings.setValue(QLatin1String(kInstallIdKey), id);
        // Written out at once: an id lost in a crash would be replaced by another, and the install
        // would change its place in the rollout.
        settings.sync();
        LU_INFO("Generated sticky update install id");
    }
    return id;
}

// Maps the install id to a fixed point on a scale from 0 to 1. The first eight bytes of its
// SHA-256 are read as a big-endian number and divided by 2^64: a digest starting with byte 0x40
// and seven zero bytes gives 0.25. Changing the hash, the byte order or the id's text would move
// every install to another point.
double UpdateChecker::rolloutFraction() const
{
    const QByteArray digest = QCryptographicHash::hash(installId().toUtf8(), QCryptographicHash::Sha256);
    const quint64 v = qFromBigEndian<quint64>(digest.constData());
    return double(v) * 0x1p-64;
}

// Common end of a failed step: logs the detail, which the user does not see, shows the translated
// status and enters Error. removeStaged is for an archive that was itself rejected; for other
// faults the file stays, so that a later download() can reuse it. The text is set before the
// state, so slots of stateChanged find the matching line.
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
    // A step in progress is not disturbed. The other states, Error and ReadyToApply among them,
    // may begin a new check.
    if (m_state == State::Checking || m_state == State::Downloading || m_state == State::Verifying ||
        m_state == State::Applying)
        return;
    // Entered before the fetch, so that a second start() during it returns above.
    setState(State::Checking);
    setStatusText([] { return tr("Checking for updates…"); });
    setProgress(0);
    m_transfer->fetchManifest(manifestUrl());
}

void UpdateChecker::onManifestFailed(UpdateTransfer::Fault fault, const QString& detail)
{
    // An oversized answer did come from a server, so it is reported as a bad manifest and not as a
    // network error.
    if (fault == UpdateTransfer::Fault::Oversized)
        fail(
            detail, [] { return tr("Could not check for updates — bad manifest"); }, false);
    else
        fail(
            detail, [] { return tr("Could not check for updates — network error"); }, false);
}

void UpdateChecker::onManifest(const QByteArray& body)
{
    const QString current = currentVersion();
    const QString key = osArchKey();
    // The rollout fraction is passed as a function, so the install id is read or created only if
    // the manifest code asks for it.
    const UpdateManifest manifest = UpdateManifest::read(body, current, key, [this] { return rolloutFraction(); });
    const QString version = manifest.version();
    switch (manifest.verdict()) {
    case UpdateManifest::Verdict::Malformed:
        fail(
            manifest.problem(), [] { return tr("Could not check for updates — bad manifest"); }, false);
        return;
    case UpdateManifest::Verdict::NoPackage:
        fail(
            manifest.problem(), [version] { return tr("Update %1 available — visit ").arg(version) + websiteHost(); },
            false);
        return;
    case UpdateManifest::Verdict::UpToDate:
    // An install held back by the rollout sees the same text and state as one that is up to date;
    // a later check may offer the version.
    case UpdateManifest::Verdict::HeldBack:
        setStatusText([] { return tr("Lumenor is up to date"); });
        setState(State::UpToDate);
        return;
    case UpdateManifest::Verdict::Offer:
        break;
    }

    // Package and version are stored before UpdateAvailable is announced, because download() is
    // accepted from that state on and reads both.
    m_package = manifest.package();
    setLatestVersion(version);
    setNotesUrl(manifest.notesUrl());
    LU_INFO("Update available: {} -> {} ({}, {} bytes)", current, version, key, m_package.size);
    setStatusText([version] { return tr("Update %1 is available").arg(version); });
    setState(State::UpdateAvailable);

    // Stops the automatic path only: the state stays UpdateAvailable, so an explicit download() is
    // still accepted. Without this stop, a version that cannot relaunch would be fetched and
    // applied again after each check.
    if (UpdateInstaller::loopGuardHolds(version)) {
        LU_WARN("Skipping auto-update to {} — it failed to relaunch on a prior attempt (loop guard); install "
                "manually from {}",
                version, websiteHost());
        setStatusText([version] { return tr("Update %1 needs a manual install").arg(version); });
        return;
    }

    const bool canInstall = installable();
    LU_INFO("Auto-update: enabled={}, installable={}", m_autoDownload, canInstall);
    // What this install cannot apply is not downloaded: the user gets the address instead.
    if (!canInstall) {
        setStatusText(
            [version] { return tr("Update %1 is available — install it from ").arg(version) + websiteHost(); });
        return;
    }
    if (m_autoDownload)
        download();
}

// ---- download and verification ----------------------------------------------------------------

void UpdateChecker::download()
{
    // Only an offered update can be downloaded, so a repeated call during a transfer, or one after
    // a failure, does nothing.
    if (!selfUpdateEnabled() || m_state != State::UpdateAvailable) {
        LU_WARN("download() called in state {} — ignoring", stateNumber(m_state));
        return;
    }
    if (!installable()) {
        LU_WARN("download() refused: this install cannot apply an update");
        return;
    }
    if (m_package.url.isEmpty()) {
        fail(
            QStringLiteral("download() with no archive URL"), [] { return tr("Download failed"); }, false);
        return;
    }
    const QString dir = UpdateInstaller::stagingDir();
    if (dir.isEmpty()) {
        fail(
            QStringLiteral("could not create staging dir"), [] { return tr("Install failed — cannot write to disk"); },
            false);
        return;
    }
    // The staged archive is named after its version.
    m_stagedPath = QDir(dir).absoluteFilePath(m_latestVersion);
    // Must come before the QFileInfo calls below, which follow links and would report on the
    // target, and before the transfer is given this path to write.
    if (lu::isSymLink(m_stagedPath)) {
        fail(
            lu::symLinkRefusal(m_stagedPath), [] { return tr("Install failed — cannot write to disk"); }, false);
        return;
    }
    const QFileInfo staged(m_stagedPath);
    // The size only saves a transfer and proves nothing about the content, so verification still
    // runs. With a package of 1000 bytes, a staged file of 1000 goes straight to it and one of 600
    // goes to the transfer. A damaged file of the right size fails the check and is removed, so
    // the next download() fetches it anew.
    if (staged.exists() && staged.size() == m_package.size) {
        LU_INFO("Artifact already staged ({} bytes) — skipping download", staged.size());
        setState(State::Downloading);
        setProgress(100);
        verifyStaged();
        return;
    }
    setState(State::Downloading);
    setStatusText([v = m_latestVersion] { return tr("Downloading %1…").arg(v); });
    setProgress(0);
    m_transfer->download(m_package.url, m_stagedPath, m_package.size);
}

void UpdateChecker::cancelDownload()
{
    if (m_state != State::Downloading)
        return;
    // The transfer is stopped before the state goes back to UpdateAvailable, from where download()
    // may be called again.
    m_transfer->cancelDownload();
    setProgress(0);
    setStatusText([v = m_latestVersion] { return tr("Update %1 is available").arg(v); });
    setState(State::UpdateAvailable);
}

// Only records the wish. verifyStaged() reads it once, when an archive has passed, so turning it
// off later does not start an update that is already waiting for the quit.
void UpdateChecker::setApplyDeferred(bool on)
{
    m_applyDeferred = on;
}

void UpdateChecker::onDownloadFailed(UpdateTransfer::Fault fault, const QString& detail)
{
    if (fault == UpdateTransfer::Fault::Disk)
        fail(
            detail, [] { return tr("Install failed — cannot write to disk"); }, false);
    else
        fail(
            detail, [] { return tr("Download failed — visit ") + websiteHost(); }, false);
}

void UpdateChecker::onDownloaded()
{
    LU_INFO("Download complete: {}", m_stagedPath);
    verifyStaged();
}

// Reached after a transfer and for an archive that was already staged, so neither way skips the
// check. Any result but Valid removes the file; otherwise its matching size would make the next
// download() reuse it.
void UpdateChecker::verifyStaged()
{
    setState(State::Verifying);
    setStatusText([] { return tr("Verifying download…"); });

    QString detail;
    switch (UpdateSignature::check(m_stagedPath, m_package, m_publicKeyHex, &detail)) {
    case UpdateSignature::Result::SizeMismatch:
        fail(
            detail, [] { return tr("Update verification failed — size mismatch"); }, true);
        return;
    case UpdateSignature::Result::Unreadable:
        fail(
            detail, [] { return tr("Update verification failed — cannot read download"); }, true);
        return;
    case UpdateSignature::Result::ChecksumMismatch:
        fail(
            detail, [] { return tr("Update verification failed — checksum mismatch"); }, true);
        return;
    case UpdateSignature::Result::BadKey:
        fail(
            detail, [] { return tr("Update verification failed — bad signing key"); }, true);
        return;
    case UpdateSignature::Result::BadSignature:
        fail(
            detail, [] { return tr("Update verification failed — invalid signature"); }, true);
        return;
    case UpdateSignature::Result::Valid:
        break;
    }
    LU_INFO("Verified {} ({} bytes): size+SHA-256+Ed25519 all OK", m_latestVersion, m_package.size);
    setStatusText([v = m_latestVersion] { return tr("Update %1 verified and ready").arg(v); });
    setState(State::ReadyToApply);
    // While applying is deferred, the archive stays in ReadyToApply and applyPendingOnQuit() picks
    // it up. With automatic download off, neither branch runs and applyStaged() waits for an
    // explicit call.
    if (m_autoDownload && m_applyDeferred) {
        LU_INFO("Auto-update: {} applies when Lumenor quits (a phone is in use)", m_latestVersion);
        m_applyOnQuit = true;
    } else if (m_autoDownload) {
        LU_INFO("Auto-update: applying {} now", m_latestVersion);
        applyStaged();
    }
}

// ---- apply ------------------------------------------------------------------------------------

void UpdateChecker::applyStaged()
{
    if (!selfUpdateEnabled() || m_state != State::ReadyToApply) {
        LU_WARN("applyStaged() called in state {} — ignoring", stateNumber(m_state));
        return;
    }
    // The file may have been deleted since it was verified, as ReadyToApply can last until the
    // program quits.
    if (m_stagedPath.isEmpty() || !QFileInfo::exists(m_stagedPath)) {
        fail(
            QStringLiteral("applyStaged() with no verified staged archive"),
            [] { return tr("Install failed — nothing staged"); }, false);
        return;
    }
    const QString version = m_latestVersion;
    setStatusText([version] { return tr("Unpacking update %1…").arg(version); });
    setProgress(0);
    setState(State::Applying);
    // Marks one result as owed to onUnpacked(). Set before the worker starts, so that its end
    // cannot be missed.
    m_unpackPending = true;
    // Unpacking takes seconds for a real release: it runs on a worker so that the window stays live,
    // and reports back through m_unpacking's signals.
    const QString staged = m_stagedPath;
    // The worker gets copies of all it needs, because members may only be touched on this object's
    // own thread.
    const qint64 size = m_package.size;
    const QString exe = runningExePath();
    m_unpacking.setFuture(QtConcurrent::run([staged, version, size, exe](QPromise<Unpacked>& promise) {
        promise.setProgressRange(0, 100);
        Unpacked unpacked;
        unpacked.result = UpdateInstaller::unpack(
            staged, version, size, exe,
            [&promise](int percent) {
                promise.setProgressValue(percent);
                // False asks the unpacking to stop; this is how the cancel in the destructor
                // reaches the worker.
                return !promise.isCanceled();
            },
            &unpacked.detail);
        promise.addResult(unpacked);
    }));
}

void UpdateChecker::onUnpacked()
{
    // Called by the watcher's finished signal and directly by applyPendingOnQuit(); the flag lets
    // only the first call act, so the handover is not done twice. A cancelled run may have no
    // result, and reading one would be invalid.
    if (!m_unpackPending || m_unpacking.isCanceled() || m_unpacking.future().resultCount() < 1)
        return;
    m_unpackPending = false;
    const Unpacked unpacked = m_unpacking.result();
    const QString version = m_latestVersion;
    QString detail = unpacked.detail;
    UpdateInstaller::Result result = unpacked.result;
    // From unpack(), HelperStarted means only that the handover may follow. handOver() then
    // replaces the result, so the switch reaches its HelperStarted case only when both steps
    // succeeded.
    if (result == UpdateInstaller::Result::HelperStarted)
        result = UpdateInstaller::handOver(version, &detail);
    switch (result) {
    case UpdateInstaller::Result::NotSelfUpdatable:
        setStatusText(
            [version] { return tr("Update %1 is available — install it from ").arg(version) + websiteHost(); });
        // Set without fail(): the user gets the address to install from, and no error is logged.
        setState(State::Error);
        return;
    case UpdateInstaller::Result::UnpackFailed:
        fail(
            detail, [] { return tr("Install failed — could not unpack update"); }, false);
        return;
    case UpdateInstaller::Result::Malformed:
        // A refused archive is removed: it would otherwise sit in staging/ and be refused at every check.
        fail(
            detail, [] { return tr("Install failed — update package is malformed"); }, true);
        return;
    case UpdateInstaller::Result::CannotWrite:
        fail(
            detail, [] { return tr("Install failed — cannot write to disk"); }, false);
        return;
    case UpdateInstaller::Result::HelperMissing:
        fail(
            detail, [] { return tr("Install failed — updater helper not found"); }, false);
        return;
    case UpdateInstaller::Result::HelperNotStarted:
        fail(
            detail, [] { return tr("Install failed — could not start updater"); }, false);
        return;
    case UpdateInstaller::Result::HelperStarted:
        break;
    }
    setProgress(100);
    setStatusText([version] { return tr("Installing update %1…").arg(version); });
    setState(State::Applying);
    // Quits only after the handover succeeded; the failure cases return above and leave the
    // program running.
    QCoreApplication::quit();
}

// Meant for shutdown, after the event loop has ended. It acts only if verifyStaged() put an update
// off, so an archive verified with automatic download off is not installed behind the user's back.
void UpdateChecker::applyPendingOnQuit()
{
    if (!m_applyOnQuit)
        return;
    // The state may have moved on since the update was put off, for instance through a new check;
    // then there is nothing verified to apply.
    if (m_state == State::ReadyToApply) {
        LU_INFO("applyPendingOnQuit: applying staged update {} on shutdown", m_latestVersion);
        applyStaged();
        // The event loop has ended: the unpacking's signals would never arrive, so it is waited for.
        m_unpacking.waitForFinished();
        // Does by hand what the finished signal would have done. If applyStaged() failed early, no
        // result is pending and this returns at once.
        onUnpacked();
        return;
    }
    LU_INFO("applyPendingOnQuit: nothing verified to apply (state {})", stateNumber(m_state));
}

void UpdateChecker::clearPendingVerifyIfJustUpdated(const QStringList& args, const QString& runningExe)
{
    UpdateInstaller::clearPendingVerifyIfJustUpdated(args, runningExe);
}
