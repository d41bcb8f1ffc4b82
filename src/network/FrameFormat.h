#pragma once
// The one-byte payload kind of the stream header.

#include <cstdint>

namespace lu {

enum class FrameFormat : uint8_t {
    Mjpeg = 0,
    H264 = 1,
    Hello = 2,
    Status = 3, // an empty payload is a heartbeat
    Control = 4,
    AudioPcm = 5,
    AudioOpus = 6,
    Vp8 = 7, // browser phones only: one VP8 frame from WebCodecs
};

} // namespace lu
