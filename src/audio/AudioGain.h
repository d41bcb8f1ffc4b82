// Pure functions on PCM buffers; any thread.
#pragma once

#include <QByteArray>

namespace lu {

// Software gain for interleaved signed 16-bit little-endian PCM, percent 0..200 (clamped), saturating.
// 100 percent (or empty input) returns the very same data without a copy.
QByteArray applyGainPercent(const QByteArray& pcm, int percent);

} // namespace lu
