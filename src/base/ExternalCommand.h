#pragma once
// Runs an external program (pactl, modinfo, pkexec, ...) as a child process with a time-out.

#include <QString>
#include <QStringList>

namespace lu {

struct CommandResult {
    bool started = false;  // the program could be started
    bool finished = false; // it ended within the time-out (it is killed otherwise)
    int exitCode = -1;
    QString output;      // standard output, trimmed
    QString errorOutput; // standard error, trimmed
    bool ok() const { return started && finished && exitCode == 0; }
    // One line for a log message: why the command did not succeed.
    QString failureText() const;
};

CommandResult runCommand(const QString& program, const QStringList& args, int timeoutMs, const QByteArray& input = {});

} // namespace lu
