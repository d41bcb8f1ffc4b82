#include "viewmodels/LicenseText.h"

#include "base/DataFile.h"

#include <QCoreApplication>
#include <QFile>

QVariantMap LicenseText::thirdPartyNotices()
{
    // Far above the size of any notices file; a larger file is cut rather than loaded whole.
    static constexpr qint64 kMaxNoticeBytes = 4 * 1024 * 1024;
    const QString name = QStringLiteral("third-party-notices.txt");
    const QString found = DataFile::find(name);
    // Not found: the page names the first place looked at.
    const QString path =
        found.isEmpty() ? DataFile::candidates(name, QCoreApplication::applicationDirPath()).first() : found;
    QFile f(path);
    QVariantMap result{{QStringLiteral("path"), path}, {QStringLiteral("found"), false}};
    if (!f.open(QIODevice::ReadOnly))
        return result;
    result.insert(QStringLiteral("found"), true);
    result.insert(QStringLiteral("text"), QString::fromUtf8(f.read(kMaxNoticeBytes)));
    return result;
}
