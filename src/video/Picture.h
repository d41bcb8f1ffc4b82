// Made on "lu-pipeline" for each published picture; sinks read it during consumeFrame, copies share the planes.
#pragma once

#include <QImage>
#include <QSize>
#include <memory>

struct AVFrame;

// One published picture: the preview the window shows and, when the picture left the decoder untouched,
// the decoded YUV planes it was made from. Planes of another size than the preview are the picture
// itself and the preview only stands for it (made smaller for the window); every output asks this
// class, not the planes, what it is to write.
class Picture {
public:
    Picture() = default;
    // Keeps a reference of its own to `planes` (null, or not reference-counted: no planes), so that a
    // copy outlives the decoder's or scaler's next picture.
    Picture(QImage preview, const AVFrame* planes);

    const QImage& preview() const { return m_preview; }
    // The decoded planes, or null.
    const AVFrame* planes() const { return m_planes.get(); }
    bool isNull() const { return m_preview.isNull(); }
    // True when the planes are the picture and the preview is only its smaller stand-in.
    bool planesArePicture() const;
    // The picture's size in pixels: the planes' when they are the picture, the preview's otherwise.
    QSize size() const;

private:
    QImage m_preview;
    std::shared_ptr<const AVFrame> m_planes;
};
