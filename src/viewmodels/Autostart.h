// Stateless; used on the GUI thread by SettingsViewModel (and by the tests).
#pragma once

#include <QString>

// The launch-at-login entry of the desktop session: <config>/autostart/Lumenor.desktop, which starts the
// program in the background.
class Autostart {
public:
    // Where the entry lives: <config>/autostart/Lumenor.desktop.
    static QString entryPath();
    // The Exec= value of the entry for `program`: quoted and escaped as desktop entries require when the path
    // holds a reserved character, so that launchers hand back exactly this path.
    static QString desktopExecValue(const QString& program);
    // The program the entry starts: <install root>/current/lumenor.sh when `runningExe` lies in the install
    // tree under `installRoot` (the launcher sets the library paths, and `current` follows updates), the
    // running binary itself otherwise (a build tree).
    static QString launchedProgram(const QString& runningExe, const QString& installRoot);
    // The whole entry, starting `program` in the background.
    static QString entryText(const QString& program);
    // Flag of a start at login: the window is not raised.
    static QString backgroundOption() { return QStringLiteral("--background"); }

    // Writes the entry for the running program, or removes it. Failures stay silent: the preference keeps its
    // value and the entry simply is not there.
    static void apply(bool enabled);
    // Brings an entry written by an older version or from another place up to date; an entry the user
    // removed through the desktop's own settings stays removed.
    static void refresh();
};
