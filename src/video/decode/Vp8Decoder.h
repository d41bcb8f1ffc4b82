// Lives on "lu-pipeline"; owned by FrameDecoder.
#pragma once

#include <QByteArray>
#include <QImage>

struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

// FFmpeg's VP8 decoder for browser phones (WebCodecs): one frame in, one BGRA picture out, on one
// thread with no delay. A frame that does not decode (damaged, or an inter frame before the first key
// frame) sets needKeyframe.
class Vp8Decoder {
public:
    // Larger pictures than a phone's camera gives are refused before decoding.
    static constexpr int MAX_SIDE = 4096;

    Vp8Decoder();
    ~Vp8Decoder();
    Vp8Decoder(const Vp8Decoder&) = delete;
    Vp8Decoder& operator=(const Vp8Decoder&) = delete;

    bool decode(const QByteArray& data, QImage& picture);
    void reset();

    bool needKeyframe = false;

private:
    bool open();

    AVCodecContext* m_ctx = nullptr;
    AVPacket* m_packet = nullptr;
    AVFrame* m_frame = nullptr;
    SwsContext* m_converter = nullptr;
};
