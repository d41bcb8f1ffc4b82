#include "video/decode/H264Decoder.h"

#include "base/Logger.h"
#include "video/convert/Yuv420ToBgra.h"
#include "video/decode/H264Sps.h"
#include "video/decode/PictureBounds.h"

#include <QThread>
#include <algorithm>
#include <cstring>
#include <malloc.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/buffer.h>
#include <libavutil/frame.h>
#include <libavutil/opt.h>
#include <libavutil/pixfmt.h>
#include <libavutil/version.h>
#include <libswscale/swscale.h>
}

namespace {

bool isKeyPicture(const AVFrame* f)
{
#if LIBAVUTIL_VERSION_INT >= AV_VERSION_INT(58, 7, 100)
    return (f->flags & AV_FRAME_FLAG_KEY) != 0;
#else
    return f->key_frame != 0;
#endif
}

// The YUV -> BGRA conversion with full horizontal chroma and accurate rounding is the most expensive
// step of the H.264 path (11.6 ms single-threaded at 1080p); swscale's own slice threads keep the same
// flags and the same bytes. It scales on past 8 threads (1080p on 15 cores: 4.3 ms at 8, 2.8 ms at 15).
int converterThreads()
{
    return std::clamp(QThread::idealThreadCount(), 1, 16);
}

void noFree(void*, uint8_t*) {}

// The position of the next 00 00 01 at or after `from`, or `n`.
qsizetype nextStartCode(const uint8_t* p, qsizetype from, qsizetype n)
{
    for (qsizetype i = from + 2; i < n;) {
        const auto* one = static_cast<const uint8_t*>(memchr(p + i, 1, size_t(n - i)));
        if (!one)
            return n;
        const qsizetype at = one - p;
        if (p[at - 1] == 0 && p[at - 2] == 0)
            return at - 2;
        i = at + 1;
    }
    return n;
}

// True when the Annex B payload holds at least one coded slice (NAL types 1 to 5).
bool carriesPictureData(const QByteArray& data)
{
    const auto* p = reinterpret_cast<const uint8_t*>(data.constData());
    const qsizetype n = data.size();
    for (qsizetype i = 0; i + 3 < n; ++i) {
        if (p[i] == 0 && p[i + 1] == 0 && p[i + 2] == 1) {
            const int type = p[i + 3] & 0x1f;
            if (type >= 1 && type <= 5)
                return true;
            i += 2;
        }
    }
    return false;
}

} // namespace

int H264Decoder::threadsFor(QSize streamSize) const
{
    const qint64 pixels = qint64(streamSize.width()) * streamSize.height();
    if (!streamSize.isValid() || pixels <= m_frameThreadsAbovePixels)
        return 1;
    // Frame threads on fewer cores than threads only wait for each other, each holding a picture.
    const int cores = std::max(1, QThread::idealThreadCount());
    return lu::frameThreadsWithinBudget(streamSize.width(), streamSize.height(), std::min(FRAME_THREADS, cores));
}

H264Decoder::H264Decoder(qint64 frameThreadsAbovePixels)
    : m_frameThreadsAbovePixels(frameThreadsAbovePixels)
{}

H264Decoder::~H264Decoder()
{
    reset();
}

