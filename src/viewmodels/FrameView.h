// Lives on the GUI thread (updatePaintNode on the render thread); created by QML.
#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class FrameSource;

// Draws the newest picture of a FrameSource as one texture, letterboxed to the item and optionally mirrored.
class FrameView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FrameSource* source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool hasFrame READ hasFrame NOTIFY hasFrameChanged)
    Q_PROPERTY(bool mirror READ mirror WRITE setMirror NOTIFY mirrorChanged)

public:
    explicit FrameView(QQuickItem* parent = nullptr);

    FrameSource* source() const { return m_source; }
    void setSource(FrameSource* source);
    bool hasFrame() const { return m_hasFrame; }
    bool mirror() const { return m_mirror; }
    void setMirror(bool mirror);

    Q_INVOKABLE void clear();

signals:
    void sourceChanged();
    void hasFrameChanged();
    void mirrorChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private slots:
    void onFrame(const QImage& picture);

private:
    void setHasFrame(bool has);
    // Tells the source the size in device pixels this item draws into.
    void reportViewSize();

    QPointer<FrameSource> m_source; // not owned
    // Read on the render thread only while the GUI thread is blocked for synchronisation.
    QImage m_picture;
    bool m_textureDirty = false;
    bool m_hasFrame = false;
    bool m_mirror = false;
};
