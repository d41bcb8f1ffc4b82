// Lives on "lu-pipeline"; owned by FramePipeline.
#pragma once

#include <QImage>
#include <array>
#include <memory>

class Yuv420ToBgra;
struct AVBufferPool;
struct AVFrame;
struct SwsContext;

// Brings a decoded 4:2:0 picture down to the resolution cap in the YUV domain: swscale's area filter on
// the planes, on a few of its slice threads, then the exact BGRA conversion for the preview at the
// smaller size. The device then gets YUYV straight from the scaled planes; Qt's smooth scaling of the
// full-size BGRA picture cost more and left the device a BGRA -> YUYV pass.
class YuvDownscaler {
public:
    YuvDownscaler();
    ~YuvDownscaler();
    YuvDownscaler(const YuvDownscaler&) = delete;
    YuvDownscaler& operator=(const YuvDownscaler&) = delete;

    // Scales `src` (8-bit 4:2:0) to `width` x `height` (even, at least 16 each) and converts the result
    // for the preview into `out`. False, with `out` untouched, for other formats or sizes.
    bool scale(const AVFrame* src, int width, int height, QImage& out);
    // The planes half of scale(): the scaled planes (valid until the next call), or null where scale()
    // would fail. No BGRA picture is made and planesOf() names none. A reference taken to them
    // (av_frame_ref) keeps them as they are: later calls write into other buffers of a pool.
    const AVFrame* scalePlanes(const AVFrame* src, int width, int height);
    // The scaled planes behind `image` while it is the last output, unchanged; null otherwise.
    const AVFrame* planesOf(const QImage& image) const;

private:
    SwsContext* m_scaler = nullptr;
    int m_srcW = 0, m_srcH = 0, m_srcFormat = -1, m_dstW = 0, m_dstH = 0;
    AVFrame* m_planes = nullptr;
    AVBufferPool* m_pool = nullptr; // buffers of m_planes' size
    int m_poolSize = 0;
    qint64 m_planesKey = 0;
    std::unique_ptr<Yuv420ToBgra> m_toBgra;
    std::array<QImage, 3> m_outputRing;
    int m_ringIndex = 0;
};
