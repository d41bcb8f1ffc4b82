// Lives on the GUI thread; owned by AppController.
#pragma once

#include <QImage>
#include <QString>
#include <functional>

// Saves the camera's picture as a PNG under Pictures/Lumenor, named after the time it was taken.
class SnapshotWriter {
public:
    // `fullSizePicture` gives the picture the camera sends out; the newest preview stands in when it
    // has none.
    explicit SnapshotWriter(std::function<QImage()> fullSizePicture);

    // The newest preview picture; a null one means no live picture.
    void setPreview(const QImage& preview) { m_preview = preview; }
    bool hasPreview() const { return !m_preview.isNull(); }

    // The saved file's path, or empty without a live picture or when the write fails.
    QString save() const;

private:
    std::function<QImage()> m_fullSizePicture;
    QImage m_preview;
};
