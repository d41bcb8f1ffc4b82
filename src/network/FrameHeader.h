#pragma once
// The 24-byte little-endian header in front of every frame on the phone stream, both directions.

#include "network/FrameFormat.h"

#include <QByteArray>
#include <cstdint>

struct FrameHeader {
    static constexpr int SIZE = 24;
    static constexpr uint32_t PAYLOAD_CAP = 16777216; // 16 MiB; larger lengths mean lost sync
    static constexpr char MAGIC[4] = {'L', 'U', 'M', 'N'};

    uint32_t payloadLen = 0;
    int64_t timestampUs = 0;
    uint16_t width = 0;  // video: pixels; audio: sample rate
    uint16_t height = 0; // video: pixels; audio: channel count
    uint8_t format = 0;  // a lu::FrameFormat code
    uint8_t aux = 0;
    uint8_t flags = 0; // video: bits 0-1 quarter turns clockwise, bit 3 mirror

    // True when `p` (at least SIZE bytes) starts with the magic.
    static bool hasMagic(const char* p);
    // Reads the fields of a header whose magic has been checked.
    static FrameHeader parse(const char* p);
    // 24 bytes: magic, then the fields; bytes not set stay zero.
    QByteArray toBytes() const;

    int rotationDegrees() const { return (flags & 3) * 90; }
    bool mirrored() const { return (flags & 0x08) != 0; }
};
