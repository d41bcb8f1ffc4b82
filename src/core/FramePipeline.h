// Lives on "lu-pipeline"; owned by AppController.
#pragma once

#include <memory>

#include "FrameData.h"

#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

class FrameDecoder;
class V4L2LoopbackWriter;
class YuvDownscaler;
struct AVFrame;

// Queues received frames, decodes them on its own thread, shapes the pictures and fans them out to the
// preview and the virtual camera.
class FramePipeline : public QObject {
    Q_OBJECT
public:
    // An H.264 backlog beyond about half a second (by the frames' timestamps), or beyond these counts
    // whatever the timestamps say, will not be caught up live: it is dropped and a key frame requested.
    static constexpr qint64 H264_QUEUE_MAX_SPAN_US = 500000;
    static constexpr int H264_QUEUE_MAX_FRAMES = 30;
    static constexpr qint64 H264_QUEUE_MAX_BYTES = 64 * 1024 * 1024;

    // `writer` is not owned and must outlive the pipeline.
    FramePipeline(V4L2LoopbackWriter* writer, QObject* parent);
    ~FramePipeline() override;

    // Any thread: queues the frame and posts at most one drain.
    void submitFrame(const FrameData& frame);

    // Pipeline thread; called elsewhere they re-post themselves. They take effect with the next picture.
    void setMirror(bool on);
    void setBufferedFrames(int frames);
    void setMaxResolutionIndex(int index);
    void setVirtualCameraEnabled(bool on);
    void setAspectRatio(const QString& ratio);
    void openVirtualCamera();

public slots:
    void resetStream();

signals:
    void previewReady(const QImage& image);
    void keyframeNeeded();
    void virtualCameraOpened(bool ok, const QString& devicePath);

private:
    void drain();
    void onDecoded(const QImage& image);
    void publish(const QImage& image);
    // The YUV planes behind `image` when it is a decoded or downscaled picture, unchanged; null otherwise.
    const AVFrame* planesOf(const QImage& image) const;

    FrameDecoder* m_decoder;
    std::unique_ptr<YuvDownscaler> m_downscaler;
    V4L2LoopbackWriter* m_writer;
    QMutex m_mutex;
    FrameData m_latestJpegFrame;
    bool m_hasLatestJpeg = false;
    QList<FrameData> m_h264Queue;
    qint64 m_h264QueueBytes = 0;
    bool m_drainScheduled = false;
    bool m_overflowed = false;
    QString m_aspectRatio = QStringLiteral("full");
    int m_maxResolutionIndex = 1;
    bool m_mirror = false;
    int m_bufferedFrames = 0;
    bool m_virtualCameraEnabled = true;
    bool m_virtualCameraOpen = false;
    bool m_firstFrameLogged = false;
    QList<QImage> m_delayBuffer;
};
