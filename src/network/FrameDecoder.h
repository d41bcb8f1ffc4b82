// Lives on "lu-pipeline"; owned by FramePipeline (its Qt child).
#pragma once

#include "FrameData.h"

#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <memory>

class H264Decoder;
class JpegDecoder;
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
    QElapsedTimer m_keyframeTimer;
    quint64 m_damaged = 0;
};
