// Update archives: any bytes as a zip file, unpacked by the updater's extraction. Nothing may be
// written outside the destination and no symbolic link may be created.
#include "updater/InstallLayout.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir work;
    const QString zip = work.path() + "/in.zip";
    const QString dest = work.path() + "/out/dest";
    QDir(work.path() + "/out").removeRecursively();
    QDir().mkpath(work.path() + "/out");
    QFile f(zip);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    f.write(reinterpret_cast<const char*>(data), qint64(size));
    f.close();
    lu::extractZip(zip, dest);
    // Only `dest` may exist beside it, and nothing below it may be a link.
    const QStringList beside =
        QDir(work.path() + "/out").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    if (beside.size() > 1 || (beside.size() == 1 && beside.first() != QLatin1String("dest")))
        std::abort();
    QDirIterator it(dest, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (it.fileInfo().isSymLink())
            std::abort();
    }
    if (QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).size() != 2)
        std::abort();
    return 0;
}
