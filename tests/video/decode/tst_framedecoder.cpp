// FrameDecoder and H264Decoder against real FFmpeg streams made by the ffmpeg CLI.
#include "video/decode/FrameDecoder.h"
#include "video/decode/H264Decoder.h"
#include "video/decode/JpegDecoder.h"

#include "TestSupport.h"
#include <algorithm>
#include <limits>

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>

extern "C" {
#include <jpeglib.h>
#include <libavcodec/avcodec.h>
#include <libswscale/swscale.h>
}

namespace {

// Splits an Annex B stream written with access-unit delimiters into access units.
QList<QByteArray> splitAccessUnits(const QByteArray& s)
{
    QList<qsizetype> starts;
    for (qsizetype i = 0; i + 4 < s.size(); ++i)
        if (s[i] == 0 && s[i + 1] == 0 && s[i + 2] == 0 && s[i + 3] == 1 && (s[i + 4] & 0x1f) == 9)
            starts.append(i);
    QList<QByteArray> aus;
    for (int k = 0; k < starts.size(); ++k)
        aus.append(s.mid(starts[k], (k + 1 < starts.size() ? starts[k + 1] : s.size()) - starts[k]));
    return aus;
}

QByteArray encodeH264(const QString& dir, const QString& name, const QString& size, const QStringList& extra)
{
    const QString out = dir + "/" + name + ".h264";
    QStringList args{"-loglevel",
                     "error",
                     "-y",
                     "-f",
                     "lavfi",
                     "-i",
                     "testsrc2=size=" + size + ":rate=30",
                     "-t",
                     "1",
                     "-c:v",
                     "libx264",
                     "-tune",
                     "zerolatency",
                     "-g",
                     "10",
                     "-x264-params",
                     "aud=1"};
    args << extra << QStringList{"-bsf:v", "h264_mp4toannexb", "-f", "h264", out};
    QProcess p;
    p.start("ffmpeg", args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        qFatal("ffmpeg could not make the test stream %s: %s", qPrintable(name), p.readAllStandardError().constData());
    QFile f(out);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

FrameData h264Frame(const QByteArray& au)
{
    FrameData f;
    f.data = au;
    f.format = lu::FrameFormat::H264;
    f.width = 320;
    f.height = 240;
    return f;
}

// Marks chosen pictures as damaged the way a decoder reports concealed errors: FFmpeg 5.1's H.264
// decoder conceals silently, so the flag is set on the buffer the decoder draws into.
struct DamageMarker {
    int allocations = 0;
    int damagedIndex = -1;
};
int markingGetBuffer(AVCodecContext* ctx, AVFrame* frame, int flags)
{
    auto* m = static_cast<DamageMarker*>(ctx->opaque);
    const int r = avcodec_default_get_buffer2(ctx, frame, flags);
    if (r >= 0 && m->allocations++ == m->damagedIndex)
        frame->decode_error_flags = FF_DECODE_ERROR_CONCEALMENT_ACTIVE;
    return r;
}

} // namespace

class TestFrameDecoder : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void keyframeRequestsAreThrottled();
    void parameterSetsAloneYieldNothing();
    void damagedRunIsReportedOnce();
    void damagedPictureHeldUntilKeyFrame();
    void largeStreamsDecodeOnFrameThreads_data();
    void largeStreamsDecodeOnFrameThreads();
    void backlogDecodesOnFrameThreads_data();
    void backlogDecodesOnFrameThreads();
    void heldPicturesFlushWhenTheStreamStops();
    void liveAgainOnFrameThreadsAsksForAKeyFrame();
    void backlogOnOneThreadAsksForAKeyFrame_data();
    void backlogOnOneThreadAsksForAKeyFrame();
    void conversionMatchesReferenceFlags_data();
    void conversionMatchesReferenceFlags();
    void rotationThenMirror();
    void corruptJpegIsDroppedQuietly();
    void jpegPixelsAreThoseOfQtsReader_data();
    void jpegPixelsAreThoseOfQtsReader();
    void jpegErrorsDeclineTheWholePicture_data();
    void jpegErrorsDeclineTheWholePicture();
    void jpegBandsOnlyWhereNeeded_data();
    void jpegBandsOnlyWhereNeeded();
    void jpegDensityIsEachFramesOwn();
    void heldPicturesStayIntact();
    void jpegBombIsRefusedBeforeAllocating_data();
    void jpegBombIsRefusedBeforeAllocating();
    void jpegFrameDecodesAsItWouldAlone();

private:
    QTemporaryDir m_dir;
    std::shared_ptr<lu::test::LogCapture> m_log;
    QList<QByteArray> m_aus; // 320x240, IDR at 0, 10, 20
};

void TestFrameDecoder::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_log = lu::test::captureLog();
    m_aus = splitAccessUnits(encodeH264(m_dir.path(), "plain", "320x240", {}));
    QCOMPARE(m_aus.size(), 30);
}

void TestFrameDecoder::keyframeRequestsAreThrottled()
{
    // A P picture with no parameter sets before it makes the decoder fail and want a key frame.
    const FrameData broken = h264Frame(m_aus[3]);
    FrameDecoder decoder(nullptr);
    QSignalSpy requests(&decoder, &FrameDecoder::keyframeNeeded);
    QSignalSpy images(&decoder, &FrameDecoder::imageReady);

    decoder.decode(broken);
    QCOMPARE(requests.count(), 1);
    QTest::qWait(100);
    decoder.decode(broken);
    QVERIFY2(requests.count() == 1, "a second failure 100 ms later must not ask the phone again");
    QTest::qWait(500);
    decoder.decode(broken);
    QVERIFY2(requests.count() == 2, "a failure 600 ms after the first request must ask again");

    decoder.resetStream();
    decoder.decode(broken);
    QVERIFY2(requests.count() == 3, "after resetStream the first failure must ask at once");
    QCOMPARE(images.count(), 0);
    QVERIFY(m_log->contains("h264 send_packet failed ("));
}

// Every frame until the next key frame fails: one warning for the run and one line when it ends, not a
// warning per frame.
void TestFrameDecoder::damagedRunIsReportedOnce()
{
    FrameDecoder decoder(nullptr);
    QSignalSpy images(&decoder, &FrameDecoder::imageReady);
    m_log->clear();
    for (int i = 0; i < 12; ++i)
        decoder.decode(h264Frame(m_aus[3 + i % 5]));
    QCOMPARE(images.count(), 0);
    QCOMPARE(decoder.damagedFrames(), 12u);
    QCOMPARE(m_log->count("h264 send_packet failed ("), 1);
    decoder.decode(h264Frame(m_aus[0]));
    QCOMPARE(images.count(), 1);
    QCOMPARE(m_log->count("[info] h264 stream whole again after 12 damaged frames"), 1);
}

