// The controller's speaker path with its real objects: desktop audio captured from the test audio
// server goes to a phone played by a TCP server on loopback, as Opus at the bit rate the phone's
// control state asks for (clamped), as PCM otherwise, and a failed encoder open is retried only after
// the next control-state message. The phone's microphone reaches its node past a busy GUI thread.

#include "AudioTestServer.h"
#include "TestSupport.h"
#include "audio/SystemAudioCapture.h"
#include "audio/VirtualMicSink.h"
#include "base/Logger.h"
#include "network/FrameHeader.h"
#include "viewmodels/AppController.h"
#include "viewmodels/AudioViewModel.h"
#include "viewmodels/SettingsViewModel.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QtEndian>

namespace {

QByteArray frame(lu::FrameFormat fmt, const QByteArray& payload)
{
    FrameHeader h;
    h.payloadLen = uint32_t(payload.size());
    h.format = uint8_t(fmt);
    return h.toBytes() + payload;
}

QString g_home;

} // namespace

// Only the capture format is changed from outside (through the controller's capture object), to make an
// encoder open fail for real.
class TestAppController : public QObject {
    Q_OBJECT

    audiotest::AudioTestServer server;
    std::shared_ptr<lu::test::LogCapture> log;
    QQmlEngine* engine = nullptr;
    AppController* c = nullptr;
    QTcpServer phoneServer;
    QTcpSocket* phone = nullptr;
    QByteArray fromDesktop;
    QList<QJsonObject> controls; // CONTROL objects the phone received, in order

    // True once the phone has received a CONTROL object equal to `want`.
    bool phoneGot(const QJsonObject& want)
    {
        audioFrames();
        return controls.contains(want);
    }

    // 20 ms of the phone's microphone: a loud 48 kHz mono square wave.
    void sendMicrophone()
    {
        QByteArray pcm(960 * 2, Qt::Uninitialized);
        for (int i = 0; i < 960; ++i)
            qToLittleEndian<int16_t>(int16_t((i / 24) % 2 ? 16000 : -16000), pcm.data() + 2 * i);
        FrameHeader h;
        h.payloadLen = uint32_t(pcm.size());
        h.width = 48000;
        h.height = 1;
        h.format = uint8_t(lu::FrameFormat::AudioPcm);
        phone->write(h.toBytes() + pcm);
        phone->flush();
    }

    // Counts of the AUDIO frames the phone received since the last call, by format (5 PCM, 6 Opus).
    QMap<int, int> audioFrames()
    {
        fromDesktop += phone->readAll();
        QMap<int, int> n;
        while (fromDesktop.size() >= FrameHeader::SIZE) {
            const FrameHeader h = FrameHeader::parse(fromDesktop.constData());
            if (fromDesktop.size() < FrameHeader::SIZE + qsizetype(h.payloadLen))
                break;
            if (h.format == uint8_t(lu::FrameFormat::AudioPcm) || h.format == uint8_t(lu::FrameFormat::AudioOpus))
                ++n[h.format];
            else if (h.format == uint8_t(lu::FrameFormat::Control))
                controls.append(QJsonDocument::fromJson(fromDesktop.mid(FrameHeader::SIZE, h.payloadLen)).object());
            fromDesktop.remove(0, FrameHeader::SIZE + h.payloadLen);
        }
        return n;
    }

