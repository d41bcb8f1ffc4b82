// Constants and checks shared by the stream decoders on "lu-pipeline" (H264Decoder, and any later one).
#pragma once

#include <QtGlobal>
#include <algorithm>

namespace lu {

// The largest stream picture a decoder accepts, checked on the stream's own header before the decoder
// allocates anything for it. The largest output is 3840x2160 (the 4K cap); the margin takes DCI 4K
// (4096x2160) and encoders that pad to macroblocks. Either orientation: a portrait phone sends 2160x3840.
// Above this a phone's stream is damaged or hostile: a 16384x8192 H.264 stream took gigabytes.
constexpr int MAX_STREAM_PICTURE_SIDE = 4096;
constexpr qint64 MAX_STREAM_PICTURE_PIXELS = qint64(4096) * 2304;

constexpr bool streamPictureAllowed(qint64 width, qint64 height)
{
    return width > 0 && height > 0 && width <= MAX_STREAM_PICTURE_SIDE && height <= MAX_STREAM_PICTURE_SIDE &&
           width * height <= MAX_STREAM_PICTURE_PIXELS;
}

// Decoded 8-bit 4:2:0 pictures that frame threads may hold at once, in bytes: eight 2160p pictures, which
// keeps a 2160p stream within its memory goal. Each frame thread holds a picture of its own.
constexpr qint64 FRAME_THREAD_PICTURE_BUDGET_BYTES = qint64(8) * 3840 * 2160 * 3 / 2;

// At most `wanted` frame threads, fewer when their pictures of this size would not fit the budget; at
// least one.
constexpr int frameThreadsWithinBudget(qint64 width, qint64 height, int wanted)
{
    const qint64 picture = std::max<qint64>(1, width * height * 3 / 2);
    return int(std::clamp<qint64>(FRAME_THREAD_PICTURE_BUDGET_BYTES / picture, 1, std::max(1, wanted)));
}

} // namespace lu