void TestFrameDecoder::parameterSetsAloneYieldNothing()
{
    const QByteArray& first = m_aus[0];
    // Cut the first access unit before its first IDR slice: delimiter, SPS, PPS and SEI stay.
    qsizetype cut = -1;
    for (qsizetype i = 0; i + 3 < first.size() && cut < 0; ++i)
        if (first[i] == 0 && first[i + 1] == 0 && first[i + 2] == 1 && (first[i + 3] & 0x1f) == 5)
            cut = i;
    QVERIFY(cut > 0);
    const QByteArray params = first.left(cut);
    const QByteArray slices = first.mid(cut);

    for (bool flagBefore : {false, true}) {
        H264Decoder h264;
        QImage out;
        h264.needKeyframe = flagBefore;
        QVERIFY(!h264.decode(params, out));
        QVERIFY2(h264.needKeyframe == flagBefore, "parameter sets alone must leave the key-frame flag as it was");
        QVERIFY(out.isNull());
    }

    FrameDecoder decoder(nullptr);
    QSignalSpy requests(&decoder, &FrameDecoder::keyframeNeeded);
    QSignalSpy images(&decoder, &FrameDecoder::imageReady);
    decoder.decode(h264Frame(params));
    QCOMPARE(images.count(), 0);
    QCOMPARE(requests.count(), 0);
    decoder.decode(h264Frame(slices));
    QCOMPARE(images.count(), 1);
    QCOMPARE(images[0][0].value<QImage>().size(), QSize(320, 240));
    QCOMPARE(requests.count(), 0);
}

void TestFrameDecoder::damagedPictureHeldUntilKeyFrame()
{
    H264Decoder h264;
    QVERIFY(h264.ensureContext());
    DamageMarker marker;
    marker.damagedIndex = 3;
    h264.codecContext()->opaque = &marker;
    h264.codecContext()->get_buffer2 = markingGetBuffer;

    QList<int> produced;
    QList<bool> wanted;
    for (int i = 0; i < 12; ++i) {
        QImage out;
        if (h264.decode(m_aus[i], out))
            produced.append(i);
        wanted.append(h264.needKeyframe);
    }
    QCOMPARE(produced, (QList<int>{0, 1, 2, 10, 11}));
    QVERIFY2(wanted[3], "a damaged picture must raise the key-frame request");
    QVERIFY2(!wanted[10], "the key frame's picture must clear the request");
}

// The access unit without its SPS and PPS NAL units, as from a phone that sends them once only.
QByteArray withoutParameterSets(const QByteArray& au)
{
    QList<qsizetype> starts;
    for (qsizetype i = 0; i + 3 < au.size(); ++i)
        if (au[i] == 0 && au[i + 1] == 0 && au[i + 2] == 1)
            starts.append(i + 3);
    QByteArray out;
    for (int k = 0; k < starts.size(); ++k) {
        const qsizetype begin = starts[k];
        qsizetype end = k + 1 < starts.size() ? starts[k + 1] - 3 : au.size();
        while (k + 1 < starts.size() && end > begin && au[end - 1] == 0)
            --end;
        const int type = au[begin] & 0x1f;
        if (type != 7 && type != 8)
            out += QByteArray("\0\0\0\1", 4) + au.mid(begin, end - begin);
    }
    return out;
}

void TestFrameDecoder::largeStreamsDecodeOnFrameThreads_data()
{
    QTest::addColumn<bool>("setsOnce");
    QTest::newRow("parameter sets at every key frame") << false;
    QTest::newRow("parameter sets once") << true;
}

// A stream too large for one thread goes to frame threads at its next key frame (here every stream, with
// the size limit at 0): one access unit of delay, the same pictures in the same order, and damage is still
// found and asks for a key frame.
void TestFrameDecoder::largeStreamsDecodeOnFrameThreads()
{
    QFETCH(bool, setsOnce);
    QList<QByteArray> aus = m_aus; // IDR at 0, 10, 20
    if (setsOnce)
        for (int i = 1; i < aus.size(); ++i)
            aus[i] = withoutParameterSets(aus[i]);
    QList<QImage> reference;
    {
        H264Decoder one;
        for (const QByteArray& au : m_aus) {
            QImage out;
            QVERIFY(one.decode(au, out));
            reference.append(out.copy());
        }
        QVERIFY(!one.frameThreaded());
    }
    H264Decoder h264(0);
    QList<QImage> pictures;
    QList<int> threadedAt;
    for (int i = 0; i < 20; ++i) {
        QImage out;
        if (h264.decode(aus[i], out))
            pictures.append(out.copy());
        if (h264.frameThreaded())
            threadedAt.append(i);
        QVERIFY2(!h264.needKeyframe, qPrintable(QString("a clean access unit %1 asked for a key frame").arg(i)));
    }
    QVERIFY2(!threadedAt.isEmpty() && threadedAt.first() == 10,
             qPrintable(
                 QString("frame threads from access unit %1, want the key frame at 10").arg(threadedAt.value(0, -1))));
    // Ten pictures on one thread, then one access unit of delay.
    QCOMPARE(pictures.size(), 19);
    for (int k = 0; k < pictures.size(); ++k)
        QVERIFY2(pictures[k] == reference[k],
                 qPrintable(QString("picture %1 differs from a one-thread decode").arg(k)));

    // Damage in a P picture on frame threads: flagged, and the picture is not shown.
    QByteArray broken = aus[23];
    for (qsizetype i = broken.size() / 2; i < broken.size() / 2 + 40 && i < broken.size(); ++i)
        broken[i] = char(broken[i] ^ 0x5a);
    bool asked = false;
    for (int i = 20; i < 26; ++i) {
        QImage out;
        h264.decode(i == 23 ? broken : aus[i], out);
        asked = asked || h264.needKeyframe;
    }
    QVERIFY2(asked, "a damaged picture on frame threads did not ask for a key frame");
}

