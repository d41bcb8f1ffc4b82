// Plain value; usable from any thread.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The package manager this machine has (the first of apt, dnf, pacman, zypper found on PATH) and
// the install commands for the packages Lumenor needs, in that manager's own names.
class PackageManager {
    Q_DECLARE_TR_FUNCTIONS(PackageManager)
public:
    enum class Kind { None, Apt, Dnf, Pacman, Zypper };
    enum class Need { Loopback, KernelHeaders, Pactl, AudioServer };

    static PackageManager detect();
    explicit PackageManager(Kind kind)
        : m_kind(kind)
    {}

    Kind kind() const { return m_kind; }
    // "apt", "dnf", "pacman", "zypper"; empty when none was found.
    QString name() const;
    // The packages for `need` (headers for `kernelRelease` where the manager names them by release).
    QStringList packages(Need need, const QString& kernelRelease = {}) const;
    // "sudo apt install v4l2loopback-dkms"; empty when no package manager was found.
    QString installCommand(Need need, const QString& kernelRelease = {}) const;
    // The install command, or a translated step naming the packages when no manager was found.
    QString installStep(Need need, const QString& kernelRelease = {}) const;

private:
    Kind m_kind = Kind::None;
};
