/*
 * Drives AudioEncoder with synthetic PCM and checks its packets by decoding them, counting them
 * and weighing them. Each test opens its own encoder; the log capture made in initTestCase() is
 * the one thing they share. The byte counts follow from 48 kHz 16-bit stereo, where a 20 ms frame
 * is 960 samples per channel, or 3840 bytes. Framing, bit rate, reopening and a refused format are
 * covered one test at a time.
 */
#include "AudioTestServer.h"
#include "TestSupport.h"
#include "audio/AudioEncoder.h"

#include <QtTest>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
}

using namespace audiotest;

namespace {

// Decodes Opus packets back to interleaved 16-bit PCM with FFmpeg's own Opus decoder.
QByteArray decode(const QList<QByteArray>& packets, int rate, int channels)
{
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_OPUS);
    if (!codec)
        return {};
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    ctx->sample_rate = rate;
    // Raw packets come without a stream header, so rate and channel layout have to be set before
    // the decoder is opened.
    av_channel_layout_default(&ctx->ch_layout, channels);
    // Only a request: the decoder may still deliver another format, so the loop below checks the
    // format of each frame.
    ctx->request_sample_fmt = AV_SAMPLE_FMT_S16;
    QByteArray out;
    if (avcodec_open2(ctx, codec, nullptr) == 0) {
        AVPacket* pkt = av_packet_alloc();
        AVFrame* frame = av_frame_alloc();
        for (const QByteArray& p : packets) {
            av_new_packet(pkt, int(p.size()));
            memcpy(pkt->data, p.constData(), size_t(p.size()));
            // A packet the decoder refuses adds nothing, so the result gets shorter. The decoder
            // is not drained at the end either, so samples it still holds back are left out.
            if (avcodec_send_packet(ctx, pkt) == 0) {
                while (avcodec_receive_frame(ctx, frame) == 0) {
                    for (int i = 0; i < frame->nb_samples; ++i) {
                        for (int c = 0; c < channels; ++c) {
                            // A format handled by none of the branches comes out as silence of the
                            // right length.
                            float v = 0;
                            qint16 s = 0;
                            if (frame->format == AV_SAMPLE_FMT_FLTP) {
                                // Planar float keeps one buffer per channel; the other two formats
                                // interleave the channels in data[0].
                                v = reinterpret_cast<const float*>(frame->data[c])[i];
                                // Decoded floats can go slightly beyond 1.0, and without the clamp
                                // the conversion to qint16 would overflow.
                                s = qint16(std::clamp(v * 32767.0f, -32768.0f, 32767.0f));
                            } else if (frame->format == AV_SAMPLE_FMT_FLT) {
                                v = reinterpret_cast<const float*>(frame->data[0])[i * channels + c];
                                s = qint16(std::clamp(v * 32767.0f, -32768.0f, 32767.0f));
                            } else if (frame->format == AV_SAMPLE_FMT_S16) {
                                s = reinterpret_cast<const qint16*>(frame->data[0])[i * channels + c];
                            }
                            out.append(reinterpret_cast<const char*>(&s), 2);
                        }
                    }
                }
            }
            // Frees the payload but keeps the packet object for the next round.
            av_packet_unref(pkt);
        }
        av_frame_free(&frame);
        av_packet_free(&pkt);
    }
    avcodec_free_context(&ctx);
    return out;
}

} // namespace

