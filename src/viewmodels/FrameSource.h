// Lives on the GUI thread; owned by AppController.
#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QtQml/qqmlregistration.h>

// Where finished preview pictures reach QML; the controller emits, FrameView items listen.
class FrameSource : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by AppController")

public:
    explicit FrameSource(QObject* parent = nullptr);

    // The size in device pixels a view draws the pictures into; the pipeline makes its previews no
    // larger than needed for it.
    void setViewSize(QSize pixels);
    QSize viewSize() const { return m_viewSize; }

signals:
    // A null image means the stream was reset: the preview goes empty.
    void frameReady(const QImage& image);
    void viewSizeChanged(QSize pixels);

private:
    QSize m_viewSize;
};