namespace {

// Every picture of `aus` through a one-thread decoder, as the reference for other threadings.
QList<QImage> oneThreadPictures(const QList<QByteArray>& aus)
{
    QList<QImage> pictures;
    H264Decoder one;
    for (const QByteArray& au : aus) {
        QImage out;
        if (one.decode(au, out))
            pictures.append(out.copy());
    }
    return pictures;
}

// The pictures of one decodePictures() call, converted.
QList<QImage> picturesOf(H264Decoder& h264, int count)
{
    QList<QImage> out;
    for (int i = 0; i < count; ++i) {
        QImage image;
        if (h264.convert(h264.picture(i), image))
            out.append(image.copy());
    }
    return out;
}

} // namespace

void TestFrameDecoder::backlogDecodesOnFrameThreads_data()
{
    // Units queued behind each one, for the units 0-9, 10-19 and 20-29 (key frames at 0, 10, 20), and the
    // threads wanted from each key frame on.
    QTest::addColumn<QList<int>>("queued");
    QTest::addColumn<QList<int>>("threads");
    QTest::addColumn<bool>("large"); // every picture counts as large (the size limit at 0)
    const int backlog = H264Decoder::backlogFrameThreads();
    const int large = H264Decoder::largeBacklogFrameThreads();
    QTest::newRow("backlog at 10, live at 20") << QList<int>{0, backlog - 1, 0} << QList<int>{1, backlog, 1} << false;
    QTest::newRow("backlog from the start")
        << QList<int>{backlog, backlog, backlog} << QList<int>{backlog, backlog, backlog} << false;
    QTest::newRow("a shallower queue stays on one thread")
        << QList<int>{0, backlog - 2, 1} << QList<int>{1, 1, 1} << false;
    QTest::newRow("a shallower queue keeps frame threads")
        << QList<int>{backlog - 1, 1, 0} << QList<int>{backlog, backlog, 1} << false;
    // The size is known from the first picture on; a large stream's backlog takes fewer threads.
    QTest::newRow("large: backlog at 10, live at 20")
        << QList<int>{0, large - 1, 0} << QList<int>{1, large, H264Decoder::FRAME_THREADS} << true;
}

// A backlog (units queued behind the key frame) goes to frame threads, whose delay the queue fills, and a
// live stream back to one thread; the switch back hands out the pictures the threads held. Every picture
// comes out once, in order, as a one-thread decode gives it, and nothing asks for a key frame.
void TestFrameDecoder::backlogDecodesOnFrameThreads()
{
    QFETCH(QList<int>, queued);
    QFETCH(QList<int>, threads);
    QFETCH(bool, large);
    const QList<QImage> reference = oneThreadPictures(m_aus);
    QCOMPARE(reference.size(), 30);
    H264Decoder h264(large ? 0 : H264Decoder::FRAME_THREADS_ABOVE_PIXELS);
    QList<QImage> pictures;
    QList<int> threadsAt;
    for (int i = 0; i < 30; ++i) {
        h264.setQueuedBehind(queued[i / 10]);
        pictures += picturesOf(h264, h264.decodePictures(m_aus[i]));
        if (i % 10 == 0)
            threadsAt.append(h264.decodeThreads());
        QVERIFY2(!h264.needKeyframe, qPrintable(QString("a clean access unit %1 asked for a key frame").arg(i)));
    }
    QCOMPARE(threadsAt, threads);
    // What frame threads still hold at the end is all that is missing.
    const int held = threads.last() > 1 ? threads.last() - 1 : 0;
    QCOMPARE(pictures.size(), 30 - held);
    for (int k = 0; k < pictures.size(); ++k)
        QVERIFY2(pictures[k] == reference[k],
                 qPrintable(QString("picture %1 differs from a one-thread decode").arg(k)));

    if (threads.last() != H264Decoder::backlogFrameThreads())
        return;
    // Damage on the backlog's frame threads is still found.
    QByteArray broken = m_aus[3];
    for (qsizetype i = broken.size() / 2; i < broken.size() / 2 + 40 && i < broken.size(); ++i)
        broken[i] = char(broken[i] ^ 0x5a);
    bool asked = false;
    // The damaged picture comes out backlogFrameThreads() - 1 units later.
    for (int i = 0; i < 4 + H264Decoder::backlogFrameThreads(); ++i) {
        h264.decodePictures(i == 3 ? broken : m_aus[i]);
        asked = asked || h264.needKeyframe;
    }
    QVERIFY2(asked, "a damaged picture on the backlog's frame threads did not ask for a key frame");
}

// A stream that stops on frame threads: the held pictures come out by a flush, in order; the decoder then
// shows nothing before the next key frame and wants one.
void TestFrameDecoder::heldPicturesFlushWhenTheStreamStops()
{
    const QList<QImage> reference = oneThreadPictures(m_aus);
    H264Decoder h264;
    QList<QImage> pictures;
    h264.setQueuedBehind(H264Decoder::backlogFrameThreads());
    for (int i = 0; i < 16; ++i)
        pictures += picturesOf(h264, h264.decodePictures(m_aus[i]));
    QVERIFY(h264.holdsPictures());
    QCOMPARE(pictures.size(), 16 - (H264Decoder::backlogFrameThreads() - 1));
    h264.setQueuedBehind(0);
    pictures += picturesOf(h264, h264.flushPictures());
    QVERIFY(!h264.holdsPictures());
    QCOMPARE(pictures.size(), 16);
    for (int k = 0; k < 16; ++k)
        QVERIFY2(pictures[k] == reference[k],
                 qPrintable(QString("picture %1 differs from a one-thread decode").arg(k)));
    QVERIFY2(h264.needKeyframe, "after a flush the decoder must want a key frame");
    QCOMPARE(h264.decodePictures(m_aus[16]), 0);
    QCOMPARE(h264.decodePictures(m_aus[20]), 1);
    QCOMPARE(h264.decodeThreads(), 1);
}

// Live again on the backlog's frame threads, every picture waits for later units: the decoder asks for
// the key frame that takes it back to one thread.
void TestFrameDecoder::backlogOnOneThreadAsksForAKeyFrame_data()
{
    QTest::addColumn<int>("queued"); // behind each unit after the key frame
    QTest::addColumn<int>("requests");
    const int backlog = H264Decoder::backlogFrameThreads();
    QTest::newRow("deep enough for frame threads") << backlog - 1 << 1;
    QTest::newRow("one unit short of it") << backlog - 2 << 0;
}

