/*
 * Runs a child process while the calling thread blocks, and records how far it got in a
 * CommandResult, from which failureText names the first stage that failed.
 */
#include "base/ExternalCommand.h"

#include <QProcess>

namespace lu {

QString CommandResult::failureText() const
{
    if (!started)
        return QStringLiteral("could not be started");
    if (!finished)
        return QStringLiteral("timed out");
    if (exitCode != 0)
        return errorOutput.isEmpty() ? QStringLiteral("exit code %1").arg(exitCode)
                                     : QStringLiteral("exit code %1: %2").arg(exitCode).arg(errorOutput);
    return {};
}

CommandResult runCommand(const QString& program, const QStringList& args, int timeoutMs, const QByteArray& input)
{
    CommandResult r;
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted(timeoutMs)) {
        r.errorOutput = p.errorString();
        return r;
    }
    r.started = true;
    if (!input.isEmpty())
        p.write(input);
    // Signals end of input once the written data is out; a child that reads to the end would
    // otherwise hang until the time-out.
    p.closeWriteChannel();
    // The full timeoutMs applies again here, so a call can last about twice that, plus the second
    // allowed after the kill.
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(1000);
        r.output = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
        r.errorOutput = QString::fromUtf8(p.readAllStandardError()).trimmed();
        return r;
    }
    r.finished = true;
    // A crashed process has no meaningful exit code; -1 keeps ok() false.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.output = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    r.errorOutput = QString::fromUtf8(p.readAllStandardError()).trimmed();
    return r;
}

} // namespace lu
