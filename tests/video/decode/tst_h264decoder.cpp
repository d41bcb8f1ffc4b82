// H264Decoder against real FFmpeg streams made by the ffmpeg CLI.
#include "video/decode/FrameDecoder.h"
#include "video/decode/H264Decoder.h"
#include "video/decode/H264Sps.h"
#include "video/decode/PictureBounds.h"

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
#include <QThread>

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

// One picture of uniform grey at a given size from ffmpeg's libx264 (gzip shrinks its ~400 KB of skipped
// macroblocks to under 1 KB); made by
//   ffmpeg -f lavfi -i color=c=gray:size=WxH:rate=30 -frames:v 1 -c:v libx264 -preset ultrafast -threads 1 \
//     -tune zerolatency -x264-params aud=1 -bsf:v h264_mp4toannexb -f h264 - | gzip -9 -n
QByteArray greyPicture(const QString& size)
{
    const QString path = QFINDTESTDATA("data/h264-" + size + ".h264.gz");
    QProcess gz;
    gz.start("gzip", {"-dc", path});
    if (path.isEmpty() || !gz.waitForFinished(30000) || gz.exitCode() != 0)
        qFatal("cannot read the test stream of %s", qPrintable(size));
    return gz.readAllStandardOutput();
}

// The access unit with its SPS moved behind its slices, where a decoder still takes it.
QByteArray withSpsLast(const QByteArray& au)
{
    QList<qsizetype> starts;
    for (qsizetype i = 0; i + 3 < au.size(); ++i)
        if (au[i] == 0 && au[i + 1] == 0 && au[i + 2] == 1)
            starts.append(i + 3);
    QByteArray sps, rest;
    for (int k = 0; k < starts.size(); ++k) {
        const qsizetype begin = starts[k];
        qsizetype end = k + 1 < starts.size() ? starts[k + 1] - 3 : au.size();
        while (k + 1 < starts.size() && end > begin && au[end - 1] == 0)
            --end;
        ((au[begin] & 0x1f) == 7 ? sps : rest) += QByteArray("\0\0\0\1", 4) + au.mid(begin, end - begin);
    }
    return rest + sps;
}

