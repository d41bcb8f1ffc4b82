// H264Decoder against real FFmpeg streams made by the ffmpeg CLI.
#include "video/decode/FrameDecoder.h"
#include "video/decode/H264Decoder.h"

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
#include <libavcodec/avcodec.h>
#include <libswscale/swscale.h>
}

#include "DecodeTestData.h"

using namespace lu::test;

namespace {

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

class TestH264Decoder : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void parameterSetsAloneYieldNothing();
    void damagedPictureHeldUntilKeyFrame();
    void largeStreamsDecodeOnFrameThreads_data();
    void largeStreamsDecodeOnFrameThreads();
    void backlogDecodesOnFrameThreads_data();
    void backlogDecodesOnFrameThreads();
    void heldPicturesFlushWhenTheStreamStops();
    void conversionMatchesReferenceFlags_data();
    void conversionMatchesReferenceFlags();

private:
    QTemporaryDir m_dir;
    QList<QByteArray> m_aus; // 320x240, IDR at 0, 10, 20
};

void TestH264Decoder::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_aus = splitAccessUnits(encodeH264(m_dir.path(), "plain", "320x240", {}));
    QCOMPARE(m_aus.size(), 30);
}

void TestH264Decoder::parameterSetsAloneYieldNothing()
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

void TestH264Decoder::damagedPictureHeldUntilKeyFrame()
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

void TestH264Decoder::largeStreamsDecodeOnFrameThreads_data()
{
    QTest::addColumn<bool>("setsOnce");
    QTest::newRow("parameter sets at every key frame") << false;
    QTest::newRow("parameter sets once") << true;
}

// A stream too large for one thread goes to frame threads at its next key frame (here every stream, with
// the size limit at 0): one access unit of delay, the same pictures in the same order, and damage is still
// found and asks for a key frame.
void TestH264Decoder::largeStreamsDecodeOnFrameThreads()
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

void TestH264Decoder::backlogDecodesOnFrameThreads_data()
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
void TestH264Decoder::backlogDecodesOnFrameThreads()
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
void TestH264Decoder::heldPicturesFlushWhenTheStreamStops()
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

void TestH264Decoder::conversionMatchesReferenceFlags_data()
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
void TestH264Decoder::conversionMatchesReferenceFlags()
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

QTEST_GUILESS_MAIN(TestH264Decoder)
#include "tst_h264decoder.moc"