// A backlog that builds after a key frame would wait for the stream's next one (2 s on phones) to go to
// frame threads: the decoder asks for one, once within the throttle.
void TestFrameDecoder::backlogOnOneThreadAsksForAKeyFrame()
{
    QFETCH(int, queued);
    QFETCH(int, requests);
    FrameDecoder decoder(nullptr);
    QSignalSpy asked(&decoder, &FrameDecoder::keyframeNeeded);
    QElapsedTimer clock;
    clock.start();
    decoder.noteH264Result(decoder.decodeH264(m_aus[0], 0));
    for (int i = 1; i < 6; ++i)
        decoder.noteH264Result(decoder.decodeH264(m_aus[i], queued));
    // A machine slow enough to pass the throttle's 500 ms may ask once more each time.
    const int allowed = requests == 0 ? 0 : int(1 + clock.elapsed() / FrameDecoder::KEYFRAME_REQUEST_INTERVAL_MS);
    QVERIFY2(asked.count() >= requests && asked.count() <= allowed,
             qPrintable(
                 QString("%1 key-frame requests, want %2 (at most %3)").arg(asked.count()).arg(requests).arg(allowed)));
}

void TestFrameDecoder::liveAgainOnFrameThreadsAsksForAKeyFrame()
{
    FrameDecoder decoder(nullptr);
    QSignalSpy requests(&decoder, &FrameDecoder::keyframeNeeded);
    for (int i = 0; i < 6; ++i)
        decoder.noteH264Result(decoder.decodeH264(m_aus[i], H264Decoder::backlogFrameThreads() - 1));
    QCOMPARE(requests.count(), 0);
    decoder.noteH264Result(decoder.decodeH264(m_aus[6], 0));
    QCOMPARE(requests.count(), 1);
}

void TestFrameDecoder::conversionMatchesReferenceFlags_data()
{
    QTest::addColumn<QStringList>("encoderArgs");
    QTest::addColumn<int>("decodedFormat");
    QTest::addColumn<bool>("fullRange");
    QTest::newRow("unspecified range counts as full") << QStringList{} << int(AV_PIX_FMT_YUV420P) << true;
    QTest::newRow("limited range") << QStringList{"-color_range",     "tv",    "-colorspace", "bt709",
                                                  "-color_primaries", "bt709", "-color_trc",  "bt709"}
                                   << int(AV_PIX_FMT_YUV420P) << false;
    QTest::newRow("full range (yuvj420p)")
        << QStringList{"-pix_fmt", "yuvj420p", "-color_range", "pc"} << int(AV_PIX_FMT_YUVJ420P) << true;
    QTest::newRow("4:4:4 (swscale route)") << QStringList{"-pix_fmt", "yuv444p"} << int(AV_PIX_FMT_YUV444P) << true;
}

// The decoder converts 4:2:0 by hand and other formats with swscale's slice threads; either way the bytes
// must equal a single-threaded swscale conversion with the named flags and colour details.
void TestFrameDecoder::conversionMatchesReferenceFlags()
{
    QFETCH(QStringList, encoderArgs);
    QFETCH(int, decodedFormat);
    QFETCH(bool, fullRange);
    const QList<QByteArray> aus =
        splitAccessUnits(encodeH264(m_dir.path(), QTest::currentDataTag(), "1280x720", encoderArgs));
    QVERIFY(aus.size() > 5);

    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    ctx->flags |= AV_CODEC_FLAG_LOW_DELAY;
    QCOMPARE(avcodec_open2(ctx, codec, nullptr), 0);
    AVPacket* pkt = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    H264Decoder h264;

    for (int i = 0; i < 5; ++i) {
        QImage ours;
        QVERIFY(h264.decode(aus[i], ours));
        av_new_packet(pkt, int(aus[i].size()));
        memcpy(pkt->data, aus[i].constData(), size_t(aus[i].size()));
        QCOMPARE(avcodec_send_packet(ctx, pkt), 0);
        av_packet_unref(pkt);
        QCOMPARE(avcodec_receive_frame(ctx, frame), 0);
        QCOMPARE(frame->format, decodedFormat);

        const AVPixelFormat src =
            frame->format == AV_PIX_FMT_YUVJ420P ? AV_PIX_FMT_YUV420P : AVPixelFormat(frame->format);
        SwsContext* sws =
            sws_getContext(frame->width, frame->height, src, frame->width, frame->height, AV_PIX_FMT_BGRA,
                           SWS_BILINEAR | SWS_FULL_CHR_H_INT | SWS_ACCURATE_RND, nullptr, nullptr, nullptr);
        const int* t = sws_getCoefficients(SWS_CS_DEFAULT);
        QImage expected(frame->width, frame->height, QImage::Format_RGB32);
        QImage otherRange(frame->width, frame->height, QImage::Format_RGB32);
        for (auto [img, full] : {std::pair{&expected, fullRange}, std::pair{&otherRange, !fullRange}}) {
            sws_setColorspaceDetails(sws, t, full ? 1 : 0, t, 1, 0, 1 << 16, 1 << 16);
            uint8_t* dst[4] = {img->bits()};
            int stride[4] = {int(img->bytesPerLine())};
            sws_scale(sws, frame->data, frame->linesize, 0, frame->height, dst, stride);
        }
        sws_freeContext(sws);
        av_frame_unref(frame);
        QVERIFY2(ours == expected, qPrintable(QString("picture %1 differs from the reference conversion").arg(i)));
        QVERIFY2(ours != otherRange, "the source range must make a difference to the picture");
    }
    av_frame_free(&frame);
    av_packet_free(&pkt);
    avcodec_free_context(&ctx);
}

void TestFrameDecoder::rotationThenMirror()
{
    // Quadrants: red top-left, green top-right, blue bottom-left, white bottom-right.
    QImage src(640, 480, QImage::Format_RGB32);
    QPainter p(&src);
    p.fillRect(0, 0, 320, 240, Qt::red);
    p.fillRect(320, 0, 320, 240, Qt::green);
    p.fillRect(0, 240, 320, 240, Qt::blue);
    p.fillRect(320, 240, 320, 240, Qt::white);
    p.end();
    QByteArray jpeg;
    QBuffer buf(&jpeg);
    buf.open(QIODevice::WriteOnly);
    QVERIFY(src.save(&buf, "JPEG", 95));

    FrameData f;
    f.data = jpeg;
    f.format = lu::FrameFormat::Mjpeg;
    f.width = 640;
    f.height = 480;
    f.rotation = 90;
    f.mirror = true;
    FrameDecoder decoder(nullptr);
    QSignalSpy images(&decoder, &FrameDecoder::imageReady);
    decoder.decode(f);
    QCOMPARE(images.count(), 1);
    const QImage out = images[0][0].value<QImage>();
    QCOMPARE(out.size(), QSize(480, 640));
    // Turned clockwise: blue, red / white, green; then mirrored: red, blue / green, white.
    auto near = [](QRgb a, QColor b) {
        return qAbs(qRed(a) - b.red()) < 40 && qAbs(qGreen(a) - b.green()) < 40 && qAbs(qBlue(a) - b.blue()) < 40;
    };
    QVERIFY2(near(out.pixel(60, 60), Qt::red), "top-left must be red");
    QVERIFY2(near(out.pixel(420, 60), Qt::blue), "top-right must be blue");
    QVERIFY2(near(out.pixel(60, 580), Qt::green), "bottom-left must be green");
    QVERIFY2(near(out.pixel(420, 580), Qt::white), "bottom-right must be white");
}