bool H264Decoder::ensureContext()
{
    if (m_codec) {
        // A context whose frame or packet allocation failed earlier gets them now.
        if (!m_frame)
            m_frame = av_frame_alloc();
        if (!m_packet)
            m_packet = av_packet_alloc();
        return m_frame && m_packet;
    }
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    if (!codec) {
        LU_ERROR("FFmpeg has no H264 decoder in this build");
        return false;
    }
    m_codec = avcodec_alloc_context3(codec);
    if (!m_codec)
        return false;
    // Behind the parameter-set check: the codec's own buffer allocation stops at the same bound.
    m_codec->max_pixels = lu::MAX_STREAM_PICTURE_PIXELS;
    if (m_threads > 1) {
        // Low delay would turn frame threading off.
        m_codec->thread_type = FF_THREAD_FRAME;
        m_codec->thread_count = m_threads;
    } else {
        // One picture per packet: low delay.
        m_codec->flags |= AV_CODEC_FLAG_LOW_DELAY;
        m_codec->thread_type = FF_THREAD_SLICE;
        // One thread: with slice threads FFmpeg 5.1 turns error resilience off, so a damaged picture is
        // concealed without any decode_error_flags and a corrupt stream would never ask for a key frame
        // (measured: 14 damaged access units, 0 flagged with slice threads, 14 flagged with one thread).
        m_codec->thread_count = 1;
    }
    if (avcodec_open2(m_codec, codec, nullptr) < 0) {
        LU_ERROR("avcodec_open2(h264) failed");
        avcodec_free_context(&m_codec);
        return false;
    }
    m_frame = av_frame_alloc();
    m_packet = av_packet_alloc();
    return m_frame && m_packet;
}

QByteArray H264Decoder::prepareFor(const QByteArray& data)
{
    const auto* p = reinterpret_cast<const uint8_t*>(data.constData());
    const qsizetype n = data.size();
    bool idr = false, slice = false;
    QByteArray sps, pps;
    // Every NAL unit's header is read, parameter sets after the first slice too: the decoder takes an SPS
    // wherever it stands. Emulation prevention keeps 00 00 01 out of the payloads, so the jumps between
    // start codes (memchr) skip the slice data.
    for (qsizetype code = nextStartCode(p, 0, n); code + 3 < n;) {
        const qsizetype i = code + 3;
        code = nextStartCode(p, i, n);
        const int type = p[i] & 0x1f;
        if (type >= 1 && type <= 5 && !slice) {
            slice = true;
            idr = type == 5;
        }
        if (type != 7 && type != 8)
            continue;
        // The unit runs to the next start code; the zero byte of a four-byte code belongs to that code.
        qsizetype end = code;
        while (end > i && p[end - 1] == 0)
            --end;
        if (type == 7) {
            const QSize size = lu::h264SpsCodedSize(p + i, end - i);
            if (!lu::streamPictureAllowed(size.width(), size.height())) {
                refuse(size);
                return {};
            }
            m_streamSize = size;
        }
        (type == 7 ? sps : pps) = QByteArray("\0\0\0\1", 4) + data.mid(i, end - i);
    }
    if (!sps.isEmpty())
        m_sps = sps;
    if (!pps.isEmpty())
        m_pps = pps;
    if (!sps.isEmpty() && m_refusedSize.isValid()) {
        LU_INFO("h264: stream of {}x{} accepted after one of {}x{} was refused", m_streamSize.width(),
                m_streamSize.height(), m_refusedSize.width(), m_refusedSize.height());
        m_refusedSize = QSize();
    }
    if (m_refusedSize.isValid())
        return {};
    if (!idr)
        return {};
    // The stream's threading, from its size: set at its first key frame, and again only for a new stream
    // of another size class (its SPS comes with its key frame, so nothing waits).
    const int threads = threadsFor(m_streamSize);
    if (threads == m_threads)
        return {};
    // The pictures the threads still hold come out first: they are older than this key frame.
    drainAndReopen(threads);
    LU_INFO("h264: decoding {}x{} on {} thread{} from this key frame", m_streamSize.width(), m_streamSize.height(),
            threads, threads > 1 ? "s" : "");
    // A key frame without its parameter sets: the new decoder gets the kept ones in the same packet
    // (on frame threads a packet of sets alone would reach another thread than the picture).
    if (!sps.isEmpty() || m_sps.isEmpty() || m_pps.isEmpty())
        return {};
    return m_sps + m_pps;
}

