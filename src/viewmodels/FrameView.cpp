/*
 * Holds the newest picture on the GUI thread and turns it into one texture node when the scene
 * graph next synchronises. A new picture or a clear only replaces the image, marks the texture
 * stale and asks for a repaint; the upload and the placement wait for updatePaintNode. In the
 * other direction, changes of source, size, window or pixel ratio send the item's size back to the
 * source.
 */
#include "viewmodels/FrameView.h"

#include "base/Logger.h"
#include "viewmodels/FrameSource.h"

#include <QQuickWindow>
#include <QSGSimpleTextureNode>
#include <QSGTexture>
#include <QtMath>

FrameView::FrameView(QQuickItem* parent)
    : QQuickItem(parent)
{
    // Without this flag the scene graph never calls updatePaintNode and the item stays blank.
    setFlag(ItemHasContents, true);
}

void FrameView::setSource(FrameSource* source)
{
    if (source == m_source)
        return;
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (m_source)
        connect(m_source, &FrameSource::frameReady, this, &FrameView::onFrame);
    // A new source has not heard this item's size yet and would otherwise wait for the next
    // resize.
    reportViewSize();
    emit sourceChanged();
}

void FrameView::setMirror(bool mirror)
{
    if (mirror == m_mirror)
        return;
    m_mirror = mirror;
    emit mirrorChanged();
    update();
}

void FrameView::setHasFrame(bool has)
{
    if (has == m_hasFrame)
        return;
    m_hasFrame = has;
    emit hasFrameChanged();
}

void FrameView::onFrame(const QImage& picture)
{
    m_picture = picture;
    m_textureDirty = true;
    setHasFrame(!m_picture.isNull());
    update();
}

void FrameView::clear()
{
    m_picture = QImage();
    m_textureDirty = true;
    setHasFrame(false);
    update();
}

void FrameView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The letterbox depends on the item's size.
    if (newGeometry.size() != oldGeometry.size()) {
        update();
        reportViewSize();
    }
}

void FrameView::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged)
        reportViewSize();
}

void FrameView::reportViewSize()
{
    if (!m_source)
        return;
    // Rounded up so that a partly covered pixel counts: a width of 640.5 at ratio 1.5 is 960.75,
    // reported as 961.
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // Layouts pass through negative sizes while they settle.
    m_source->setViewSize(QSize(qMax(0, qCeil(width() * ratio)), qMax(0, qCeil(height() * ratio))));
}

QSGNode* FrameView::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    auto* node = static_cast<QSGSimpleTextureNode*>(oldNode);
    if (m_picture.isNull()) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = new QSGSimpleTextureNode;
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        // A fresh node has no texture, so the current picture is uploaded even if an earlier node
        // already showed it.
        m_textureDirty = true;
    }
    // Upload only when a new picture arrived; repaints for mirror or size reuse the texture.
    if (m_textureDirty) {
        QSGTexture* texture =
            window() ? window()->createTextureFromImage(m_picture, QQuickWindow::TextureIsOpaque) : nullptr;
        if (texture) {
            node->setTexture(texture); // releases the previous one, the node owns both
            m_textureDirty = false;
        } else {
            LU_WARN("FrameView: texture upload unavailable (scene graph not ready); retrying on next frame");
        }
    }
    if (!node->texture()) {
        delete node;
        return nullptr;
    }

    const QSizeF picture = m_picture.size();
    // A 1920x1080 picture in an 800x800 item becomes 800x450, with 175 left free above and below.
    const QSizeF fitted = picture.scaled(size(), Qt::KeepAspectRatio);
    node->setRect(QRectF(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted));
    // A negative-width source rectangle mirrors without copying pixels (the software scene graph ignores it).
    node->setSourceRect(m_mirror ? QRectF(picture.width(), 0, -picture.width(), picture.height())
                                 : QRectF(QPointF(0, 0), picture));
    return node;
}
