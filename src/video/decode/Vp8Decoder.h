// Lives on "lu-pipeline"; owned by FrameDecoder.
#pragma once

#include <QByteArray>

struct AVCodecContext;
struct AVFrame;
struct AVPacket;

// FFmpeg's VP8 decoder for browser phones (WebCodecs): one frame in, one picture out as 4:2:0 planes,
// on one thread with no delay. The planes take the H.264 pictures' road from there (to the outputs as
// they are, the preview made from them). A frame that does not decode (damaged, or an inter frame
// before the first key frame) sets needKeyframe.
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

    // The decoded picture, YUV420P in limited range (VP8 knows no other: RFC 6386 9.2), valid until the
    // next call or reset(); null when the frame did not decode or its picture is refused.
    AVFrame* decode(const QByteArray& data);
    void reset();

    bool needKeyframe = false;

private:
    bool open();

    AVCodecContext* m_ctx = nullptr;
    AVPacket* m_packet = nullptr;
    AVFrame* m_frame = nullptr;
};
