/*
 * Scales each 16-bit sample by a percentage in integer arithmetic, assembling it from bytes so
 * that host byte order does not matter.
 */
#include "audio/AudioGain.h"

#include <algorithm>
#include <cstdint>

namespace lu {

QByteArray applyGainPercent(const QByteArray& pcm, int percent)
{
    if (percent == 100 || pcm.isEmpty())
        return pcm;
    const int32_t g = std::clamp(percent, 0, 200);
    QByteArray out(pcm);
    auto* p = reinterpret_cast<uint8_t*>(out.data());
    const qsizetype samples = out.size() / 2; // a trailing odd byte stays as it is
    for (qsizetype i = 0; i < samples; ++i) {
        const int16_t s = int16_t(uint16_t(p[2 * i]) | uint16_t(p[2 * i + 1]) << 8);
        const int32_t v = int32_t(s) * g;
        int32_t r;
        // At 200 percent, 20000 gives 4000000 and saturates to 32767, while -20000 gives -40000
        // and is raised to -32768.
        if (v >= 3276800)
            r = 32767;
        else
            r = std::max<int32_t>(v / 100, -32768);
        p[2 * i] = uint8_t(r & 0xff);
        p[2 * i + 1] = uint8_t((uint16_t(r) >> 8) & 0xff);
    }
    return out;
}

} // namespace lu
