// The phone simulator end to end: the built lumenor-phone-sim on loopback against the real
// StreamReceiver, with real JPEG, H.264 and Opus codecs.

#include "TestSupport.h"
#include "network/FrameData.h"
#include "network/StreamReceiver.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
}

Q_DECLARE_METATYPE(QJsonObject)

namespace {

// One simulator process on a free port, without beacons; its stdout is collected for assertions.
class Sim {
public:
    // A failed QVERIFY returns from the test function at once, so ending the process is left to
    // the destructor, which runs on that path too. The wait lets the kill take effect before the
    // QProcess member is destroyed.
    ~Sim()
    {
        if (proc.state() != QProcess::NotRunning) {
            proc.kill();
            proc.waitForFinished(3000);
        }
    }

    // Starts the simulator and waits for its "listening on port N" line.
    bool start(const QStringList& extraArgs, QString* why)
    {
        // Output is gathered by signal, so `out` grows while Qt handles events: in qWait, in the
        // QTRY macros and in QProcess's own wait calls. The lambda holds `this`, so a Sim has to
        // stay where it was created.
        QObject::connect(&proc, &QProcess::readyReadStandardOutput, [this] { out += proc.readAllStandardOutput(); });
        // The simulator's error output goes straight to the test's own, where it helps to explain
        // a failure, and stays out of `out`.
        proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proc.start(lu::test::binDir() + "/lumenor-phone-sim", QStringList{"--port", "0", "--no-beacon"} + extraArgs);
        if (!proc.waitForStarted(5000)) {
            *why = "the phone simulator did not start: " + proc.errorString();
            return false;
        }
        static const QRegularExpression re("listening on port (\\d+)");
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 5000) {
            const auto m = re.match(QString::fromUtf8(out));
            if (m.hasMatch()) {
                port = m.captured(1).toInt();
                return true;
            }
            // A simulator that has exited will print no port any more, so the loop gives up at
            // once instead of using up its 5 s. The frame dump case depends on this when it
            // expects a cut dump to be refused.
            if (proc.state() == QProcess::NotRunning)
                break;
            // Runs the event loop, which is what delivers the simulator's output to `out`; a plain
            // sleep here would leave the loop without new text.
            QTest::qWait(10);
        }
        *why = "the phone simulator never said which port it listens on; output:\n" + QString::fromUtf8(out);
        return false;
    }

    // Searches the whole output since the start, and nothing clears it. A test that waits for a
    // message therefore needs a text that no earlier step has already produced.
    bool saw(const QString& text) const { return QString::fromUtf8(out).contains(text); }

    QProcess proc;
    QByteArray out;
    int port = 0;
};

// The frame number the test pattern paints as 16 black/white cells along the top edge.
int patternIndex(const QImage& img)
{
    // The cell size follows from the picture size and must match what the simulator paints. For
    // 320x240 it is min(320 / 18, 240 / 12) = min(17, 20) = 17 pixels; the lower bound of 4
    // applies to tiny pictures.
    const int cell = std::max(4, std::min(img.width() / 18, img.height() / 12));
    int v = 0;
    // The first cell is the highest bit. Each is sampled at its middle, after a margin of one
    // cell: with 17-pixel cells, bit 0 is read at x = 17 + 8 = 25 and bit 15 at x = 280, both at y
    // = 17. Comparing with mid-grey lets the number survive JPEG losses and noise. Picture 5 has
    // cells 13 and 15 white, the rest black.
    for (int bit = 0; bit < 16; ++bit)
        v = (v << 1) | (qGray(img.pixel(cell + bit * cell + cell / 2, cell)) > 128 ? 1 : 0);
    return v;
}

// Lists the NAL unit types of an Annex B stream in order. Searching for 00 00 01 finds the
// four-byte start code as well, since that ends in the same three bytes, and H.264 escapes the
// pattern inside a unit, so a match is a real start.
QList<int> nalTypes(const QByteArray& annexB)
{
    QList<int> types;
    for (qsizetype i = 0; i + 3 < annexB.size(); ++i)
        if (annexB[i] == 0 && annexB[i + 1] == 0 && annexB[i + 2] == 1) {
            // The type is the low five bits of the byte after the start code: 65 gives 5 (an IDR
            // slice), 67 gives 7 (SPS), 41 gives 1 (another slice).
            types.append(annexB[i + 3] & 0x1f);
            i += 3;
        }
    return types;
}

// An H.264 recording made by the ffmpeg CLI (no B-frames, key frames only where `keyFrames` puts them),
// split into its access units.
QList<QByteArray> recordH264(const QString& path, const QString& size, int frames, const QString& keyFrames)
{
    QProcess ff;
    // aud=1 makes x264 open each access unit with a delimiter, which the split below looks for.
    // The group length of 1000 together with scenecut=0 keeps the encoder from placing key frames
    // of its own in these short recordings, so the tests can rely on the picture numbers they ask
    // for.
    ff.start("ffmpeg", QStringList{"-loglevel",
                                   "error",
                                   "-y",
                                   "-f",
                                   "lavfi",
                                   "-i",
                                   "testsrc2=size=" + size + ":rate=30",
                                   "-frames:v",
                                   QString::number(frames),
                                   "-c:v",
                                   "libx264",
                                   "-bf",
                                   "0",
                                   "-g",
                                   "1000",
                                   "-force_key_frames",
                                   keyFrames,
                                   "-x264-params",
                                   "aud=1:scenecut=0",
                                   "-bsf:v",
                                   "h264_mp4toannexb",
                                   "-f",
                                   "h264",
                                   path});
    // waitForFinished is also false when ffmpeg could not be started. The function returns a
    // value, so QVERIFY, which returns nothing, cannot be used here; qFatal ends the whole run
    // instead.
    if (!ff.waitForFinished(30000) || ff.exitCode() != 0)
        qFatal("ffmpeg could not make %s", qPrintable(path));
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    const QByteArray s = f.readAll();
    QList<qsizetype> starts;
    // A unit starts where a four-byte start code is followed by NAL type 9, the access unit
    // delimiter: 00 00 00 01 09. Start codes of the parameter sets and slices inside a unit do not
    // match and stay part of it.
    for (qsizetype i = 0; i + 4 < s.size(); ++i)
        if (s[i] == 0 && s[i + 1] == 0 && s[i + 2] == 0 && s[i + 3] == 1 && (s[i + 4] & 0x1f) == 9)
            starts.append(i);
    QList<QByteArray> aus;
    // Each unit reaches up to the next delimiter, the last one up to the end of the file, so no
    // byte after the first delimiter is lost.
    for (qsizetype k = 0; k < starts.size(); ++k)
        aus.append(s.mid(starts[k], (k + 1 < starts.size() ? starts[k + 1] : s.size()) - starts[k]));
    return aus;
}

