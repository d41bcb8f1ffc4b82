// The stream receiver against a real loopback socket: framing, resync, the cap, HELLO/STATUS rules, sending.

#include "TestSupport.h"
#include "base/Logger.h"
#include "network/FrameHeader.h"
#include "network/StreamReceiver.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Builds one complete message with freely chosen header fields. Audio frames reuse two of them: w
// carries the sample rate and h the channel count, as in the audio tests below.
QByteArray frame(lu::FrameFormat fmt, const QByteArray& payload, uint16_t w = 0, uint16_t h = 0, uint8_t flags = 0,
                 int64_t ts = 0)
{
    FrameHeader hd;
    hd.payloadLen = uint32_t(payload.size());
    hd.timestampUs = ts;
    hd.width = w;
    hd.height = h;
    hd.format = uint8_t(fmt);
    hd.flags = flags;
    return hd.toBytes() + payload;
}

QByteArray json(const char* text)
{
    return QByteArray(text);
}

} // namespace

class TestStreamReceiver : public QObject {
    Q_OBJECT

    std::shared_ptr<lu::test::LogCapture> log;
    QTcpServer server;
    QTcpSocket* phone = nullptr; // the server side of the current connection
    std::unique_ptr<StreamReceiver> rx;

    // Connects rx to the listener and stores the accepted socket in phone. The spy is created
    // before connectToHost so that an early signal is recorded too.
    void connectPhone()
    {
        QSignalSpy connected(rx.get(), &StreamReceiver::connected);
        rx->connectToHost(QStringLiteral("127.0.0.1"), server.serverPort());
        QVERIFY(server.waitForNewConnection(5000));
        phone = server.nextPendingConnection();
        // waitForNewConnection blocks without running the event loop, so the receiver's signal
        // normally arrives during this wait; the count accepts one that came earlier.
        QVERIFY(connected.wait(5000) || connected.count() == 1);
    }

    // Writes the pieces with a pause between them so that each arrives as its own read.
    void sendPieces(const QList<QByteArray>& pieces)
    {
        for (const QByteArray& p : pieces) {
            phone->write(p);
            // flush hands the bytes to the system at once, and the wait that follows runs the
            // event loop in which the receiver reads them.
            phone->flush();
            QTest::qWait(15);
        }
    }

    void waitFor(QSignalSpy& spy, int count) { QTRY_COMPARE_WITH_TIMEOUT(spy.count(), count, 5000); }

private slots:
    void initTestCase()
    {
        log = lu::test::captureLog(Logger::Trace);
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    }

    // The log is cleared first, so the line counts in a test cover only its own receiver,
    // including the connect made here.
    void init()
    {
        log->clear();
        rx = std::make_unique<StreamReceiver>();
        connectPhone();
    }

    // The receiver is destroyed before the phone socket, so it does not see the phone side close
    // between tests.
    void cleanup()
    {
        rx.reset();
        delete phone;
        phone = nullptr;
    }

    void splitReadsYieldOneFrame()
    {
        QSignalSpy frames(rx.get(), &StreamReceiver::frameReceived);
        const QByteArray payload = QByteArray(3000, 'x') + QByteArray(3000, 'y');
        const QByteArray f = frame(lu::FrameFormat::Mjpeg, payload, 640, 480, 0, 1234567);
        // The cuts fall at 10, 24, 1024 and 3024 of 6024 bytes: the 24-byte header comes in two
        // parts, then the payload in three of 1000, 2000 and 3000 bytes. A frame may be emitted
        // only after the last one.
        sendPieces({f.left(10), f.mid(10, 14), f.mid(24, 1000), f.mid(1024, 2000), f.mid(3024)});
        waitFor(frames, 1);
        // Gives a wrongly repeated frame time to show up, since waitFor stops at the first.
        QTest::qWait(50);
        QCOMPARE(frames.count(), 1);
        const auto fd = frames.at(0).at(0).value<FrameData>();
        QCOMPARE(fd.data, payload);
        QCOMPARE(fd.width, 640u);
        QCOMPARE(fd.height, 480u);
        QCOMPARE(fd.timestampUs, 1234567);
        QCOMPARE(fd.format, lu::FrameFormat::Mjpeg);
    }

