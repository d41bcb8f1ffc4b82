#pragma once
// Stateless free functions, callable from any thread; compiled into both Lumenor and lu-updater.
// Every path and file name of the per-user install tree, the atomic version switch and safe unzip.

#include <QByteArray>
#include <QString>

#include <functional>

namespace lu {

// File names inside the tree, spelled once for both programs.
QString appExeName();        // "Lumenor"
QString appLauncherName();   // "lumenor.sh"
QString pendingVerifyName(); // ".pending-verify"
QString attemptsName();      // ".launch-attempts"
QString previousLinkName();  // ".previous"
QString failedVersionName(); // ".failed-launch"
// The marker prepared before a switch: renamed to failedVersionName() on rollback, which needs no
// free space, so a full disk cannot leave a failed version unmarked.
QString failedPendingName(); // ".failed-launch.pending"

// Path functions never fail; an empty result means the path cannot be determined.
QString installRoot();
QString versionsDir(const QString& root);
QString versionDir(const QString& root, const QString& ver);
QString currentLink(const QString& root);
QString updateLogPath(const QString& root);
// The directory `current` stands for (a dangling link's target too), or empty when nothing is there.
QString resolveCurrent(const QString& root);

// Points `current` at versions/<ver> with one rename, so readers never see a missing link.
bool activateVersion(const QString& root, const QString& ver, QString* err = nullptr);
// Re-points a dangling `current` at the version directory the running program lives in.
bool repairCurrentSymlinkIfDangling(const QString& root, const QString& runningExePath);
bool isSelfUpdatable(const QString& root, const QString& runningExePath, QString* reason = nullptr);
// What an archive may unpack to: bytes as written (not as declared) and entries.
struct ExtractBounds {
    qint64 maxBytes = qint64(4) << 30;
    qint64 maxEntries = 20000; // a release holds a few hundred files
};
// Called as bytes are written (written so far, the declared total); false stops the extraction.
using ExtractProgress = std::function<bool(qint64 written, qint64 declared)>;
// Extracts every entry below destDir; never writes outside it, never follows a link (destDir itself
// included) and never creates one. Stops at the first entry past a bound; what was written stays.
bool extractZip(const QString& zipPath, const QString& destDir, const ExtractBounds& bounds,
                const ExtractProgress& progress, QString* err = nullptr);
bool extractZip(const QString& zipPath, const QString& destDir, QString* err = nullptr);

// Writes through a temporary file, fsync and rename: readers see the old content or all of the new,
// never an empty or cut file. The error names "disk full" when the file system says so.
bool writeFileAtomically(const QString& path, const QByteArray& content, QString* err = nullptr);
// errno as text for logs, "disk full (...)" for ENOSPC and EDQUOT.
QString fileErrorText(int errnum);

// A plain version: dotted numbers with an optional -/+ suffix of letters, digits and dots.
bool isPlainVersion(const QString& text);
// A release's VERSION file: its first line, trimmed; empty when missing, unreadable or not plain.
QString readVersionFile(const QString& path, bool* present = nullptr);

} // namespace lu