// A desktop-style H.264 decoder: one picture per packet.
class H264Check {
public:
    H264Check()
    {
        const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
        ctx = avcodec_alloc_context3(codec);
        // Frame threading would hand pictures back some packets late. Restricting the decoder to
        // slice threads and asking for low delay lets decode expect the picture of a packet in the
        // same call.
        ctx->thread_type = FF_THREAD_SLICE;
        ctx->flags |= AV_CODEC_FLAG_LOW_DELAY;
        avcodec_open2(ctx, codec, nullptr);
        frame = av_frame_alloc();
        pkt = av_packet_alloc();
    }
    ~H264Check()
    {
        av_packet_free(&pkt);
        av_frame_free(&frame);
        avcodec_free_context(&ctx);
    }
    // True when the packet yields a picture without decode errors; its size and key flag are kept.
    bool decode(const QByteArray& data)
    {
        // The packet merely points at the caller's bytes. It has no buffer reference, so
        // libavcodec makes a copy of its own when the packet is sent, and freeing the packet later
        // does not touch the data.
        pkt->data = reinterpret_cast<uint8_t*>(const_cast<char*>(data.constData()));
        pkt->size = int(data.size());
        if (avcodec_send_packet(ctx, pkt) < 0)
            return false;
        // Stays false when the packet gives no picture. Decoder state carries over between calls,
        // so packets must come in stream order and without gaps: a picture that is not a key frame
        // refers to earlier ones.
        bool got = false;
        while (avcodec_receive_frame(ctx, frame) == 0) {
            got = frame->decode_error_flags == 0;
            width = frame->width;
            height = frame->height;
            key = frame->key_frame;
            av_frame_unref(frame);
        }
        return got;
    }
    // Describe the picture decoded last; a call that yields none leaves the old values standing,
    // so read them after decode has returned true.
    int width = 0, height = 0;
    bool key = false;

private:
    AVCodecContext* ctx = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* pkt = nullptr;
};

// One 20 ms Opus packet of a 48 kHz stereo tone, as the desktop's speaker path sends it.
QByteArray opusPacket()
{
    // An empty result stands for a missing libopus encoder, and equally for a failed open or no
    // packet; the audio test skips its Opus part on it.
    const AVCodec* codec = avcodec_find_encoder_by_name("libopus");
    if (!codec)
        return {};
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    ctx->sample_rate = 48000;
    av_channel_layout_default(&ctx->ch_layout, 2);
    ctx->sample_fmt = AV_SAMPLE_FMT_S16;
    ctx->bit_rate = 64000;
    QByteArray out;
    if (avcodec_open2(ctx, codec, nullptr) == 0) {
        AVFrame* f = av_frame_alloc();
        // The encoder sets frame_size when it is opened, so this has to come after avcodec_open2.
        // At 48 kHz, 20 ms are 960 samples per channel.
        f->nb_samples = ctx->frame_size;
        f->format = ctx->sample_fmt;
        av_channel_layout_copy(&f->ch_layout, &ctx->ch_layout);
        av_frame_get_buffer(f, 0);
        auto* s = reinterpret_cast<int16_t*>(f->data[0]);
        // Samples are interleaved, left at 2 * i and right at 2 * i + 1, both with the same value.
        // A step of 0.05 radians per sample is 48000 * 0.05 / 6.283, or about 382 Hz.
        for (int i = 0; i < f->nb_samples; ++i)
            s[2 * i] = s[2 * i + 1] = int16_t(8000 * std::sin(i * 0.05));
        AVPacket* p = av_packet_alloc();
        avcodec_send_frame(ctx, f);
        avcodec_send_frame(ctx, nullptr); // flush: the first packet comes out now
        if (avcodec_receive_packet(ctx, p) == 0)
            out = QByteArray(reinterpret_cast<const char*>(p->data), p->size);
        av_packet_free(&p);
        av_frame_free(&f);
    }
    avcodec_free_context(&ctx);
    return out;
}

// At 60 pictures a second a case that waits for 20 of them needs about a third of a second, well
// within its timeout.
const QStringList kSmallVideo{"--width", "320", "--height", "240", "--fps", "60"};

} // namespace

// Apart from initTestCase and the _data functions, each case starts its own Sim, connects a
// StreamReceiver or a raw socket to its port and waits for events with the QTRY macros. What the
// desktop side got is read from signal spies, what the phone side got from the simulator's output.
// The captured log is the one thing the cases share.
class TestPhoneSim : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void helloVideoAndHeartbeatsArriveIntactAndInOrder();
    void switchesToH264AndHonoursKeyframeRequests();
    void controlPatchComesBackInStatus_data();
    void controlPatchComesBackInStatus();
    void microphoneAndDesktopAudio();
    void faultsMakeTheReceiverResyncWithoutLosingFrames_data();
    void faultsMakeTheReceiverResyncWithoutLosingFrames();
    void silenceAndAbruptCloseThenServedAgain();
    void wireBytesFollowTheLayout();
    void replaySendsTheRecordingInOrderAndLoops_data();
    void replaySendsTheRecordingInOrderAndLoops();
    void replayJumpsToTheNextKeyFrameOnRequest();
    void replayHonoursResolutionRequests();
    void replayOfAFrameDumpSendsItsPayloadsUnchanged();
    void cameraLikeIsNoisyAndOneSlicePerPicture();

private:
    // Attached once and filled for the whole run, so a case that asserts on log lines has to clear
    // it first.
    std::shared_ptr<lu::test::LogCapture> log;
};

void TestPhoneSim::initTestCase()
{
    qRegisterMetaType<QJsonObject>();
    log = lu::test::captureLog(0);
    // When initTestCase fails, Qt Test runs none of the cases, so a missing program gives this one
    // message instead of a start failure in each of them.
    QVERIFY2(QFile::exists(lu::test::binDir() + "/lumenor-phone-sim"),
             "lumenor-phone-sim is not built next to the other programs (LU_BIN_DIR)");
}

