// Lives on "lu-pipeline"; owned by FrameDecoder.
#pragma once

#include <QByteArray>
#include <QImage>
#include <array>
#include <memory>

class Yuv420ToBgra;

struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

// Thin wrapper around FFmpeg's H.264 decoder: one access unit in, the last upright-less BGRA picture out.
class H264Decoder {
public:
    H264Decoder();
    ~H264Decoder();
    H264Decoder(const H264Decoder&) = delete;
    H264Decoder& operator=(const H264Decoder&) = delete;

    // Feeds one access unit; true when at least one picture came out, `out` then holds the last one.
    bool decode(const QByteArray& data, QImage& out);
    // Frees all codec state; the next decode sets everything up again.
    void reset();
    // Creates the codec context, frame and packet when they do not exist yet.
    bool ensureContext();
    // The open codec context (null before ensureContext succeeds); for diagnostics and tests.
    AVCodecContext* codecContext() const { return m_codec; }
    // The decoded YUV picture `image` was converted from, when `image` is that output unchanged; null
    // otherwise. Its format is the plain YUV format the converter read and its colour range the source
    // range the conversion used, so a consumer can derive other formats from it without the BGRA step.
    const AVFrame* planesOf(const QImage& image) const;

    // The stream is damaged and a key frame should be requested; read and cleared by FrameDecoder.
    bool needKeyframe = false;

private:
    bool convert(AVFrame* frame, QImage& out);

    AVCodecContext* m_codec = nullptr;
    AVFrame* m_frame = nullptr;
    AVPacket* m_packet = nullptr;
    // Scratch frames for sws_scale_frame, allocated once.
    AVFrame* m_convDst = nullptr;
    // A reference to the planes of the last output image and that image's cache key.
    AVFrame* m_planes = nullptr;
    qint64 m_planesKey = 0;
    SwsContext* m_converter = nullptr;
    // The common 4:2:0 case; kept across resets, it holds no stream state.
    std::unique_ptr<Yuv420ToBgra> m_fastConverter;
    bool m_awaitKeyframe = false;
    int m_damagedRun = 0; // frames lost since the last good picture

    std::array<QImage, 3> m_outputRing;
    int m_ringIndex = 0;
    // Geometry the converter was built for; it is rebuilt only when one of these changes.
    int m_convW = 0, m_convH = 0, m_convFormat = -1;
};