// Writes the fields of a hand-made SPS (H.264 7.3.2.1) for the cases no encoder at hand writes.
struct SpsWriter {
    QList<bool> bits;
    SpsWriter& u(int count, quint32 v)
    {
        for (int i = count - 1; i >= 0; --i)
            bits.append((v >> i) & 1);
        return *this;
    }
    SpsWriter& ue(quint32 v)
    {
        int len = 0;
        while ((quint64(v) + 1) >> (len + 1))
            ++len;
        u(len, 0);
        return u(len + 1, v + 1);
    }
    // The NAL unit: header, the bits with their stop bit, and emulation prevention applied.
    QByteArray nal()
    {
        u(1, 1);
        while (bits.size() % 8)
            bits.append(false);
        QByteArray out("\x67", 1);
        int zeros = 0;
        for (qsizetype i = 0; i < bits.size(); i += 8) {
            uchar byte = 0;
            for (int b = 0; b < 8; ++b)
                byte = uchar(byte << 1 | bits[i + b]);
            if (zeros >= 2 && byte <= 3) {
                out.append(char(3));
                zeros = 0;
            }
            out.append(char(byte));
            zeros = byte == 0 ? zeros + 1 : 0;
        }
        return out;
    }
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
    void threadingSetPerStreamAtItsFirstKeyFrame_data();
    void threadingSetPerStreamAtItsFirstKeyFrame();
    void heldPicturesFlushWhenTheStreamStops();
    void conversionMatchesReferenceFlags_data();
    void conversionMatchesReferenceFlags();
    void streamSizeReadFromParameterSets_data();
    void streamSizeReadFromParameterSets();
    void craftedParameterSets_data();
    void craftedParameterSets();
    void picturesAboveTheLargestOutputRefused_data();
    void picturesAboveTheLargestOutputRefused();
    void refusedStreamMidStreamGivesWay_data();
    void refusedStreamMidStreamGivesWay();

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

// A stream too large for one thread decodes on frame threads from its first key frame (here every stream,
// with the size limit at 0): one access unit of delay, the same pictures in the same order, and damage is
// still found and asks for a key frame.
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
    QVERIFY2(threadedAt.size() == 20,
             qPrintable(QString("frame threads from access unit %1 on %2 units, want all 20 from the first key frame")
                            .arg(threadedAt.value(0, -1))
                            .arg(threadedAt.size())));
    // One access unit of delay.
    QCOMPARE(pictures.size(), 20 - (H264Decoder::FRAME_THREADS - 1));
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

void TestH264Decoder::threadingSetPerStreamAtItsFirstKeyFrame_data()
{
    QTest::addColumn<QString>("first");      // the stream, then (from its next key frame on) another one
    QTest::addColumn<QString>("second");     // "" for none
    QTest::addColumn<QList<int>>("threads"); // from each key frame on (0, 10, 20, 30, 40, 50)
    const int large = std::min(H264Decoder::FRAME_THREADS, QThread::idealThreadCount());
    // With the size limit at 320x240: 640x480 stands for a stream above 1080p.
    QTest::newRow("320x240") << "320x240"
                             << "" << QList<int>{1, 1, 1};
    QTest::newRow("640x480") << "640x480"
                             << "" << QList<int>{large, large, large};
    QTest::newRow("320x240, then 640x480") << "320x240"
                                           << "640x480" << QList<int>{1, 1, 1, large, large, large};
    QTest::newRow("640x480, then 320x240") << "640x480"
                                           << "320x240" << QList<int>{large, large, large, 1, 1, 1};
}

// The threading follows the stream's size from its first key frame on and stays for the stream: no
// switch at a later key frame, and a new stream of another size class takes its own at its first key
// frame, without waiting for another. Every picture comes out once, in order, as a one-thread decode
// gives it, and nothing asks for a key frame.
void TestH264Decoder::threadingSetPerStreamAtItsFirstKeyFrame()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QList<int>, threads);
    QList<QByteArray> aus = first == "320x240" ? m_aus : splitAccessUnits(encodeH264(m_dir.path(), first, first, {}));
    if (!second.isEmpty())
        aus += second == "320x240" ? m_aus : splitAccessUnits(encodeH264(m_dir.path(), second, second, {}));
    QCOMPARE(aus.size(), threads.size() * 10);
    const QList<QImage> reference = oneThreadPictures(aus);
    QCOMPARE(reference.size(), aus.size());
    H264Decoder h264(qint64(320) * 240);
    QList<QImage> pictures;
    QList<int> threadsAt;
    for (int i = 0; i < aus.size(); ++i) {
        pictures += picturesOf(h264, h264.decodePictures(aus[i]));
        if (i % 10 == 0)
            threadsAt.append(h264.decodeThreads());
        QVERIFY2(!h264.needKeyframe, qPrintable(QString("a clean access unit %1 asked for a key frame").arg(i)));
    }
    QCOMPARE(threadsAt, threads);
    // What frame threads still hold at the end is all that is missing.
    QCOMPARE(pictures.size(), aus.size() - (threads.last() - 1));
    for (int k = 0; k < pictures.size(); ++k)
        QVERIFY2(pictures[k] == reference[k],
                 qPrintable(QString("picture %1 differs from a one-thread decode").arg(k)));
}