void TestPhoneSim::helloVideoAndHeartbeatsArriveIntactAndInOrder()
{
    Sim sim;
    QString why;
    QVERIFY2(sim.start(kSmallVideo + QStringList{"--name",    "Test Phone",  "--os",       "SimOS 7",
                                                 "--battery", "42",          "--charging", "--lens",
                                                 "wide",      "--max-width", "1280",       "--max-height",
                                                 "720",       "--codecs",    "mjpeg,H264", "--heartbeat-ms",
                                                 "100",       "--rotation",  "90",         "--mirror"},
                       &why),
             qPrintable(why));

    // Drops what was logged before, as the case ends by checking that no resync message is
    // present.
    log->clear();
    StreamReceiver rx;
    // The spies are set up before connecting, so that nothing emitted early in the connection can
    // be missed.
    QSignalSpy hello(&rx, &StreamReceiver::helloReceived);
    QSignalSpy capable(&rx, &StreamReceiver::audioCapableReceived);
    QSignalSpy codecs(&rx, &StreamReceiver::phoneCodecsReceived);
    QSignalSpy frames(&rx, &StreamReceiver::frameReceived);
    QSignalSpy heartbeats(&rx, &StreamReceiver::heartbeatReceived);
    rx.connectToHost("127.0.0.1", sim.port);

    QTRY_COMPARE_WITH_TIMEOUT(hello.count(), 1, 5000);
    const QList<QVariant> h = hello.first();
    QCOMPARE(h.at(0).toString(), QString("Test Phone"));
    QCOMPARE(h.at(1).toString(), QString("SimOS 7"));
    QCOMPARE(h.at(2).toInt(), 1280);
    QCOMPARE(h.at(3).toInt(), 720);
    QCOMPARE(h.at(4).toInt(), 42);
    QCOMPARE(h.at(5).toBool(), true);
    QCOMPARE(h.at(6).toString(), QString("wide"));
    // This and the codec list are checked without waiting: both signals must have been emitted by
    // the time the hello signal is seen.
    QCOMPARE(capable.count(), 1);
    QCOMPARE(capable.first().at(0).toBool(), true);
    // The option was given as "H264"; the receiver's signal has to carry it in lower case.
    QCOMPARE(codecs.first().at(0).value<QList<QString>>(), (QList<QString>{"mjpeg", "h264"}));

    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 20, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(heartbeats.count() >= 2, 2000);
    // Starting from 0 also requires the first timestamp to be above zero.
    int64_t lastTs = 0;
    for (int i = 0; i < frames.count(); ++i) {
        const auto f = frames.at(i).at(0).value<FrameData>();
        QCOMPARE(f.format, lu::FrameFormat::Mjpeg);
        QCOMPARE(f.width, 320u);
        QCOMPARE(f.height, 240u);
        QCOMPARE(f.rotation, 90);
        QVERIFY(f.mirror);
        QImage img;
        QVERIFY2(img.loadFromData(f.data), qPrintable(QString("frame %1 is not a valid JPEG").arg(i)));
        QCOMPARE(img.size(), QSize(320, 240));
        // Picture numbers start at 0 for the connection, so position and painted number must
        // agree. Were picture 7 lost, frame 7 would show 8 and the check would fail right there,
        // not just at the end.
        QVERIFY2(patternIndex(img) == i,
                 qPrintable(
                     QString("frame %1 shows picture %2: frames lost or out of order").arg(i).arg(patternIndex(img))));
        QVERIFY2(f.timestampUs > lastTs, qPrintable(QString("frame %1 timestamp does not increase").arg(i)));
        lastTs = f.timestampUs;
    }
    // These are parts of the two messages that the fault cases provoke on purpose.
    QVERIFY2(!log->contains("Lost sync") && !log->contains("byte cap"), "a clean stream made the receiver resync");
}

void TestPhoneSim::switchesToH264AndHonoursKeyframeRequests()
{
    Sim sim;
    QString why;
    // The checks below expect no IDR picture besides the first and the requested one, so the
    // regular key-frame interval must not run out while the case is running.
    QVERIFY2(sim.start(kSmallVideo + QStringList{"--keyframe-interval", "1000"}, &why), qPrintable(why));
    StreamReceiver rx;
    QSignalSpy hello(&rx, &StreamReceiver::helloReceived);
    QSignalSpy frames(&rx, &StreamReceiver::frameReceived);
    rx.connectToHost("127.0.0.1", sim.port);
    QTRY_COMPARE_WITH_TIMEOUT(hello.count(), 1, 5000);

    rx.sendControl(QJsonObject{{"codecs", QJsonArray{"mjpeg", "h264"}}});
    // Filters the whole spy anew on each call, because the MJPEG frames that came before the
    // switch stay in it. The list returned is a snapshot and does not grow with later frames.
    auto h264Frames = [&frames] {
        QList<FrameData> out;
        for (const auto& args : frames)
            if (args.at(0).value<FrameData>().format == lu::FrameFormat::H264)
                out.append(args.at(0).value<FrameData>());
        return out;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(h264Frames().size() >= 8, "no H.264 frames after the desktop asked for h264", 5000);
    QVERIFY(sim.saw("CONTROL received: {\"codecs\":[\"mjpeg\",\"h264\"]}"));

    // One decoder takes the stream from its first H.264 frame on and is kept across the key-frame
    // request, so a gap anywhere would show up as a decode failure.
    H264Check dec;
    QList<FrameData> got = h264Frames();
    // A decoder that joins here has seen nothing earlier, so the first frame has to bring both the
    // parameter sets and a picture that refers to no other.
    QVERIFY2(nalTypes(got.first().data).contains(5), "the first H.264 frame is not an IDR picture");
    QVERIFY2(nalTypes(got.first().data).contains(7), "the first H.264 frame carries no SPS");
    for (int i = 0; i < got.size(); ++i) {
        QVERIFY2(dec.decode(got.at(i).data), qPrintable(QString("H.264 frame %1 does not decode").arg(i)));
        QCOMPARE(QSize(dec.width, dec.height), QSize(320, 240));
        // Apart from the first picture none may be a key frame yet; otherwise the count after the
        // request would prove nothing.
        QCOMPARE(dec.key, i == 0);
    }

    // No event has been handled since `got` was filled, so `before` equals its size and the loop
    // below carries on exactly where the decoder stopped.
    const int before = h264Frames().size();
    rx.sendControl(QJsonObject{{"keyframe", true}});
    QTRY_VERIFY_WITH_TIMEOUT(h264Frames().size() >= before + 6, 3000);
    got = h264Frames();
    int keys = 0;
    for (int i = before; i < got.size(); ++i) {
        QVERIFY2(dec.decode(got.at(i).data), qPrintable(QString("H.264 frame %1 does not decode").arg(i)));
        keys += nalTypes(got.at(i).data).contains(5) ? 1 : 0;
    }
    // None would mean the request was ignored; two or more would mean the encoder kept on making
    // key frames after answering it.
    QVERIFY2(keys == 1, qPrintable(QString("a key-frame request gave %1 IDR pictures, want 1").arg(keys)));

    rx.sendControl(QJsonObject{{"codecs", QJsonArray{"mjpeg"}}});
    // Ten more frames leave room for H.264 pictures that were already under way when the request
    // was sent, which is why just the last frame's format is checked.
    const int n = frames.count();
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= n + 10, 3000);
    QCOMPARE(frames.last().at(0).value<FrameData>().format, lu::FrameFormat::Mjpeg);
}

