// Lives on the main thread; owned by PhoneSession.
#pragma once

#include <QByteArray>
#include <QString>

class QImage;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

// libx264 through libavcodec, set up like a phone's low-latency encoder: no B-frames, no look-ahead,
// Annex B output with the parameter sets repeated before every key frame, one packet per picture.
class H264Encoder {
public:
    H264Encoder() = default;
    ~H264Encoder();
    H264Encoder(const H264Encoder&) = delete;
    H264Encoder& operator=(const H264Encoder&) = delete;

    // `oneSlice` codes each picture as one slice on one thread, as phone encoders do; otherwise x264's
    // zero-latency setting cuts every picture into a slice per thread.
    bool open(int width, int height, double fps, int gopFrames, int bitrateKbps, QString* error, bool oneSlice = false);
    void close();
    bool isOpen() const { return m_ctx != nullptr; }
    int width() const;
    int height() const;

    // Encodes one RGB32 picture of the opened size; `forceKey` makes it an IDR picture. Returns the
    // packet (empty on failure) and whether it is a key frame.
    QByteArray encode(const QImage& picture, bool forceKey, bool* isKey);

private:
    AVCodecContext* m_ctx = nullptr;
    AVFrame* m_frame = nullptr;
    AVPacket* m_packet = nullptr;
    SwsContext* m_sws = nullptr;
    int64_t m_pts = 0;
};