    // Audio frames over the next `ms`, by format.
    QMap<int, int> audioFramesDuring(int ms)
    {
        audioFrames();
        QMap<int, int> total;
        QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired()) {
            QTest::qWait(10);
            const QMap<int, int> n = audioFrames();
            for (auto it = n.begin(); it != n.end(); ++it)
                total[it.key()] += it.value();
        }
        return total;
    }

    // The phone's control state, as a STATUS message carries it.
    void sendControls(const QJsonObject& controls)
    {
        const QJsonObject status{{"battery", 60}, {"charging", false}, {"controls", controls}};
        phone->write(frame(lu::FrameFormat::Status, QJsonDocument(status).toJson(QJsonDocument::Compact)));
        phone->flush();
    }

    // The bit rate (kbit/s) of the next encoder open, or -1 when none happens within `ms`.
    int nextEncoderOpen(int ms = 3000)
    {
        static const QRegularExpression re(
            QStringLiteral("\\[info\\] Opus encoder active: 48000 Hz, 2 ch, (\\d+) kbit/s, frame 960 samples"));
        QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired()) {
            for (const QString& line : log->lines()) {
                const auto m = re.match(line);
                if (m.hasMatch())
                    return m.captured(1).toInt();
            }
            QTest::qWait(10);
            audioFrames();
        }
        return -1;
    }

    // Starts from Opus at 32 kbit/s, so that every case below is a change.
    void resetToOpus32()
    {
        log->clear();
        sendControls(QJsonObject{{"speakerCodec", "opus"}, {"speakerBitrate", 32000}});
        const int opened = nextEncoderOpen();
        QVERIFY(opened == 32 || opened == -1); // -1: it already ran at 32 kbit/s
        QTRY_VERIFY_WITH_TIMEOUT(audioFramesDuring(100).value(6) > 0, 3000);
        log->clear();
    }