    // The three frames go out in a single write of 375 bytes, so the receiver has to keep parsing
    // after the first complete frame instead of waiting for more data. The timestamps 0, 1 and 2
    // show the order.
    void threeFramesInOneReadInOrder()
    {
        QSignalSpy frames(rx.get(), &StreamReceiver::frameReceived);
        QByteArray all;
        for (int i = 0; i < 3; ++i)
            all += frame(lu::FrameFormat::H264, QByteArray(100 + i, char('a' + i)), 0, 0, 0, i);
        sendPieces({all});
        waitFor(frames, 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(frames.at(i).at(0).value<FrameData>().timestampUs, i);
    }

    // The low two bits count quarter turns and 0x08 means mirrored. 0x0B is 8 + 3, so 3 * 90 = 270
    // degrees and mirrored; 0xF4 has neither the low two bits nor 0x08 set and gives no rotation
    // and no mirroring.
    void orientationFlags_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<bool>("mirror");
        QTest::newRow("none") << 0x00 << 0 << false;
        QTest::newRow("quarter") << 0x01 << 90 << false;
        QTest::newRow("half mirrored") << 0x0A << 180 << true;
        QTest::newRow("0x0B") << 0x0B << 270 << true;
        QTest::newRow("other bits ignored") << 0xF4 << 0 << false;
    }
    void orientationFlags()
    {
        QFETCH(int, flags);
        QFETCH(int, rotation);
        QFETCH(bool, mirror);
        QSignalSpy frames(rx.get(), &StreamReceiver::frameReceived);
        sendPieces({frame(lu::FrameFormat::Mjpeg, "jpeg", 2, 2, uint8_t(flags))});
        waitFor(frames, 1);
        const auto fd = frames.at(0).at(0).value<FrameData>();
        QCOMPARE(fd.rotation, rotation);
        QCOMPARE(fd.mirror, mirror);
    }

    void garbageBeforeMagicIsSkipped()
    {
        QSignalSpy frames(rx.get(), &StreamReceiver::frameReceived);
        // 0x55 is the letter U, so the garbage repeats a byte of the LUMN magic without ever
        // starting it. Exactly these 10 bytes must go, and the frame behind them must survive.
        sendPieces({QByteArray(10, '\x55') + frame(lu::FrameFormat::Mjpeg, "abc")});
        waitFor(frames, 1);
        QCOMPARE(log->count(QStringLiteral("[warning] Lost sync, skipping 10 bytes to resync")), 1);
        QCOMPARE(frames.at(0).at(0).value<FrameData>().data, QByteArray("abc"));
    }

    void magicSplitAcrossReadsIsKept()
    {
        QSignalSpy frames(rx.get(), &StreamReceiver::frameReceived);
        const QByteArray f = frame(lu::FrameFormat::Mjpeg, "payload");
        // The first piece is 30 bytes, more than a header, yet holds no whole magic. Its last two
        // bytes may be the start of one and must stay in the buffer; the second piece begins with
        // "MN" and completes them. Dropping all 30 bytes would lose the frame.
        sendPieces({QByteArray(28, '\x01') + "LU", f.mid(2)});
        waitFor(frames, 1);
        QCOMPARE(log->count(QStringLiteral("[warning] Lost sync, no LUMN magic, discarding 28 bytes (keeping 2)")), 1);
        QCOMPARE(frames.at(0).at(0).value<FrameData>().data, QByteArray("payload"));
    }

    void payloadCap_data()
    {
        QTest::addColumn<quint32>("len");
        QTest::addColumn<bool>("accepted");
        // The limit is inclusive: 16 * 1024 * 1024 = 16777216 bytes still pass.
        QTest::newRow("exactly 16 MiB") << quint32(16777216) << true;
        QTest::newRow("one byte over") << quint32(16777217) << false;
    }
    void payloadCap()
    {
        QFETCH(quint32, len);
        QFETCH(bool, accepted);
        QSignalSpy frames(rx.get(), &StreamReceiver::frameReceived);
        FrameHeader h;
        h.payloadLen = len;
        h.format = uint8_t(lu::FrameFormat::Mjpeg);
        // In the rejected case only the 24-byte header is sent, with no body. The receiver must
        // therefore refuse on the length alone; if it waited for the announced 16777217 bytes, the
        // "next" frame would be swallowed as payload.
        QByteArray bytes = h.toBytes();
        if (accepted)
            bytes += QByteArray(int(len), 'p');
        bytes += frame(lu::FrameFormat::Mjpeg, "next");
        phone->write(bytes);
        // An accepted big frame is followed by "next", giving two frames; after a rejected header
        // only "next" arrives.
        waitFor(frames, accepted ? 2 : 1);
        const QString capLine = QStringLiteral("[error] payloadLen 16777217 exceeds 16777216 byte cap, resyncing");
        QCOMPARE(log->count(capLine), accepted ? 0 : 1);
        if (accepted)
            QCOMPARE(frames.at(0).at(0).value<FrameData>().data.size(), qsizetype(len));
        QCOMPARE(frames.last().at(0).value<FrameData>().data, QByteArray("next"));
    }

