// Lives on "lu-pipeline"; owned by AppController.
#pragma once

#include <array>
#include <memory>

#include "network/FrameData.h"
#include "video/Picture.h"

#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSize>
#include <QString>

class DecodeStage;
class FrameDecoder;
class JpegFrameThreads;
class QTimer;
class FrameSink;
class PlaneHalver;
class YuvDownscaler;
struct AVFrame;

// Queues received frames, decodes them on its own thread, shapes the pictures and fans them out to the
// preview and the outputs (FrameSinks, each registered by addSink; the controller opens and closes them). While H.264
// units are queued, the next one decodes on DecodeStage's thread as this thread finishes the picture before it: two
// stages, pictures in their order, no extra delay (a lone unit decodes here, with no hand-over).
//
// The preview is made at the size the window draws it (setPreviewSize) where the picture goes out as it
// was decoded: 4:2:0 H.264 pictures (and 4:2:0 or 4:2:2 MJPEG) that are not rotated, mirrored, cropped or delayed. The
// device and the other sinks then get the full picture's planes beside the smaller preview, which spares the preview's
// BGRA conversion at full size, a large share of the process's time. MJPEG pictures take the same route (decoded to
// their planes), those above 1080p decoded whole on JpegFrameThreads, picture N+1 beside N, and published in their
// order. Every other picture keeps the full-size BGRA route.
class FramePipeline : public QObject {
    Q_OBJECT
public:
    // An H.264 backlog beyond about half a second (by the frames' timestamps), or beyond these counts
    // whatever the timestamps say, will not be caught up live: it is dropped and a key frame requested.
    static constexpr qint64 H264_QUEUE_MAX_SPAN_US = 500000;
    static constexpr int H264_QUEUE_MAX_FRAMES = 30;
    static constexpr qint64 H264_QUEUE_MAX_BYTES = 64 * 1024 * 1024;
    // Frame threads hand a picture out only with a later unit; a stream that pauses longer than this
    // (three frames at 30 fps) gets its held pictures out by a flush, and the decoder a key frame.
    static constexpr int HELD_PICTURES_FLUSH_MS = 100;
    // MJPEG keeps only the latest picture (the latest two while they go to the frame threads); this many
    // replaced before they were decoded count as having fallen behind once (half a second's worth at 30 fps).
    static constexpr int MJPEG_REPLACED_PER_FELL_BEHIND = 15;
    // MJPEG pictures larger than this (1080p rounded up to whole blocks) decode on frame threads: one
    // thread takes about a frame's interval for them.
    static constexpr qint64 MJPEG_FRAME_THREADS_MIN_PIXELS = qint64(1920) * 1088 + 1;
    static constexpr int MJPEG_FRAME_THREADS = 2;

    explicit FramePipeline(QObject* parent);
    ~FramePipeline() override;

    // Any thread: queues the frame and posts at most one drain.
    void submitFrame(const FrameData& frame);

