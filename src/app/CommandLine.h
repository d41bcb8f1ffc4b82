// A value read on the GUI thread by main, before any application object exists; no owner.
#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for: its options, their reading and the --help text. It is read before any
// application object exists: --help, --version, --doctor and a wrong option need no display, and without
// one a QGuiApplication aborts. A second start's command line, handed over, is read the same way.
class CommandLine {
public:
    enum class Action { Window, Help, Version, Doctor, Pair, Usage };

    // `args` starts with the program; Qt's own options (-platform, -reverse...) are passed over.
    static CommandLine parse(const QStringList& args);
    static CommandLine parse(int argc, char* argv[]);

    Action action() const { return m_action; }
    bool json() const { return m_json; }             // --doctor --json, --pair --json
    bool background() const { return m_background; } // --background: start without raising the window
    bool verbose() const { return m_verbose; }       // --verbose: debug lines too
    // --connect HOST[:PORT]; null when not given.
    QString connect() const { return m_connect; }
    // Files and addresses a launcher passed (the desktop entry's %U, a file dropped on the launcher): Lumenor
    // opens none of them, and says so, but starts.
    QStringList ignoredArguments() const { return m_ignored; }
    // Usage: what was wrong, in one line.
    QString error() const { return m_error; }
    QString helpText() const { return m_helpText; }

    // For Help, Version and Usage, which need no application: prints the help, the version, or the error
    // and the help (on standard error), and returns the exit code: 0, or 2 for a wrong command line.
    int printAnswer() const;

private:
    Action m_action = Action::Window;
    bool m_json = false;
    bool m_background = false;
    bool m_verbose = false;
    QString m_connect;
    QStringList m_ignored;
    QString m_error;
    QString m_helpText;
};
