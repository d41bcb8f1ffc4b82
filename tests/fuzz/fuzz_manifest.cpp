// Update manifests: the input is a manifest body as the update server would send it, read by the update
// client's own handling (JSON, version rule, platform entry, size and URL rules, rollout gate, loop guard).
// Automatic download is off, so nothing is fetched.
#include "updater/UpdateChecker.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace {
QCoreApplication* s_app = nullptr;
QTemporaryDir* s_home = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    s_home = new QTemporaryDir();
    qputenv("HOME", s_home->path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (s_home->path() + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (s_home->path() + "/data").toUtf8());
    s_app = new QCoreApplication(*argc, *argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Quillon Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Lumenor"));
    QSettings().setValue(QStringLiteral("updates/autoDownload"), false);
    QSettings().sync();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    UpdateChecker checker(nullptr);
    checker.handleManifest(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (checker.progress() < 0 || checker.progress() > 100)
        std::abort();
    // An offered version is always a plain name: it becomes a folder name in the install tree.
    const QString v = checker.latestVersion();
    if (v.contains(QLatin1Char('/')) || v == QLatin1String("..") || v.contains(QChar(0)))
        std::abort();
    return 0;
}
