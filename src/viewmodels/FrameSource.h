// Lives on the GUI thread; owned by AppController.
#pragma once

#include <QImage>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// Where finished preview pictures reach QML; the controller emits, FrameView items listen.
class FrameSource : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by AppController")

public:
    explicit FrameSource(QObject* parent = nullptr);

signals:
    // A null image means the stream was reset: the preview goes empty.
    void frameReady(const QImage& image);
};
