// A hostile phone on loopback: inputs that used to hang lu-net, bloat memory or forge log lines. Each
// case states the bound it checks; none depends on machine speed (deadlines are generous waits).

#include "TestSupport.h"
#include "base/Logger.h"
#include "network/FrameHeader.h"
#include "network/StreamReceiver.h"
#include "viewmodels/StreamRelay.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>

namespace {

QByteArray frame(lu::FrameFormat fmt, const QByteArray& payload, uint16_t w = 0, uint16_t h = 0)
{
    FrameHeader hd;
    hd.payloadLen = uint32_t(payload.size());
    hd.width = w;
    hd.height = h;
    hd.format = uint8_t(fmt);
    return hd.toBytes() + payload;
}

// Writes everything without running the event loop of this thread.
void writeBlocking(QTcpSocket* s, const QByteArray& bytes)
{
    s->write(bytes);
    while (s->bytesToWrite() > 0)
        if (!s->waitForBytesWritten(10000))
            break;
}

} // namespace

class TestHostilePhone : public QObject {
    Q_OBJECT

    std::shared_ptr<lu::test::LogCapture> log;
    QTcpServer server;
    QTcpSocket* phone = nullptr;
    std::unique_ptr<StreamReceiver> rx;

    void connectPhone(StreamReceiver* r)
    {
        QSignalSpy connected(r, &StreamReceiver::connected);
        r->connectToHost(QStringLiteral("127.0.0.1"), server.serverPort());
        QVERIFY(server.waitForNewConnection(5000));
        phone = server.nextPendingConnection();
        QVERIFY(connected.wait(5000) || connected.count() == 1);
    }

private slots:
    void initTestCase()
    {
        log = lu::test::captureLog(Logger::Debug);
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    }

    void init()
    {
        log->clear();
        rx = std::make_unique<StreamReceiver>();
    }

    void cleanup()
    {
        rx.reset();
        delete phone;
        phone = nullptr;
        while (server.hasPendingConnections())
            delete server.nextPendingConnection();
    }

    // 200k distinct codec names (2 MB) used to cost lu-net minutes of de-duplication. Bound: the list
    // keeps 16 names, and the heartbeat behind the HELLO is read within the (generous) deadline.
    void codecFloodIsCutAt16()
    {
        connectPhone(rx.get());
        QJsonArray codecs;
        for (int i = 0; i < 200000; ++i)
            codecs.append(QStringLiteral("c%1").arg(i));
        const QByteArray hello =
            QJsonDocument(QJsonObject{{"name", "P"}, {"codecs", codecs}}).toJson(QJsonDocument::Compact);
        QSignalSpy codecSpy(rx.get(), &StreamReceiver::phoneCodecsReceived);
        QSignalSpy beats(rx.get(), &StreamReceiver::heartbeatReceived);
        phone->write(frame(lu::FrameFormat::Hello, hello) + frame(lu::FrameFormat::Status, ""));
        QTRY_COMPARE_WITH_TIMEOUT(beats.count(), 1, 60000);
        QCOMPARE(codecSpy.count(), 1);
        const QList<QString> got = codecSpy.at(0).at(0).value<QList<QString>>();
        QCOMPARE(got.size(), StreamReceiver::MAX_CODECS);
        QCOMPARE(got.first(), QStringLiteral("mjpeg"));
        QCOMPARE(got.at(1), QStringLiteral("c0"));
        QCOMPARE(got.last(), QStringLiteral("c14"));
    }

