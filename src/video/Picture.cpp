/*
 * Keeps a counted reference to the decoded planes beside the preview, so copies share pixels, and
 * compares the two sizes to decide which one is the picture.
 */
#include "video/Picture.h"

extern "C" {
#include <libavutil/frame.h>
}

Picture::Picture(QImage preview, const AVFrame* planes)
    : m_preview(std::move(preview))
{
    // av_frame_ref copies the pixels of planes without buffers: those are left out instead.
    if (!planes || !planes->buf[0])
        return;
    AVFrame* ref = av_frame_alloc();
    if (ref && av_frame_ref(ref, planes) == 0)
        m_planes.reset(ref, [](const AVFrame* f) {
            AVFrame* owned = const_cast<AVFrame*>(f);
            av_frame_free(&owned);
        });
    else
        av_frame_free(&ref);
}

bool Picture::planesArePicture() const
{
    // Planes of 1920x1080 with a 640x360 preview give true; equal sizes, or no planes, give false.
    return m_planes && (m_planes->width != m_preview.width() || m_planes->height != m_preview.height());
}

QSize Picture::size() const
{
    return planesArePicture() ? QSize(m_planes->width, m_planes->height) : m_preview.size();
}
