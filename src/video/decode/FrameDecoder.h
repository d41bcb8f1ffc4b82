// Lives on "lu-pipeline"; owned by FramePipeline (its Qt child). decodeH264() alone may run on the
// pipeline's DecodeStage thread, while "lu-pipeline" emits an earlier picture (emitH264).
#pragma once

#include "network/FrameData.h"

#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <memory>

class H264Decoder;
class JpegDecoder;
class Vp8Decoder;
struct AVFrame;

// Turns one received video frame into an upright picture and decides when to ask for a key frame.
class FrameDecoder : public QObject {
    Q_OBJECT
public:
    // Minimum spacing of the decoder's own key-frame requests.
    static constexpr qint64 KEYFRAME_REQUEST_INTERVAL_MS = 500;

    explicit FrameDecoder(QObject* parent);
    ~FrameDecoder() override;

    // Applies the frame's rotation and mirror flag and emits imageReady.
    void emitUpright(QImage image, const FrameData& frame);

    // Frames that could not be decoded (damaged, or refused as too large) since creation.
    quint64 damagedFrames() const { return m_damaged; }

    // Asks the phone for a key frame unless one was asked for within KEYFRAME_REQUEST_INTERVAL_MS. The
    // spacing holds across resetDecoder(): one stream source, one throttle.
    void requestKeyframe();

    // The decoded YUV planes behind `image` when it is the last H.264 picture emitted, unchanged (no
    // rotation, mirror or other edit since); null otherwise. See H264Decoder::planesOf.
    const AVFrame* planesOf(const QImage& image) const;

    // The two halves of decode() for an H.264 frame, for a caller that overlaps them (FramePipeline):
    // - decodeH264: libavcodec only; emits nothing and shares no state with emitH264. Returns how many
    //   pictures came out (h264Picture(i), oldest first, valid until the next decodeH264);
    // - noteH264Result: on this thread with no decode running, after each decodeH264: asks for a key
    //   frame when the stream is damaged;
    // - emitH264: converts a decoded picture (H.264's, or decodeVp8's) for the preview and emits imageReady.
    int decodeH264(const QByteArray& data);
    AVFrame* h264Picture(int index) const;
    void noteH264Result(int pictures);
    void emitH264(AVFrame* planes, const FrameData& frame);
    // Frame threads hold pictures of units already decoded; flushH264 takes them out (as h264Picture)
    // for a stream that stopped, and asks for the key frame the reopened decoder needs.
    bool h264HoldsPictures() const;
    int flushH264();
    // A VP8 frame's picture, on H.264's road from here (emitH264, planesOf); valid until the next VP8
    // frame. Null when it did not decode: a key frame is asked for.
    AVFrame* decodeVp8(const FrameData& frame);
    // The MJPEG frame's raw planes, for a caller that publishes them as it publishes an H.264 picture
    // (emitH264 where it cannot): see JpegDecoder::decodePlanes. False leaves the frame to decode(),
    // except an oversized one, which is counted as damaged and must go nowhere else (`refused`).
    bool decodeJpegPlanes(const QByteArray& data, AVFrame* out, bool& refused);

public slots:
    void decode(const FrameData& frame);
    // A new stream (a new connection): decoder state and the key-frame throttle start afresh.
    void resetStream();
    // The same stream after frames were dropped: decoder state goes, the key-frame throttle stays.
    void resetDecoder();

signals:
    void imageReady(const QImage& image);
    void keyframeNeeded();

private:
    std::unique_ptr<H264Decoder> m_h264;
    std::unique_ptr<JpegDecoder> m_jpeg;
    std::unique_ptr<Vp8Decoder> m_vp8; // made for the first VP8 frame
    QElapsedTimer m_keyframeTimer;
    quint64 m_damaged = 0;
};
