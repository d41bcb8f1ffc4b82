// Plain value; lives for one run of Doctor on the thread that runs it.
#pragma once

#include "base/ExternalCommand.h"
#include "base/PackageManager.h"
#include "doctor/DoctorEnvironment.h"
#include "doctor/ProcessTable.h"

#include <QStandardPaths>

// What every check family reads: the environment, this machine's package manager, the process table
// and the external commands (found through PATH, each with the run's time-out).
struct CheckContext {
    explicit CheckContext(const DoctorEnvironment& environment)
        : env(environment)
        , packages(PackageManager::detect())
        , processes(environment.procRoot)
    {}

    bool has(const QString& program) const { return !QStandardPaths::findExecutable(program).isEmpty(); }
    lu::CommandResult run(const QString& program, const QStringList& args) const
    {
        return lu::runCommand(program, args, env.commandTimeoutMs);
    }
    // "run: <command>", translated around the command.
    static QString runStep(const QString& command);

    DoctorEnvironment env;
    PackageManager packages;
    ProcessTable processes;
    // Another Lumenor (or this one, from the window) is up: its camera node and microphone may exist.
    bool lumenorRunning = false;
    QList<ProcessTable::Process> otherLumenors;
    // Filled by the module checks for the device checks' fix texts.
    bool moduleInstalled = false;
    bool moduleLoaded = false;
};