    // A 15 MB name and a 1 MB lens reach the window as at most 256 characters each.
    void hugeTextFieldsAreBounded()
    {
        connectPhone(rx.get());
        const QByteArray name(15 * 1000 * 1000, 'N');
        const QByteArray hello = "{\"name\":\"" + name + "\",\"lens\":\"" + QByteArray(1000000, 'L') + "\"}";
        QVERIFY(hello.size() <= qsizetype(FrameHeader::PAYLOAD_CAP));
        QSignalSpy helloSpy(rx.get(), &StreamReceiver::helloReceived);
        phone->write(frame(lu::FrameFormat::Hello, hello));
        QTRY_COMPARE_WITH_TIMEOUT(helloSpy.count(), 1, 60000);
        QCOMPARE(helloSpy.at(0).at(0).toString(), QString(256, QLatin1Char('N')));
        QCOMPARE(helloSpy.at(0).at(6).toString(), QString(256, QLatin1Char('L')));
        for (const QString& line : log->lines())
            QVERIFY2(line.size() < 2000, "a log line carries the whole name");
    }

    // Network text in a log line can neither start a line of its own nor reach the terminal as escape codes.
    void loggedTextIsEscaped()
    {
        const QString hostile = QStringLiteral("Pixel\n[critical] FORGED\x1b]0;owned\x07\r\u202Eexe");
        LU_WARN("Phone name {}", hostile);
        LU_WARN("Raw bytes {}", hostile.toUtf8());
        const QStringList lines = log->lines().filter(QRegularExpression(QStringLiteral("Phone name|Raw bytes")));
        QCOMPARE(lines.size(), 2);
        for (const QString& line : lines) {
            QVERIFY2(!line.contains(QLatin1Char('\n')) && !line.contains(QLatin1Char('\r')) &&
                         !line.contains(QChar(0x1b)) && !line.contains(QChar(0x07)) && !line.contains(QChar(0x202E)),
                     qPrintable(line));
            QVERIFY2(line.endsWith(QStringLiteral("Pixel\\n[critical] FORGED\\x1B]0;owned\\x07\\r\\u{202E}exe")),
                     qPrintable(line));
        }
    }

    // 4 MiB of repeated magic bytes used to write a million error lines. Bound: one site writes at most
    // LogRateLimit::BURST lines and one summary per second.
    void magicFloodWritesFewLines()
    {
        connectPhone(rx.get());
        QSignalSpy beats(rx.get(), &StreamReceiver::heartbeatReceived);
        QElapsedTimer clock;
        clock.start();
        QByteArray flood;
        for (int i = 0; i < 1024 * 1024; ++i)
            flood += "LUMN";
        phone->write(flood + frame(lu::FrameFormat::Status, ""));
        QTRY_COMPARE_WITH_TIMEOUT(beats.count(), 1, 60000);
        const qint64 seconds = clock.elapsed() / 1000 + 1;
        const int lines = log->count("exceeds 16777216 byte cap");
        const int summaries = log->count(" more in the last second");
        QVERIFY2(lines >= 1 && lines <= LogRateLimit::BURST * seconds,
                 qPrintable(QString("%1 cap lines in %2 s").arg(lines).arg(seconds)));
        QVERIFY(summaries <= seconds);
    }

    // A phone that stops reading while it keeps sending heartbeats. Bounds: speaker audio waits for at most
    // AUDIO_WRITE_CAP bytes, everything for at most WRITE_CAP; a CONTROL refused for the stall time
    // drops the connection.
    void phoneThatStopsReading()
    {
        connectPhone(rx.get());
        phone->setReadBufferSize(1); // the phone's socket stops taking bytes from the kernel
        rx->setWriteStallTimeout(300);
        QSignalSpy errors(rx.get(), &StreamReceiver::errorOccurred);
        QSignalSpy closed(rx.get(), &StreamReceiver::disconnected);
        const QByteArray chunk(64 * 1024, 'a');
        const QByteArray beat = frame(lu::FrameFormat::Status, "");
        qint64 most = 0;
        for (int i = 0; i < 800; ++i) { // 50 MiB, far more than the kernel buffers on both ends
            rx->sendAudio(chunk, 48000, 2, lu::FrameFormat::AudioPcm);
            most = std::max(most, rx->pendingWriteBytes());
            if (i % 8 == 0) {
                phone->write(beat);
                QCoreApplication::processEvents();
            }
        }
        QVERIFY2(most <= StreamReceiver::AUDIO_WRITE_CAP, qPrintable(QString("%1 bytes of audio waiting").arg(most)));
        QVERIFY(log->contains("speaker audio dropped"));
        QVERIFY(errors.isEmpty());

        const QJsonObject control{{"pad", QString(1000, QLatin1Char('p'))}};
        for (int i = 0; i < 2000 && closed.isEmpty(); ++i) { // 2 MB of CONTROL
            rx->sendControl(control);
            most = std::max(most, rx->pendingWriteBytes());
            if (i % 8 == 0) {
                phone->write(beat);
                QCoreApplication::processEvents();
            }
        }
        QVERIFY2(most <= StreamReceiver::WRITE_CAP, qPrintable(QString("%1 bytes waiting").arg(most)));
        QTRY_COMPARE_WITH_TIMEOUT(closed.count(), 1, 10000);
        QVERIFY(!errors.isEmpty());
        QCOMPARE(errors.last().at(0).toString(), QStringLiteral("The phone stopped reading from the connection"));
    }

