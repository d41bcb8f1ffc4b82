// Lives on "lu-pipeline"; owned by FrameDecoder. decodePictures() may run on FramePipeline's DecodeStage
// thread while "lu-pipeline" converts an earlier picture (see the class comment).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <array>
#include <memory>

class Yuv420ToBgra;

struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

// Thin wrapper around FFmpeg's H.264 decoder: one access unit in, the last upright-less BGRA picture out.
// The threading is chosen once per stream, at its first key frame, from the size its SPS declares: up to
// 1080p one thread, one picture per access unit; a larger stream cannot be decoded in real time on one
// thread (a picture takes about as long as the time between two), so it decodes on frame threads (one
// access unit of delay per thread after the first) from its first key frame on. The threading never
// changes mid-stream for a backlog: every switch reopens the codec, which can only start again at a key
// frame, and waiting for one froze a 2160p stream for seconds; frame threads drain a backlog as it is.
// Only a new stream (an SPS of another size class at a key frame) reopens it. Damaged pictures are still
// flagged on frame threads as on one thread; slice threads would hide them. Frame threads hold a picture
// each: their number times the picture size stays within lu::FRAME_THREAD_PICTURE_BUDGET_BYTES.
//
// A stream whose SPS declares a picture above lu::MAX_STREAM_PICTURE_PIXELS is refused before the codec
// sees any of it (see refusesStream()).
//
// Two halves that share no state: decodePictures() (libavcodec, the codec's state) and convert() /
// planesOf() (the BGRA conversion, its buffers and the kept planes). The first may run on another thread
// while the second runs on "lu-pipeline"; reset() and everything else only while no decode runs.
class H264Decoder {
public:
    // Streams of more than this many pixels decode on frame threads.
    static constexpr qint64 FRAME_THREADS_ABOVE_PIXELS = qint64(1920) * 1088;
    static constexpr int FRAME_THREADS = 2;
    // The frame threads of a stream of this size on this machine: FRAME_THREADS, fewer where the process
    // may run on fewer cores or the pictures would not fit the budget; 1 up to FRAME_THREADS_ABOVE_PIXELS.
    int threadsFor(QSize streamSize) const;
    // Pictures one decodePictures() call can give: one, or those a new stream drains from the threads.
    static constexpr int MAX_PICTURES = FRAME_THREADS + 1;

    // `frameThreadsAbovePixels` is for tests: 0 puts every stream on frame threads.
    explicit H264Decoder(qint64 frameThreadsAbovePixels = FRAME_THREADS_ABOVE_PIXELS);
    ~H264Decoder();
    H264Decoder(const H264Decoder&) = delete;
    H264Decoder& operator=(const H264Decoder&) = delete;

    // Feeds one access unit; true when at least one picture came out, `out` then holds the last one.
    bool decode(const QByteArray& data, QImage& out);
    // Feeds one access unit and returns how many pictures came out (oldest first, see picture()); they
    // stay until the next call. Touches only the codec's half.
    int decodePictures(const QByteArray& data);
    AVFrame* picture(int index) const { return m_pictures[size_t(index)]; }
    // True when frame threads hold pictures of units already sent (they come out with later units).
    bool holdsPictures() const { return m_threads > 1 && m_inFlight > 0; }
    // For a stream that stopped on frame threads: drains the pictures they hold into the picture slots
    // (returns how many) and reopens on one thread, which shows nothing before the next key frame.
    int flushPictures();
    // The BGRA picture for a decoded one (its format and range are rewritten to what was read); keeps a
    // reference to its planes for planesOf(). Touches only the conversion's half.
    bool convert(AVFrame* frame, QImage& out);
    // Rewrites a decoded picture's J format to its plain counterpart and its colour range to the one
    // the conversions read it with (a stream that leaves the range unsaid counts as full range), as
    // convert() does; returns true for full range. For callers that take the planes without convert().
    static bool settleRange(AVFrame* frame);
    // Frees all codec state; the next decode sets everything up again.
    void reset();
    // Creates the codec context, frame and packet when they do not exist yet.
    bool ensureContext();
    // The open codec context (null before ensureContext succeeds); for diagnostics and tests.
    AVCodecContext* codecContext() const { return m_codec; }
    // The decoded YUV picture `image` was converted from, when `image` is that output unchanged; null
    // otherwise. Its format is the plain YUV format the converter read and its colour range the source
    // range the conversion used, so a consumer can derive other formats from it without the BGRA step.
    const AVFrame* planesOf(const QImage& image) const;

    // The stream's parameter set declares a picture above lu::MAX_STREAM_PICTURE_PIXELS (or cannot be read):
    // its units are dropped before the codec sees them, until a parameter set within the bound comes.
    bool refusesStream() const { return m_refusedSize.isValid(); }
    // The coded size the stream's newest parameter set declares; invalid before one was read.
    QSize streamSize() const { return m_streamSize; }

    // The stream is damaged and a key frame should be requested; read and cleared by FrameDecoder.
    bool needKeyframe = false;
    // True while the decoder runs on frame threads; how many threads it decodes on.
    bool frameThreaded() const { return m_threads > 1; }
    int decodeThreads() const { return m_threads; }

private:
    // Takes the pictures frame threads hold, then opens anew on `threads` with the kept parameter sets.
    void drainAndReopen(int threads);
    // The codec's half of reset(): the conversion's buffers stay.
    void resetCodec();
    void keepPlanes(const AVFrame* frame, const QImage& image);
    // Sorts one received picture: damaged, waiting for a key frame, or kept in the next picture slot.
    void take(AVFrame* frame);
    // Keeps the newest parameter sets, and sets the stream's threading at its first key frame. Returns
    // the parameter sets to put before a key frame that comes without them to a new decoder.
    QByteArray prepareFor(const QByteArray& data);
    // Drops the stream whose parameter set declares `size` (invalid: unreadable).
    void refuse(QSize size);

    AVCodecContext* m_codec = nullptr;
    AVFrame* m_frame = nullptr;
    AVPacket* m_packet = nullptr;
    // Scratch frames for sws_scale_frame, allocated once.
    AVFrame* m_convDst = nullptr;
    // A reference to the planes of the last output image and that image's cache key.
    AVFrame* m_planes = nullptr;
    qint64 m_planesKey = 0;
    SwsContext* m_converter = nullptr;
    // The common 4:2:0 case; kept across resets, it holds no stream state.
    std::unique_ptr<Yuv420ToBgra> m_fastConverter;
    bool m_awaitKeyframe = false;
    int m_damagedRun = 0; // frames lost since the last good picture
    qint64 m_frameThreadsAbovePixels;
    int m_threads = 1;
    int m_inFlight = 0; // units sent to frame threads minus pictures received
    std::array<AVFrame*, MAX_PICTURES> m_pictures{};
    int m_pictureCount = 0;
    // The newest SPS and PPS NAL units (with start codes): a phone may send them only once, so a
    // decoder opened anew at a key frame gets them first.
    QByteArray m_sps, m_pps;
    QSize m_streamSize;  // from the newest accepted SPS
    QSize m_refusedSize; // valid while a refused stream's units come

    std::array<QImage, 3> m_outputRing;
    int m_ringIndex = 0;
    // Geometry the converter was built for; it is rebuilt only when one of these changes.
    int m_convW = 0, m_convH = 0, m_convFormat = -1;
};