void TestPhoneSim::controlPatchComesBackInStatus_data()
{
    // `args` are extra simulator options and `patch` is the JSON the desktop sends. `want` is
    // compared key by key, so the echo may hold further keys without failing the row.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("patch");
    QTest::addColumn<QByteArray>("want"); // keys that must appear in the echoed controls

    // The lens and torchAvailable are not part of the patch: they show the state the phone starts
    // with, in which the torch may be switched on.
    QTest::newRow("camera keys")
        << QStringList{}
        << QByteArray(R"({"torch":true,"focusLock":true,"exposureLock":false,"hdr":false,"aspect":"4:3","zoom":2.5})")
        << QByteArray(
               R"({"torch":true,"focusLock":true,"exposureLock":false,"hdr":false,"aspect":"4:3","zoom":2.5,"lens":"back","torchAvailable":true})");
    QTest::newRow("zoom clamps to zoomMax")
        << QStringList{"--zoom-max", "4"} << QByteArray(R"({"zoom":50})") << QByteArray(R"({"zoom":4,"zoomMax":4})");
    // Both keys come in one patch, and the lens decides: with the front lens the torch stays off
    // although the same patch asks for it.
    QTest::newRow("front lens has no torch") << QStringList{} << QByteArray(R"({"lens":"front","torch":true})")
                                             << QByteArray(R"({"lens":"front","torch":false,"torchAvailable":false})");
    QTest::newRow("quality and resolution")
        << QStringList{} << QByteArray(R"({"jpegQuality":65,"resWidth":640,"resHeight":480})")
        << QByteArray(R"({"jpegQuality":65,"resWidth":640,"resHeight":480})");
    // Request and report use different names: micEnabled and speakerEnabled are sent, mic and
    // speaker come back.
    QTest::newRow("audio switches")
        << QStringList{"--speaker-codec", "pcm"} << QByteArray(R"({"micEnabled":true,"speakerEnabled":true})")
        << QByteArray(
               R"({"mic":true,"speaker":true,"micPermission":true,"speakerCodec":"pcm","speakerBitrate":64000})");
    // A switch the phone cannot honour is not an error; the report shows it as still off. The next
    // row expects the same of a phone without audio.
    QTest::newRow("no mic permission") << QStringList{"--no-mic-permission"} << QByteArray(R"({"micEnabled":true})")
                                       << QByteArray(R"({"mic":false,"micPermission":false})");
    QTest::newRow("phone without audio") << QStringList{"--no-audio"}
                                         << QByteArray(R"({"micEnabled":true,"speakerEnabled":true})")
                                         << QByteArray(R"({"mic":false,"speaker":false})");
}

void TestPhoneSim::controlPatchComesBackInStatus()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, patch);
    QFETCH(QByteArray, want);

    Sim sim;
    QString why;
    QVERIFY2(sim.start(QStringList{"--no-video"} + args, &why), qPrintable(why));
    StreamReceiver rx;
    QSignalSpy hello(&rx, &StreamReceiver::helloReceived);
    QSignalSpy controls(&rx, &StreamReceiver::controlStateReceived);
    rx.connectToHost("127.0.0.1", sim.port);
    QTRY_COMPARE_WITH_TIMEOUT(hello.count(), 1, 5000);

    const QJsonObject p = QJsonDocument::fromJson(patch).object();
    rx.sendControl(p);
    // The first report is taken as the answer to the patch, so the simulator must not send one
    // before it; that would show the state without the patch.
    QTRY_COMPARE_WITH_TIMEOUT(controls.count(), 1, 3000);
    const QJsonObject echoed = controls.first().at(0).value<QJsonObject>();
    const QJsonObject w = QJsonDocument::fromJson(want).object();
    // A key missing from the echo reads as undefined, which equals none of the wanted values, so
    // it fails too. The message wraps each value in an object because QJsonDocument cannot hold a
    // bare one.
    for (auto it = w.begin(); it != w.end(); ++it)
        QVERIFY2(
            echoed.value(it.key()) == it.value(),
            qPrintable(
                QString("after %1 the phone reports %2 = %3, want %4")
                    .arg(QString(patch), it.key(),
                         QString(
                             QJsonDocument(QJsonObject{{"v", echoed.value(it.key())}}).toJson(QJsonDocument::Compact)),
                         QString(QJsonDocument(QJsonObject{{"v", it.value()}}).toJson(QJsonDocument::Compact)))));
    // Compares with the patch written out again, not with the bytes of the row: QJsonObject sorts
    // its keys, so the "camera keys" patch starts with "aspect" here and not with "torch".
    QTRY_VERIFY(sim.saw("CONTROL received: " + QJsonDocument(p).toJson(QJsonDocument::Compact)));
}

void TestPhoneSim::microphoneAndDesktopAudio()
{
    Sim sim;
    QString why;
    QVERIFY2(sim.start(QStringList{"--no-video"}, &why), qPrintable(why));
    StreamReceiver rx;
    QSignalSpy hello(&rx, &StreamReceiver::helloReceived);
    QSignalSpy audio(&rx, &StreamReceiver::audioReceived);
    rx.connectToHost("127.0.0.1", sim.port);
    QTRY_COMPARE_WITH_TIMEOUT(hello.count(), 1, 5000);
    // Long enough for about five chunks of 20 ms, had the microphone been on from the start.
    QTest::qWait(100);
    QCOMPARE(audio.count(), 0); // no microphone until the desktop enables it

    rx.sendControl(QJsonObject{{"micEnabled", true}});
    QTRY_VERIFY_WITH_TIMEOUT(audio.count() >= 10, 3000);
    for (const auto& a : audio) {
        // One chunk is 20 ms of 16-bit mono: 48000 * 0.02 = 960 samples of 2 bytes, 1920 bytes.
        QCOMPARE(a.at(0).toByteArray().size(), 1920);
        QCOMPARE(a.at(1).toInt(), 48000);
        QCOMPARE(a.at(2).toInt(), 1);
    }
    const QByteArray pcm = audio.at(3).at(0).toByteArray();
    // Format and size would be right for silence as well, so the loudest sample is looked for.
    // Samples are read as little-endian and widened to int before abs, since 32768 does not fit 16
    // bits.
    int peak = 0;
    for (int i = 0; i < 960; ++i)
        peak = std::max(peak, std::abs(int(qFromLittleEndian<int16_t>(pcm.constData() + 2 * i))));
    QVERIFY2(peak > 4000, "the microphone chunk holds no tone");

    // The first wait lets chunks already on their way arrive. During the second, a microphone
    // still running would add about seven more.
    rx.sendControl(QJsonObject{{"micEnabled", false}});
    QTest::qWait(100);
    const int stopped = audio.count();
    QTest::qWait(150);
    QCOMPARE(audio.count(), stopped);

    // Desktop audio towards the phone: PCM, a real Opus packet and a broken one.
    rx.sendAudio(QByteArray(3840, '\0'), 48000, 2, lu::FrameFormat::AudioPcm);
    // 3840 bytes are 960 samples * 2 channels * 2 bytes, again 20 ms. In these messages format 5
    // is AudioPcm and 6 is AudioOpus.
    QTRY_VERIFY(sim.saw("AUDIO received: format=5 rate=48000 channels=2 bytes=3840"));
    const QByteArray opus = opusPacket();
    // Skips the rest of the case, the broken packet included; the microphone and PCM checks have
    // been made by then.
    if (opus.isEmpty())
        QSKIP("no libopus encoder in this FFmpeg build");
    rx.sendAudio(opus, 48000, 2, lu::FrameFormat::AudioOpus);
    QTRY_VERIFY2(sim.saw(QString("AUDIO received: format=6 rate=48000 channels=2 bytes=%1, opus decode ok, 960 samples")
                             .arg(opus.size())),
                 "the phone did not confirm the Opus packet");
    // These bytes break the Opus framing rules: the first ff announces 20 ms frames with a count
    // byte to follow, and the second gives a count of 63. That would be 1260 ms, while a packet
    // may last 120 ms at most.
    rx.sendAudio(QByteArray(3, '\xff'), 48000, 2, lu::FrameFormat::AudioOpus);
    QTRY_VERIFY2(sim.saw("bytes=3, opus decode FAILED"), "the phone accepted a broken Opus packet");
}

