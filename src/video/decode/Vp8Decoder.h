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
    // Larger pictures than a phone's camera gives are refused: a key frame by the size its header declares,
    // before the decoder allocates for it (lu::streamPictureAllowed), any picture by its decoded size.
    static constexpr int MAX_SIDE = 4096;

    // The size a VP8 key frame's header declares (RFC 6386, 9.1); false for an inter frame or a frame
    // too short to say.
    static bool keyFrameSize(const QByteArray& data, int& width, int& height);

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