// A stream that stops on frame threads: the held pictures come out by a flush, in order; the decoder then
// shows nothing before the next key frame and wants one.
void TestH264Decoder::heldPicturesFlushWhenTheStreamStops()
{
    const QList<QImage> reference = oneThreadPictures(m_aus);
    H264Decoder h264(0); // every stream on frame threads
    QList<QImage> pictures;
    for (int i = 0; i < 16; ++i)
        pictures += picturesOf(h264, h264.decodePictures(m_aus[i]));
    QVERIFY(h264.holdsPictures());
    QCOMPARE(pictures.size(), 16 - (H264Decoder::FRAME_THREADS - 1));
    pictures += picturesOf(h264, h264.flushPictures());
    QVERIFY(!h264.holdsPictures());
    QCOMPARE(pictures.size(), 16);
    for (int k = 0; k < 16; ++k)
        QVERIFY2(pictures[k] == reference[k],
                 qPrintable(QString("picture %1 differs from a one-thread decode").arg(k)));
    QVERIFY2(h264.needKeyframe, "after a flush the decoder must want a key frame");
    // The stream's own threading again, from the next key frame (20) on.
    QCOMPARE(h264.decodePictures(m_aus[16]), 0);
    QCOMPARE(h264.decodeThreads(), H264Decoder::FRAME_THREADS);
    QList<QImage> after;
    for (int i = 20; i < 20 + H264Decoder::FRAME_THREADS; ++i)
        after += picturesOf(h264, h264.decodePictures(m_aus[i]));
    QVERIFY2(after.size() == 1 && after[0] == reference[20], "the key frame after a flush does not come out first");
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

void TestH264Decoder::streamSizeReadFromParameterSets_data()
{
    // The size a decoder allocates: whole macroblocks, two fields' worth for an interlaced stream.
    QTest::addColumn<QString>("size");
    QTest::addColumn<QStringList>("encoderArgs");
    QTest::addColumn<QSize>("coded");
    QTest::newRow("high, cropped to 1080") << "1920x1080" << QStringList{} << QSize(1920, 1088);
    QTest::newRow("baseline") << "352x288" << QStringList{"-profile:v", "baseline"} << QSize(352, 288);
    QTest::newRow("4:4:4") << "1280x720" << QStringList{"-pix_fmt", "yuv444p"} << QSize(1280, 720);
    QTest::newRow("10 bit") << "640x360" << QStringList{"-pix_fmt", "yuv420p10le"} << QSize(640, 368);
    QTest::newRow("interlaced") << "1920x1080"
                                << QStringList{"-flags", "+ildct+ilme", "-x264-params", "aud=1:interlaced=1"}
                                << QSize(1920, 1088);
}

// The bound is checked on the size the SPS declares: it must be read right for every profile a phone or
// an encoder may send (the decoder itself agrees: the pictures of these streams come out).
void TestH264Decoder::streamSizeReadFromParameterSets()
{
    QFETCH(QString, size);
    QFETCH(QStringList, encoderArgs);
    QFETCH(QSize, coded);
    const QList<QByteArray> aus =
        splitAccessUnits(encodeH264(m_dir.path(), QTest::currentDataTag(), size, encoderArgs));
    QVERIFY(aus.size() > 2);
    H264Decoder h264;
    h264.decodePictures(aus[0]);
    QCOMPARE(h264.streamSize(), coded);
    QVERIFY(!h264.refusesStream());
    int pictures = h264.decodePictures(aus[1]) + h264.decodePictures(aus[2]);
    QVERIFY2(pictures > 0, "a stream within the bound must decode");
}

void TestH264Decoder::craftedParameterSets_data()
{
    QTest::addColumn<QByteArray>("nal");
    QTest::addColumn<QSize>("coded");
    // High profile with all eight scaling lists in the SPS (4x4: 16 entries, 8x8: 64), each delta +1.
    SpsWriter matrices;
    matrices.u(8, 100).u(8, 0).u(8, 40).ue(0).ue(1).ue(0).ue(0).u(1, 0).u(1, 1);
    for (int list = 0; list < 8; ++list) {
        matrices.u(1, 1);
        for (int j = 0; j < (list < 6 ? 16 : 64); ++j)
            matrices.ue(1); // se(+1)
    }
    matrices.ue(0).ue(0).ue(0).ue(1).u(1, 0).ue(119).ue(67).u(1, 1).u(1, 1).u(1, 0).u(1, 0);
    QTest::newRow("scaling matrices in the SPS") << matrices.nal() << QSize(1920, 1088);
    // Picture order type 1 with a cycle of offsets.
    SpsWriter poc1;
    poc1.u(8, 77).u(8, 0).u(8, 40).ue(0).ue(0).ue(1).u(1, 0).ue(3).ue(4).ue(3).ue(5).ue(6).ue(7);
    poc1.ue(2).u(1, 0).ue(79).ue(44).u(1, 1).u(1, 1).u(1, 0).u(1, 0);
    QTest::newRow("picture order type 1") << poc1.nal() << QSize(1280, 720);
    // A width of 2^22 macroblocks has zero bytes in its code: the emulation prevention byte stands in the
    // unit, not in its data (read as data, the width and every field after it shift).
    SpsWriter escaped;
    escaped.u(8, 66).u(8, 0xc0).u(8, 40).ue(0).ue(0).ue(2).ue(1).u(1, 0).ue(1 << 22).ue(44).u(1, 1).u(1, 1).u(1, 0);
    escaped.u(1, 0);
    QTest::newRow("emulation prevention") << escaped.nal() << QSize(67108880, 720);
    QTest::newRow("cut short") << escaped.nal().left(6) << QSize();
    QTest::newRow("not an SPS") << QByteArray("\x68\xeb\xe3\xc4", 4) << QSize();
}

// The size of SPS shapes that the encoders at hand do not write, each field written by hand.
void TestH264Decoder::craftedParameterSets()
{
    QFETCH(QByteArray, nal);
    QFETCH(QSize, coded);
    if (QTest::currentDataTag() == QLatin1String("emulation prevention"))
        QVERIFY2(nal.contains(QByteArray("\0\0\3", 3)), "the row must hold an emulation prevention byte");
    QCOMPARE(lu::h264SpsCodedSize(reinterpret_cast<const uchar*>(nal.constData()), nal.size()), coded);
}

void TestH264Decoder::picturesAboveTheLargestOutputRefused_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("16384x8192") << "16384x8192" << false;
    QTest::newRow("8192x8192") << "8192x8192" << false;
    QTest::newRow("4096x2320 (more pixels than 4096x2304)") << "4096x2320" << false;
    QTest::newRow("4096x2160") << "4096x2160" << true;
    QTest::newRow("2160x3840 (portrait)") << "2160x3840" << true;
}

