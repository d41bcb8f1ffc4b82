#include "video/pipeline/FramePipeline.h"

#include "base/Logger.h"
#include "base/ThreadHandOff.h"
#include "video/FrameSink.h"
#include "video/Picture.h"
#include "video/convert/PlaneHalver.h"
#include "video/convert/PlanesToBgra.h"
#include "video/convert/Yuv420ToBgra.h"
#include "video/convert/YuvDownscaler.h"
#include "video/decode/FrameDecoder.h"
#include "video/decode/H264Decoder.h"
#include "video/decode/JpegDecoder.h"
#include "video/pipeline/DecodeStage.h"
#include "video/pipeline/JpegFrameThreads.h"

#include <QElapsedTimer>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cmath>

extern "C" {
#include <libavutil/frame.h>
}

namespace {
constexpr int kResW[] = {1280, 1920, 3840};
constexpr int kResH[] = {720, 1080, 2160};
// A preview is made smaller only when it saves something worth a second scaler: at most this share of
// the picture's width.
constexpr double kReducedPreviewMaxShare = 0.75;
} // namespace

FramePipeline::FramePipeline(QObject* parent)
    : QObject(parent)
    , m_decoder(new FrameDecoder(this))
    , m_stage(std::make_unique<DecodeStage>())
    , m_downscaler(std::make_unique<YuvDownscaler>())
    , m_halver(std::make_unique<PlaneHalver>())
    , m_previewScaler(std::make_unique<YuvDownscaler>())
    , m_flushTimer(new QTimer(this))
{
    m_flushTimer->setSingleShot(true);
    m_flushTimer->setInterval(HELD_PICTURES_FLUSH_MS);
    connect(m_flushTimer, &QTimer::timeout, this, &FramePipeline::flushHeldPictures);
    connect(m_decoder, &FrameDecoder::imageReady, this, &FramePipeline::onDecoded, Qt::DirectConnection);
    connect(m_decoder, &FrameDecoder::keyframeNeeded, this, &FramePipeline::keyframeNeeded, Qt::DirectConnection);
    LU_DEBUG("FramePipeline created");
}

static_assert(H264Decoder::MAX_PICTURES <= 17, "FramePipeline::MAX_READY holds one unit's pictures");

FramePipeline::~FramePipeline()
{
    m_jpegThreads.reset(); // its threads post to this object: none may run past here
    for (AVFrame*& f : m_ready)
        av_frame_free(&f);
    av_frame_free(&m_jpegPlanes);
    av_frame_free(&m_chromaView);
}

void FramePipeline::submitFrame(const FrameData& frame)
{
    bool post = false;
    {
        QMutexLocker lock(&m_mutex);
        // Every VP8 frame counts too (its inter frames need the ones before): it queues like H.264.
        if (frame.format == lu::FrameFormat::H264 || frame.format == lu::FrameFormat::Vp8) {
            m_h264Queue.append(frame);
            m_h264QueueBytes += frame.data.size();
            // A backlog this deep will never be caught up; restart from a fresh key frame instead.
            const qint64 span = m_h264Queue.last().timestampUs - m_h264Queue.first().timestampUs;
            if (m_h264Queue.size() > H264_QUEUE_MAX_FRAMES || span > H264_QUEUE_MAX_SPAN_US ||
                m_h264QueueBytes > H264_QUEUE_MAX_BYTES) {
                m_h264Queue.clear();
                m_h264QueueBytes = 0;
                m_overflowed = true;
            }
        } else {
            m_jpegFrames.append(frame);
            while (m_jpegFrames.size() > m_jpegDepth) {
                m_jpegFrames.removeFirst();
                ++m_jpegReplaced;
            }
        }
        if (!m_drainScheduled) {
            m_drainScheduled = true;
            post = true;
        }
    }
    if (post)
        QMetaObject::invokeMethod(
            this, [this] { drain(); }, Qt::QueuedConnection);
}

