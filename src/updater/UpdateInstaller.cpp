#include "updater/UpdateInstaller.h"

#include "base/Logger.h"
#include "updater/InstallLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace {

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
        if (failedVersion.isEmpty())
            failedVersion = version;
    }
    if (failedVersion == version)
        return true;
    failed.remove();
    return false;
}

UpdateInstaller::Result UpdateInstaller::install(const QString& stagedPath, const QString& version,
                                                 const QString& runningExe, QString* detail)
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
    const QString verDir = lu::versionDir(root, version);
    const QString exe = lu::appExeName();
    bool present = false;
    const bool reusable = QFileInfo::exists(QDir(verDir).filePath(exe)) && archiveVersion(verDir, &present) == version;
    if (reusable) {
        LU_INFO("Version {} already extracted — reusing", version);
    } else {
        const QString extractDir = QDir(root).absoluteFilePath(QStringLiteral("staging/_extract-") + version);
        QDir(extractDir).removeRecursively();
        LU_INFO("Extracting {} -> {}", stagedPath, extractDir);
        QString error;
        if (!lu::extractZip(stagedPath, extractDir, &error)) {
            QDir(extractDir).removeRecursively();
            return failWith(Result::UnpackFailed, QStringLiteral("extraction failed: ") + error);
        }
        if (!QFileInfo::exists(QDir(extractDir).filePath(exe))) {
            QDir(extractDir).removeRecursively();
            return failWith(Result::Malformed, QStringLiteral("extracted archive has no ") + exe);
        }
        // A validly signed older archive offered under a newer version text must not be installed.
        const QString packaged = archiveVersion(extractDir, &present);
        if (!present || packaged != version) {
            QDir(extractDir).removeRecursively();
            return failWith(
                Result::Malformed,
                present
                    ? QStringLiteral("archive VERSION '%1' does not match offered version '%2'").arg(packaged, version)
                    : QStringLiteral("extracted archive has no VERSION file (offered version '%1')").arg(version));
        }
        QDir().mkpath(lu::versionsDir(root));
        QDir(verDir).removeRecursively();
        if (!QDir().rename(extractDir, verDir)) {
            QDir(extractDir).removeRecursively();
            return failWith(Result::CannotWrite,
                            QStringLiteral("could not move extracted version into place: ") + verDir);
        }
    }

    const QString oldDir = lu::resolveCurrent(root);
    const QString helper = QDir(root).absoluteFilePath(QStringLiteral("lu-updater"));
    if (!QFileInfo::exists(helper))
        return failWith(Result::HelperMissing, QStringLiteral("lu-updater helper missing at ") + helper);
    const QString pid = QString::number(QCoreApplication::applicationPid());
    LU_INFO("Launching lu-updater: {} [old={} new={} root={} pid={}]", helper, oldDir, verDir, root, pid);
    const QStringList args{oldDir, verDir, root, pid, QDir(verDir).filePath(exe)};
    if (!QProcess::startDetached(helper, args, root))
        return failWith(Result::HelperNotStarted, QStringLiteral("could not spawn lu-updater helper"));
    return Result::HelperStarted;
}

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
