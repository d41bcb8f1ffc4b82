#include "base/DataFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QStringList DataFile::candidates(const QString& name, const QString& programDir)
{
    const QDir dir(programDir);
    const QString shared = QStringLiteral("share/lumenor/") + name;
    // Beside the program first: a build tree or an unpacked archive wins over an installed copy.
    return {QDir::cleanPath(dir.filePath(name)), QDir::cleanPath(dir.filePath(QStringLiteral("../") + shared)),
            QDir::cleanPath(dir.filePath(QStringLiteral("../../") + shared))};
}

QString DataFile::find(const QString& name, const QString& programDir)
{
    for (const QString& path : candidates(name, programDir)) {
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

QString DataFile::find(const QString& name)
{
    return find(name, QCoreApplication::applicationDirPath());
}