void TestPhoneSim::faultsMakeTheReceiverResyncWithoutLosingFrames_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("logLine");
    // The log line must name exactly the 37 bytes inserted: a larger number would mean that the
    // receiver had skipped part of a real frame as well.
    QTest::newRow("garbage between frames") << QStringList{"--garbage-every", "3", "--garbage-bytes", "37"}
                                            << "[warning] Lost sync, skipping 37 bytes to resync";
    // 16777217 is the cap of 16777216 (16 MiB) plus one, the smallest length that has to be
    // rejected.
    QTest::newRow("payloadLen above the cap")
        << QStringList{"--overcap-every", "4"} << "[error] payloadLen 16777217 exceeds 16777216 byte cap, resyncing";
}

void TestPhoneSim::faultsMakeTheReceiverResyncWithoutLosingFrames()
{
    QFETCH(QStringList, args);
    QFETCH(QString, logLine);
    // The earlier row provokes warnings too, so its lines must not count towards this one.
    log->clear();
    Sim sim;
    QString why;
    QVERIFY2(sim.start(kSmallVideo + args, &why), qPrintable(why));
    StreamReceiver rx;
    QSignalSpy frames(&rx, &StreamReceiver::frameReceived);
    rx.connectToHost("127.0.0.1", sim.port);
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 16, 5000);

    // With a fault per three or four pictures, the sixteen awaited above leave room for at least
    // three faults, so the receiver has to recover repeatedly and not just once.
    QVERIFY2(log->count(logLine) >= 3, qPrintable("the receiver never logged: " + logLine));
    // Recovery may cost nothing but the bad bytes: the picture after a fault must decode and carry
    // the next number in the row.
    for (int i = 0; i < frames.count(); ++i) {
        QImage img;
        QVERIFY2(img.loadFromData(frames.at(i).at(0).value<FrameData>().data),
                 qPrintable(QString("frame %1 after a fault is damaged").arg(i)));
        QVERIFY2(patternIndex(img) == i,
                 qPrintable(QString("frame %1 shows picture %2: a fault cost frames").arg(i).arg(patternIndex(img))));
    }
}

void TestPhoneSim::silenceAndAbruptCloseThenServedAgain()
{
    Sim sim;
    QString why;
    // The times give three phases: traffic until about 200 ms, silence until about 800 ms, then
    // traffic again until the connection is reset at 1300 ms. Heartbeats 50 ms apart keep ordinary
    // gaps far below the silence.
    QVERIFY2(sim.start(kSmallVideo + QStringList{"--heartbeat-ms", "50", "--silent-after", "200", "--silent-for", "600",
                                                 "--close-after-ms", "1300"},
                       &why),
             qPrintable(why));
    StreamReceiver rx;
    QSignalSpy hello(&rx, &StreamReceiver::helloReceived);
    QSignalSpy disconnected(&rx, &StreamReceiver::disconnected);
    QList<qint64> arrivals; // ms since connect of every frame or heartbeat
    QElapsedTimer clock;
    connect(&rx, &StreamReceiver::frameReceived, this, [&] { arrivals.append(clock.elapsed()); });
    connect(&rx, &StreamReceiver::heartbeatReceived, this, [&] { arrivals.append(clock.elapsed()); });
    clock.start();
    rx.connectToHost("127.0.0.1", sim.port);

    QTRY_COMPARE_WITH_TIMEOUT(disconnected.count(), 1, 5000);
    qint64 longestGap = 0, lastBeforeGap = 0;
    // Finds the longest pause between two arrivals and the moment it began. With fewer than two
    // arrivals the gap stays 0.
    for (int i = 1; i < arrivals.size(); ++i)
        if (arrivals[i] - arrivals[i - 1] > longestGap) {
            longestGap = arrivals[i] - arrivals[i - 1];
            lastBeforeGap = arrivals[i - 1];
        }
    // Asks for 500 ms and not the full 600 to allow for timer slack. It also shields the next
    // check: without arrivals the case ends here, before last() is called on an empty list.
    QVERIFY2(longestGap >= 500, qPrintable(QString("the phone was never silent (longest gap %1 ms)").arg(longestGap)));
    // The sum is the arrival that ended the silence, and one more must follow it. With arrivals at
    // 190, 810 and 860 the gap is 620, the sum 810, and 860 passes.
    QVERIFY2(arrivals.last() > lastBeforeGap + longestGap, "nothing arrived after the silence");
    QVERIFY(sim.saw("fault: resetting the connection after 1300 ms"));

    // The same phone serves the next connection.
    rx.connectToHost("127.0.0.1", sim.port);
    // The spy still holds the first hello, so the second connection brings the count to 2.
    QTRY_COMPARE_WITH_TIMEOUT(hello.count(), 2, 5000);
}