void FramePipeline::drain()
{
    m_flushTimer->stop();
    for (;;) {
        publishThreadedJpeg(false);
        FrameData frame;
        bool haveFrame = false;
        bool overflowed = false;
        bool jpegBehind = false;
        {
            QMutexLocker lock(&m_mutex);
            overflowed = m_overflowed;
            m_overflowed = false;
            if (m_jpegReplaced >= MJPEG_REPLACED_PER_FELL_BEHIND) {
                m_jpegReplaced = 0;
                jpegBehind = true;
            }
            if (!m_h264Queue.isEmpty()) {
                frame = m_h264Queue.takeFirst();
                m_h264QueueBytes -= frame.data.size();
                haveFrame = true;
            } else if (!m_jpegFrames.isEmpty() && m_jpegThreads && !m_jpegThreads->hasFreeThread()) {
                // Every frame thread is busy: the frame waits (a newer one may replace it) until one is
                // free, which posts a drain.
                m_drainScheduled = false;
            } else if (!m_jpegFrames.isEmpty()) {
                frame = m_jpegFrames.takeFirst();
                haveFrame = true;
            } else {
                m_drainScheduled = false;
            }
        }
        if (overflowed) {
            LU_WARN("H264 pipeline overflow — resetting decoder, requesting keyframe");
            // The decoder's throttle survives its reset: the frames that fail until the key frame arrives
            // must not ask again.
            m_decoder->resetDecoder();
            m_decoder->requestKeyframe();
        }
        if (overflowed || jpegBehind)
            emit fellBehind();
        const bool threaded = haveFrame && wantsFrameThreads(frame);
        if (haveFrame && frame.format == lu::FrameFormat::Mjpeg) {
            // Frames that come together (a delayed read of the socket) both fit on the frame threads; one
            // thread keeps only the newest.
            QMutexLocker lock(&m_mutex);
            m_jpegDepth = threaded ? MJPEG_FRAME_THREADS : 1;
        }
        if (threaded) {
            if (!m_jpegThreads) {
                const int threads = std::clamp(QThread::idealThreadCount(), 1, MJPEG_FRAME_THREADS);
                m_jpegThreads = std::make_unique<JpegFrameThreads>(threads, [this] {
                    QMetaObject::invokeMethod(
                        this, [this] { drain(); }, Qt::QueuedConnection);
                });
            }
            m_jpegThreads->start(frame);
            continue;
        }
        // Anything else goes out after the pictures the frame threads still hold: the input's order.
        if (haveFrame)
            publishThreadedJpeg(true);
        if (haveFrame && frame.format == lu::FrameFormat::H264) {
            decodeH264(frame);
            continue;
        }
        publishReady();
        if (haveFrame && frame.format == lu::FrameFormat::Vp8) {
            // From the decoder on, a VP8 picture takes an H.264 picture's road.
            if (AVFrame* picture = m_decoder->decodeVp8(frame); picture && !publishReduced(picture, frame))
                m_decoder->emitH264(picture, frame);
            continue;
        }
        if (!haveFrame) {
            if (m_decoder->h264HoldsPictures())
                m_flushTimer->start();
            return;
        }
        if (!publishJpegPlanes(frame))
            m_decoder->decode(frame);
    }
}

bool FramePipeline::planesRouteAllowed(const FrameData& frame) const
{
    // The same conditions publishReduced starts with: pictures it would refuse keep the BGRA route
    // whole, with libjpeg's own colour conversion (and its bands).
    return !m_previewSize.isEmpty() && frame.rotation == 0 && !frame.mirror && !m_mirror &&
           m_aspectRatio == QLatin1String("full") && m_bufferedFrames <= 0 && m_delayBuffer.isEmpty();
}

bool FramePipeline::wantsFrameThreads(const FrameData& frame) const
{
    if (frame.format != lu::FrameFormat::Mjpeg || !planesRouteAllowed(frame))
        return false;
    const QSize size = JpegDecoder::pictureSize(frame.data);
    return qint64(size.width()) * size.height() >= MJPEG_FRAME_THREADS_MIN_PIXELS;
}

bool FramePipeline::publishJpegPlanes(const FrameData& frame)
{
    if (frame.format != lu::FrameFormat::Mjpeg || !planesRouteAllowed(frame))
        return false;
    if (!m_jpegPlanes && !(m_jpegPlanes = av_frame_alloc()))
        return false;
    bool refused = false;
    if (!m_decoder->decodeJpegPlanes(frame.data, m_jpegPlanes, refused))
        return refused;
    publishDecodedPlanes(m_jpegPlanes, frame);
    return true;
}

void FramePipeline::publishDecodedPlanes(AVFrame* planes, const FrameData& frame)
{
    if (!publishReduced(planes, frame))
        m_decoder->emitH264(planes, frame);
    av_frame_unref(planes);
}

