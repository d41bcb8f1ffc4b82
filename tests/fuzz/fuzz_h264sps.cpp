// The H.264 parameter-set reader that decides whether a phone's stream is refused before decoding.
#include "video/decode/H264Sps.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QSize s = lu::h264SpsCodedSize(data, qsizetype(size));
    // A size read is whole macroblocks, within what the reader can represent.
    if (s.isValid() && (s.width() <= 0 || s.height() <= 0 || s.width() % 16 || s.height() % 16))
        std::abort();
    return 0;
}
