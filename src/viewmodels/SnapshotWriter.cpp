#include "viewmodels/SnapshotWriter.h"

#include "base/Logger.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

SnapshotWriter::SnapshotWriter(std::function<QImage()> fullSizePicture)
    : m_fullSizePicture(std::move(fullSizePicture))
{}

QString SnapshotWriter::save() const
{
    if (m_preview.isNull()) {
        LU_WARN("Snapshot requested but no live frame");
        return QString();
    }
    // The preview may be smaller than the picture (it is made at the size the window draws it); the
    // snapshot is the picture the camera sends out. Taken on the caller's thread: the pipeline's may be
    // busy opening the device.
    QImage picture = m_fullSizePicture();
    if (picture.isNull())
        picture = m_preview;
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + QStringLiteral("/Lumenor");
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/Lumenor-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")) +
                         QStringLiteral(".png");
    if (!picture.save(path, "PNG")) {
        LU_ERROR("Snapshot save failed: {}", path);
        return QString();
    }
    LU_INFO("Snapshot saved: {}", path);
    return path;
}