void FramePipeline::publishThreadedJpeg(bool all)
{
    if (!m_jpegThreads)
        return;
    if (!m_jpegPlanes && !(m_jpegPlanes = av_frame_alloc()))
        return;
    FrameData frame;
    bool decoded = false;
    while (m_jpegThreads->takeOldest(frame, m_jpegPlanes, decoded, all)) {
        if (decoded)
            publishDecodedPlanes(m_jpegPlanes, frame);
        else // declined, damaged or refused: the decoder's own route decides, and counts it as before
            m_decoder->decode(frame);
    }
}

void FramePipeline::decodeH264(const FrameData& frame)
{
    int pictures = 0;
    if (m_readyCount > 0) {
        // Nothing on this thread touches the decoder until wait(): publishing only converts pictures
        // already taken out of it. Two pointers captured: std::function keeps them without allocating.
        struct Job {
            const FrameData& frame;
            int& pictures;
        } job{frame, pictures};
        m_stage->start([this, &job] { job.pictures = m_decoder->decodeH264(job.frame.data); });
        publishReady();
        m_stage->wait();
    } else {
        pictures = m_decoder->decodeH264(frame.data);
    }
    m_decoder->noteH264Result(pictures);
    takePictures(pictures, frame);
}

void FramePipeline::takePictures(int pictures, const FrameData& frame)
{
    for (int i = 0; i < pictures && m_readyCount < MAX_READY; ++i) {
        AVFrame*& slot = m_ready[size_t(m_readyCount)];
        if (!slot && !(slot = av_frame_alloc()))
            break;
        av_frame_move_ref(slot, m_decoder->h264Picture(i));
        ++m_readyCount;
    }
    m_readyFrame = frame;
}

void FramePipeline::flushHeldPictures()
{
    {
        // A unit that came meanwhile has its drain queued, and the held pictures go out with it.
        QMutexLocker lock(&m_mutex);
        if (!m_h264Queue.isEmpty())
            return;
    }
    const int pictures = m_decoder->flushH264();
    LU_INFO("h264: no unit for {} ms, {} held pictures flushed", HELD_PICTURES_FLUSH_MS, pictures);
    takePictures(pictures, m_readyFrame);
    publishReady();
}

void FramePipeline::publishReady()
{
    for (int i = 0; i < m_readyCount; ++i) {
        if (!publishReduced(m_ready[size_t(i)], m_readyFrame))
            m_decoder->emitH264(m_ready[size_t(i)], m_readyFrame);
        av_frame_unref(m_ready[size_t(i)]);
    }
    m_readyCount = 0;
}

bool FramePipeline::publishReduced(AVFrame* decoded, const FrameData& frame)
{
    // Anything that edits the picture's pixels needs the full-size BGRA picture; so do pictures the delay
    // holds (they outlive the decoder's planes).
    if (m_previewSize.isEmpty() || frame.rotation != 0 || frame.mirror || m_mirror ||
        m_aspectRatio != QLatin1String("full") || m_bufferedFrames > 0 || !m_delayBuffer.isEmpty())
        return false;
    const bool is422 = decoded->format == AV_PIX_FMT_YUV422P || decoded->format == AV_PIX_FMT_YUVJ422P;
    if ((decoded->format != AV_PIX_FMT_YUV420P && decoded->format != AV_PIX_FMT_YUVJ420P && !is422) ||
        decoded->width % 2 || decoded->height % 2)
        return false;
    H264Decoder::settleRange(decoded);
    // The preview (and a capped picture) of 4:2:2 planes is scaled from every other chroma row: a 4:2:0
    // view of the same buffers, no copy. The outputs get the 4:2:2 planes themselves.
    const AVFrame* scaled = decoded;
    if (is422) {
        if (!m_chromaView && !(m_chromaView = av_frame_alloc()))
            return false;
        m_chromaView->format = AV_PIX_FMT_YUV420P;
        m_chromaView->width = decoded->width;
        m_chromaView->height = decoded->height;
        m_chromaView->color_range = decoded->color_range;
        for (int p = 0; p < 3; ++p) {
            m_chromaView->data[p] = decoded->data[p];
            m_chromaView->linesize[p] = p == 0 ? decoded->linesize[0] : 2 * decoded->linesize[p];
        }
        scaled = m_chromaView;
    }
    const AVFrame* picture = decoded;
    const int index = std::clamp(m_maxResolutionIndex, 0, 2);
    QSize size(decoded->width, decoded->height);
    if (size.width() > kResW[index] || size.height() > kResH[index]) {
        size = size.scaled(QSize(kResW[index], kResH[index]), Qt::KeepAspectRatio);
        picture = m_downscaler->scalePlanes(scaled, size.width(), size.height());
        if (!picture)
            return false;
        scaled = picture;
    }
    QSize shown = size.scaled(m_previewSize, Qt::KeepAspectRatio);
    shown = QSize(shown.width() & ~1, shown.height() & ~1);
    if (shown.width() > size.width() * kReducedPreviewMaxShare)
        return false;
    // Halved while the half still covers the preview, then scaled to its size.
    const AVFrame* source = scaled;
    for (int level = 0; level < PlaneHalver::MAX_HALVINGS && source->width / 2 >= shown.width() &&
                        source->height / 2 >= shown.height() && PlaneHalver::canHalve(source);
         ++level) {
        if (const AVFrame* half = m_halver->halve(source, level))
            source = half;
        else
            break;
    }
    QImage preview;
    if (!m_previewScaler->scale(source, shown.width(), shown.height(), preview))
        return false;
    if (!m_firstFrameLogged) {
        m_firstFrameLogged = true;
        LU_INFO("First video frame decoded: {}x{} -> preview ({}x{}) + virtual camera", decoded->width, decoded->height,
                shown.width(), shown.height());
    }
    publishPicture(preview, picture);
    return true;
}

