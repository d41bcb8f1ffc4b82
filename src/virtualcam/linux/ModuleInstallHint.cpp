/*
 * Picks an install command by looking for package manager executables in a fixed order, without
 * running any of them.
 */
#include "ModuleInstallHint.h"

#include <QStandardPaths>

namespace lu {

QString v4l2loopbackInstallHint(const QStringList& searchPath)
{
    // The first one found wins (a machine rarely has two).
    static const struct {
        const char* tool;
        const char* command;
    } kManagers[] = {
        {"apt", "sudo apt install v4l2loopback-dkms"},
        {"dnf", "sudo dnf install v4l2loopback"},
        {"pacman", "sudo pacman -S v4l2loopback-dkms"},
        {"zypper", "sudo zypper install v4l2loopback-kmp-default"},
    };
    // With both apt and dnf on the path the apt command is returned, because the table order
    // decides.
    for (const auto& m : kManagers) {
        if (!QStandardPaths::findExecutable(QString::fromLatin1(m.tool), searchPath).isEmpty())
            return QString::fromLatin1(m.command);
    }
    return QStringLiteral("your distribution's v4l2loopback package");
}

} // namespace lu
