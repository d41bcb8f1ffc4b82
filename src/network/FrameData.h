#pragma once
// One received video frame, passed by value across threads (the payload is implicitly shared).

#include "network/FrameFormat.h"

#include <QByteArray>
#include <QMetaType>
#include <cstdint>

struct FrameData {
    QByteArray data;
    lu::FrameFormat format = lu::FrameFormat::Mjpeg;
    uint32_t width = 0;
    uint32_t height = 0;
    int64_t timestampUs = 0;
    int rotation = 0; // clockwise degrees: 0, 90, 180 or 270
    bool mirror = false;
};

Q_DECLARE_METATYPE(FrameData)
