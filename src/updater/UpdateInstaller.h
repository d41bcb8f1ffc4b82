#pragma once
// Stateless; UpdateChecker unpacks through it on a worker thread and hands over on the GUI thread,
// main() confirms a switch once at start-up.
// The client's side of the install tree: the staging folder, the loop guard of a version that failed
// to start, unpacking a verified archive into versions/ and handing over to lu-updater, and the
// confirmation of a switch once the new version runs.

#include <QString>
#include <QStringList>

#include <functional>

class UpdateInstaller {
public:
    enum class Result {
        HelperStarted,    // lu-updater runs and waits for this process to end
        NotSelfUpdatable, // this copy does not run from the per-user install tree: the installer's job
        UnpackFailed,
        Malformed,   // the archive is not a package of the offered version; it will never become one
        CannotWrite, // the unpacked version could not be moved into place, or a link stands in the way
        HelperMissing,
        HelperNotStarted,
    };

    // staging/ under the install root, created if missing; empty when it cannot be.
    static QString stagingDir();
    // True when `version` is the one the helper rolled back from: it is never installed automatically
    // again. A marker naming another version is removed.
    static bool loopGuardHolds(const QString& version);
    // Called with the percentage unpacked; false cancels the unpacking.
    using Progress = std::function<bool(int percent)>;
    // Any thread. Unpacks the verified archive at stagedPath (archiveSize bytes, as the manifest gives
    // it, bounds what it may unpack to) as versions/<version>, or reuses an unpacked one that matches.
    // Returns HelperStarted when the version is in place and handOver() may follow. Every path is
    // written and removed without following links; a failed unpacking leaves nothing behind. detail
    // says what failed, for the log.
    static Result unpack(const QString& stagedPath, const QString& version, qint64 archiveSize,
                         const QString& runningExe, const Progress& progress, QString* detail);
    // GUI thread. Starts lu-updater to switch to the unpacked versions/<version> once this process
    // has ended.
    static Result handOver(const QString& version, QString* detail);
    // Without the flag, a start of the active version that still carries the sentinel confirms it too.
    static void clearPendingVerifyIfJustUpdated(const QStringList& args, const QString& runningExe);
};
