// Stream framing and resync: arbitrary bytes from the phone, cut into reads of a size the first byte
// chooses. Every dispatched frame must respect the header rules, and no more payload may come out than
// went in.
#include "network/FrameHeader.h"
#include "network/StreamReceiver.h"

#include <QCoreApplication>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const size_t piece = 1 + data[0] % 97;
    StreamReceiver rx;
    qint64 out = 0;
    QObject::connect(&rx, &StreamReceiver::frameReceived, [&](const FrameData& f) {
        if (f.data.size() > qsizetype(FrameHeader::PAYLOAD_CAP) || (f.rotation % 90) != 0 || f.rotation < 0 ||
            f.rotation > 270 || (f.format != lu::FrameFormat::Mjpeg && f.format != lu::FrameFormat::H264))
            std::abort();
        out += f.data.size() + FrameHeader::SIZE;
    });
    QObject::connect(&rx, &StreamReceiver::audioReceived, [&](const QByteArray& pcm, int rate, int channels) {
        if (pcm.isEmpty() || rate <= 0 || channels <= 0)
            std::abort();
        out += pcm.size() + FrameHeader::SIZE;
    });
    for (size_t at = 1; at < size; at += piece)
        rx.consume(QByteArray(reinterpret_cast<const char*>(data + at), qsizetype(std::min(piece, size - at))));
    if (out > qint64(size))
        std::abort();
    return 0;
}
