#pragma once
// Free function, any thread: how to install v4l2loopback with this machine's package manager.

#include <QString>
#include <QStringList>

namespace lu {

// The command that installs v4l2loopback here ("sudo apt install v4l2loopback-dkms", or the dnf,
// pacman or zypper equivalent), found by which package manager is on `searchPath` (empty: PATH);
// a plain sentence when none of them is.
QString v4l2loopbackInstallHint(const QStringList& searchPath = {});

} // namespace lu