// A stream above the largest output (with its margin) is refused on its SPS, before the codec allocates
// anything for it; streams up to the margin decode, on frame threads that hold no more picture bytes
// than the budget allows.
void TestH264Decoder::picturesAboveTheLargestOutputRefused()
{
    QFETCH(QString, size);
    QFETCH(bool, accepted);
    const QByteArray au = greyPicture(size);
    const QSize declared(size.section('x', 0, 0).toInt(), size.section('x', 1, 1).toInt());

    H264Decoder h264;
    QVERIFY(h264.ensureContext());
    DamageMarker buffers; // counts the codec's picture allocations
    h264.codecContext()->opaque = &buffers;
    h264.codecContext()->get_buffer2 = markingGetBuffer;
    const int pictures = h264.decodePictures(au);
    if (!accepted) {
        QCOMPARE(pictures, 0);
        QVERIFY2(h264.refusesStream(), "the stream must be refused");
        QVERIFY2(buffers.allocations == 0 && h264.codecContext()->coded_width == 0,
                 qPrintable(QString("the codec saw the %1 stream (%2 pictures allocated, coded width %3)")
                                .arg(size)
                                .arg(buffers.allocations)
                                .arg(h264.codecContext()->coded_width)));
    } else {
        QVERIFY(!h264.refusesStream());
        // Frame threads from the first key frame, as many as their pictures fit the budget.
        const qint64 pictureBytes = qint64(declared.width()) * declared.height() * 3 / 2;
        QVERIFY2((h264.decodeThreads() > 1 || QThread::idealThreadCount() < 2) &&
                     h264.decodeThreads() * pictureBytes <= lu::FRAME_THREAD_PICTURE_BUDGET_BYTES,
                 qPrintable(QString("%1 frame threads hold %2 MB of %3 pictures, the budget is %4 MB")
                                .arg(h264.decodeThreads())
                                .arg(h264.decodeThreads() * pictureBytes / 1000000)
                                .arg(size)
                                .arg(lu::FRAME_THREAD_PICTURE_BUDGET_BYTES / 1000000)));
        // The threads hold the one picture until a flush hands it out.
        QCOMPARE(pictures > 0 ? pictures : h264.flushPictures(), 1);
        QCOMPARE(QSize(h264.picture(0)->width, h264.picture(0)->height), declared);
    }

    FrameDecoder decoder(nullptr);
    QSignalSpy images(&decoder, &FrameDecoder::imageReady);
    QSignalSpy requests(&decoder, &FrameDecoder::keyframeNeeded);
    decoder.decode(h264Frame(au));
    if (!accepted)
        QCOMPARE(images.count(), 0);
    QCOMPARE(decoder.damagedFrames(), quint64(accepted ? 0 : 1));
    QVERIFY2(requests.isEmpty(), "a key frame of a refused stream would be refused too: nothing to ask for");
}

void TestH264Decoder::refusedStreamMidStreamGivesWay_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<bool>("spsLast");
    QTest::newRow("16384x8192") << "16384x8192" << false;
    QTest::newRow("8192x8192, its SPS behind the slice") << "8192x8192" << true;
}

// A phone's stream changes size mid-stream to one above the bound: its units are dropped (the small
// stream's P pictures that follow too: they belong to the refused one) and the next accepted key frame
// takes over, its pictures as a one-thread decode of the small stream gives them.
void TestH264Decoder::refusedStreamMidStreamGivesWay()
{
    QFETCH(QString, size);
    QFETCH(bool, spsLast);
    const QByteArray large = spsLast ? withSpsLast(greyPicture(size)) : greyPicture(size);
    const QList<QImage> reference = oneThreadPictures(m_aus); // IDR at 0, 10, 20
    H264Decoder h264;
    QList<QImage> pictures;
    for (int i = 0; i < 5; ++i)
        pictures += picturesOf(h264, h264.decodePictures(m_aus[i]));
    QCOMPARE(pictures.size(), 5);
    QCOMPARE(h264.decodePictures(large), 0);
    QVERIFY2(h264.refusesStream(), "the large stream must be refused");
    QCOMPARE(h264.streamSize(), QSize(320, 240));
    for (int i = 5; i < 10; ++i)
        QCOMPARE(h264.decodePictures(m_aus[i]), 0);
    for (int i = 10; i < 15; ++i)
        pictures += picturesOf(h264, h264.decodePictures(m_aus[i]));
    QVERIFY(!h264.refusesStream());
    QCOMPARE(pictures.size(), 10);
    for (int k = 5; k < 10; ++k)
        QVERIFY2(pictures[k] == reference[k + 5],
                 qPrintable(QString("picture %1 after the refused stream differs from a one-thread decode").arg(k)));
    QVERIFY(!h264.needKeyframe);
}

QTEST_GUILESS_MAIN(TestH264Decoder)
#include "tst_h264decoder.moc"