    // A phone whose socket is full when it says HELLO: the first CONTROL after the HELLO (the answer that
    // starts the stream) is still written; a plain CONTROL after it is dropped by the cap as before.
    void helloAnswerPassesAFullWriteCap()
    {
        connectPhone(rx.get());
        phone->setReadBufferSize(1);
        const QJsonObject pad{{"pad", QString(4000, QLatin1Char('p'))}};
        for (int i = 0; i < 2000 && !log->contains("CONTROL dropped"); ++i) {
            rx->sendControl(pad);
            QCoreApplication::processEvents();
        }
        QVERIFY(log->contains("CONTROL dropped"));
        // From here on no event loop runs, so the socket cannot drain below the cap.
        qint64 before = rx->pendingWriteBytes();
        rx->sendControl(pad);
        QCOMPARE(rx->pendingWriteBytes(), before); // still full
        QSignalSpy hello(rx.get(), &StreamReceiver::helloReceived);
        rx->consume(frame(lu::FrameFormat::Hello, R"({"name":"Pixel"})"));
        QCOMPARE(hello.count(), 1);
        // Larger than the room the pads left, so that only the exemption lets it through.
        const QJsonObject answer{{"codecs", QJsonArray{"mjpeg"}}, {"pad", QString(4000, QLatin1Char('p'))}};
        rx->sendControl(answer);
        const qint64 answerBytes = FrameHeader::SIZE + QJsonDocument(answer).toJson(QJsonDocument::Compact).size();
        QCOMPARE(rx->pendingWriteBytes(), before + answerBytes);
        rx->sendControl(answer);
        QCOMPARE(rx->pendingWriteBytes(), before + answerBytes);
    }

