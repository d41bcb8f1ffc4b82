// Lives on "lu-pipeline"; owned by the packer that converts through it.
#pragma once

struct AVFrame;
struct SwsContext;

// swscale between two pixel formats at one size: BT.601 (its default), the source range the caller
// names, limited-range output as the kernel device carries it, bicubic chroma as the ffmpeg CLI's
// conversions use, on swscale's slice threads. The context is kept while formats, range and size stay.
class FormatConverter {
public:
    FormatConverter() = default;
    ~FormatConverter();
    FormatConverter(const FormatConverter&) = delete;
    FormatConverter& operator=(const FormatConverter&) = delete;

    // `src` and `dst` have the same size and reference-counted buffers (swscale takes references);
    // `srcFullRange` says how the source reads. False when no context could be set up.
    bool convert(const AVFrame* src, bool srcFullRange, AVFrame* dst);
    // Drops the context (an output closed).
    void reset();

private:
    SwsContext* m_context = nullptr;
    int m_width = 0, m_height = 0, m_srcFormat = -1, m_srcRange = -1, m_dstFormat = -1;
};