void TestFrameDecoder::corruptJpegIsDroppedQuietly()
{
    FrameData f;
    f.data = QByteArray("\xff\xd8\xff\xe0garbage!", 12);
    f.format = lu::FrameFormat::Mjpeg;
    f.width = 640;
    f.height = 480;
    FrameDecoder decoder(nullptr);
    QSignalSpy images(&decoder, &FrameDecoder::imageReady);
    QSignalSpy requests(&decoder, &FrameDecoder::keyframeNeeded);
    m_log->clear();
    decoder.decode(f);
    QCOMPARE(images.count(), 0);
    QCOMPARE(requests.count(), 0);
    QVERIFY2(m_log->contains("[warning] Failed to decode JPEG frame (12 bytes, 640x480)"),
             qPrintable(m_log->lines().join('\n')));
}

namespace {

// One frame of a moving test pattern as a JPEG, made by the ffmpeg CLI.
QByteArray ffmpegJpeg(const QString& dir, const QString& size, const QString& pixFmt, int frame,
                      const QStringList& extra = {})
{
    const QString out = dir + QString("/f-%1-%2-%3-%4.jpg").arg(size, pixFmt).arg(frame).arg(qHash(extra.join(' ')));
    QProcess p;
    p.start("ffmpeg",
            QStringList{"-loglevel", "error", "-y", "-f", "lavfi", "-i",
                        "testsrc2=size=" + size + ":rate=30,noise=alls=10:allf=t", "-vf",
                        QString("select=eq(n\\,%1)").arg(frame), "-frames:v", "1", "-pix_fmt", pixFmt, "-q:v", "3"} +
                extra + QStringList{out});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        qFatal("ffmpeg could not make the test picture: %s", p.readAllStandardError().constData());
    QFile f(out);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// A minimal Exif segment that says "turn 90 degrees clockwise", put right after SOI.
QByteArray withExifOrientation(const QByteArray& jpeg)
{
    const QByteArray tiff = QByteArray("II*\0\x08\0\0\0", 8) + QByteArray("\x01\0", 2) +
                            QByteArray("\x12\x01\x03\0\x01\0\0\0\x06\0\0\0", 12) + QByteArray(4, '\0');
    const QByteArray body = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray seg("\xff\xe1", 2);
    seg.append(char((body.size() + 2) >> 8)).append(char((body.size() + 2) & 0xff)).append(body);
    return jpeg.left(2) + seg + jpeg.mid(2);
}

QImage decodeOne(FrameDecoder& decoder, const QByteArray& jpeg)
{
    FrameData f;
    f.data = jpeg;
    f.format = lu::FrameFormat::Mjpeg;
    QImage out;
    auto c = QObject::connect(&decoder, &FrameDecoder::imageReady, [&](const QImage& img) { out = img; });
    decoder.decode(f);
    QObject::disconnect(c);
    return out;
}

// The same picture with `count` bytes of its coded data overwritten with zeros at `at` (a share of its size).
QByteArray damaged(QByteArray jpeg, double at, int count)
{
    jpeg.replace(qsizetype(jpeg.size() * at), count, QByteArray(count, '\0'));
    return jpeg;
}

// The same picture with the coded bytes from `at` (a share of its size) on changed, `count` of them,
// leaving every marker as it was.
QByteArray damagedBetweenMarkers(QByteArray jpeg, double at, int count)
{
    for (qsizetype i = qsizetype(jpeg.size() * at), end = i + count; i < end; ++i) {
        const uchar b = uchar(jpeg[i]);
        const uchar changed = b ^ 0x21;
        if (b != 0xFF && uchar(jpeg[i - 1]) != 0xFF && changed != 0xFF)
            jpeg[i] = char(changed);
    }
    return jpeg;
}

// The picture's `n`-th restart marker (from 0) given another number.
QByteArray restartRenumbered(QByteArray jpeg, int n)
{
    const qsizetype scan = jpeg.indexOf(QByteArray("\xff\xda", 2));
    for (qsizetype i = scan + 2; i + 1 < jpeg.size(); ++i) {
        if (uchar(jpeg[i]) == 0xFF && (uchar(jpeg[i + 1]) & 0xF8) == 0xD0 && n-- == 0) {
            jpeg[i + 1] = char(0xD0 | ((uchar(jpeg[i + 1]) + 3) & 7));
            break;
        }
    }
    return jpeg;
}

// `jpeg`'s picture made again by libjpeg as a 4:2:0 JPEG with a restart marker every `blocks` MCUs, or
// every `rows` rows of MCUs.
QByteArray libjpegWithRestarts(const QByteArray& jpeg, unsigned blocks, int rows)
{
    const QImage rgb = QImage::fromData(jpeg, "JPEG").convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct c{};
    jpeg_error_mgr err{};
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &buffer, &size);
    c.image_width = JDIMENSION(rgb.width());
    c.image_height = JDIMENSION(rgb.height());
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 90, TRUE);
    c.restart_interval = blocks;
    c.restart_in_rows = rows;
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
        JSAMPROW row = const_cast<uchar*>(rgb.constScanLine(int(c.next_scanline)));
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    const QByteArray out(reinterpret_cast<const char*>(buffer), qsizetype(size));
    free(buffer);
    return out;
}

// Decompresses `jpeg` directly with at most `threads` bands; empty when it declines.
QImage decodeDirectly(const QByteArray& jpeg, int threads, bool* atRestarts = nullptr)
{
    JpegDecoder decoder(threads, 0); // budget 0: bands wherever the picture allows them
    QImage out;
    if (!decoder.decode(jpeg, out))
        return QImage();
    if (atRestarts)
        *atRestarts = decoder.lastBandsStartedAtRestarts();
    return out;
}

} // namespace

