/*
 * Launch at login rests on a single desktop entry file, whose text is built from the path of the
 * running program. Both apply and refresh go through launchedProgram and entryText, so refresh can
 * find an outdated entry by comparing the whole text.
 */
#include "viewmodels/Autostart.h"

#include "base/Logger.h"
#include "updater/InstallLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString Autostart::entryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) +
           QStringLiteral("/autostart/Lumenor.desktop");
}

QString Autostart::desktopExecValue(const QString& program)
{
    // Characters that force an argument of Exec= into double quotes.
    static const QString kReserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#`");
    // Inside double quotes these four keep their literal meaning only behind a backslash.
    static const QString kQuotedEscapes = QStringLiteral("\"`$\\");

    bool needsQuotes = false;
    for (const QChar c : program) {
        if (kReserved.contains(c)) {
            needsQuotes = true;
            break;
        }
    }

    QString arg;
    if (needsQuotes) {
        arg.reserve(program.size() + 8);
        arg += QLatin1Char('"');
        for (const QChar c : program) {
            if (kQuotedEscapes.contains(c))
                arg += QLatin1Char('\\');
            arg += c;
        }
        arg += QLatin1Char('"');
    } else {
        arg = program;
    }
    // A lone % would start a field code.
    arg.replace(QLatin1Char('%'), QStringLiteral("%%"));

    // Readers undo the string escapes of the key file before the quoting, so they are applied last here.
    QString value;
    value.reserve(arg.size() + 8);
    // With /opt/a$b, the quoting above gives "/opt/a\$b", and this loop doubles the backslash to
    // "/opt/a\\$b".
    for (const QChar c : arg) {
        switch (c.unicode()) {
        case '\\':
            value += QStringLiteral("\\\\");
            break;
        case '\n':
            value += QStringLiteral("\\n");
            break;
        case '\t':
            value += QStringLiteral("\\t");
            break;
        case '\r':
            value += QStringLiteral("\\r");
            break;
        default:
            value += c;
            break;
        }
    }
    return value;
}

QString Autostart::launchedProgram(const QString& runningExe, const QString& installRoot)
{
    if (!installRoot.isEmpty()) {
        // Canonical paths resolve symbolic links, so a program started through a link still
        // compares correctly. The result is empty if the path does not exist.
        const QString versions = QFileInfo(lu::versionsDir(installRoot)).canonicalFilePath();
        const QString exe = QFileInfo(runningExe).canonicalFilePath();
        const QString launcher = lu::currentLink(installRoot) + QLatin1Char('/') + lu::appLauncherName();
        // An empty versions path would turn the prefix into "/" and match every absolute path,
        // hence the first test. The added slash keeps a sibling folder whose name merely begins
        // the same from matching.
        if (!versions.isEmpty() && exe.startsWith(versions + QLatin1Char('/')) && QFileInfo::exists(launcher))
            return launcher;
    }
    return runningExe;
}

QString Autostart::entryText(const QString& program)
{
    // Both values go into one arg() call, which replaces in a single pass. With chained calls, a
    // path containing %2 would have that part replaced by the option.
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Lumenor\n"
                          "Exec=%1 %2\n"
                          "StartupNotify=false\n"
                          "Hidden=false\n")
        .arg(desktopExecValue(program), backgroundOption());
}

void Autostart::apply(bool enabled)
{
    const QString entry = entryPath();
    QDir().mkpath(QFileInfo(entry).absolutePath());
    if (!enabled) {
        QFile::remove(entry);
        return;
    }
    QFile file(entry);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(entryText(launchedProgram(QCoreApplication::applicationFilePath(), lu::installRoot())).toUtf8());
}

void Autostart::refresh()
{
    const QString wanted = entryText(launchedProgram(QCoreApplication::applicationFilePath(), lu::installRoot()));
    QFile file(entryPath());
    // A missing entry fails to open and ends here, so this never creates one. An identical entry
    // is not rewritten.
    if (!file.open(QIODevice::ReadOnly) || QString::fromUtf8(file.readAll()) == wanted)
        return;
    // Closed first because apply opens the same path for writing.
    file.close();
    LU_INFO("Updating the launch-at-login entry {}", entryPath());
    apply(true);
}