void H264Decoder::refuse(QSize size)
{
    // One warning per refused stream: the units that follow belong to it and are dropped quietly.
    // An unreadable parameter set counts as refused too: it could declare anything.
    const QSize refused = size.isValid() ? size : QSize(0, 0);
    if (refused != m_refusedSize && size.isValid())
        LU_WARN("h264: stream refused: its parameter set declares {}x{}, above {}x{} or {} pixels", size.width(),
                size.height(), lu::MAX_STREAM_PICTURE_SIDE, lu::MAX_STREAM_PICTURE_SIDE, lu::MAX_STREAM_PICTURE_PIXELS);
    else if (refused != m_refusedSize)
        LU_WARN("h264: stream refused: its sequence parameter set cannot be read");
    m_refusedSize = refused;
    // The accepted stream that follows starts at a key frame.
    m_awaitKeyframe = true;
}

void H264Decoder::drainAndReopen(int threads)
{
    if (m_codec && m_threads > 1 && m_frame && avcodec_send_packet(m_codec, nullptr) >= 0)
        while (avcodec_receive_frame(m_codec, m_frame) == 0)
            take(m_frame);
    const QByteArray spsKept = m_sps, ppsKept = m_pps;
    resetCodec();
    m_threads = threads;
    m_sps = spsKept;
    m_pps = ppsKept;
}

int H264Decoder::flushPictures()
{
    for (int i = 0; i < m_pictureCount; ++i)
        av_frame_unref(m_pictures[size_t(i)]);
    m_pictureCount = 0;
    if (!holdsPictures())
        return 0;
    drainAndReopen(threadsFor(m_streamSize));
    // The units that follow refer to pictures the new decoder never saw.
    m_awaitKeyframe = true;
    needKeyframe = true;
    return m_pictureCount;
}

void H264Decoder::take(AVFrame* frame)
{
    m_inFlight = std::max(0, m_inFlight - 1);
    if (!lu::streamPictureAllowed(frame->width, frame->height)) {
        av_frame_unref(frame);
        return;
    }
    if (frame->decode_error_flags != 0) {
        needKeyframe = true;
        m_awaitKeyframe = true;
        ++m_damagedRun;
        av_frame_unref(frame);
        return;
    }
    if (m_awaitKeyframe) {
        if (!isKeyPicture(frame)) {
            av_frame_unref(frame);
            return;
        }
        m_awaitKeyframe = false;
    }
    AVFrame*& slot = m_pictures[size_t(m_pictureCount)];
    if (m_pictureCount == MAX_PICTURES || (!slot && !(slot = av_frame_alloc()))) {
        av_frame_unref(frame);
        return;
    }
    av_frame_unref(slot);
    av_frame_move_ref(slot, frame);
    ++m_pictureCount;
    if (m_damagedRun > 1)
        LU_INFO("h264 stream whole again after {} damaged frames", m_damagedRun);
    m_damagedRun = 0;
}

int H264Decoder::decodePictures(const QByteArray& data)
{
    for (int i = 0; i < m_pictureCount; ++i)
        av_frame_unref(m_pictures[size_t(i)]);
    m_pictureCount = 0;
    const QByteArray sets = prepareFor(data);
    // A refused stream never reaches the codec: its first picture would allocate for the declared size.
    if (m_refusedSize.isValid())
        return m_pictureCount;
    if (!ensureContext())
        return m_pictureCount;
    if (av_new_packet(m_packet, int(sets.size() + data.size())) < 0)
        return m_pictureCount;
    if (!sets.isEmpty())
        memcpy(m_packet->data, sets.constData(), size_t(sets.size()));
    if (!data.isEmpty())
        memcpy(m_packet->data + sets.size(), data.constData(), size_t(data.size()));
    const int sent = avcodec_send_packet(m_codec, m_packet);
    av_packet_unref(m_packet);
    if (sent >= 0 && carriesPictureData(data))
        ++m_inFlight;
    if (sent < 0) {
        // FFmpeg 5.1 answers a packet of parameter sets alone (a phone encoder's codec-config packet)
        // with "no frame!"; the sets are stored all the same, and nothing is damaged.
        if (sent == AVERROR_INVALIDDATA && !carriesPictureData(data))
            return m_pictureCount;
        // Until the next key frame every frame fails the same way: the first one is reported.
        if (m_damagedRun++ == 0)
            LU_WARN("h264 send_packet failed ({}); requesting keyframe", sent);
        needKeyframe = true;
        return m_pictureCount;
    }

    for (;;) {
        const int r = avcodec_receive_frame(m_codec, m_frame);
        if (r == 0) {
            take(m_frame);
            continue;
        }
        if (r != AVERROR(EAGAIN) && r != AVERROR_EOF) {
            if (m_damagedRun++ == 0)
                LU_WARN("h264 receive_frame failed ({}); requesting keyframe", r);
            needKeyframe = true;
        }
        if (m_pictureCount > 0)
            needKeyframe = false;
        return m_pictureCount;
    }
}

