#include "video/decode/FrameDecoder.h"

#include "base/Logger.h"
#include "video/decode/H264Decoder.h"
#include "video/decode/JpegDecoder.h"
#include "video/decode/Vp8Decoder.h"

#include <QElapsedTimer>
#include <QTransform>

FrameDecoder::FrameDecoder(QObject* parent)
    : QObject(parent)
    , m_h264(std::make_unique<H264Decoder>())
{}

FrameDecoder::~FrameDecoder() = default;

void FrameDecoder::decode(const FrameData& frame)
{
    if (frame.format == lu::FrameFormat::H264) {
        const int pictures = decodeH264(frame.data);
        noteH264Result(pictures);
        for (int i = 0; i < pictures; ++i)
            emitH264(h264Picture(i), frame);
        return;
    }

    if (frame.format == lu::FrameFormat::Vp8) {
        if (AVFrame* picture = decodeVp8(frame))
            emitH264(picture, frame);
        return;
    }

    if (!m_jpeg)
        m_jpeg = std::make_unique<JpegDecoder>();
    QImage picture;
    // The direct libjpeg route gives Qt's pixels for ordinary camera frames; Qt's reader takes the rest.
    if (m_jpeg->decode(frame.data, picture)) {
        // The receivers of imageReady (the pipeline's shaping and outputs) run within the emit: their time
        // is the rest of the path, which the decoder's band choice leaves room for.
        QElapsedTimer output;
        output.start();
        emitUpright(std::move(picture), frame);
        m_jpeg->noteOutputUs(output.nsecsElapsed() / 1000);
        return;
    }
    if (m_jpeg->lastWasOversized()) {
        // Not handed to Qt's reader either: the header's size alone would decide its allocation.
        ++m_damaged;
        LU_WARN("JPEG frame refused: its header claims more than {} pixels ({} bytes)", JpegDecoder::MAX_PIXELS,
                frame.data.size());
        return;
    }
    if (picture.loadFromData(frame.data, "JPEG")) {
        emitUpright(std::move(picture), frame);
    } else {
        ++m_damaged;
        LU_WARN("Failed to decode JPEG frame ({} bytes, {}x{})", frame.data.size(), frame.width, frame.height);
    }
}

AVFrame* FrameDecoder::decodeVp8(const FrameData& frame)
{
    if (!m_vp8)
        m_vp8 = std::make_unique<Vp8Decoder>();
    if (AVFrame* picture = m_vp8->decode(frame.data))
        return picture;
    ++m_damaged;
    if (m_vp8->needKeyframe) {
        m_vp8->needKeyframe = false;
        requestKeyframe();
    }
    return nullptr;
}

bool FrameDecoder::decodeJpegPlanes(const QByteArray& data, AVFrame* out, bool& refused)
{
    if (!m_jpeg)
        m_jpeg = std::make_unique<JpegDecoder>();
    refused = false;
    if (m_jpeg->decodePlanes(data, out))
        return true;
    if (m_jpeg->lastWasOversized()) {
        refused = true;
        ++m_damaged;
        LU_WARN("JPEG frame refused: its header claims more than {} pixels ({} bytes)", JpegDecoder::MAX_PIXELS,
                data.size());
    }
    return false;
}

int FrameDecoder::decodeH264(const QByteArray& data)
{
    return m_h264->decodePictures(data);
}

bool FrameDecoder::h264HoldsPictures() const
{
    return m_h264->holdsPictures();
}

int FrameDecoder::flushH264()
{
    const int pictures = m_h264->flushPictures();
    if (m_h264->needKeyframe) {
        m_h264->needKeyframe = false;
        requestKeyframe();
    }
    return pictures;
}

AVFrame* FrameDecoder::h264Picture(int index) const
{
    return m_h264->picture(index);
}

void FrameDecoder::noteH264Result(int pictures)
{
    // A refused stream's units are lost; a key frame of the same stream would be refused as well.
    if (m_h264->refusesStream()) {
        ++m_damaged;
        return;
    }
    if (pictures > 0 || !m_h264->needKeyframe)
        return;
    // A damaged stream keeps failing until the next key frame; ask the phone at most every 500 ms.
    ++m_damaged;
    if (!m_keyframeTimer.isValid() || m_keyframeTimer.elapsed() > KEYFRAME_REQUEST_INTERVAL_MS) {
        m_h264->needKeyframe = false;
        requestKeyframe();
    }
}

void FrameDecoder::emitH264(AVFrame* planes, const FrameData& frame)
{
    QImage picture;
    if (m_h264->convert(planes, picture))
        emitUpright(std::move(picture), frame);
}

const AVFrame* FrameDecoder::planesOf(const QImage& image) const
{
    return m_h264->planesOf(image);
}

void FrameDecoder::requestKeyframe()
{
    if (m_keyframeTimer.isValid() && m_keyframeTimer.elapsed() <= KEYFRAME_REQUEST_INTERVAL_MS)
        return;
    m_keyframeTimer.restart();
    emit keyframeNeeded();
}

void FrameDecoder::resetStream()
{
    resetDecoder();
    m_keyframeTimer.invalidate();
}

void FrameDecoder::resetDecoder()
{
    m_h264->reset();
    if (m_vp8)
        m_vp8->reset();
}

void FrameDecoder::emitUpright(QImage image, const FrameData& frame)
{
    if (frame.rotation != 0)
        image = image.transformed(QTransform().rotate(frame.rotation), Qt::FastTransformation);
    if (frame.mirror)
        image = std::move(image).mirrored(true, false);
    emit imageReady(image);
}