    // Pipeline thread; called elsewhere they re-post themselves. They take effect with the next picture.
    void setMirror(bool on);
    void setBufferedFrames(int frames);
    void setMaxResolutionIndex(int index);
    void setVirtualCameraEnabled(bool on);
    void setAspectRatio(const QString& ratio);
    // The size in pixels the window draws the preview into; an empty size makes full-size previews.
    void setPreviewSize(QSize pixels);
    // The last published picture at its full size when its preview was made smaller; null when the
    // preview itself is the full picture (or nothing was published). Any thread, without waiting for the
    // pipeline's (which may sit in a device open for seconds): the conversion runs on the caller's.
    QImage fullSizePicture() const;
    // Adds an output that takes every published picture while the virtual camera is switched on, after
    // the outputs added before it. `sink` is not owned and must outlive the pipeline.
    void addSink(FrameSink* sink);

public slots:
    void resetStream();
    // Pipeline thread, before it ends: its timers can only be stopped there.
    void stopTimers();

signals:
    void previewReady(const QImage& image);
    void keyframeNeeded();
    // Pipeline thread: decoding did not keep up with the stream (an H.264 backlog dropped, or
    // MJPEG_REPLACED_PER_FELL_BEHIND pictures replaced before they were decoded).
    void fellBehind();

private:
    void drain();
    // Decodes one H.264 unit, on the decode stage while decoded pictures wait to be published (they
    // are published meanwhile), here otherwise; the unit's pictures then wait in m_ready.
    void decodeH264(const FrameData& frame);
    // Converts, shapes and publishes the decoded pictures waiting in m_ready, oldest first.
    void publishReady();
    // Moves the decoder's pictures (h264Picture) into m_ready.
    void takePictures(int pictures, const FrameData& frame);
    // No unit came for HELD_PICTURES_FLUSH_MS while frame threads hold pictures: they are published.
    void flushHeldPictures();
    void onDecoded(const QImage& image);
    void publish(const QImage& image);
    // Publishes a preview and the picture it stands for (`planes`, when not null: the picture itself,
    // possibly larger than the preview).
    void publishPicture(const QImage& preview, const AVFrame* planes);
    // The smaller preview's route for a decoded H.264 picture; false where the picture needs the
    // full-size BGRA route (nothing was published then).
    bool publishReduced(AVFrame* decoded, const FrameData& frame);
    // An MJPEG frame the reduced route can take (see publishReduced) is decoded to planes and published
    // as an H.264 picture is; false leaves the frame to the decoder's BGRA route.
    bool publishJpegPlanes(const FrameData& frame);
    // Whether the settings and the frame let its planes be published as they were decoded.
    bool planesRouteAllowed(const FrameData& frame) const;
    // An MJPEG frame for the frame threads: large, and for the planes route.
    bool wantsFrameThreads(const FrameData& frame) const;
    // Publishes the frame threads' pictures that are decoded, in their order; with `all`, waits for
    // every one started. A picture the threads could not decode to planes is decoded here.
    void publishThreadedJpeg(bool all);
    void publishDecodedPlanes(AVFrame* planes, const FrameData& frame);
    // The YUV planes behind `image` when it is a decoded or downscaled picture, unchanged; null otherwise.
    const AVFrame* planesOf(const QImage& image) const;

    FrameDecoder* m_decoder;
    std::unique_ptr<DecodeStage> m_stage;
    // Decoded H.264 pictures not yet published, and the unit they came with (rotation, mirror).
    static constexpr int MAX_READY = 17;
    std::array<AVFrame*, MAX_READY> m_ready{};
    int m_readyCount = 0;
    AVFrame* m_jpegPlanes = nullptr; // the last MJPEG frame's planes while it is published
    AVFrame* m_chromaView = nullptr; // 4:2:2 planes seen as 4:2:0, for their preview (no buffers of its own)
    std::unique_ptr<JpegFrameThreads> m_jpegThreads; // made for the first picture that needs them
    FrameData m_readyFrame;
    std::unique_ptr<YuvDownscaler> m_downscaler;
    std::unique_ptr<PlaneHalver> m_halver;          // large pictures first, for a small preview
    std::unique_ptr<YuvDownscaler> m_previewScaler; // planes to the preview's size, then BGRA
    QSize m_previewSize;
    // The last published picture while its planes are the picture (for snapshots).
    mutable QMutex m_lastPictureMutex;
    Picture m_lastPicture; // guarded by m_lastPictureMutex
    QTimer* m_flushTimer;  // a child: it moves to the pipeline's thread with it
    QMutex m_mutex;
    QList<FrameData> m_jpegFrames; // MJPEG frames not taken yet: the newest m_jpegDepth
    int m_jpegDepth = 1;
    QList<FrameData> m_h264Queue;
    qint64 m_h264QueueBytes = 0;
    bool m_drainScheduled = false;
    bool m_overflowed = false;
    int m_jpegReplaced = 0; // MJPEG pictures replaced before decoding, since the last fellBehind
    QString m_aspectRatio = QStringLiteral("full");
    int m_maxResolutionIndex = 1;
    bool m_mirror = false;
    int m_bufferedFrames = 0;
    bool m_virtualCameraEnabled = true;
    bool m_firstFrameLogged = false;
    QList<QImage> m_delayBuffer;
    QList<FrameSink*> m_sinks;
};