// The simulator's own bytes on a raw socket, read at the published offsets by hand (not through the
// header code the simulator shares with the desktop), and a hand-written CONTROL frame it must accept.
void TestPhoneSim::wireBytesFollowTheLayout()
{
    Sim sim;
    QString why;
    QVERIFY2(sim.start(kSmallVideo + QStringList{"--rotation", "270", "--mirror", "--name", "Raw"}, &why),
             qPrintable(why));
    QTcpSocket raw;
    raw.connectToHost("127.0.0.1", quint16(sim.port));
    QVERIFY(raw.waitForConnected(5000));
    // Holds everything received and is never trimmed, so the offsets that nextFrame returns stay
    // valid for the rest of the case.
    QByteArray in;
    const auto u8 = [&](int at) { return uint8_t(in.at(at)); };
    // Reads n bytes as a little-endian number, starting with the highest: for 40 01 it takes 01,
    // shifts it up by 8 bits and adds 40, giving 0x140 = 320.
    const auto le = [&](int at, int n) {
        uint64_t v = 0;
        for (int i = n - 1; i >= 0; --i)
            v = (v << 8) | u8(at + i);
        return v;
    };
    // Reads frames until one of the wanted kind has arrived whole; returns its offset in `in`.
    const auto nextFrame = [&](int kind, int* at) {
        QDeadlineTimer deadline(5000);
        // Each search starts at the first byte again, so it finds the earliest frame of that kind
        // since the connection opened, even one that arrived during a previous search.
        int pos = 0;
        while (!deadline.hasExpired()) {
            while (in.size() >= pos + 24) {
                // Each step relies on the length of the frame before it. One wrong payloadLen
                // lands the next step off the magic, and the search fails at once rather than
                // hunting for it.
                if (in.mid(pos, 4) != "LUMN")
                    return false;
                const int len = int(le(pos + 4, 4));
                // The frame has not fully arrived: leave `pos` on it and read more.
                if (in.size() < pos + 24 + len)
                    break;
                if (u8(pos + 20) == kind) {
                    *at = pos;
                    return true;
                }
                pos += 24 + len;
            }
            raw.waitForReadyRead(100);
            in += raw.readAll();
        }
        return false;
    };
    int hello = -1;
    QVERIFY2(nextFrame(2, &hello), "no HELLO (format byte 20 = 2) with the magic LUMN at bytes 0-3");
    QCOMPARE(hello, 0); // HELLO comes first
    const QJsonObject helloJson = QJsonDocument::fromJson(in.mid(24, int(le(4, 4)))).object();
    QVERIFY2(helloJson.value("name").toString() == "Raw", "payloadLen in bytes 4-7 does not frame the HELLO JSON");

    int video = -1;
    QVERIFY2(nextFrame(0, &video), "no MJPEG frame (format byte 20 = 0)");
    // 320 x 240 is 40 01 / f0 00 little-endian at bytes 16-19.
    QVERIFY2(in.mid(video + 16, 4) == QByteArray::fromHex("4001f000"),
             qPrintable("width/height bytes are " + in.mid(video + 16, 4).toHex(' ') + ", want 40 01 f0 00 (320x240)"));
    // 270 degrees are three quarter turns, the value 3 in bits 0 and 1; mirroring is bit 3, worth
    // 8. Together they make 0x0b, and the mask leaves the other bits of the byte out of the check.
    QCOMPARE(u8(video + 22) & 0x0b, 0x0b); // three quarter turns, mirrored
    const int64_t ts = int64_t(le(video + 8, 8));
    // Wire timestamps are microseconds since the epoch. A minute of tolerance is generous for the
    // clock, yet a value in milliseconds or with its bytes reversed would still be far outside it.
    const int64_t nowUs = QDateTime::currentMSecsSinceEpoch() * 1000;
    QVERIFY2(std::llabs(ts - nowUs) < 60LL * 1000 * 1000,
             qPrintable(QString("timestamp bytes 8-15 read %1 µs, not the send time").arg(ts)));
    // ff d8 is the marker that opens a JPEG file.
    QCOMPARE(in.mid(video + 24, 2), QByteArray::fromHex("ffd8")); // the JPEG starts right after the header

    const QByteArray control = "{\"keyframe\":true}";
    QByteArray header = QByteArray::fromHex("4c554d4e 00000000 0000000000000000 0000 0000 04 01 00 00");
    // The text is 17 bytes long, so the lowest of the four length bytes is enough and the other
    // three stay 0. This works for payloads up to 255 bytes.
    header[4] = char(control.size());
    raw.write(header + control);
    QVERIFY(raw.waitForBytesWritten(5000));
    QTRY_VERIFY2_WITH_TIMEOUT(sim.saw("CONTROL received: {\"keyframe\":true}"),
                              "the simulator did not take a hand-written CONTROL frame", 5000);
}

void TestPhoneSim::replaySendsTheRecordingInOrderAndLoops_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("encoder");
    QTest::addColumn<int>("format");
    // Each row gives the file name, the ffmpeg options that make the recording, and the format the
    // frame headers must then show.
    QTest::newRow("MJPEG") << "rec.mjpeg" << QStringList{"-c:v", "mjpeg", "-q:v", "3", "-f", "mjpeg"}
                           << int(lu::FrameFormat::Mjpeg);
    // A key frame every 5 pictures puts one in the middle of the ten. aud=1 marks where each
    // picture starts.
    QTest::newRow("H.264") << "rec.h264" << QStringList{"-c:v", "libx264",      "-bf",   "0",      "-g",
                                                        "5",    "-x264-params", "aud=1", "-bsf:v", "h264_mp4toannexb",
                                                        "-f",   "h264"}
                           << int(lu::FrameFormat::H264);
}

// A recorded stream goes out picture by picture: the payloads, joined in order, are the file again, then
// the recording starts over; the header carries the recording's own size.
void TestPhoneSim::replaySendsTheRecordingInOrderAndLoops()
{
    QFETCH(QString, file);
    QFETCH(QStringList, encoder);
    QFETCH(int, format);
    QTemporaryDir dir;
    const QString path = dir.filePath(file);
    QProcess ff;
    // Both sides are multiples of 16 (21 and 13 blocks), so the coded picture needs no cropping.
    ff.start("ffmpeg", QStringList{"-loglevel", "error", "-y", "-f", "lavfi", "-i", "testsrc2=size=336x208:rate=30",
                                   "-frames:v", "10", "-pix_fmt", "yuvj420p"} +
                           encoder + QStringList{path});
    QVERIFY(ff.waitForFinished(30000) && ff.exitCode() == 0);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray recording = f.readAll();

    Sim sim;
    QString why;
    QVERIFY2(sim.start({"--replay", path, "--fps", "60"}, &why), qPrintable(why));
    StreamReceiver rx;
    QSignalSpy frames(&rx, &StreamReceiver::frameReceived);
    rx.connectToHost("127.0.0.1", sim.port);
    // Ten pictures make up one round, and three more show the start of the next.
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 13, 10000);
    QByteArray joined;
    for (int i = 0; i < 10; ++i) {
        const auto fr = frames.at(i).at(0).value<FrameData>();
        QCOMPARE(int(fr.format), format);
        QCOMPARE(QSize(int(fr.width), int(fr.height)), QSize(336, 208));
        joined += fr.data;
    }
    // Holds only if the simulator split the file without dropping, adding or moving a byte.
    // Comparing the joined data leaves the place of each cut to the decodable-picture rules of the
    // format.
    QVERIFY2(joined == recording, "the first ten pictures, joined, are not the recording");
    for (int i = 10; i < 13; ++i)
        QVERIFY2(frames.at(i).at(0).value<FrameData>().data == frames.at(i - 10).at(0).value<FrameData>().data,
                 qPrintable(QString("picture %1 does not start the recording over").arg(i)));
}

