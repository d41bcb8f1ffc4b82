// Made and destroyed by a benchmark on its own thread; `onBuffer` runs on the reader's own PipeWire loop
// thread ("bench-reader").
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

// A consumer of a PipeWire video node as a call program links one: raw video of one SPA format, any
// size up to 8192x8192 at up to 240 fps, the node picked by name. Each buffer it is given goes to
// `onBuffer` with the negotiated size, then back to the stream. pw_init() is the caller's.
class PipeWireVideoReader {
public:
    struct Buffer {
        const uint8_t* data = nullptr; // null when the buffer carries no mapped data
        uint32_t size = 0;             // bytes the producer filled
        int stride = 0;                // the producer's, or 0 when it gave none
        int width = 0;                 // negotiated; 0 until a format is set
        int height = 0;
    };
    PipeWireVideoReader(const char* targetNode, uint32_t spaFormat, std::function<void(const Buffer&)> onBuffer);
    ~PipeWireVideoReader();
    PipeWireVideoReader(const PipeWireVideoReader&) = delete;
    PipeWireVideoReader& operator=(const PipeWireVideoReader&) = delete;

private:
    struct Stream;
    std::unique_ptr<Stream> m_stream;
};
