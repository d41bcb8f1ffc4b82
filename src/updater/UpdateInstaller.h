#pragma once
// Stateless; UpdateChecker calls it on the GUI thread, main() once at start-up.
// The client's side of the install tree: the staging folder, the loop guard of a version that failed
// to start, unpacking a verified archive into versions/ and handing over to lu-updater, and the
// confirmation of a switch once the new version runs.

#include <QString>
#include <QStringList>

class UpdateInstaller {
public:
    enum class Result {
        HelperStarted,    // lu-updater runs and waits for this process to end
        NotSelfUpdatable, // this copy does not run from the per-user install tree: the installer's job
        UnpackFailed,
        Malformed,   // the archive is not a package of the offered version; it will never become one
        CannotWrite, // the unpacked version could not be moved into place
        HelperMissing,
        HelperNotStarted,
    };

    // staging/ under the install root, created if missing; empty when it cannot be.
    static QString stagingDir();
    // True when `version` is the one the helper rolled back from: it is never installed automatically
    // again. A marker naming another version is removed.
    static bool loopGuardHolds(const QString& version);
    // Unpacks the verified archive at stagedPath as versions/<version> (or reuses an unpacked one that
    // matches) and starts lu-updater to switch to it once this process has ended. detail says what
    // failed, for the log.
    static Result install(const QString& stagedPath, const QString& version, const QString& runningExe,
                          QString* detail);
    // Without the flag, a start of the active version that still carries the sentinel confirms it too.
    static void clearPendingVerifyIfJustUpdated(const QStringList& args, const QString& runningExe);
};