bool H264Decoder::decode(const QByteArray& data, QImage& out)
{
    const int n = decodePictures(data);
    return n > 0 && convert(m_pictures[size_t(n - 1)], out);
}

bool H264Decoder::settleRange(AVFrame* frame)
{
    AVPixelFormat src = AVPixelFormat(frame->format);
    bool fullRange = true;
    switch (src) {
    case AV_PIX_FMT_YUVJ420P:
        src = AV_PIX_FMT_YUV420P;
        break;
    case AV_PIX_FMT_YUVJ422P:
        src = AV_PIX_FMT_YUV422P;
        break;
    case AV_PIX_FMT_YUVJ444P:
        src = AV_PIX_FMT_YUV444P;
        break;
    case AV_PIX_FMT_YUVJ440P:
        src = AV_PIX_FMT_YUV440P;
        break;
    default:
        fullRange = frame->color_range != AVCOL_RANGE_MPEG;
        break;
    }
    frame->format = src;
    frame->color_range = fullRange ? AVCOL_RANGE_JPEG : AVCOL_RANGE_MPEG;
    return fullRange;
}

bool H264Decoder::convert(AVFrame* frame, QImage& out)
{
    const int w = frame->width;
    const int h = frame->height;
    // The J formats are read as their plain counterparts; the frame then also records the range used,
    // so that planesOf() describes exactly what the picture was made from.
    const bool fullRange = settleRange(frame);
    const AVPixelFormat src = AVPixelFormat(frame->format);

    QImage& image = m_outputRing[size_t(m_ringIndex)];
    m_ringIndex = (m_ringIndex + 1) % 3;
    // A slot still held by a consumer gets a fresh buffer: detaching would copy 8 MB (1080p) of pixels
    // that are overwritten at once.
    if (image.width() != w || image.height() != h || image.format() != QImage::Format_RGB32 || !image.isDetached())
        image = QImage(w, h, QImage::Format_RGB32);
    uchar* bits = image.bits();
    if (!bits)
        return false;

    // Phone streams (8-bit 4:2:0, even size) take the hand-written route, which gives swscale's bytes for
    // these flags at a fraction of its time; everything else goes through swscale itself.
    if (src == AV_PIX_FMT_YUV420P && Yuv420ToBgra::supports(w, h)) {
        if (!m_fastConverter)
            m_fastConverter = std::make_unique<Yuv420ToBgra>();
        const uint8_t* const planes[3] = {frame->data[0], frame->data[1], frame->data[2]};
        const int strides[3] = {frame->linesize[0], frame->linesize[1], frame->linesize[2]};
        if (!m_fastConverter->convert(planes, strides, w, h, fullRange, bits, int(image.bytesPerLine())))
            return false;
        out = image;
        keepPlanes(frame, out);
        return true;
    }

    if (!m_converter || w != m_convW || h != m_convH || int(src) != m_convFormat) {
        sws_freeContext(m_converter);
        m_converter = sws_alloc_context();
        if (!m_converter)
            return false;
        av_opt_set_int(m_converter, "srcw", w, 0);
        av_opt_set_int(m_converter, "srch", h, 0);
        av_opt_set_int(m_converter, "src_format", src, 0);
        av_opt_set_int(m_converter, "dstw", w, 0);
        av_opt_set_int(m_converter, "dsth", h, 0);
        av_opt_set_int(m_converter, "dst_format", AV_PIX_FMT_BGRA, 0);
        av_opt_set_int(m_converter, "sws_flags", SWS_BILINEAR | SWS_FULL_CHR_H_INT | SWS_ACCURATE_RND, 0);
        av_opt_set_int(m_converter, "threads", converterThreads(), 0);
        if (sws_init_context(m_converter, nullptr, nullptr) < 0) {
            sws_freeContext(m_converter);
            m_converter = nullptr;
            m_convFormat = -1;
            return false;
        }
        m_convW = w;
        m_convH = h;
        m_convFormat = int(src);
    }
    // BT.601 both ways whatever the stream signals; only the source range follows the stream.
    const int* table = sws_getCoefficients(SWS_CS_DEFAULT);
    sws_setColorspaceDetails(m_converter, table, fullRange ? 1 : 0, table, 1, 0, 1 << 16, 1 << 16);

    // sws_scale_frame is the entry point that runs swscale's slice threads; it wants a
    // reference-counted destination, so the image's own buffer is wrapped without copying.
    if (!m_convDst && !(m_convDst = av_frame_alloc()))
        return false;
    m_convDst->width = w;
    m_convDst->height = h;
    m_convDst->format = AV_PIX_FMT_BGRA;
    m_convDst->data[0] = bits;
    m_convDst->linesize[0] = int(image.bytesPerLine());
    m_convDst->buf[0] = av_buffer_create(bits, size_t(image.sizeInBytes()), noFree, nullptr, 0);
    const bool ok = m_convDst->buf[0] && sws_scale_frame(m_converter, m_convDst, frame) >= 0;
    av_frame_unref(m_convDst);
    if (!ok)
        return false;
    out = image;
    keepPlanes(frame, out);
    return true;
}

