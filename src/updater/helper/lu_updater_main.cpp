// lu-updater: finishes an update after Lumenor has handed over and quit. Single-threaded, no event
// loop; it talks to the application only through files in the install tree and the parent's pid.

#include "updater/InstallLayout.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QThread>
#include <QVersionNumber>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <sys/types.h>

namespace {

constexpr int kParentWaitMs = 15000;
constexpr int kPollMs = 100;
constexpr int kMaxLaunchTries = 3;
constexpr int kSettleMs = 4000;
constexpr int kKeepVersions = 2;

QString g_logPath;

// Tests shorten the waits; a product install never sets these.
int envMs(const char* name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok && v > 0 ? v : fallback;
}
const int g_parentWaitMs = envMs("LU_UPDATER_TEST_PARENT_WAIT_MS", kParentWaitMs);
const int g_settleMs = envMs("LU_UPDATER_TEST_SETTLE_MS", kSettleMs);

void logLine(const QString& msg)
{
    const QString line =
        QStringLiteral("%1  [lu-updater] %2\n").arg(QDateTime::currentDateTimeUtc().toString(Qt::ISODate), msg);
    if (!g_logPath.isEmpty()) {
        QFile log(g_logPath);
        if (log.open(QIODevice::Append | QIODevice::Text)) {
            log.write(line.toUtf8());
            log.close();
        }
    }
    const QByteArray local = line.toLocal8Bit();
    std::fwrite(local.constData(), 1, size_t(local.size()), stderr);
    std::fflush(stderr);
}

bool processAlive(qint64 pid)
{
    return pid > 0 && ::kill(pid_t(pid), 0) == 0;
}

void waitForParent(qint64 pid)
{
    if (pid <= 0)
        return;
    int waited = 0;
    while (waited < g_parentWaitMs && processAlive(pid)) {
        QThread::msleep(kPollMs);
        waited += kPollMs;
    }
    if (processAlive(pid))
        logLine(QStringLiteral("parent %1 still alive after %2ms — proceeding anyway").arg(pid).arg(g_parentWaitMs));
    else
        logLine(QStringLiteral("parent %1 exited (waited %2ms)").arg(pid).arg(waited));
}

// Tests stop the helper dead before its N-th file-changing step, to see what each kill leaves behind.
const int g_killAtStep = envMs("LU_UPDATER_TEST_KILL_AT_STEP", 0);
int g_step = 0;
void step()
{
    if (++g_step == g_killAtStep)
        ::raise(SIGKILL);
}

// Every record of the switch is written whole or not at all, and every failure is logged.
bool writeRecord(const QString& path, const QByteArray& content)
{
    step();
    QString err;
    if (lu::writeFileAtomically(path, content, &err))
        return true;
    logLine(QStringLiteral("write failed: %1").arg(err));
    return false;
}

int readAttempts(const QString& dir)
{
    QFile f(QDir(dir).filePath(lu::attemptsName()));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    bool ok = false;
    const int n = QString::fromUtf8(f.read(64)).trimmed().toInt(&ok);
    return ok && n > 0 ? n : 0;
}

bool writeAttempts(const QString& dir, int n)
{
    return writeRecord(QDir(dir).filePath(lu::attemptsName()), QByteArray::number(n));
}

bool sentinelPresent(const QString& dir)
{
    return QFileInfo::exists(QDir(dir).filePath(lu::pendingVerifyName()));
}

// A sentinel that cannot be written would look like a start that cleared it: the caller must not
// launch (and so never confirm) when this fails.
bool writeSentinel(const QString& dir)
{
    return writeRecord(QDir(dir).filePath(lu::pendingVerifyName()),
                       QByteArray::number(QDateTime::currentSecsSinceEpoch()));
}

bool removeFile(const QString& path)
{
    step();
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return true;
    if (QFile::remove(path))
        return true;
    logLine(QStringLiteral("could not remove %1").arg(path));
    return false;
}

bool switchTo(const QString& root, const QString& ver, QString* err)
{
    step();
    return lu::activateVersion(root, ver, err);
}

bool launchApp(const QString& versionDir, const QString& ver)
{
    step();
    const QString launcher = QDir(versionDir).filePath(lu::appLauncherName());
    const QString target = QFileInfo::exists(launcher) ? launcher : QDir(versionDir).filePath(lu::appExeName());
    if (!QFileInfo::exists(target)) {
        logLine(QStringLiteral("relaunch target missing: %1").arg(target));
        return false;
    }
    qint64 pid = 0;
    if (!QProcess::startDetached(target, {QStringLiteral("--just-updated"), ver}, versionDir, &pid)) {
        logLine(QStringLiteral("startDetached failed for %1").arg(target));
        return false;
    }
    logLine(QStringLiteral("relaunched %1 (pid %2)").arg(target).arg(pid));
    return true;
}

QString lastComponent(const QString& path)
{
    return QFileInfo(QDir::cleanPath(path)).fileName();
}

// Only real directories directly inside versions/ are versions. A symbolic link there (a developer's
// own build, say) is never listed, never followed and never emptied, and nothing whose resolved path
// leaves the install root is removed.
void pruneVersions(const QString& root, const QString& active, const QString& rollback)
{
    const QDir versions(lu::versionsDir(root));
    const QString versionsCanon = QFileInfo(versions.absolutePath()).canonicalFilePath();
    const QString rootCanon = QFileInfo(root).canonicalFilePath();
    if (versionsCanon.isEmpty() || rootCanon.isEmpty() || !versionsCanon.startsWith(rootCanon + QLatin1Char('/'))) {
        logLine(QStringLiteral("versions folder %1 is not inside the install root — not pruning")
                    .arg(versions.absolutePath()));
        return;
    }
    QStringList names = versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return QVersionNumber::fromString(a) < QVersionNumber::fromString(b);
    });
    QSet<QString> keep;
    for (qsizetype i = names.size() - 1; i >= 0 && names.size() - i <= kKeepVersions; --i)
        keep.insert(names.at(i));
    const QString activeName = lastComponent(active);
    const QString rollbackName = rollback.isEmpty() ? QString() : lastComponent(rollback);
    if (!activeName.isEmpty())
        keep.insert(activeName);
    if (!rollbackName.isEmpty())
        keep.insert(rollbackName);
    for (const QString& name : names) {
        if (keep.contains(name))
            continue;
        const QString victim = versions.filePath(name);
        const QFileInfo info(victim);
        if (info.isSymLink() || !info.isDir() || info.canonicalFilePath() != versionsCanon + QLatin1Char('/') + name) {
            logLine(QStringLiteral("not pruning %1: not a plain directory inside the install root").arg(victim));
            continue;
        }
        step();
        if (QDir(victim).removeRecursively())
            logLine(QStringLiteral("pruned old version %1").arg(name));
        else
            logLine(QStringLiteral("failed to prune %1").arg(victim));
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 6) {
        std::fputs("usage: lu-updater <oldVersionDir> <newVersionDir> <installRoot> <parentPid> <relaunchPath>\n",
                   stderr);
        return 2;
    }
    const QString oldVersionDir = args.at(1);
    const QString newVersionDir = args.at(2);
    const QString root = args.at(3);
    const QString pidText = args.at(4);
    bool pidOk = false;
    qint64 parentPid = pidText.toLongLong(&pidOk);
    if (!pidOk)
        parentPid = 0;
    g_logPath = lu::updateLogPath(root);

    logLine(
        QStringLiteral("=== apply: old=%1 new=%2 root=%3 pid=%4 ===").arg(oldVersionDir, newVersionDir, root, pidText));
    if (!QFileInfo::exists(QDir(newVersionDir).filePath(lu::appExeName()))) {
        logLine(QStringLiteral("FATAL: new version has no app exe: %1").arg(newVersionDir));
        return 1;
    }
    waitForParent(parentPid);

    const QString newVer = lastComponent(newVersionDir);
    const QString pendingMarker = QDir(root).filePath(lu::failedPendingName());
    const QString marker = QDir(root).filePath(lu::failedVersionName());
    const bool canRollBack =
        !oldVersionDir.isEmpty() && QFileInfo::exists(QDir(oldVersionDir).filePath(lu::appExeName()));

    // The switch is recorded before it is made, so that whatever stops this helper (a kill, a full
    // disk) the next start of the new version finds an unconfirmed switch, counts it, and can go
    // back (the launcher does that when no helper is left). If the record cannot be written the
    // start could never be verified: stay on the old version.
    bool recorded = true;
    const QString previous = QDir(root).filePath(lu::previousLinkName());
    if (!oldVersionDir.isEmpty())
        recorded = writeRecord(previous, oldVersionDir.toUtf8());
    else
        recorded = removeFile(previous); // a stale one would name a rollback target that was never chosen
    if (recorded)
        recorded = writeRecord(pendingMarker, newVer.toUtf8());
    if (recorded)
        recorded = writeSentinel(newVersionDir);
    if (!recorded) {
        logLine(QStringLiteral(
                    "cannot record the switch to %1 — its start could not be verified; staying on the current version")
                    .arg(newVer));
        removeFile(QDir(newVersionDir).filePath(lu::pendingVerifyName()));
        removeFile(pendingMarker);
        // The loop guard must still learn of it; an empty marker takes no space and says "not again".
        if (!writeRecord(marker, newVer.toUtf8())) {
            QFile empty(marker);
            if (!empty.exists() && empty.open(QIODevice::WriteOnly))
                empty.close();
        }
        if (canRollBack)
            launchApp(oldVersionDir, lastComponent(oldVersionDir));
        return 1;
    }

    QString actErr;
    if (!switchTo(root, newVer, &actErr)) {
        logLine(QStringLiteral("activation failed: %1 — aborting, no swap").arg(actErr));
        removeFile(QDir(newVersionDir).filePath(lu::pendingVerifyName()));
        removeFile(pendingMarker);
        if (canRollBack)
            launchApp(oldVersionDir, lastComponent(oldVersionDir));
        return 1;
    }
    logLine(QStringLiteral("activated current -> %1").arg(newVer));

    bool started = false;
    int attempt = readAttempts(newVersionDir);
    while (attempt < kMaxLaunchTries) {
        ++attempt;
        if (!writeAttempts(newVersionDir, attempt) ||
            (!sentinelPresent(newVersionDir) && !writeSentinel(newVersionDir))) {
            logLine(
                QStringLiteral("attempt %1: cannot record the launch — its start could not be verified").arg(attempt));
            break;
        }
        logLine(QStringLiteral("launch attempt %1/%2").arg(attempt).arg(kMaxLaunchTries));
        if (!launchApp(newVersionDir, newVer)) {
            QThread::msleep(kPollMs);
            continue;
        }
        int waited = 0;
        while (waited < g_settleMs && sentinelPresent(newVersionDir)) {
            QThread::msleep(kPollMs);
            waited += kPollMs;
        }
        if (!sentinelPresent(newVersionDir)) {
            logLine(QStringLiteral("new version booted OK (sentinel cleared in %1ms)").arg(waited));
            started = true;
            break;
        }
        logLine(QStringLiteral("attempt %1: sentinel still set after %2ms").arg(attempt).arg(g_settleMs));
    }

    if (started) {
        removeFile(pendingMarker);
        pruneVersions(root, newVersionDir, oldVersionDir);
        logLine(QStringLiteral("=== apply complete: now on %1 ===").arg(newVer));
        return 0;
    }

    logLine(QStringLiteral("new version %1 failed to start after %2 attempts").arg(newVer).arg(attempt));
    if (canRollBack) {
        const QString oldVer = lastComponent(oldVersionDir);
        // Mark first, switch second: a kill in between leaves the new version current with its
        // sentinel and a full attempt count, which its next start completes into this rollback.
        step();
        if (::rename(QFile::encodeName(pendingMarker).constData(), QFile::encodeName(marker).constData()) != 0) {
            logLine(QStringLiteral("could not mark %1 as failed: %2").arg(newVer, lu::fileErrorText(errno)));
            writeRecord(marker, newVer.toUtf8());
        }
        writeAttempts(newVersionDir, kMaxLaunchTries);
        QString rbErr;
        if (switchTo(root, oldVer, &rbErr)) {
            logLine(QStringLiteral("ROLLED BACK current -> %1").arg(oldVer));
            removeFile(QDir(newVersionDir).filePath(lu::pendingVerifyName()));
            if (!writeAttempts(newVersionDir, 0))
                removeFile(QDir(newVersionDir).filePath(lu::attemptsName()));
            launchApp(oldVersionDir, oldVer);
        } else {
            logLine(QStringLiteral("rollback activation FAILED: %1").arg(rbErr));
        }
    } else {
        removeFile(pendingMarker);
        logLine(QStringLiteral("no usable previous version to roll back to — leaving current at %1").arg(newVer));
    }
    return 1;
}
