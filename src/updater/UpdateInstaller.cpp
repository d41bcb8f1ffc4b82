/*
 * Turns a verified update archive into a version directory of the install tree, then starts the
 * helper that switches to it. An update passes through unpack() and then handOver(), which expects
 * versions/<version> to be in place already. No state is kept in memory between calls: a
 * failed-version marker, the VERSION files and the sentinel files inside a version directory carry
 * it across restarts. After a switch, the new version removes its own sentinel at start-up, and a
 * version recorded as failed is refused the next time it is offered.
 */
#include "updater/UpdateInstaller.h"

#include "base/Logger.h"
#include "updater/InstallLayout.h"
#include "updater/LinkSafeFs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace {

// What an archive may unpack to, per byte of the archive: far above what compiled programs and
// resources compress by, far below what a crafted archive does.
constexpr qint64 kMaxUnpackRatio = 16;

// The last version the helper (or the launcher) reported as failed, from the tail of update.log.
QString lastFailedVersionInLog(const QString& root)
{
    QFile log(lu::updateLogPath(root));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    // Reading starts at most 64 KiB before the end, so the first line may be cut; a cut line
    // merely fails to match.
    const qint64 tail = 64 * 1024;
    if (log.size() > tail)
        log.seek(log.size() - tail);
    // Exactly one of the two groups is filled per match. The second alternative needs a space
    // after the version, so a line that ends right behind it does not count.
    static const QRegularExpression re(
        QStringLiteral("(?:new version (\\S+) failed to start|cannot record the switch to (\\S+) )"));
    QString found;
    auto it = re.globalMatch(QString::fromUtf8(log.readAll()));
    // Later matches overwrite earlier ones: if the tail reports 1.4 and further down 1.5, the
    // result is 1.5.
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        found = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
    }
    return found;
}

// The archive's own VERSION file (the signature covers it, unlike the manifest's version text), read
// by the same rule as the install and signing scripts: the trimmed first line, a plain version.
QString archiveVersion(const QString& dir, bool* present)
{
    return lu::readVersionFile(QDir(dir).filePath(QStringLiteral("VERSION")), present);
}

} // namespace

QString UpdateInstaller::stagingDir()
{
    const QString root = lu::installRoot();
    if (root.isEmpty())
        return {};
    const QString dir = QDir(root).absoluteFilePath(QStringLiteral("staging"));
    // Checked before mkpath(), which is content with a link to an existing directory and would
    // leave downloads landing outside the install tree.
    if (lu::isSymLink(dir)) {
        LU_WARN("Update: {}", lu::symLinkRefusal(dir));
        return {};
    }
    if (!QDir().mkpath(dir))
        return {};
    return dir;
}

bool UpdateInstaller::loopGuardHolds(const QString& version)
{
    QFile failed(QDir(lu::installRoot()).filePath(lu::failedVersionName()));
    if (!failed.exists())
        return false;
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
        // Taking the offered version as the failed one makes the comparison below succeed, so the
        // offer is refused and the marker stays.
        if (failedVersion.isEmpty())
            failedVersion = version;
    }
    if (failedVersion == version)
        return true;
    // With 1.5 in the marker, an offer of 1.5 is refused, while an offer of 1.6 deletes the marker
    // and goes ahead. From then on nothing here remembers that 1.5 failed.
    failed.remove();
    return false;
}

