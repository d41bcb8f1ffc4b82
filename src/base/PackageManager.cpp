/*
 * Turns a missing requirement into advice for the user. detect picks the package manager from
 * PATH, packages maps a need to that manager's package names, and installCommand and installStep
 * wrap those names into a shell command or a sentence. Nothing is run here; the results are only
 * text.
 */
#include "base/PackageManager.h"

#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>

PackageManager PackageManager::detect()
{
    static const struct {
        const char* program;
        Kind kind;
    } kManagers[] = {{"apt", Kind::Apt},
                     {"apt-get", Kind::Apt},
                     {"dnf", Kind::Dnf},
                     {"pacman", Kind::Pacman},
                     {"zypper", Kind::Zypper}};
    // PATH order decides, so that the manager of the system in front of the user wins over a stray one.
    const QStringList dirs = qEnvironmentVariable("PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& dir : dirs) {
        // Within one directory the table order decides: if /usr/bin holds both apt and pacman, apt
        // wins. The apt-get row catches systems that lack the apt program.
        for (const auto& m : kManagers) {
            const QFileInfo fi(QDir(dir).filePath(QLatin1String(m.program)));
            if (fi.isFile() && fi.isExecutable())
                return PackageManager(m.kind);
        }
    }
    // An empty PATH ends here too. None is still a usable value: packages answers it with its
    // default names and installStep with a sentence.
    return PackageManager(Kind::None);
}

QString PackageManager::name() const
{
    switch (m_kind) {
    case Kind::Apt:
        return QStringLiteral("apt");
    case Kind::Dnf:
        return QStringLiteral("dnf");
    case Kind::Pacman:
        return QStringLiteral("pacman");
    case Kind::Zypper:
        return QStringLiteral("zypper");
    case Kind::None:
        break;
    }
    return {};
}

// kernelRelease enters the name only for KernelHeaders, on dnf and in the default branch: on apt,
// 6.8.0-45-generic gives linux-headers-6.8.0-45-generic. Elsewhere it is ignored.
QStringList PackageManager::packages(Need need, const QString& kernelRelease) const
{
    switch (need) {
    case Need::Loopback:
        switch (m_kind) {
        case Kind::Dnf:
            return {QStringLiteral("v4l2loopback")}; // RPM Fusion
        case Kind::Zypper:
            return {QStringLiteral("v4l2loopback-kmp-default")};
        // Covers apt, pacman and, as the other defaults do, None, so a known need never yields an
        // empty list.
        default:
            return {QStringLiteral("v4l2loopback-dkms")};
        }
    case Need::KernelHeaders:
        switch (m_kind) {
        case Kind::Dnf:
            return {QStringLiteral("kernel-devel-") + kernelRelease};
        case Kind::Pacman:
            return {QStringLiteral("linux-headers")};
        case Kind::Zypper:
            return {QStringLiteral("kernel-default-devel")};
        default:
            return {QStringLiteral("linux-headers-") + kernelRelease};
        }
    case Need::Pactl:
        switch (m_kind) {
        case Kind::Pacman:
            return {QStringLiteral("libpulse")};
        default:
            return {QStringLiteral("pulseaudio-utils")};
        }
    case Need::AudioServer:
        switch (m_kind) {
        case Kind::Pacman:
            return {QStringLiteral("pipewire"), QStringLiteral("pipewire-pulse"), QStringLiteral("wireplumber")};
        case Kind::Dnf:
            return {QStringLiteral("pipewire"), QStringLiteral("pipewire-pulseaudio"), QStringLiteral("wireplumber")};
        default:
            return {QStringLiteral("pipewire"), QStringLiteral("pipewire-pulse"), QStringLiteral("wireplumber")};
        }
    }
    return {};
}

QString PackageManager::installCommand(Need need, const QString& kernelRelease) const
{
    const QString list = packages(need, kernelRelease).join(QLatin1Char(' '));
    switch (m_kind) {
    case Kind::Apt:
        return QStringLiteral("sudo apt install ") + list;
    case Kind::Dnf:
        return QStringLiteral("sudo dnf install ") + list;
    case Kind::Pacman:
        return QStringLiteral("sudo pacman -S ") + list;
    case Kind::Zypper:
        return QStringLiteral("sudo zypper install ") + list;
    // Falls through to the empty string, which installStep tests for to choose its wording.
    case Kind::None:
        break;
    }
    return {};
}

QString PackageManager::installStep(Need need, const QString& kernelRelease) const
{
    const QString command = installCommand(need, kernelRelease);
    if (!command.isEmpty())
        return tr("run: %1").arg(command);
    // Untranslated, AudioServer under None reads: install pipewire, pipewire-pulse, wireplumber
    // with your distribution's package manager. Commas replace the spaces because this is prose,
    // not a command to paste.
    return tr("install %1 with your distribution's package manager")
        .arg(packages(need, kernelRelease).join(QStringLiteral(", ")));
}