// A key-frame request makes the replay send the recording's next key frame at once, as a phone's encoder
// would make its next picture one; the recording goes on in order from there.
void TestPhoneSim::replayJumpsToTheNextKeyFrameOnRequest()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("rec.h264");
    const QList<QByteArray> aus = recordH264(path, "336x208", 40, "expr:eq(n,0)+eq(n,25)");
    QCOMPARE(aus.size(), 40);
    // Checks the recording itself first: a key frame in the wrong place would make the jump checks
    // below fail for a reason that has nothing to do with the simulator.
    QVERIFY2(nalTypes(aus[25]).contains(5) && !nalTypes(aus[24]).contains(5), "the recording's key frame is not at 25");

    Sim sim;
    QString why;
    // At 10 pictures a second, picture 25 would come up by itself after about 2.5 s. The request
    // goes out after the second picture, which leaves ample time to tell a jump from the normal
    // order.
    QVERIFY2(sim.start({"--replay", path, "--fps", "10"}, &why), qPrintable(why));
    StreamReceiver rx;
    QSignalSpy frames(&rx, &StreamReceiver::frameReceived);
    rx.connectToHost("127.0.0.1", sim.port);
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 2, 10000);
    rx.sendControl(QJsonObject{{"keyframe", true}});
    // The pictures up to the request in order, then 25, 26, 27.
    auto jumpAt = [&] {
        // Returns the first position at which the received picture is not the recording's picture
        // of the same number, or -1 while the order still holds.
        for (int i = 0; i < frames.count(); ++i)
            if (frames.at(i).at(0).value<FrameData>().data != aus[i])
                return i;
        return -1;
    };
    // Waits for the jump and for two pictures after it, as three are compared below.
    QTRY_VERIFY_WITH_TIMEOUT(jumpAt() >= 0 && frames.count() >= jumpAt() + 3, 15000);
    const int j = jumpAt();
    // Two pictures had arrived before the request, so the order cannot break earlier than 2. From
    // 25 on the key frame would be due anyway. If the order breaks at 4, frames 4, 5 and 6 must be
    // pictures 25, 26 and 27.
    QVERIFY2(j >= 2 && j < 25, qPrintable(QString("the replay left its order at picture %1").arg(j)));
    for (int k = 0; k < 3; ++k)
        QVERIFY2(frames.at(j + k).at(0).value<FrameData>().data == aus[25 + k],
                 qPrintable(QString("picture %1 after the request is not the recording's %2").arg(k).arg(25 + k)));
    QVERIFY(sim.saw("replay jumps from picture"));
}

// A frame dump (frames in the stream's own layout, as a browser phone sent them: H.264 units without
// delimiters) goes out payload for payload at the dump's size, loops, and jumps to its next IDR unit on a
// key-frame request; a dump whose last frame is cut short is refused.
void TestPhoneSim::replayOfAFrameDumpSendsItsPayloadsUnchanged()
{
    QTemporaryDir dir;
    QList<QByteArray> units;
    for (const QByteArray& au : recordH264(dir.filePath("rec.h264"), "336x208", 40, "expr:eq(n,0)+eq(n,25)")) {
        QVERIFY(au.startsWith(QByteArray::fromHex("0000000109")));
        // The delimiter takes six bytes: a four-byte start code, 09 and one byte of content.
        units.append(au.mid(6)); // without its delimiter
    }
    QCOMPARE(units.size(), 40);
    QByteArray dump;
    for (const QByteArray& unit : units) {
        // "LUMN", length, timestamp, 400 x 224 (90 01 / e0 00), format 1 (H.264), aux, flags, reserved.
        QByteArray header = QByteArray::fromHex("4c554d4e 00000000 0807060504030201 9001 e000 01 00 00 00");
        // Writes the length into bytes 4 to 7, lowest byte first: 1000 = 0x03e8 becomes e8 03 00
        // 00.
        for (int b = 0; b < 4; ++b)
            header[4 + b] = char((unit.size() >> (8 * b)) & 0xff);
        dump += header + unit;
    }
    const QString path = dir.filePath("browser.frames");
    {
        // The inner scope closes the file, and so writes it out, before the simulator opens it.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(dump);
    }

    Sim sim;
    QString why;
    QVERIFY2(sim.start({"--replay", path, "--fps", "60"}, &why), qPrintable(why));
    StreamReceiver rx;
    QSignalSpy frames(&rx, &StreamReceiver::frameReceived);
    rx.connectToHost("127.0.0.1", sim.port);
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 43, 10000);
    for (int i = 0; i < 43; ++i) {
        const auto fr = frames.at(i).at(0).value<FrameData>();
        QCOMPARE(fr.format, lu::FrameFormat::H264);
        // The pictures themselves are coded as 336x208, so 400x224 can come only from the dump's
        // own headers.
        QCOMPARE(QSize(int(fr.width), int(fr.height)), QSize(400, 224));
        QVERIFY2(fr.data == units[i % 40], qPrintable(QString("picture %1 is not the dump's %2").arg(i).arg(i % 40)));
    }
    // The next request lands within the first 25 pictures of a round: the replay jumps to 25.
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() % 40 >= 2 && frames.count() % 40 < 20, 10000);
    rx.sendControl(QJsonObject{{"keyframe", true}});
    QTRY_VERIFY_WITH_TIMEOUT(sim.saw("to key frame 25"), 10000);

    QFile cut(dir.filePath("cut.frames"));
    QVERIFY(cut.open(QIODevice::WriteOnly));
    // One byte short, so the last header promises more payload than the file holds.
    cut.write(dump.left(dump.size() - 1));
    cut.close();
    Sim refused;
    // start returns false because the simulator exits without naming a port.
    QVERIFY(!refused.start({"--replay", cut.fileName()}, &why));
}