// Works in the order check, extract beside the target, check again, rename, so versions/<version>
// only appears once its content has been accepted. Success is reported as HelperStarted although
// no helper runs yet.
UpdateInstaller::Result UpdateInstaller::unpack(const QString& stagedPath, const QString& version, qint64 archiveSize,
                                                const QString& runningExe, const Progress& progress, QString* detail)
{
    auto failWith = [detail](Result result, const QString& text) {
        if (detail)
            *detail = text;
        return result;
    };
    const QString root = lu::installRoot();
    QString reason;
    if (!lu::isSelfUpdatable(root, runningExe, &reason)) {
        LU_WARN("Self-update not possible ({}); deferring to installer", reason);
        return failWith(Result::NotSelfUpdatable, reason);
    }
    // Everything below the root is reached through descriptors opened without following links.
    const lu::UniqueFd rootFd(::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // If the root itself could not be opened, both descriptors stay at -1 and the loop below
    // reports the failure, naming the versions path first.
    const lu::UniqueFd versionsFd(rootFd.fd < 0 ? -1
                                                : lu::openDirNoFollow(rootFd.fd, QStringLiteral("versions"), true));
    const lu::UniqueFd stagingFd(rootFd.fd < 0 ? -1 : lu::openDirNoFollow(rootFd.fd, QStringLiteral("staging"), true));
    for (const auto& [fd, path] : {std::pair{versionsFd.fd, lu::versionsDir(root)},
                                   std::pair{stagingFd.fd, QDir(root).filePath(QStringLiteral("staging"))}}) {
        if (fd >= 0)
            continue;
        const QString why = lu::isSymLink(path) ? lu::symLinkRefusal(path) : QStringLiteral("cannot open %1").arg(path);
        LU_WARN("Update: {}", why);
        return failWith(Result::CannotWrite, why);
    }
    const QString verDir = lu::versionDir(root, version);
    if (lu::isSymLink(verDir)) {
        const QString why = lu::symLinkRefusal(verDir);
        LU_WARN("Update: {}", why);
        return failWith(Result::CannotWrite, why);
    }
    const QString exe = lu::appExeName();
    bool present = false;
    const QFileInfo exeInfo(QDir(verDir).filePath(exe));
    // isFile() follows links, hence the separate isSymLink() test. A matching VERSION is required
    // too, so a directory that merely has the right name is unpacked afresh. This spares a second
    // extraction when an earlier attempt got this far but the helper did not start.
    const bool reusable = exeInfo.isFile() && !exeInfo.isSymLink() && archiveVersion(verDir, &present) == version;
    if (reusable) {
        LU_INFO("Version {} already extracted — reusing", version);
        return Result::HelperStarted;
    }

    const QString extractName = QStringLiteral("_extract-") + version;
    const QString extractDir = QDir(root).absoluteFilePath(QStringLiteral("staging/") + extractName);
    QString error;
    // An interrupted run may have left this directory behind; its files must not mix with the new
    // ones.
    if (!lu::removeTreeAt(stagingFd.fd, extractName, &error)) {
        const QString why = lu::isSymLink(extractDir) ? lu::symLinkRefusal(extractDir) : error;
        LU_WARN("Update: {}", why);
        return failWith(Result::CannotWrite, why);
    }
    // Removes what a refused unpacking left; the extraction directory is ours at this point.
    auto discard = [&] {
        // Uses its own string, so that a failed clean-up does not overwrite the extraction error
        // still to be reported.
        QString why;
        if (!lu::removeTreeAt(stagingFd.fd, extractName, &why))
            LU_WARN("Could not remove {}: {}", extractDir, why);
    };
    lu::ExtractBounds bounds;
    // Clamping before multiplying rules out overflow and keeps the limit within the default
    // maxBytes. A 10 MiB archive may unpack to 160 MiB, unless that default is lower; a negative
    // size gives 0.
    bounds.maxBytes = qBound<qint64>(0, archiveSize, bounds.maxBytes / kMaxUnpackRatio) * kMaxUnpackRatio;
    LU_INFO("Extracting {} -> {} (at most {} bytes, {} entries)", stagedPath, extractDir, bounds.maxBytes,
            bounds.maxEntries);
    // Starts at -1 so that 0 percent is reported as well.
    int lastPercent = -1;
    const auto onWritten = [&](qint64 written, qint64 declared) {
        const int percent = declared > 0 ? int(qMin<qint64>(100, written * 100 / declared)) : 0;
        // Progress is called only when the whole percentage changes, so a cancellation also takes
        // effect only then. 5 of 8 bytes give 62.
        if (percent == lastPercent || !progress)
            return true;
        lastPercent = percent;
        return progress(percent);
    };
    if (!lu::extractZip(stagedPath, extractDir, bounds, onWritten, &error)) {
        discard();
        return failWith(Result::UnpackFailed, QStringLiteral("extraction failed: ") + error);
    }
    if (!QFileInfo::exists(QDir(extractDir).filePath(exe))) {
        discard();
        return failWith(Result::Malformed, QStringLiteral("extracted archive has no ") + exe);
    }
    // A validly signed older archive offered under a newer version text must not be installed.
    const QString packaged = archiveVersion(extractDir, &present);
    if (!present || packaged != version) {
        discard();
        return failWith(
            Result::Malformed,
            present ? QStringLiteral("archive VERSION '%1' does not match offered version '%2'").arg(packaged, version)
                    : QStringLiteral("extracted archive has no VERSION file (offered version '%1')").arg(version));
    }
    const QByteArray extractBytes = QFile::encodeName(extractName);
    const QByteArray versionBytes = QFile::encodeName(version);
    // The old directory goes first because a rename cannot replace a directory that has content.
    // If removing it fails, the rename is not tried. Both ends lie under the install root and are
    // named relative to the open descriptors, so swapping a parent directory for a link meanwhile
    // does not redirect the move.
    if (!lu::removeTreeAt(versionsFd.fd, version, &error) ||
        ::renameat(stagingFd.fd, extractBytes.constData(), versionsFd.fd, versionBytes.constData()) != 0) {
        discard();
        return failWith(Result::CannotWrite, QStringLiteral("could not move extracted version into place: ") + verDir);
    }
    return Result::HelperStarted;
}

UpdateInstaller::Result UpdateInstaller::handOver(const QString& version, QString* detail)
{
    auto failWith = [detail](Result result, const QString& text) {
        if (detail)
            *detail = text;
        return result;
    };
    const QString root = lu::installRoot();
    const QString verDir = lu::versionDir(root, version);
    // Resolved before the helper runs, while the current link still leads to the version being
    // replaced.
    const QString oldDir = lu::resolveCurrent(root);
    const QString helper = QDir(root).absoluteFilePath(QStringLiteral("lu-updater"));
    if (!QFileInfo::exists(helper))
        return failWith(Result::HelperMissing, QStringLiteral("lu-updater helper missing at ") + helper);
    const QString pid = QString::number(QCoreApplication::applicationPid());
    LU_INFO("Launching lu-updater: {} [old={} new={} root={} pid={}]", helper, oldDir, verDir, root, pid);
    // The helper receives these by position: old directory, new directory, root, process id, new
    // executable.
    const QStringList args{oldDir, verDir, root, pid, QDir(verDir).filePath(lu::appExeName())};
    // Detached, because the helper has to outlive this process.
    if (!QProcess::startDetached(helper, args, root))
        return failWith(Result::HelperNotStarted, QStringLiteral("could not spawn lu-updater helper"));
    return Result::HelperStarted;
}

// Removes both the sentinel and the attempts counter file from the active version. Files that are
// already gone do no harm, so repeated calls are fine.
void UpdateInstaller::clearPendingVerifyIfJustUpdated(const QStringList& args, const QString& runningExe)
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
        // The executable may be named through the link or by its real directory, so either prefix
        // counts. The trailing slash keeps versions/1.2 from matching a program in versions/1.20.
        const bool runsCurrent = !dir.isEmpty() && (exe.startsWith(QDir::cleanPath(link) + QLatin1Char('/')) ||
                                                    exe.startsWith(dir + QLatin1Char('/')));
        if (!runsCurrent || !QFileInfo::exists(QDir(dir).filePath(lu::pendingVerifyName())))
            return;
        LU_INFO("Started {} with an unconfirmed update switch — confirming it", QFileInfo(dir).fileName());
        for (const QString& n : names)
            QFile::remove(QDir(dir).filePath(n));
        return;
    }
    // Used for the log line only; a flag without a value still confirms the switch.
    const QString version = at + 1 < args.size() ? args.at(at + 1) : QString();
    LU_INFO("Started with --just-updated {} — clearing post-update sentinel", version);
    // The files are removed through the link and through the resolved directory, so one path still
    // serves when the other is empty.
    if (!link.isEmpty()) {
        for (const QString& n : names)
            QFile::remove(link + QLatin1Char('/') + n);
    }
    if (!dir.isEmpty()) {
        for (const QString& n : names)
            QFile::remove(QDir(dir).filePath(n));
    }
}
