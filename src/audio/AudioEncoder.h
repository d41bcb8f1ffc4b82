// Lives on the GUI thread; owned by AppController.
#pragma once

#include <QByteArray>
#include <QList>
#include <cstdint>

struct AVCodecContext;
struct AVFrame;
struct AVPacket;

// Turns captured PCM (interleaved signed 16-bit) into Opus packets through FFmpeg's libopus encoder.
class AudioEncoder {
public:
    static constexpr double FRAME_DURATION_MS = 20.0;

    AudioEncoder() = default;
    ~AudioEncoder();
    AudioEncoder(const AudioEncoder&) = delete;
    AudioEncoder& operator=(const AudioEncoder&) = delete;

    // (Re)creates the encoder; false (with a warning) when this FFmpeg has no usable Opus encoder.
    bool open(int sampleRate, int channels, int bitrate);
    void close();
    // Packets that became available, in order; input short of a whole frame waits for the next call.
    QList<QByteArray> encode(const QByteArray& pcm);

    bool isOpen() const { return m_ctx != nullptr; }
    int bitrate() const { return m_bitrate; }
    int channels() const { return m_channels; }
    // Samples per channel in one Opus frame (960 for 20 ms at 48 kHz); 0 when closed.
    int frameSize() const;

private:
    AVCodecContext* m_ctx = nullptr;
    AVFrame* m_frame = nullptr;
    AVPacket* m_packet = nullptr;
    QByteArray m_pending;
    int m_bitrate = 0;
    int m_channels = 0;
    int64_t m_nextPts = 0;
};