void FramePipeline::onDecoded(const QImage& decoded)
{
    QImage picture = decoded;
    if (!m_firstFrameLogged) {
        m_firstFrameLogged = true;
        LU_INFO("First video frame decoded: {}x{} -> preview + virtual camera", picture.width(), picture.height());
    }

    if (m_aspectRatio != QLatin1String("full") && !picture.isNull()) {
        const QStringList parts = m_aspectRatio.split(QLatin1Char(':'));
        if (parts.size() == 2) {
            const double a = parts[0].toDouble();
            const double b = parts[1].toDouble();
            const double target = a / std::max(b, 1.0);
            const int w = picture.width();
            const int h = picture.height();
            const double current = double(w) / double(h);
            if (target > 0 && std::abs(current - target) > 0.01) {
                int cw = w;
                int ch = h;
                if (current > target)
                    cw = int(h * target) & ~1;
                else
                    ch = int(w / target) & ~1;
                cw = std::max(2, std::min(cw, w));
                ch = std::max(2, std::min(ch, h));
                picture = picture.copy((w - cw) / 2, (h - ch) / 2, cw, ch);
            }
        }
    }

    const int index = std::clamp(m_maxResolutionIndex, 0, 2);
    if (picture.width() > kResW[index] || picture.height() > kResH[index]) {
        // An uncropped decoded picture is scaled in YUV where the size allows; anything else in BGRA.
        const QSize target = picture.size().scaled(QSize(kResW[index], kResH[index]), Qt::KeepAspectRatio);
        QImage scaled;
        if (!m_downscaler->scale(m_decoder->planesOf(picture), target.width(), target.height(), scaled))
            scaled = picture.scaled(QSize(kResW[index], kResH[index]), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        picture = scaled;
    }

    // A negative delay (hand-edited settings) counts as no delay.
    const int n = std::max(0, m_bufferedFrames);
    if (n > 0) {
        m_delayBuffer.append(picture);
        while (m_delayBuffer.size() > 2 * n)
            m_delayBuffer.removeFirst();
        if (m_delayBuffer.size() > n)
            publish(m_delayBuffer.takeFirst());
    } else {
        while (!m_delayBuffer.isEmpty())
            publish(m_delayBuffer.takeFirst());
        publish(picture);
    }
}

void FramePipeline::publish(const QImage& image)
{
    QImage picture = image;
    if (m_mirror)
        picture = std::move(picture).mirrored(true, false);
    // A picture that left the decoder untouched carries its YUV planes along, so the device gets its
    // YUYV bytes without a pass through BGRA.
    publishPicture(picture, planesOf(picture));
}

void FramePipeline::publishPicture(const QImage& preview, const AVFrame* planes)
{
    emit previewReady(preview);
    const Picture picture(preview, planes);
    {
        // A snapshot taken between two pictures reads the one whose preview is on screen. The Picture
        // holds a reference, so no picture after it writes over its planes (see YuvDownscaler's pool).
        QMutexLocker lock(&m_lastPictureMutex);
        m_lastPicture = picture.planesArePicture() ? picture : Picture();
    }
    if (!m_virtualCameraEnabled)
        return;
    for (FrameSink* sink : std::as_const(m_sinks))
        sink->consumeFrame(picture);
}

QImage FramePipeline::fullSizePicture() const
{
    // A copy of its own: the pipeline may publish the next picture meanwhile.
    Picture last;
    {
        QMutexLocker lock(&m_lastPictureMutex);
        last = m_lastPicture;
    }
    const AVFrame* picture = last.planes();
    if (!picture)
        return QImage();
    const int w = picture->width;
    const int h = picture->height;
    if (picture->format != AV_PIX_FMT_YUV420P && picture->format != AV_PIX_FMT_YUVJ420P)
        return PlanesToBgra().convert(picture); // 4:2:2 MJPEG: swscale, at its full chroma
    QImage image(w, h, QImage::Format_RGB32);
    if (image.isNull())
        return QImage();
    Yuv420ToBgra converter;
    const uint8_t* const planes[3] = {picture->data[0], picture->data[1], picture->data[2]};
    const int strides[3] = {picture->linesize[0], picture->linesize[1], picture->linesize[2]};
    if (!converter.convert(planes, strides, w, h, picture->color_range == AVCOL_RANGE_JPEG, image.bits(),
                           int(image.bytesPerLine())))
        return QImage();
    return image;
}

const AVFrame* FramePipeline::planesOf(const QImage& image) const
{
    if (const AVFrame* planes = m_decoder->planesOf(image))
        return planes;
    return m_downscaler->planesOf(image);
}

void FramePipeline::addSink(FrameSink* sink)
{
    if (lu::handOff(this, [this, sink] { addSink(sink); }))
        return;
    if (!sink || m_sinks.contains(sink))
        return;
    m_sinks.append(sink);
    LU_DEBUG("Output added: {}", sink->name());
}

void FramePipeline::setMirror(bool on)
{
    if (lu::handOff(this, [this, on] { setMirror(on); }))
        return;
    m_mirror = on;
}

void FramePipeline::setBufferedFrames(int frames)
{
    if (lu::handOff(this, [this, frames] { setBufferedFrames(frames); }))
        return;
    m_bufferedFrames = frames;
}

void FramePipeline::setMaxResolutionIndex(int index)
{
    if (lu::handOff(this, [this, index] { setMaxResolutionIndex(index); }))
        return;
    m_maxResolutionIndex = index;
}

void FramePipeline::setVirtualCameraEnabled(bool on)
{
    if (lu::handOff(this, [this, on] { setVirtualCameraEnabled(on); }))
        return;
    m_virtualCameraEnabled = on;
}

void FramePipeline::setPreviewSize(QSize pixels)
{
    if (lu::handOff(this, [this, pixels] { setPreviewSize(pixels); }))
        return;
    if (pixels != m_previewSize)
        LU_DEBUG("Preview drawn at {}x{}", pixels.width(), pixels.height());
    m_previewSize = pixels;
}

void FramePipeline::setAspectRatio(const QString& ratio)
{
    if (lu::handOff(this, [this, ratio] { setAspectRatio(ratio); }))
        return;
    m_aspectRatio = ratio;
}

void FramePipeline::stopTimers()
{
    m_flushTimer->stop();
}

void FramePipeline::resetStream()
{
    if (lu::handOff(this, [this] { resetStream(); }))
        return;
    {
        QMutexLocker lock(&m_mutex);
        m_jpegFrames.clear();
        m_h264Queue.clear();
        m_h264QueueBytes = 0;
        m_overflowed = false;
        m_jpegReplaced = 0;
    }
    if (m_jpegThreads)
        m_jpegThreads->discard();
    m_delayBuffer.clear();
    m_flushTimer->stop();
    for (int i = 0; i < m_readyCount; ++i)
        av_frame_unref(m_ready[size_t(i)]);
    m_readyCount = 0;
    m_decoder->resetStream();
    {
        QMutexLocker lock(&m_lastPictureMutex);
        m_lastPicture = Picture();
    }
    m_firstFrameLogged = false;
    emit previewReady(QImage());
}
