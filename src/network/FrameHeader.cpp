/*
 * Converts the stream header between raw bytes and fields at fixed offsets; parse and toBytes must
 * keep the same layout. hasMagic has to come first, as parse skips bytes 0-3 unread.
 */
#include "network/FrameHeader.h"

#include <QtEndian>
#include <cstring>

bool FrameHeader::hasMagic(const char* p)
{
    return std::memcmp(p, MAGIC, 4) == 0;
}

FrameHeader FrameHeader::parse(const char* p)
{
    const auto* u = reinterpret_cast<const uchar*>(p);
    FrameHeader h;
    // These reads work at odd addresses, so p needs no alignment.
    h.payloadLen = qFromLittleEndian<uint32_t>(u + 4);
    h.timestampUs = qFromLittleEndian<int64_t>(u + 8);
    h.width = qFromLittleEndian<uint16_t>(u + 16);
    h.height = qFromLittleEndian<uint16_t>(u + 18);
    h.format = u[20];
    h.aux = u[21];
    h.flags = u[22];
    return h;
}

QByteArray FrameHeader::toBytes() const
{
    // The zero fill settles byte 23, which no field covers.
    QByteArray b(SIZE, '\0');
    auto* u = reinterpret_cast<uchar*>(b.data());
    std::memcpy(u, MAGIC, 4);
    qToLittleEndian<uint32_t>(payloadLen, u + 4);
    qToLittleEndian<int64_t>(timestampUs, u + 8);
    qToLittleEndian<uint16_t>(width, u + 16);
    qToLittleEndian<uint16_t>(height, u + 18);
    u[20] = format;
    u[21] = aux;
    u[22] = flags;
    return b;
}