void TestFrameDecoder::jpegPixelsAreThoseOfQtsReader_data()
{
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<bool>("direct");     // decoded by libjpeg directly, not left to Qt's reader
    QTest::addColumn<bool>("atRestarts"); // with two threads or more, in bands cut at its restart markers
    QTest::newRow("4:2:0") << ffmpegJpeg(m_dir.path(), "1280x720", "yuvj420p", 3) << true << false;
    QTest::newRow("4:2:2") << ffmpegJpeg(m_dir.path(), "640x480", "yuvj422p", 3) << true << false;
    QTest::newRow("4:4:4") << ffmpegJpeg(m_dir.path(), "640x480", "yuvj444p", 3) << true << false;
    QTest::newRow("odd size") << ffmpegJpeg(m_dir.path(), "641x479", "yuvj420p", 3) << true << false;
    // The mjpeg encoder has no grey; Qt's writer makes a one-component file from a grey image.
    QByteArray grey;
    QBuffer greyBuf(&grey);
    greyBuf.open(QIODevice::WriteOnly);
    QVERIFY(QImage::fromData(ffmpegJpeg(m_dir.path(), "320x240", "yuvj420p", 3))
                .convertToFormat(QImage::Format_Grayscale8)
                .save(&greyBuf, "JPEG", 90));
    QTest::newRow("grey") << grey << false << false;
    QTest::newRow("Exif orientation") << withExifOrientation(ffmpegJpeg(m_dir.path(), "320x240", "yuvj420p", 3))
                                      << false << false;
    // Large pictures are decoded in bands on several threads; the seams must not show.
    const QByteArray full = ffmpegJpeg(m_dir.path(), "1920x1080", "yuvj420p", 4);
    QTest::newRow("4:2:0 1080p, bands") << full << true << false;
    QTest::newRow("4:2:2, bands") << ffmpegJpeg(m_dir.path(), "1280x720", "yuvj422p", 4) << true << false;
    QTest::newRow("4:4:4, bands") << ffmpegJpeg(m_dir.path(), "1280x720", "yuvj444p", 4) << true << false;
    QTest::newRow("4:2:0 odd size, bands") << ffmpegJpeg(m_dir.path(), "1921x1083", "yuvj420p", 4) << true << false;
    QTest::newRow("4:2:2 odd size, bands") << ffmpegJpeg(m_dir.path(), "1283x725", "yuvj422p", 4) << true << false;
    // Restart markers: the bands start at them, each with a row of blocks above and below as context.
    const QStringList restarts{"-threads", "4", "-thread_type", "slice"}; // a marker every row of blocks
    const QByteArray withRestarts = ffmpegJpeg(m_dir.path(), "1920x1080", "yuvj420p", 4, restarts);
    QTest::newRow("restart markers, bands") << withRestarts << true << true;
    QTest::newRow("restart markers 4:2:2")
        << ffmpegJpeg(m_dir.path(), "1280x720", "yuvj422p", 4, restarts) << true << true;
    QTest::newRow("restart markers 4:4:4")
        << ffmpegJpeg(m_dir.path(), "1280x720", "yuvj444p", 4, restarts) << true << true;
    QTest::newRow("restart markers, odd size")
        << ffmpegJpeg(m_dir.path(), "1921x1083", "yuvj420p", 4, restarts) << true << true;
    QTest::newRow("restart markers every 7 blocks") << libjpegWithRestarts(full, 7, 0) << true << true;
    QTest::newRow("restart markers every 2 rows") << libjpegWithRestarts(full, 0, 2) << true << true;
    QTest::newRow("restart markers too far apart for bands") << libjpegWithRestarts(full, 0, 40) << true << false;
    QTest::newRow("restart markers, damaged between them")
        << damagedBetweenMarkers(withRestarts, 0.3, 200000) << true << true;
    QTest::newRow("restart marker out of order") << restartRenumbered(withRestarts, 30) << true << false;
    QTest::newRow("restart markers, truncated") << withRestarts.left(withRestarts.size() * 8 / 10) << true << false;
    // Damaged coded data gives warnings, not errors: the rows after it are what the library makes of it.
    QTest::newRow("damaged data, bands") << damaged(full, 0.7, 3000) << true << false;
    QTest::newRow("truncated, bands") << full.left(full.size() * 8 / 10) << true << false;
    QImage pattern = QImage::fromData(ffmpegJpeg(m_dir.path(), "640x480", "yuvj420p", 5));
    QByteArray progressive;
    QBuffer buf(&progressive);
    buf.open(QIODevice::WriteOnly);
    QImageWriter writer(&buf, "JPEG");
    writer.setProgressiveScanWrite(true);
    writer.setQuality(90);
    QVERIFY(writer.write(pattern));
    QTest::newRow("progressive") << progressive << true << false;
}

// Camera frames take a faster libjpeg route than Qt's reader; the picture must be the reader's, to the byte.
void TestFrameDecoder::jpegPixelsAreThoseOfQtsReader()
{
    QFETCH(QByteArray, jpeg);
    QFETCH(bool, direct);
    QFETCH(bool, atRestarts);
    QImage expected;
    QVERIFY(expected.loadFromData(jpeg, "JPEG"));
    FrameDecoder decoder(nullptr);
    const QImage ours = decodeOne(decoder, jpeg);
    QCOMPARE(ours.size(), expected.size());
    QCOMPARE(ours.format(), expected.format());
    QVERIFY2(ours == expected, "the decoded picture differs from Qt's JPEG reader");
    QCOMPARE(ours.dotsPerMeterX(), expected.dotsPerMeterX());

    // Whatever number of cores the machine has, every band count must give the same bytes.
    for (int threads = 1; threads <= 4; ++threads) {
        bool cutAtRestarts = false;
        const QImage banded = decodeDirectly(jpeg, threads, &cutAtRestarts);
        QVERIFY2(banded.isNull() != direct, direct ? "libjpeg's direct route declined the picture"
                                                   : "libjpeg's direct route took a picture meant for Qt's reader");
        QCOMPARE(cutAtRestarts, atRestarts && threads > 1);
        QVERIFY2(!direct || banded == expected,
                 qPrintable(QString("the picture decoded on %1 threads differs from Qt's JPEG reader").arg(threads)));
    }
}