    // With the subnet restriction on, a peer outside the local subnets is refused once connected.
    void connectionOutsideTheSubnetIsRefused()
    {
        QTcpServer inside;
        QVERIFY(inside.listen(QHostAddress(QStringLiteral("127.0.0.2")), 0));
        // This machine's table pretends that only 127.0.0.2 is local.
        rx->localSubnets().setSubnets({{QHostAddress(QStringLiteral("127.0.0.2")), 32}});
        rx->setRestrictToLocalSubnet(true);
        QSignalSpy connected(rx.get(), &StreamReceiver::connected);
        QSignalSpy errors(rx.get(), &StreamReceiver::errorOccurred);
        rx->connectToHost(QStringLiteral("127.0.0.1"), server.serverPort());
        QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, 5000);
        QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("The phone is outside the local subnet"));
        QCOMPARE(connected.count(), 0);
        QVERIFY(!rx->isConnected());

        rx->connectToHost(QStringLiteral("127.0.0.2"), inside.serverPort());
        QTRY_COMPARE_WITH_TIMEOUT(connected.count(), 1, 5000);
        rx->disconnect();
        rx->setRestrictToLocalSubnet(false);
        rx->connectToHost(QStringLiteral("127.0.0.1"), server.serverPort());
        QTRY_COMPARE_WITH_TIMEOUT(connected.count(), 2, 5000);
        QCOMPARE(errors.count(), 1);
    }

    // The GUI thread stalls while lu-net reads 20000 STATUS, 150 frames of 1 MiB and 200 audio chunks.
    // Bounds: one delivery of each kind is waiting for the GUI (not one per message), it holds no frame
    // payload, and at most AUDIO_QUEUE_MAX_CHUNKS audio chunks, the newest.
    void stalledGuiThreadGetsCoalescedReports()
    {
        QThread net;
        net.setObjectName(QStringLiteral("lu-net"));
        auto* r = new StreamReceiver();
        r->moveToThread(&net);
        net.start();
        StreamRelay relay;
        connect(r, &StreamReceiver::statusReceived, &relay, &StreamRelay::postStatus, Qt::DirectConnection);
        connect(
            r, &StreamReceiver::frameReceived, &relay, [&relay](const FrameData& f) { relay.postFrame(f); },
            Qt::DirectConnection);
        connect(r, &StreamReceiver::audioReceived, &relay, &StreamRelay::postAudio, Qt::DirectConnection);
        QSignalSpy statuses(&relay, &StreamRelay::statusReceived);
        QSignalSpy batches(&relay, &StreamRelay::framesReceived);
        QSignalSpy audio(&relay, &StreamRelay::audioReceived);
        connectPhone(r);

        // From here on this thread runs no event loop until everything has been read on lu-net.
        QByteArray status;
        for (int i = 0; i < 20000; ++i)
            status += frame(
                lu::FrameFormat::Status,
                QStringLiteral("{\"battery\":%1,\"charging\":%2}").arg(i % 100).arg(i % 2 ? "true" : "false").toUtf8());
        writeBlocking(phone, status);
        for (int i = 0; i < 150; ++i)
            writeBlocking(phone, frame(i % 2 ? lu::FrameFormat::H264 : lu::FrameFormat::Mjpeg,
                                       QByteArray(1024 * 1024, char(i)), 640, 480));
        for (int i = 0; i < 200; ++i)
            writeBlocking(phone, frame(lu::FrameFormat::AudioPcm, QByteArray(1920, char(i)), 48000, 1));
        const quint64 expected = 20000 + 150 + 200;
        QDeadlineTimer deadline(60000);
        while (relay.postedCount() < expected && !deadline.hasExpired())
            QThread::msleep(5);
        QCOMPARE(relay.postedCount(), expected);
        QCOMPARE(relay.deliveryCount(), 0u);

        QTRY_COMPARE_WITH_TIMEOUT(relay.deliveryCount(), 1u, 5000);
        QCOMPARE(statuses.count(), 1);
        QCOMPARE(statuses.at(0).at(0).toInt(), 99);
        QCOMPARE(statuses.at(0).at(1).toBool(), true);
        QCOMPARE(batches.count(), 1);
        const FrameBatch b = batches.at(0).at(0).value<FrameBatch>();
        QCOMPARE(b.frames, 150);
        QCOMPARE(b.bytes, qint64(150) * 1024 * 1024);
        QCOMPARE(b.intervals, 149);
        QCOMPARE(b.newest.format, lu::FrameFormat::H264);
        QCOMPARE(b.newest.width, 640u);
        QVERIFY2(b.newest.data.isEmpty(), "the GUI's statistics must not hold a frame payload");
        QCOMPARE(audio.count(), StreamRelay::AUDIO_QUEUE_MAX_CHUNKS);
        QCOMPARE(audio.first().at(0).toByteArray().at(0), char(150)); // the oldest were dropped first
        QCOMPARE(audio.last().at(0).toByteArray().at(0), char(199));
        QCOMPARE(relay.droppedAudioChunks(), 150u);

        QMetaObject::invokeMethod(
            r, [r] { delete r; }, Qt::BlockingQueuedConnection);
        net.quit();
        net.wait();
    }
};

QTEST_GUILESS_MAIN(TestHostilePhone)
#include "tst_hostilephone.moc"