private slots:
    void initTestCase()
    {
        log = lu::test::captureLog(Logger::Debug);
        LU_NEED_AUDIO_SERVER(server);
        // A private server may have pointed XDG_CONFIG_HOME at its own directory: settings stay ours.
        qputenv("XDG_CONFIG_HOME", (g_home + "/config").toUtf8());
        QVERIFY(phoneServer.listen(QHostAddress::LocalHost, 0));
        engine = new QQmlEngine;
        c = AppController::create(engine, engine);
        QVERIFY(c);
        c->settingsModel()->setAutoDiscovery(false);
        c->settingsModel()->setLocalPlayback(true);
        c->settingsModel()->setSpeakerVolume(100);
        c->settingsModel()->setCaptureSystemAudio(true);

        c->connectToDevice(QStringLiteral("Test phone"), QStringLiteral("127.0.0.1"), phoneServer.serverPort(),
                           QStringLiteral("phone-1"));
        QVERIFY(phoneServer.waitForNewConnection(5000));
        phone = phoneServer.nextPendingConnection();
        phone->write(frame(lu::FrameFormat::Hello, R"({"name":"Pixel","os":"Android","audio":true})"));
        QTRY_VERIFY_WITH_TIMEOUT(log->contains("[info] System audio capture started (48000 Hz, 2 ch, shared)"), 5000);
        // No wish from the phone yet: PCM.
        QTRY_VERIFY_WITH_TIMEOUT(audioFramesDuring(100).value(5) > 0, 3000);
    }

    void cleanupTestCase()
    {
        delete engine;
        if (phone)
            phone->abort();
    }

    void bitRateFromTheControlState_data()
    {
        QTest::addColumn<QByteArray>("bitrate"); // JSON text of the value
        QTest::addColumn<int>("kbps");
        QTest::newRow("1000 is raised to 6000") << QByteArray("1000") << 6;
        QTest::newRow("-5 is raised to 6000") << QByteArray("-5") << 6;
        QTest::newRow("24000 is taken") << QByteArray("24000") << 24;
        QTest::newRow("999999 is cut to 512000") << QByteArray("999999") << 512;
        QTest::newRow("5000000000 is cut to 512000") << QByteArray("5000000000") << 512;
        QTest::newRow("48000.5 is not whole: 64000") << QByteArray("48000.5") << 64;
        QTest::newRow("text: 64000") << QByteArray("\"96000\"") << 64;
        QTest::newRow("true: 64000") << QByteArray("true") << 64;
    }
    void bitRateFromTheControlState()
    {
        QFETCH(QByteArray, bitrate);
        QFETCH(int, kbps);
        resetToOpus32();
        const QJsonObject controls =
            QJsonDocument::fromJson(R"({"speakerCodec":"opus","speakerBitrate":)" + bitrate + "}").object();
        QVERIFY(controls.contains("speakerBitrate"));
        sendControls(controls);
        QCOMPARE(nextEncoderOpen(), kbps);
        const QMap<int, int> sent = audioFramesDuring(200);
        QVERIFY2(sent.value(6) > 0 && sent.value(5) == 0, "the desktop audio did not go out as Opus only");
    }

    void absentBitRateKeepsTheLastOne()
    {
        resetToOpus32();
        sendControls(QJsonObject{{"speakerCodec", "opus"}, {"torch", true}});
        QCOMPARE(nextEncoderOpen(400), -1); // still 32 kbit/s: no reopen
        QVERIFY(audioFramesDuring(200).value(6) > 0);
    }

    void codecOtherThanOpusSendsPcm_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::newRow("pcm") << "pcm";
        QTest::newRow("Opus with a capital O") << "Opus";
    }
    void codecOtherThanOpusSendsPcm()
    {
        QFETCH(QString, codec);
        resetToOpus32();
        sendControls(QJsonObject{{"speakerCodec", codec}});
        QTest::qWait(100); // the chunk in flight may still be Opus
        const QMap<int, int> sent = audioFramesDuring(300);
        QVERIFY2(sent.value(5) > 0 && sent.value(6) == 0, "desktop audio still goes out as Opus");
    }

    void failedOpenWaitsForTheNextControlState()
    {
        resetToOpus32();
        // Opus has no 44.1 kHz mode: capture at that rate makes the real encoder open fail.
        c->systemAudioCapture()->stop();
        QVERIFY(c->systemAudioCapture()->start(44100, 2, false));
        sendControls(QJsonObject{{"speakerCodec", "opus"}, {"speakerBitrate", 40000}});
        const QString failed = QStringLiteral("[warning] Opus encoder open failed — speaker stays PCM");
        QTRY_COMPARE_WITH_TIMEOUT(log->count(failed), 1, 3000);
        QMap<int, int> sent = audioFramesDuring(400);
        QVERIFY2(sent.value(5) > 10 && sent.value(6) == 0, "after the failed open the audio did not go out as PCM");
        QCOMPARE(log->count(failed), 1); // no retry per chunk

        // Any control-state message, even one without audio keys, allows exactly one more try.
        sendControls(QJsonObject{{"torch", false}});
        QTRY_COMPARE_WITH_TIMEOUT(log->count(failed), 2, 3000);
        sent = audioFramesDuring(300);
        QVERIFY(sent.value(5) > 0 && sent.value(6) == 0);
        QCOMPARE(log->count(failed), 2);

        // Back at 48 kHz the next message brings Opus back.
        c->systemAudioCapture()->stop();
        QVERIFY(c->systemAudioCapture()->start(48000, 2, false));
        log->clear();
        sendControls(QJsonObject{{"speakerCodec", "opus"}});
        QCOMPARE(nextEncoderOpen(), 40);
    }

    // Runs last: it ends with the phone gone.
    // The network thread hands the phone's microphone to the node's queue itself: a GUI thread that is
    // held up (here: asleep, its event loop not running) does not hold the audio up with it.
    void microphoneReachesItsNodeWhileTheGuiThreadIsBusy()
    {
        AudioViewModel* a = c->audioModel();
        a->setMicEnabled(false);
        QTRY_VERIFY_WITH_TIMEOUT(!c->virtualMicSink()->isOpen(), 5000);
        a->setMicEnabled(true); // opens with an empty queue
        QTRY_VERIFY_WITH_TIMEOUT(c->virtualMicSink()->isOpen(), 5000);
        QVERIFY2(c->virtualMicSink()->isNative(), "the test server offered no native PipeWire node");
        QCOMPARE(c->virtualMicSink()->queue().pendingBytes(), 0);
        for (int i = 0; i < 5; ++i)
            sendMicrophone();
        QDeadlineTimer deadline(5000);
        while (c->virtualMicSink()->queue().pendingBytes() < 5 * 1920 && !deadline.hasExpired())
            QThread::msleep(5);
        QVERIFY2(c->virtualMicSink()->queue().pendingBytes() == 5 * 1920,
                 qPrintable(QStringLiteral("%1 of 9600 bytes of microphone audio reached the node while the GUI "
                                           "thread was busy")
                                .arg(c->virtualMicSink()->queue().pendingBytes())));
    }

    void audioSwitchesWhileConnected()
    {
        AudioViewModel* a = c->audioModel();
        a->setMicEnabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(c->virtualMicSink()->isOpen() && a->virtualMicReady(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT((sendMicrophone(), a->micLevel() > 0.05), 5000);

        // Microphone off: the phone is told, the meter drops to zero, the virtual microphone closes.
        controls.clear();
        a->setMicEnabled(false);
        QTRY_VERIFY2_WITH_TIMEOUT(phoneGot(QJsonObject{{"micEnabled", false}}),
                                  "the phone was not told micEnabled false", 3000);
        QCOMPARE(a->micLevel(), 0.0);
        QVERIFY2(!c->virtualMicSink()->isOpen(), "the virtual microphone stayed open with the microphone off");
        QVERIFY(!a->virtualMicReady());
        a->setMicEnabled(true);
        QTRY_VERIFY2_WITH_TIMEOUT(phoneGot(QJsonObject{{"micEnabled", true}}), "the phone was not told micEnabled true",
                                  3000);
        QTRY_VERIFY_WITH_TIMEOUT(c->virtualMicSink()->isOpen(), 5000);

        // Speaker off and on: the phone is told each time, and desktop-audio capture follows.
        QVERIFY(c->systemAudioCapture()->isRunning());
        a->setSpeakerEnabled(false);
        QTRY_VERIFY2_WITH_TIMEOUT(phoneGot(QJsonObject{{"speakerEnabled", false}}),
                                  "the phone was not told speakerEnabled false", 3000);
        QTRY_VERIFY_WITH_TIMEOUT(!c->systemAudioCapture()->isRunning() && !a->speakerCaptureRunning(), 5000);
        a->setSpeakerEnabled(true);
        QTRY_VERIFY2_WITH_TIMEOUT(phoneGot(QJsonObject{{"speakerEnabled", true}}),
                                  "the phone was not told speakerEnabled true", 3000);
        QTRY_VERIFY_WITH_TIMEOUT(c->systemAudioCapture()->isRunning() && a->speakerCaptureRunning(), 5000);
        QVERIFY(!c->systemAudioCapture()->isExclusive());

        // Local playback off: capture restarts in the exclusive mode, and back.
        log->clear();
        c->settingsModel()->setLocalPlayback(false);
        QTRY_VERIFY_WITH_TIMEOUT(log->contains("[info] System audio capture started (48000 Hz, 2 ch, exclusive)"),
                                 5000);
        QVERIFY(c->systemAudioCapture()->isRunning() && c->systemAudioCapture()->isExclusive());
        log->clear();
        c->settingsModel()->setLocalPlayback(true);
        QTRY_VERIFY_WITH_TIMEOUT(log->contains("[info] System audio capture started (48000 Hz, 2 ch, shared)"), 5000);
        QVERIFY(c->systemAudioCapture()->isRunning() && !c->systemAudioCapture()->isExclusive());

        // The phone goes away: the microphone closes and capture stops.
        c->settingsModel()->setAutoReconnect(false);
        phone->abort();
        QTRY_VERIFY_WITH_TIMEOUT(!c->virtualMicSink()->isOpen() && !c->systemAudioCapture()->isRunning(), 5000);
        QVERIFY(!a->virtualMicReady());
        QVERIFY(!a->speakerCaptureRunning());
    }
};

int main(int argc, char** argv)
{
    g_home = lu::test::isolateUserEnvironment();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Quillon Software");
    QCoreApplication::setApplicationName("Lumenor");
    TestAppController t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_appcontrolleraudio.moc"