    // Control, Opus audio and the unknown format 9 must raise neither signal when they come from
    // the phone. They must still be consumed whole, or the MJPEG frame behind them would not be
    // found cleanly.
    void phoneOnlyKindsAreIgnored()
    {
        QSignalSpy frames(rx.get(), &StreamReceiver::frameReceived);
        QSignalSpy audio(rx.get(), &StreamReceiver::audioReceived);
        // The Opus frame has a valid rate, channel count and payload, so only its format can be
        // the reason for ignoring it.
        sendPieces({frame(lu::FrameFormat::Control, "{}") + frame(lu::FrameFormat::AudioOpus, "opus", 48000, 1) +
                    frame(lu::FrameFormat(9), "??") + frame(lu::FrameFormat::Mjpeg, "after")});
        waitFor(frames, 1);
        // The bytes arrive in order, so once the MJPEG frame is out the three before it have been
        // dealt with.
        QCOMPARE(audio.count(), 0);
        QCOMPARE(frames.at(0).at(0).value<FrameData>().data, QByteArray("after"));
    }

    void audioNeedsRateChannelsAndPayload()
    {
        QSignalSpy audio(rx.get(), &StreamReceiver::audioReceived);
        QSignalSpy beats(rx.get(), &StreamReceiver::heartbeatReceived);
        sendPieces({frame(lu::FrameFormat::AudioPcm, "ab", 0, 1) + frame(lu::FrameFormat::AudioPcm, "ab", 48000, 0) +
                    frame(lu::FrameFormat::AudioPcm, "", 48000, 1) +
                    frame(lu::FrameFormat::AudioPcm, "abcd", 48000, 1) + frame(lu::FrameFormat::Status, "")});
        waitFor(beats, 1);
        QCOMPARE(audio.count(), 1);
        QCOMPARE(audio.at(0).at(0).toByteArray(), QByteArray("abcd"));
        QCOMPARE(audio.at(0).at(1).toInt(), 48000);
        QCOMPARE(audio.at(0).at(2).toInt(), 1);
    }