// With recordings of two sizes, a resolution request switches to the recording of that size (or the
// largest below it) at its next key frame, and the header carries its size.
void TestPhoneSim::replayHonoursResolutionRequests()
{
    QTemporaryDir dir;
    const QString big = dir.filePath("big.h264"), small = dir.filePath("small.h264");
    // Key frames fall on pictures 0, 10 and 20, so after a request a switch has to wait for ten
    // pictures at most, a third of a second at this rate.
    const QList<QByteArray> bigAus = recordH264(big, "336x208", 30, "expr:eq(mod(n,10),0)");
    const QList<QByteArray> smallAus = recordH264(small, "176x112", 30, "expr:eq(mod(n,10),0)");
    QCOMPARE(smallAus.size(), 30);

    Sim sim;
    QString why;
    QVERIFY2(sim.start({"--replay", big + "," + small, "--fps", "30"}, &why), qPrintable(why));
    StreamReceiver rx;
    QSignalSpy frames(&rx, &StreamReceiver::frameReceived);
    rx.connectToHost("127.0.0.1", sim.port);
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 3, 10000);
    // Before any request, the larger recording, which is also named first, is the one played.
    QCOMPARE(QSize(frames.at(0).at(0).value<FrameData>().width, frames.at(0).at(0).value<FrameData>().height),
             QSize(336, 208));

    const struct {
        // For 320x200 the big recording is too wide (336), which leaves 176x112. For 1920x1080
        // there is no exact match, so the largest below it, 336x208, is due, and the second step
        // has to switch back up.
        QSize asked;
        QSize sent;
        const QList<QByteArray>* aus;
    } steps[] = {{QSize(320, 200), QSize(176, 112), &smallAus}, {QSize(1920, 1080), QSize(336, 208), &bigAus}};
    for (const auto& step : steps) {
        // The search starts at the frames received after this point, since the spy still holds
        // pictures of both sizes from earlier.
        const int before = int(frames.count());
        rx.sendControl(QJsonObject{{"resWidth", step.asked.width()}, {"resHeight", step.asked.height()}});
        auto firstOfSize = [&]() -> int {
            for (int i = before; i < frames.count(); ++i) {
                const auto f = frames.at(i).at(0).value<FrameData>();
                if (QSize(f.width, f.height) == step.sent)
                    return i;
            }
            return -1;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(firstOfSize() >= 0 && frames.count() >= firstOfSize() + 3,
                                  qPrintable(QString("no %1x%2 picture after asking for %3x%4")
                                                 .arg(step.sent.width())
                                                 .arg(step.sent.height())
                                                 .arg(step.asked.width())
                                                 .arg(step.asked.height())),
                                  10000);
        const int first = firstOfSize();
        // Looks the picture up by its bytes. A picture that is not in the recording gives -1, and
        // -1 % 10 is -1, so the check below rejects that case as well.
        const int at = int(step.aus->indexOf(frames.at(first).at(0).value<FrameData>().data));
        QVERIFY2(at % 10 == 0, qPrintable(QString("the switch starts at picture %1, not at a key frame").arg(at)));
        for (int k = 1; k < 3; ++k)
            QVERIFY2(frames.at(first + k).at(0).value<FrameData>().data == (*step.aus)[(at + k) % 30],
                     "the recording does not go on in order after the switch");
    }
}

// A camera's load: noisy pictures (a JPEG several times the clean test card's size) and H.264 with one
// slice per picture, as phone encoders send it.
void TestPhoneSim::cameraLikeIsNoisyAndOneSlicePerPicture()
{
    // The QVERIFY macros in here return from the lambda alone. The case is then already marked as
    // failed, and the results keep the values they were given by the caller.
    auto firstJpegSize = [](const QStringList& extra, qsizetype* bytes, int* index) {
        Sim sim;
        QString why;
        QVERIFY2(sim.start(QStringList{"--width", "640", "--height", "480", "--fps", "60"} + extra, &why),
                 qPrintable(why));
        StreamReceiver rx;
        QSignalSpy frames(&rx, &StreamReceiver::frameReceived);
        rx.connectToHost("127.0.0.1", sim.port);
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 3, 5000);
        // Takes the third picture in both runs, so the two sizes compare the same test card and
        // the painted number must read 2.
        const QByteArray jpeg = frames.at(2).at(0).value<FrameData>().data;
        *bytes = jpeg.size();
        *index = patternIndex(QImage::fromData(jpeg));
    };
    qsizetype clean = 0, noisy = 0;
    int cleanIndex = -1, noisyIndex = -1;
    firstJpegSize({}, &clean, &cleanIndex);
    firstJpegSize({"--camera-like"}, &noisy, &noisyIndex);
    // Multiplying the clean size keeps the comparison in whole numbers: against 20000 clean bytes
    // the noisy picture needs more than 80000.
    QVERIFY2(noisy > 4 * clean,
             qPrintable(QString("camera-like JPEG %1 bytes against %2 clean").arg(noisy).arg(clean)));
    QCOMPARE(noisyIndex, 2); // the frame number still reads through the noise

    Sim sim;
    QString why;
    QVERIFY2(sim.start({"--width", "640", "--height", "480", "--fps", "60", "--camera-like"}, &why), qPrintable(why));
    StreamReceiver rx;
    QSignalSpy hello(&rx, &StreamReceiver::helloReceived);
    QSignalSpy frames(&rx, &StreamReceiver::frameReceived);
    rx.connectToHost("127.0.0.1", sim.port);
    QTRY_COMPARE_WITH_TIMEOUT(hello.count(), 1, 5000);
    rx.sendControl(QJsonObject{{"codecs", QJsonArray{"mjpeg", "h264"}}});
    QList<QByteArray> aus;
    QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                 // The lambda runs on each poll, so the list is emptied first;
                                 // otherwise frames already collected would be added again and
                                 // again until the count was reached.
                                 aus.clear();
                                 for (const auto& args : frames)
                                     if (args.at(0).value<FrameData>().format == lu::FrameFormat::H264)
                                         aus.append(args.at(0).value<FrameData>().data);
                                 return aus.size() >= 5;
                             }()),
                             10000);
    for (int i = 0; i < aus.size(); ++i) {
        const QList<int> types = nalTypes(aus[i]);
        // Counts the NAL types that hold picture data, 1 for an ordinary slice and 5 for an IDR
        // slice. Parameter sets and delimiters do not count, so a key frame with types 7, 8, 5 has
        // one slice.
        const auto slices = std::count_if(types.begin(), types.end(), [](int t) { return t == 1 || t == 5; });
        QVERIFY2(slices == 1,
                 qPrintable(QString("H.264 picture %1 has %2 slices, a phone sends one").arg(i).arg(slices)));
    }
}

// Runs the cases under a QCoreApplication: sockets, processes and timers need its event loop, but
// no display is required.
QTEST_GUILESS_MAIN(TestPhoneSim)
#include "tst_phonesim.moc"
