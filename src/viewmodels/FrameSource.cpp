#include "FrameSource.h"

FrameSource::FrameSource(QObject* parent)
    : QObject(parent)
{
}