// Bands cost CPU: up to 1080p one band is the rule while a one-band decode and the rest of the path fit
// the path budget; once they do not, bands until the first band's pace says one band fits again (never
// a blind retry), and then two bands, not the three the decoder may use; larger pictures always use
// bands; so do pictures with restart markers, whose bands cost no more than one. Per row: the budget before each
// picture, the rest of the path's time noted after it, and the band counts wanted.
void TestFrameDecoder::jpegBandsOnlyWhereNeeded_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QList<qint64>>("budgets");
    QTest::addColumn<QList<qint64>>("outputs");
    QTest::addColumn<QString>("want");
    QTest::addColumn<QStringList>("extra"); // the ffmpeg CLI's
    const qint64 never = std::numeric_limits<qint64>::max();
    const qint64 huge = 1000000000; // 1000 s: nothing decodes that slowly, and nothing fits beside it
    auto times = [](int n, qint64 v) { return QList<qint64>(n, v); };
    QTest::newRow("1080p within its budget")
        << "1920x1080" << times(3, never) << times(3, 0) << "1 1 1" << QStringList{};
    QTest::newRow("1080p one band overruns: bands from then on")
        << "1920x1080" << times(40, 1) << times(40, 0) << ("1" + QString(" 2").repeated(39)) << QStringList{};
    QTest::newRow("1080p, the rest of the path takes the budget for 8 pictures")
        << "1920x1080" << times(11, huge) << (QList<qint64>{huge} + times(10, 0)) << "1 1 2 2 2 2 2 2 2 2 1"
        << QStringList{};
    QTest::newRow("1080p back to one band once it fits")
        << "1920x1080" << (times(3, 1) + times(2, never)) << times(5, 0) << "1 2 2 2 1" << QStringList{};
    QTest::newRow("1080p budget 0: bands at once")
        << "1920x1080" << times(2, 0) << times(2, 0) << "3 3" << QStringList{};
    QTest::newRow("2160p: always bands") << "3840x2160" << times(2, never) << times(2, 0) << "3 3" << QStringList{};
    QTest::newRow("1080p with restart markers: always bands")
        << "1920x1080" << times(3, never) << times(3, 0) << "3 3 3"
        << QStringList{"-threads", "4", "-thread_type", "slice"};
}

void TestFrameDecoder::jpegBandsOnlyWhereNeeded()
{
    QFETCH(QString, size);
    QFETCH(QList<qint64>, budgets);
    QFETCH(QList<qint64>, outputs);
    QFETCH(QString, want);
    QFETCH(QStringList, extra);
    const QByteArray jpeg = ffmpegJpeg(m_dir.path(), size, "yuvj420p", 4, extra);
    JpegDecoder decoder(3);
    QImage out;
    QStringList got;
    for (int i = 0; i < budgets.size(); ++i) {
        decoder.setPathBudgetUs(budgets[i]);
        QVERIFY(decoder.decode(jpeg, out));
        got << QString::number(decoder.lastBandCount());
        decoder.noteOutputUs(outputs[i]);
    }
    QVERIFY2(got.join(' ') == want,
             qPrintable(QString("%1: bands per picture %2, want %3").arg(size, got.join(' '), want)));
    QVERIFY2(out == QImage::fromData(jpeg, "JPEG"), "the last picture differs from Qt's JPEG reader");
}

// Output images are reused; a frame without a density must not carry the one of an earlier frame.
void TestFrameDecoder::jpegDensityIsEachFramesOwn()
{
    QImage picture = QImage::fromData(ffmpegJpeg(m_dir.path(), "640x480", "yuvj420p", 4));
    QVERIFY(!picture.isNull());
    picture.setDotsPerMeterX(11811);
    picture.setDotsPerMeterY(11811);
    QByteArray withDensity;
    QBuffer buf(&withDensity);
    buf.open(QIODevice::WriteOnly);
    QVERIFY(picture.save(&buf, "JPEG", 90));
    const QByteArray withoutDensity = ffmpegJpeg(m_dir.path(), "640x480", "yuvj420p", 4);
    QImage expected;
    QVERIFY(expected.loadFromData(withoutDensity, "JPEG"));
    QVERIFY(expected.dotsPerMeterX() != 11811);

    FrameDecoder decoder(nullptr);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(decodeOne(decoder, withDensity).dotsPerMeterX(), 11811);
    const QImage ours = decodeOne(decoder, withoutDensity);
    QVERIFY2(ours.dotsPerMeterX() == expected.dotsPerMeterX() && ours.dotsPerMeterY() == expected.dotsPerMeterY(),
             qPrintable(QString("a frame without a density reads %1 dots per metre, Qt's reader %2")
                            .arg(ours.dotsPerMeterX())
                            .arg(expected.dotsPerMeterX())));
}

// A fatal error anywhere (here in the markers after the coded data, which only the last band reads) makes
// the whole picture decline; the caller's picture is left alone and no half-written slot is handed out.
void TestFrameDecoder::jpegErrorsDeclineTheWholePicture_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("threads");
    QTest::newRow("one thread") << "640x480" << 1;
    QTest::newRow("bands") << "1920x1080" << 4;
}

void TestFrameDecoder::jpegErrorsDeclineTheWholePicture()
{
    QFETCH(QString, size);
    QFETCH(int, threads);
    QList<QByteArray> good;
    for (int i = 0; i < 4; ++i)
        good.append(ffmpegJpeg(m_dir.path(), size, "yuvj420p", i));
    // A quantisation table with an impossible index between the coded data and EOI.
    QByteArray bad = good[0].chopped(2);
    bad += QByteArray("\xff\xdb\x00\x43\x05", 5) + QByteArray(64, '\x01') + QByteArray("\xff\xd9", 2);

    JpegDecoder decoder(threads, 0);
    QImage out;
    QVERIFY(decoder.decode(good[0], out));
    const QImage first = out;
    QVERIFY2(!decoder.decode(bad, out), "a picture with a fatal error must be declined");
    QVERIFY2(out.constBits() == first.constBits() && out == QImage::fromData(good[0], "JPEG"),
             "a declined picture must leave the caller's picture alone");
    // The next pictures go round the whole ring of output images, the failed slot among them.
    for (int i = 1; i < 4; ++i) {
        QImage next;
        QVERIFY(decoder.decode(good[i], next));
        QVERIFY2(next == QImage::fromData(good[i], "JPEG"),
                 qPrintable(QString("picture %1 after the error is wrong").arg(i)));
    }

    // FrameDecoder falls back to Qt's reader, which decides on its own.
    QImage qts;
    const bool qtDecodes = qts.loadFromData(bad, "JPEG");
    FrameDecoder frameDecoder(nullptr);
    m_log->clear();
    const QImage shown = decodeOne(frameDecoder, bad);
    QVERIFY2(shown == qts, "a picture libjpeg declines must be Qt's reader's");
    QCOMPARE(m_log->contains("Failed to decode JPEG frame"), !qtDecodes);
}

