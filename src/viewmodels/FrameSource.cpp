/*
 * Keeps the last size a view reported and signals only real changes.
 */
#include "viewmodels/FrameSource.h"

FrameSource::FrameSource(QObject* parent)
    : QObject(parent)
{}

void FrameSource::setViewSize(QSize pixels)
{
    if (pixels == m_viewSize)
        return;
    m_viewSize = pixels;
    emit viewSizeChanged(pixels);
}