void H264Decoder::keepPlanes(const AVFrame* frame, const QImage& image)
{
    // Kept for consumers that want YUV (planesOf).
    if (!m_planes && !(m_planes = av_frame_alloc()))
        return;
    av_frame_unref(m_planes);
    m_planesKey = av_frame_ref(m_planes, frame) == 0 ? image.cacheKey() : 0;
}

const AVFrame* H264Decoder::planesOf(const QImage& image) const
{
    if (!m_planes || !m_planes->buf[0] || image.isNull() || image.cacheKey() != m_planesKey)
        return nullptr;
    return m_planes;
}

void H264Decoder::resetCodec()
{
    if (m_frame)
        av_frame_free(&m_frame);
    if (m_packet)
        av_packet_free(&m_packet);
    const bool threadsClosed = m_codec && m_threads > 1;
    if (m_codec)
        avcodec_free_context(&m_codec);
    // Frame threads freed their contexts and pictures into the heaps of threads that are gone: hand the
    // pages back rather than keep them for the rest of the session.
    if (threadsClosed)
        malloc_trim(0);
    needKeyframe = false;
    m_awaitKeyframe = false;
    m_threads = 1;
    m_inFlight = 0;
    m_sps.clear();
    m_pps.clear();
    m_damagedRun = 0;
}

void H264Decoder::reset()
{
    resetCodec();
    m_streamSize = QSize();
    m_refusedSize = QSize();
    for (AVFrame*& f : m_pictures)
        av_frame_free(&f);
    m_pictureCount = 0;
    if (m_converter) {
        sws_freeContext(m_converter);
        m_converter = nullptr;
    }
    m_convW = m_convH = 0;
    m_convFormat = -1;
    av_frame_free(&m_planes);
    av_frame_free(&m_convDst);
    m_planesKey = 0;
    m_outputRing = {};
    m_ringIndex = 0;
}