// Output images are reused; one a consumer still holds must never be written over.
void TestFrameDecoder::heldPicturesStayIntact()
{
    FrameDecoder decoder(nullptr);
    QList<QByteArray> jpegs;
    QList<QImage> held;
    for (int i = 0; i < 5; ++i) {
        jpegs.append(ffmpegJpeg(m_dir.path(), "320x240", "yuvj420p", i));
        held.append(decodeOne(decoder, jpegs.last()));
    }
    for (int i = 0; i < 5; ++i)
        QVERIFY2(held[i] == QImage::fromData(jpegs[i], "JPEG"),
                 qPrintable(QString("held JPEG picture %1 was changed").arg(i)));

    FrameDecoder h264Decoder(nullptr);
    QList<QImage> pictures;
    QObject::connect(&h264Decoder, &FrameDecoder::imageReady, [&](const QImage& img) { pictures.append(img); });
    for (int i = 0; i < 6; ++i)
        h264Decoder.decode(h264Frame(m_aus[i]));
    QCOMPARE(pictures.size(), 6);
    H264Decoder reference;
    for (int i = 0; i < 6; ++i) {
        QImage fresh;
        QVERIFY(reference.decode(m_aus[i], fresh));
        QVERIFY2(pictures[i] == fresh, qPrintable(QString("held H.264 picture %1 was changed").arg(i)));
    }
}

namespace {

// A small baseline JPEG written by Qt's writer.
QByteArray smallJpeg(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(x * 4, y * 4, (x + y) * 2));
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "JPEG", 90);
    return out;
}

// The JPEG's marker segments before the scan, as (offset, marker) pairs.
QList<QPair<qsizetype, uchar>> segmentsOf(const QByteArray& jpeg)
{
    QList<QPair<qsizetype, uchar>> out;
    qsizetype i = 2;
    while (i + 4 <= jpeg.size() && uchar(jpeg[i]) == 0xFF) {
        const uchar marker = uchar(jpeg[i + 1]);
        out.append({i, marker});
        if (marker == 0xDA)
            break;
        i += 2 + ((uchar(jpeg[i + 2]) << 8) | uchar(jpeg[i + 3]));
    }
    return out;
}

} // namespace

void TestFrameDecoder::jpegBombIsRefusedBeforeAllocating_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("20000x20000 (1.6 GB as RGB32)") << 20000 << 20000;
    QTest::newRow("65500x65500 (17 GB)") << 65500 << 65500;
    QTest::newRow("one column over 8192x8192") << 8193 << 8192;
}

// A few hundred bytes whose header claims a huge picture. Bound: nothing over 8192x8192 pixels is
// allocated or decoded, by libjpeg or by Qt's reader; the frame counts as damaged, with one warning.
void TestFrameDecoder::jpegBombIsRefusedBeforeAllocating()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QByteArray bomb = smallJpeg(16, 16);
    qsizetype sof = -1;
    for (const auto& seg : segmentsOf(bomb))
        if (seg.second == 0xC0)
            sof = seg.first;
    QVERIFY2(sof > 0, "Qt's writer made no baseline frame header");
    // SOF0: FF C0, length (2), precision (1), height (2), width (2).
    bomb[sof + 5] = char(height >> 8);
    bomb[sof + 6] = char(height & 0xff);
    bomb[sof + 7] = char(width >> 8);
    bomb[sof + 8] = char(width & 0xff);
    QVERIFY(bomb.size() < 1000);

    JpegDecoder jpeg(1);
    QImage out;
    QVERIFY(!jpeg.decode(bomb, out));
    QVERIFY(jpeg.lastWasOversized());
    QVERIFY(out.isNull());

    FrameDecoder decoder(nullptr);
    QSignalSpy images(&decoder, &FrameDecoder::imageReady);
    m_log->clear();
    FrameData f;
    f.data = bomb;
    decoder.decode(f);
    QCOMPARE(images.count(), 0);
    QCOMPARE(decoder.damagedFrames(), 1u);
    QCOMPARE(m_log->count("[warning] JPEG frame refused: its header claims more than 67108864 pixels"), 1);

    // The same decoder takes an ordinary frame afterwards.
    f.data = smallJpeg(16, 16);
    decoder.decode(f);
    QCOMPARE(images.count(), 1);
    QVERIFY(!jpeg.decode(bomb, out) && jpeg.decode(f.data, out) && !jpeg.lastWasOversized());
}

// A frame that lacks its quantisation tables is refused by a fresh decoder and by Qt's reader; a decoder
// that decoded a whole frame before must refuse it too, not reuse the earlier frame's tables.
void TestFrameDecoder::jpegFrameDecodesAsItWouldAlone()
{
    const QByteArray whole = smallJpeg(64, 48);
    QByteArray noTables;
    const auto segments = segmentsOf(whole);
    noTables = whole.left(2);
    for (int k = 0; k < segments.size(); ++k) {
        const qsizetype from = segments[k].first;
        const qsizetype to = k + 1 < segments.size() ? segments[k + 1].first : whole.size();
        if (segments[k].second != 0xDB)
            noTables += whole.mid(from, to - from);
    }
    QVERIFY(noTables.size() < whole.size());
    QImage qt;
    QVERIFY2(!qt.loadFromData(noTables, "JPEG"), "Qt's reader must refuse the frame without tables");
    QImage out;
    QVERIFY2(!JpegDecoder(1).decode(noTables, out), "a fresh decoder must refuse the frame without tables");

    for (int threads : {1, 3}) {
        JpegDecoder reused(threads);
        QVERIFY(reused.decode(whole, out));
        QVERIFY2(!reused.decode(noTables, out),
                 qPrintable(QString("decoded with old tables (%1 threads)").arg(threads)));
        QVERIFY(reused.decode(whole, out));
    }
}

QTEST_GUILESS_MAIN(TestFrameDecoder)
#include "tst_framedecoder.moc"