class TestAudioEncoder : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { m_log = lu::test::captureLog(0); }

    void packetsDecodeBackToTheTone()
    {
        AudioEncoder enc;
        QVERIFY(!enc.isOpen());
        // 3840 bytes would fill a whole frame in an open encoder, so the empty result comes from
        // its being closed.
        QVERIFY(enc.encode(QByteArray(3840, 1)).isEmpty()); // closed: nothing
        QVERIFY(enc.open(48000, 2, 64000));
        QVERIFY(enc.isOpen());
        QCOMPARE(enc.bitrate(), 64000);
        QCOMPARE(enc.frameSize(), 960);
        QVERIFY(m_log->contains(
            QStringLiteral("[info] Opus encoder active: 48000 Hz, 2 ch, 64 kbit/s, frame 960 samples")));

        quint64 phase = 0;
        QList<QByteArray> packets;
        for (int i = 0; i < 50; ++i) { // one second of 20 ms capture chunks
            const QList<QByteArray> got = enc.encode(tone(48000, 2, 960, 440.0, 12000, &phase));
            QCOMPARE(got.size(), 1); // one chunk, one frame, one packet
            packets += got;
        }
        const QByteArray pcm = decode(packets, 48000, 2);
        // Fifty frames went in, 192000 bytes; up to ten may be missing from the decoded end or
        // start.
        QVERIFY2(pcm.size() >= 40 * 3840, qPrintable(QStringLiteral("decoded only %1 bytes").arg(pcm.size())));
        // The last 400 ms, away from the codec's start-up. They hold 176 whole periods of 440 Hz,
        // which suits the measurement in toneShare().
        const QByteArray tail = pcm.right(20 * 3840);
        QVERIFY2(toneShare(tail, 48000, 2, 440.0) > 0.9, "the decoded packets are not the 440 Hz tone");
        // Accepts levels from about 6985 to 9985.
        QVERIFY2(qAbs(rms(tail) - 12000 / std::sqrt(2.0)) < 1500,
                 qPrintable(QStringLiteral("decoded level %1, want about 8485").arg(rms(tail))));
    }

    void shortInputWaitsForAWholeFrame()
    {
        AudioEncoder enc;
        QVERIFY(enc.open(48000, 2, 64000));
        // Half a frame: 480 samples per channel.
        QVERIFY(enc.encode(QByteArray(1920, 0)).isEmpty());
        QCOMPARE(enc.encode(QByteArray(1920, 0)).size(), 1); // completes the frame
        // Three whole frames and 100 bytes over; the remainder must not produce a fourth packet.
        QCOMPARE(enc.encode(QByteArray(3840 * 3 + 100, 0)).size(), 3);
    }

    void bitrateShapesPacketSize_data()
    {
        QTest::addColumn<int>("bitrate");
        QTest::newRow("6 kbit/s") << 6000;
        QTest::newRow("64 kbit/s") << 64000;
        QTest::newRow("256 kbit/s") << 256000;
    }
    void bitrateShapesPacketSize()
    {
        QFETCH(int, bitrate);
        AudioEncoder enc;
        QVERIFY(enc.open(48000, 2, bitrate));
        quint64 phase = 0;
        qsizetype bytes = 0;
        int n = 0;
        // A rich signal, so the encoder spends the bits it is given.
        for (int i = 0; i < 50; ++i) {
            QByteArray pcm = tone(48000, 2, 960, 440.0, 8000, &phase);
            // A separate copy, because tone() advances the phase it is given and `phase` belongs
            // to the 440 Hz tone.
            quint64 p2 = phase * 7;
            const QByteArray hi = tone(48000, 2, 960, 5333.0, 8000, &p2);
            auto* a = reinterpret_cast<qint16*>(pcm.data());
            const auto* b = reinterpret_cast<const qint16*>(hi.constData());
            // Covers 960 frames of two channels. Halving both tones and adding a scrambled term
            // between -1000 and 1000 keeps the sum within 9000, far from overflow.
            for (int k = 0; k < 1920; ++k)
                a[k] = qint16(a[k] / 2 + b[k] / 2 + ((k * 7919) % 2001) - 1000);
            for (const QByteArray& pkt : enc.encode(pcm)) {
                bytes += pkt.size();
                ++n;
            }
        }
        QVERIFY(n > 0);
        // Each packet stands for 20 ms. Fifty packets of 160 bytes are 64000 bits in one second,
        // so 64 kbit/s; at that setting anything between 25.6 and 128 passes.
        const double kbps = double(bytes) * 8 / (n * 0.020) / 1000.0;
        // Variable bit rate: the first second may overshoot or undershoot, but stays in its range.
        QVERIFY2(
            kbps > bitrate / 1000.0 * 0.4 && kbps < bitrate / 1000.0 * 2.0,
            qPrintable(QStringLiteral("packets carry %1 kbit/s at a setting of %2").arg(kbps).arg(bitrate / 1000)));
    }

    void reopenStartsAfresh()
    {
        AudioEncoder enc;
        QVERIFY(enc.open(48000, 2, 64000));
        QVERIFY(enc.encode(QByteArray(1000, 0)).isEmpty());
        QVERIFY(enc.open(48000, 2, 32000)); // a new bit rate drops the partial frame
        QCOMPARE(enc.bitrate(), 32000);
        // Together with the 1000 bytes from before the reopening this would make exactly one
        // frame, so a packet here would mean the old bytes had survived.
        QVERIFY(enc.encode(QByteArray(3840 - 1000, 0)).isEmpty());
        enc.close();
        QVERIFY(!enc.isOpen());
        QCOMPARE(enc.bitrate(), 0);
        enc.close(); // twice is fine
    }

    void unusableFormatFallsBackToPcm()
    {
        // Drops messages from earlier tests, so the count below covers this attempt alone.
        m_log->clear();
        AudioEncoder enc;
        // Opus encoders take 8, 12, 16, 24 or 48 kHz, so 44.1 kHz is a reliable way to make open()
        // fail.
        QVERIFY2(!enc.open(44100, 2, 64000), "libopus accepted 44.1 kHz; the failure path is not covered");
        QVERIFY(!enc.isOpen());
        QCOMPARE(enc.bitrate(), 0);
        QCOMPARE(m_log->count(QStringLiteral("[warning] Opus encoder open failed — speaker stays PCM")), 1);
        // A whole frame's worth of bytes, so it is the failed open that leaves the result empty.
        QVERIFY(enc.encode(QByteArray(3840, 0)).isEmpty());
    }

private:
    // Set once in initTestCase(), which Qt Test runs before the first test.
    std::shared_ptr<lu::test::LogCapture> m_log;
};

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestAudioEncoder)
#include "tst_audioencoder.moc"
