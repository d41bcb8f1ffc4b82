/*
 * Turns a recording on disk into a list of single pictures, with their format, one common size and
 * the positions of the pictures a decoder can start at. The path's suffix decides the route: a
 * frame dump is walked header by header, while H.264 and MJPEG files are cut at byte markers found
 * by scanning. The index of key frames is built only after the split, and the replay lookup
 * searches it. FFmpeg's decoder is used just to learn the size of an H.264 recording.
 */
#include "RecordedStream.h"

#include "network/FrameHeader.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
}

// Scans for marker pairs and keeps only what lies between them. Bytes outside a pair are dropped,
// and so is a last picture whose end marker never comes.
QList<QByteArray> RecordedStream::splitJpegs(const QByteArray& s)
{
    QList<QByteArray> out;
    qsizetype start = -1;
    for (qsizetype i = 0; i + 1 < s.size(); ++i) {
        const auto a = uint8_t(s[i]), b = uint8_t(s[i + 1]);
        if (a == 0xff && b == 0xd8 && start < 0) {
            start = i;
        } else if (a == 0xff && b == 0xd9 && start >= 0) {
            // The length counts both bytes of the end marker: for FF D8 01 FF D9, start is 0 and i
            // is 3, so 5 bytes are taken.
            out.append(s.mid(start, i + 2 - start));
            start = -1;
            ++i;
        }
    }
    return out;
}

// Works in two passes: first the offsets of all delimiters, then one cut from each offset to the
// next, the last one running to the end of the data. Bytes before the first delimiter are dropped.
// Without a delimiter the list is empty, which load() reports as an error.
QList<QByteArray> RecordedStream::splitAccessUnits(const QByteArray& s)
{
    QList<qsizetype> starts;
    for (qsizetype i = 0; i + 4 < s.size(); ++i)
        if (s[i] == 0 && s[i + 1] == 0 && s[i + 2] == 0 && s[i + 3] == 1 && (s[i + 4] & 0x1f) == 9)
            starts.append(i);
    QList<QByteArray> aus;
    for (qsizetype k = 0; k < starts.size(); ++k)
        aus.append(s.mid(starts[k], (k + 1 < starts.size() ? starts[k + 1] : s.size()) - starts[k]));
    return aus;
}

namespace {

// True when the access unit holds an IDR slice (NAL type 5); the NAL units after the first slice are
// slices of the same picture, so the scan stops there.
bool holdsIdr(const QByteArray& au)
{
    const auto* p = reinterpret_cast<const uint8_t*>(au.constData());
    for (qsizetype i = 0; i + 3 < au.size(); ++i) {
        // The three-byte start code also matches the tail of the four-byte one. For 00 00 00 01 65
        // the match is at i = 1, and 65 & 1f gives type 5, an IDR slice.
        if (p[i] == 0 && p[i + 1] == 0 && p[i + 2] == 1) {
            const int type = p[i + 3] & 0x1f;
            if (type >= 1 && type <= 5)
                return type == 5;
            i += 2;
        }
    }
    return false;
}

// The coded size of an H.264 recording: decode until the first picture comes out.
QSize h264Size(const QList<QByteArray>& aus)
{
    // An empty size means failure: no decoder, or no picture from the units tried. load() turns it
    // into an error.
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    AVCodecContext* ctx = codec ? avcodec_alloc_context3(codec) : nullptr;
    if (!ctx)
        return {};
    // Low delay and a single thread keep the decoder from holding pictures back, so the first one
    // comes out after as few units as possible.
    ctx->flags |= AV_CODEC_FLAG_LOW_DELAY;
    ctx->thread_count = 1;
    QSize size;
    AVPacket* pkt = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    if (avcodec_open2(ctx, codec, nullptr) == 0) {
        for (qsizetype i = 0; i < aus.size() && i < 300 && size.isEmpty(); ++i) {
            // The packet is allocated and filled by copy because FFmpeg wants padding bytes after
            // the data, which av_new_packet adds.
            if (av_new_packet(pkt, int(aus[i].size())) < 0)
                break;
            memcpy(pkt->data, aus[i].constData(), size_t(aus[i].size()));
            avcodec_send_packet(ctx, pkt);
            av_packet_unref(pkt);
            if (avcodec_receive_frame(ctx, frame) == 0)
                size = QSize(frame->width, frame->height);
        }
    }
    av_frame_free(&frame);
    av_packet_free(&pkt);
    avcodec_free_context(&ctx);
    return size;
}

// True when a picture of `format` can start a decoder: an H.264 unit with an IDR slice, a VP8 key frame
// (the frame tag's lowest bit clear, RFC 6386 9.1), every JPEG.
bool isKeyFrame(lu::FrameFormat format, const QByteArray& picture)
{
    if (format == lu::FrameFormat::H264)
        return holdsIdr(picture);
    // The test for empty comes first because a dump may hold a frame with a zero-length payload.
    if (format == lu::FrameFormat::Vp8)
        return !picture.isEmpty() && (uint8_t(picture[0]) & 1) == 0;
    return true;
}

} // namespace

