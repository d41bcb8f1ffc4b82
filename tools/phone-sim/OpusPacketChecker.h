// Lives on the main thread; owned by PhoneSession.
#pragma once

#include <QByteArray>
#include <QString>

struct AVCodecContext;
struct AVFrame;
struct AVPacket;

// Decodes the desktop's Opus packets the way a phone's player would, to prove each one is valid.
// The decoder is kept across packets (Opus carries state) and rebuilt when rate or channels change.
class OpusPacketChecker {
public:
    OpusPacketChecker() = default;
    ~OpusPacketChecker();
    OpusPacketChecker(const OpusPacketChecker&) = delete;
    OpusPacketChecker& operator=(const OpusPacketChecker&) = delete;

    // Samples per channel decoded from `packet`, or -1 with `error` set. With `pcm` given, the decoded
    // audio is appended to it as interleaved signed 16-bit samples.
    int decode(const QByteArray& packet, int sampleRate, int channels, QString* error, QByteArray* pcm = nullptr);

private:
    bool open(int sampleRate, int channels, QString* error);
    void close();

    AVCodecContext* m_ctx = nullptr;
    AVFrame* m_frame = nullptr;
    AVPacket* m_pkt = nullptr;
    int m_openRate = 0;
    int m_openChannels = 0;
};