    void hello_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QVariantList>("hello"); // name, os, maxW, maxH, battery, charging, lens
        QTest::addColumn<int>("audioCapable");   // -1: no signal
        QTest::addColumn<QStringList>("codecs"); // empty: no signal
        QTest::newRow("full") << json(R"({"name":"Pixel","os":"Android 15","maxW":3840,"maxH":2160,"battery":80,)"
                                      R"("charging":true,"lens":"wide","audio":true,"codecs":["h264"]})")
                              << QVariantList{"Pixel", "Android 15", 3840, 2160, 80, true, "wide"} << 1
                              << QStringList{"mjpeg", "h264"};
        QTest::newRow("codec list rules")
            << json(R"({"codecs":["H264","h264","MJPEG",7,""]})") << QVariantList{"", "", 0, 0, -1, false, ""} << 0
            << QStringList{"mjpeg", "h264"};
        // Text fields shown to the user: no bidirectional overrides (U+202E makes "gnp.exe" read "exe.png"),
        // no line breaks or control characters, trimmed, at most 256 characters.
        QTest::newRow("text fields cleaned")
            << json("{\"name\":\"  \\u202Egnp.exe\\n[critical] FORGED \",\"os\":\"Android\\u0007\\u001b[2J 15\","
                    "\"lens\":\"\\u2066wide\\u2069\\r\\n\"}")
            << QVariantList{"gnp.exe [critical] FORGED", "Android[2J 15", 0, 0, -1, false, "wide"} << 0
            << QStringList{"mjpeg"};
        QTest::newRow("codec list bounded") << json(R"({"codecs":["c0","c1","c2","c3","c4","c5","c6","c7","c8","c9",)"
                                                    R"("c10","c11","c12","c13","c14","c15","c16","c17",)"
                                                    R"("xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"]})")
                                            << QVariantList{"", "", 0, 0, -1, false, ""} << 0
                                            << QStringList{"mjpeg", "c0", "c1", "c2",  "c3",  "c4",  "c5",  "c6",
                                                           "c7",    "c8", "c9", "c10", "c11", "c12", "c13", "c14"};
        QTest::newRow("battery above 100")
            << json(R"({"battery":101})") << QVariantList{"", "", 0, 0, -1, false, ""} << 0 << QStringList{"mjpeg"};
        QTest::newRow("battery negative") << json(R"({"battery":-5,"maxW":"1920"})")
                                          << QVariantList{"", "", 0, 0, -1, false, ""} << 0 << QStringList{"mjpeg"};
        QTest::newRow("battery not a number") << json(R"({"battery":"50","charging":1})")
                                              << QVariantList{"", "", 0, 0, -1, false, ""} << 0 << QStringList{"mjpeg"};
        QTest::newRow("not an object") << json("[1,2]") << QVariantList{"", "", 0, 0, -1, false, ""} << -1
                                       << QStringList{};
        QTest::newRow("not json") << json("hello?") << QVariantList{"", "", 0, 0, -1, false, ""} << -1 << QStringList{};
    }
    void hello()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QVariantList, hello);
        QFETCH(int, audioCapable);
        QFETCH(QStringList, codecs);
        QSignalSpy helloSpy(rx.get(), &StreamReceiver::helloReceived);
        QSignalSpy audioSpy(rx.get(), &StreamReceiver::audioCapableReceived);
        QSignalSpy codecSpy(rx.get(), &StreamReceiver::phoneCodecsReceived);
        QSignalSpy beats(rx.get(), &StreamReceiver::heartbeatReceived);
        sendPieces({frame(lu::FrameFormat::Hello, payload) + frame(lu::FrameFormat::Status, "")});
        waitFor(beats, 1);
        QCOMPARE(helloSpy.count(), 1);
        const QVariantList got = helloSpy.at(0);
        for (int i = 0; i < hello.size(); ++i)
            QCOMPARE(got.at(i).toString(), hello.at(i).toString());
        QCOMPARE(audioSpy.count(), audioCapable < 0 ? 0 : 1);
        if (audioCapable >= 0)
            QCOMPARE(audioSpy.at(0).at(0).toBool(), audioCapable == 1);
        QCOMPARE(codecSpy.count(), codecs.isEmpty() ? 0 : 1);
        if (!codecs.isEmpty())
            QCOMPARE(codecSpy.at(0).at(0).value<QList<QString>>(), codecs);
        if (audioCapable < 0)
            QCOMPARE(log->count(QStringLiteral("[warning] HELLO payload is not valid JSON")), 1);
    }

    void status_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("statusCount");
        QTest::addColumn<int>("battery");
        QTest::addColumn<bool>("charging");
        QTest::addColumn<QString>("lens"); // empty: no lensReceived
        QTest::addColumn<bool>("controls");
        QTest::newRow("full") << json(R"({"battery":55,"charging":true,"lens":"tele","controls":{"zoom":2}})") << 1
                              << 55 << true << "tele" << true;
        QTest::newRow("missing battery, empty lens, controls not object")
            << json(R"({"lens":"","controls":[1]})") << 1 << -1 << false << "" << false;
        QTest::newRow("not json") << json("{oops") << 0 << 0 << false << "" << false;
    }
    void status()
    {
        QFETCH(QByteArray, payload);
        QFETCH(int, statusCount);
        QFETCH(int, battery);
        QFETCH(bool, charging);
        QFETCH(QString, lens);
        QFETCH(bool, controls);
        QSignalSpy statusSpy(rx.get(), &StreamReceiver::statusReceived);
        QSignalSpy lensSpy(rx.get(), &StreamReceiver::lensReceived);
        QSignalSpy controlSpy(rx.get(), &StreamReceiver::controlStateReceived);
        QSignalSpy beats(rx.get(), &StreamReceiver::heartbeatReceived);
        sendPieces({frame(lu::FrameFormat::Status, payload) + frame(lu::FrameFormat::Status, "")});
        waitFor(beats, 1);
        // An empty STATUS is only a heartbeat, never a status with defaults.
        QCOMPARE(statusSpy.count(), statusCount);
        if (statusCount) {
            QCOMPARE(statusSpy.at(0).at(0).toInt(), battery);
            QCOMPARE(statusSpy.at(0).at(1).toBool(), charging);
        }
        QCOMPARE(lensSpy.count(), lens.isEmpty() ? 0 : 1);
        if (!lens.isEmpty())
            QCOMPARE(lensSpy.at(0).at(0).toString(), lens);
        QCOMPARE(controlSpy.count(), controls ? 1 : 0);
        if (controls)
            QCOMPARE(controlSpy.at(0).at(0).toJsonObject().value("zoom").toInt(), 2);
    }

    // Hand-written headers, byte by byte from the published layout (magic, payloadLen at 4, timestampUs at
    // 8, width at 16, height at 18, format at 20, aux at 21, flags at 22, reserved at 23; little-endian),
    // so a layout mistake shared by the sender and the receiver still shows.
    void literalHeaderBytes_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<int>("payloadSize");
        QTest::addColumn<QString>("kind"); // video / audio / heartbeat
        QTest::addColumn<qint64>("timestampUs");
        QTest::addColumn<int>("width");  // audio: sample rate
        QTest::addColumn<int>("height"); // audio: channels
        QTest::addColumn<int>("rotation");
        QTest::addColumn<bool>("mirror");
        QTest::addColumn<int>("format");
        QTest::newRow("MJPEG 1280x720, 90 degrees, mirrored")
            << QByteArray::fromHex("4c554d4e 03000000 40e2010000000000 0005 d002 00 00 09 00") << 3 << "video"
            << qint64(123456) << 1280 << 720 << 90 << true << 0;
        QTest::newRow("H.264 258x772, 180 degrees, aux and reserved ignored")
            << QByteArray::fromHex("4c554d4e 03010000 c0faed8e94290600 0201 0403 01 77 f2 ff") << 259 << "video"
            << qint64(1734567890123456) << 258 << 772 << 180 << false << 1;
        QTest::newRow("negative timestamp")
            << QByteArray::fromHex("4c554d4e 01000000 ffffffffffffffff 0200 0200 00 00 00 00") << 1 << "video"
            << qint64(-1) << 2 << 2 << 0 << false << 0;
        QTest::newRow("PCM 48000 Hz mono")
            << QByteArray::fromHex("4c554d4e 04000000 0000000000000000 80bb 0100 05 00 00 00") << 4 << "audio"
            << qint64(0) << 48000 << 1 << 0 << false << 5;
        QTest::newRow("heartbeat") << QByteArray::fromHex("4c554d4e 00000000 0100000000000000 0000 0000 03 00 00 00")
                                   << 0 << "heartbeat" << qint64(0) << 0 << 0 << 0 << false << 3;
    }
    void literalHeaderBytes()
    {
        QFETCH(QByteArray, header);
        QFETCH(int, payloadSize);
        QFETCH(QString, kind);
        QFETCH(qint64, timestampUs);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, rotation);
        QFETCH(bool, mirror);
        QFETCH(int, format);
        QCOMPARE(header.size(), 24);
        QSignalSpy frames(rx.get(), &StreamReceiver::frameReceived);
        QSignalSpy audio(rx.get(), &StreamReceiver::audioReceived);
        QSignalSpy beats(rx.get(), &StreamReceiver::heartbeatReceived);
        QByteArray payload(payloadSize, '\0');
        for (int i = 0; i < payloadSize; ++i)
            payload[i] = char('a' + i % 26);
        // A heartbeat behind it shows that exactly payloadLen bytes were taken.
        const QByteArray heartbeat = QByteArray::fromHex("4c554d4e 00000000 0000000000000000 0000 0000 03 00 00 00");
        sendPieces({header + payload + heartbeat});
        waitFor(beats, kind == "heartbeat" ? 2 : 1);
        QVERIFY2(!log->contains("Lost sync") && !log->contains("byte cap"),
                 "the receiver lost sync on a well-formed header: payloadLen is not read from bytes 4-7");
        if (kind == "video") {
            QCOMPARE(frames.count(), 1);
            const auto fd = frames.at(0).at(0).value<FrameData>();
            QCOMPARE(int(fd.format), format);
            QCOMPARE(fd.data, payload);
            QCOMPARE(fd.timestampUs, timestampUs);
            QVERIFY2(int(fd.width) == width && int(fd.height) == height,
                     qPrintable(QString("picture size read as %1x%2, the bytes say %3x%4")
                                    .arg(fd.width)
                                    .arg(fd.height)
                                    .arg(width)
                                    .arg(height)));
            QCOMPARE(fd.rotation, rotation);
            QCOMPARE(fd.mirror, mirror);
        } else if (kind == "audio") {
            QCOMPARE(audio.count(), 1);
            QCOMPARE(audio.at(0).at(0).toByteArray(), payload);
            QVERIFY2(audio.at(0).at(1).toInt() == width && audio.at(0).at(2).toInt() == height,
                     qPrintable(QString("audio read as %1 Hz x%2, the bytes say %3 Hz x%4")
                                    .arg(audio.at(0).at(1).toInt())
                                    .arg(audio.at(0).at(2).toInt())
                                    .arg(width)
                                    .arg(height)));
        } else {
            QCOMPARE(frames.count(), 0);
            QCOMPARE(audio.count(), 0);
        }
    }

    // The receiver's battery rule, through the HELLO and the STATUS path it serves.
    void battery_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("expected");
        QTest::newRow("integer") << json(R"({"battery": 85})") << 85;
        QTest::newRow("zero") << json(R"({"battery": 0})") << 0;
        QTest::newRow("hundred") << json(R"({"battery": 100})") << 100;
        QTest::newRow("fraction 85.5") << json(R"({"battery": 85.5})") << -1;
        QTest::newRow("fraction just below 100") << json(R"({"battery": 99.999})") << -1;
        QTest::newRow("integral written as 85.0") << json(R"({"battery": 85.0})") << 85;
        QTest::newRow("text") << json(R"({"battery": "85"})") << -1;
        QTest::newRow("bool") << json(R"({"battery": true})") << -1;
        QTest::newRow("absent") << json(R"({"charging": true})") << -1;
        QTest::newRow("null") << json(R"({"battery": null})") << -1;
        QTest::newRow("above range") << json(R"({"battery": 101})") << -1;
        QTest::newRow("negative") << json(R"({"battery": -3})") << -1;
        QTest::newRow("huge") << json(R"({"battery": 1e12})") << -1;
    }
    void battery()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, expected);
        QSignalSpy helloSpy(rx.get(), &StreamReceiver::helloReceived);
        QSignalSpy statusSpy(rx.get(), &StreamReceiver::statusReceived);
        QSignalSpy beats(rx.get(), &StreamReceiver::heartbeatReceived);
        sendPieces({frame(lu::FrameFormat::Hello, json) + frame(lu::FrameFormat::Status, json) +
                    frame(lu::FrameFormat::Status, "")});
        waitFor(beats, 1);
        QCOMPARE(helloSpy.count(), 1);
        QCOMPARE(statusSpy.count(), 1);
        QCOMPARE(helloSpy.at(0).at(4).toInt(), expected);
        QCOMPARE(statusSpy.at(0).at(0).toInt(), expected);
    }

    // Switches the receiver to a second connection while a frame is incomplete, to check that its
    // buffer starts empty each time.
    void reconnectLeavesNoOldBytes()
    {
        QSignalSpy frames(rx.get(), &StreamReceiver::frameReceived);
        // Half a frame of the old connection stays in the buffer...
        const QByteArray old = frame(lu::FrameFormat::Mjpeg, QByteArray(500, 'o'));
        // These 200 of 524 bytes are the header and 176 payload bytes, so the receiver still
        // expects 324 more.
        sendPieces({old.left(200)});
        // The old socket stays open until the end of the test, so the switch is driven by
        // connectToHost alone and not by the phone hanging up.
        QTcpSocket* oldPhone = phone;
        phone = nullptr;
        connectPhone();
        // ...and must not be completed by the new connection's bytes.
        sendPieces({old.mid(200) + frame(lu::FrameFormat::Mjpeg, "fresh")});
        // The new connection starts with the 324 missing bytes. Had the old 200 been kept, they
        // would complete the old frame and two frames would arrive; with an empty buffer they are
        // skipped as garbage and only "fresh" comes out.
        waitFor(frames, 1);
        QTest::qWait(50);
        QCOMPARE(frames.count(), 1);
        QCOMPARE(frames.at(0).at(0).value<FrameData>().data, QByteArray("fresh"));
        delete oldPhone;
    }

    void sendControlWritesOneCompactFrame()
    {
        rx->sendControl(QJsonObject{{"keyframe", true}});
        // 24 header bytes plus the 17 characters of {"keyframe":true}, written without spaces.
        QTRY_VERIFY_WITH_TIMEOUT(phone->bytesAvailable() >= 24 + 17, 5000);
        const QByteArray bytes = phone->readAll();
        QVERIFY(FrameHeader::hasMagic(bytes.constData()));
        const FrameHeader h = FrameHeader::parse(bytes.constData());
        QCOMPARE(h.format, uint8_t(lu::FrameFormat::Control));
        QCOMPARE(h.aux, uint8_t(1));
        QCOMPARE(h.width, uint16_t(0));
        QCOMPARE(h.flags, uint8_t(0));
        // The header's time is wall-clock time in microseconds since the epoch; dividing by 1000
        // makes it comparable with the current milliseconds, with 5 seconds of slack.
        QVERIFY(qAbs(h.timestampUs / 1000 - QDateTime::currentMSecsSinceEpoch()) < 5000);
        QCOMPARE(bytes.mid(24), QByteArray(R"({"keyframe":true})"));
        QCOMPARE(int(h.payloadLen), bytes.size() - 24);
        // Byte 23 is the last byte of the header and has to go out as zero.
        QCOMPARE(bytes.at(23), '\0');
        QCOMPARE(log->count(QStringLiteral("[info] CONTROL -> phone: {\"keyframe\":true}")), 1);
    }

    void sendAudioFromAnotherThread()
    {
        // A foreign thread's call is handed to the receiver's thread.
        QThread t;
        t.start();
        QObject ctx;
        ctx.moveToThread(&t);
        QMetaObject::invokeMethod(
            &ctx, [this] { rx->sendAudio(QByteArray(1920, '\x01'), 48000, 1, lu::FrameFormat::AudioOpus); },
            Qt::BlockingQueuedConnection);
        t.quit();
        t.wait();
        QTRY_COMPARE_WITH_TIMEOUT(phone->bytesAvailable(), qint64(24 + 1920), 5000);
        const QByteArray bytes = phone->readAll();
        const FrameHeader h = FrameHeader::parse(bytes.constData());
        QCOMPARE(h.format, uint8_t(lu::FrameFormat::AudioOpus));
        QCOMPARE(h.aux, uint8_t(2));
        QCOMPARE(h.width, uint16_t(48000));
        QCOMPARE(h.height, uint16_t(1));
    }

    void sendControlWhileDisconnectedIsDropped()
    {
        rx->disconnect();
        // Waits until the phone side has seen the close, so the send below surely meets a closed
        // connection.
        QTRY_COMPARE_WITH_TIMEOUT(phone->state(), QAbstractSocket::UnconnectedState, 5000);
        rx->sendControl(QJsonObject{{"jpegQuality", 85}});
        QCOMPARE(log->count(QStringLiteral("[debug] sendControl ignored: socket not connected")), 1);
        // A dropped message must not be logged as sent.
        QCOMPARE(log->count(QStringLiteral("CONTROL -> phone")), 0);
    }

    void connectTimeoutIsReported()
    {
        // A listener whose backlog is full drops further SYNs, so the next connect hangs.
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        QCOMPARE(::listen(fd, 0), 0);
        socklen_t len = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        const quint16 port = ntohs(addr.sin_port);
        QTcpSocket filler;
        filler.connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(filler.waitForConnected(2000));

        StreamReceiver hanging;
        auto* timer = hanging.findChild<QTimer*>();
        QVERIFY(timer);
        QCOMPARE(timer->interval(), StreamReceiver::CONNECT_TIMEOUT_MS);
        timer->setInterval(300); // the real 10 s would only slow the suite down
        QSignalSpy timedOut(&hanging, &StreamReceiver::connectTimedOut);
        QSignalSpy connected(&hanging, &StreamReceiver::connected);
        hanging.connectToHost(QStringLiteral("127.0.0.1"), port);
        QVERIFY2(timedOut.wait(5000), "a hanging connect attempt was never reported");
        QCOMPARE(connected.count(), 0);
        QVERIFY(log->contains(QStringLiteral("[warning] TCP connect timeout after 10000ms — aborting")));
        ::close(fd);
    }

    void peerCloseEmitsDisconnected()
    {
        QSignalSpy gone(rx.get(), &StreamReceiver::disconnected);
        phone->close();
        // One close by the phone has to give one disconnected signal and one log line.
        waitFor(gone, 1);
        QCOMPARE(log->count(QStringLiteral("[info] TCP connection closed")), 1);
    }
};

QTEST_GUILESS_MAIN(TestStreamReceiver)
#include "tst_streamreceiver.moc"