// The first frame fixes format and size, and each later one must match. On failure the frames read
// so far stay in m_frames, so the result must not be used after false. Key frames are left to
// load().
bool RecordedStream::loadFrameDump(const QByteArray& bytes, QString* error)
{
    m_frames.clear();
    m_size = QSize();
    for (qsizetype at = 0; at < bytes.size();) {
        if (bytes.size() - at < FrameHeader::SIZE || !FrameHeader::hasMagic(bytes.constData() + at)) {
            *error = QStringLiteral("no frame header at byte %1").arg(at);
            return false;
        }
        const FrameHeader h = FrameHeader::parse(bytes.constData() + at);
        const auto format = lu::FrameFormat(h.format);
        const QSize size(h.width, h.height);
        // Comparing with the bytes left avoids adding to the offset. With 124 bytes left and a
        // 24-byte header, a payload of 100 passes and 101 fails.
        if (h.payloadLen > FrameHeader::PAYLOAD_CAP ||
            qsizetype(h.payloadLen) > bytes.size() - at - FrameHeader::SIZE) {
            *error = QStringLiteral("the frame at byte %1 runs past the end").arg(at);
            return false;
        }
        if (format != lu::FrameFormat::Mjpeg && format != lu::FrameFormat::H264 && format != lu::FrameFormat::Vp8) {
            *error = QStringLiteral("the frame at byte %1 is not a video frame (format %2)").arg(at).arg(h.format);
            return false;
        }
        if (m_frames.isEmpty()) {
            m_format = format;
            m_size = size;
        } else if (format != m_format || size != m_size) {
            *error = QStringLiteral("the frame at byte %1 changes the format or size").arg(at);
            return false;
        }
        m_frames.append(bytes.mid(at + FrameHeader::SIZE, h.payloadLen));
        at += FrameHeader::SIZE + qsizetype(h.payloadLen);
    }
    if (m_frames.isEmpty()) {
        *error = QStringLiteral("no frame");
        return false;
    }
    return true;
}

bool RecordedStream::load(const QString& path, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, f.errorString());
        return false;
    }
    // Checked before anything is read, so an oversized file never reaches memory.
    if (f.size() > MAX_FILE_BYTES) {
        *error = QStringLiteral("%1 is larger than %2 bytes").arg(path).arg(MAX_FILE_BYTES);
        return false;
    }
    if (path.endsWith(QLatin1String(".frames"))) {
        if (!loadFrameDump(f.readAll(), error)) {
            *error = QStringLiteral("%1: %2").arg(path, *error);
            return false;
        }
        m_keyFrames.clear();
        for (int i = 0; i < m_frames.size(); ++i)
            if (isKeyFrame(m_format, m_frames[i]))
                m_keyFrames.append(i);
        if (m_size.isEmpty()) {
            *error = QStringLiteral("%1: its frames have no size").arg(path);
            return false;
        }
        return true;
    }
    // The suffix match is case-sensitive, and any other name is split as MJPEG.
    const bool h264 = path.endsWith(QLatin1String(".h264")) || path.endsWith(QLatin1String(".264"));
    {
        // The inner scope releases the raw file bytes before the decoding below, since the
        // pictures are held separately.
        const QByteArray bytes = f.readAll();
        m_frames = h264 ? splitAccessUnits(bytes) : splitJpegs(bytes);
    }
    m_format = h264 ? lu::FrameFormat::H264 : lu::FrameFormat::Mjpeg;
    if (m_frames.isEmpty()) {
        *error = h264 ? QStringLiteral("%1 holds no access unit delimiters (record with -x264-params aud=1)").arg(path)
                      : QStringLiteral("%1 holds no JPEG picture").arg(path);
        return false;
    }
    // Filled in rising order, which the binary search in nextKeyFrame() depends on. Clearing first
    // keeps a second load() from mixing two recordings.
    m_keyFrames.clear();
    for (int i = 0; i < m_frames.size(); ++i)
        if (isKeyFrame(m_format, m_frames[i]))
            m_keyFrames.append(i);
    if (h264) {
        m_size = h264Size(m_frames);
    } else {
        QByteArray first = m_frames.first();
        QBuffer buffer(&first);
        m_size = QImageReader(&buffer, "jpeg").size();
    }
    if (m_size.isEmpty()) {
        *error = QStringLiteral("cannot find the picture size of %1").arg(path);
        return false;
    }
    return true;
}

// With 10 pictures and key frames 0, 4 and 8, index 15 becomes 5 and gives 8, while index 19
// becomes 9, finds none after it and wraps to 0.
int RecordedStream::nextKeyFrame(int64_t index) const
{
    if (m_frames.isEmpty() || m_keyFrames.isEmpty())
        return int(index);
    const int from = int(index % m_frames.size());
    const auto it = std::lower_bound(m_keyFrames.begin(), m_keyFrames.end(), from);
    return it != m_keyFrames.end() ? *it : m_keyFrames.first();
}
