// A browser phone end to end: Lumenor's controller with the phone server on, a real headless Chromium
// whose fake camera plays a numbered test pattern, and GStreamer's pipewiresrc reading Lumenor's
// PipeWire camera from the test audio server. For each codec and size: the frame numbers reach the
// camera in order (>= 95 % of steps; the file's loop point may repeat a number) and the picture's
// luma matches the pattern's at PSNR >= 38 dB. Firefox ESR plays the same pattern from a second
// PipeWire camera and is held to the same.

#include "AudioTestServer.h"
#include "BrowserRunner.h"
#include "CameraConsumer.h"
#include "PatternCamera.h"
#include "PatternVideo.h"
#include "TestSupport.h"
#include "base/Logger.h"
#include "network/PairingTokens.h"
#include "network/StreamReceiver.h"
#include "viewmodels/AppController.h"
#include "viewmodels/AudioViewModel.h"
#include "viewmodels/BrowserPhonesViewModel.h"
#include "viewmodels/ConnectionViewModel.h"
#include "viewmodels/DeviceListModel.h"
#include "viewmodels/SettingsViewModel.h"
#include "viewmodels/VirtualCamViewModel.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonObject>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QResource>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>

using browsertest::BrowserRunner;
using browsertest::PatternCamera;
using browsertest::PatternVideo;
using camtest::Frame;
using camtest::GstConsumer;

namespace {

constexpr int kPatternFrames = 60;

// PSNR of the luma of an I420 picture against the pattern's frame of the same size.
double psnrY(const Frame& f, const QByteArray& want, int w, int h)
{
    const int stride = (f.size.width() + 3) & ~3;
    const auto* got = reinterpret_cast<const uchar*>(f.bytes.constData());
    double sum = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double d = double(got[qsizetype(y) * stride + x]) - double(uchar(want[qsizetype(y) * w + x]));
            sum += d * d;
        }
    const double mse = sum / (double(w) * h);
    return mse <= 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

// The frame numbers reach the camera in order (>= 95 % of steps; the pattern's loop point steps back
// to a low number) and every picture's luma matches the pattern's frame of that number at >= 38 dB.
void verifyPattern(const QList<Frame>& frames, const PatternVideo& video, const QString& codec)
{
    const int width = video.width(), height = video.height();
    QVERIFY(frames.size() >= 50);
    int inOrder = 0, steps = 0;
    double worst = 99;
    int64_t previous = -1;
    QString problem;
    for (const Frame& f : frames) {
        QCOMPARE(f.size, QSize(width, height));
        const int64_t index =
            camtest::patternIndex(f.size.width(), f.size.height(), [&](int x, int y) { return f.pixel(x, y); });
        QVERIFY2(index >= 0 && index < video.frames(), qPrintable(QString("frame number %1").arg(index)));
        if (previous >= 0) {
            ++steps;
            if (index > previous || (index < previous && index < 5 && previous > video.frames() - 6))
                ++inOrder;
            else if (problem.isEmpty())
                problem = QString("frame %1 came after frame %2").arg(index).arg(previous);
        }
        previous = index;
        worst = std::min(worst, psnrY(f, video.luma(int(index)), width, height));
    }
    qInfo("%s: %d of %d steps in order, worst PSNR Y %.1f dB", qPrintable(codec), inOrder, steps, worst);
    QVERIFY2(inOrder * 100 >= steps * 95,
             qPrintable(QString("%1 of %2 steps in order; %3").arg(inOrder).arg(steps).arg(problem)));
    QVERIFY2(worst >= 38.0, qPrintable(QString("worst PSNR Y %1 dB").arg(worst, 0, 'f', 1)));
}

} // namespace

class TestBrowserPhoneCamera : public QObject {
    Q_OBJECT

    std::shared_ptr<lu::test::LogCapture> log;
    std::unique_ptr<QQmlApplicationEngine> engine;
    AppController* c = nullptr;
    QTemporaryDir media;

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("LU_AUDIO_SERVER"))
            QSKIP("needs the test PipeWire server (run through ./test.sh)");
        if (!BrowserRunner::missing(BrowserRunner::Kind::Chromium).isEmpty())
            QSKIP(qPrintable(BrowserRunner::missing(BrowserRunner::Kind::Chromium)));
        log = lu::test::captureLog(Logger::Debug);
        QSettings().setValue("browserPhones/port", 0);
        QSettings().setValue("browserPhones/enabled", false);
        QVERIFY(QResource::registerResource(lu::test::binDir() + "/lumenor.rcc"));
        engine = std::make_unique<QQmlApplicationEngine>();
        c = AppController::create(engine.get(), engine.get());
        QTRY_VERIFY_WITH_TIMEOUT(c->virtualCamModel()->pipeWireAvailable(), 15000);
        c->browserPhonesModel()->setEnabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(c->browserPhonesModel()->running(), 10000);
    }

    void cleanupTestCase() { engine.reset(); }

    void patternReachesTheCamera_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("protocol");
        QTest::newRow("JPEG 720p") << "jpeg" << 1280 << 720 << 0;
        QTest::newRow("H.264 720p") << "h264" << 1280 << 720 << 1;
        QTest::newRow("VP8 720p") << "vp8" << 1280 << 720 << 1;
        QTest::newRow("JPEG 1080p") << "jpeg" << 1920 << 1080 << 0;
        QTest::newRow("H.264 1080p") << "h264" << 1920 << 1080 << 1;
        QTest::newRow("VP8 1080p") << "vp8" << 1920 << 1080 << 1;
    }
    void patternReachesTheCamera()
    {
        QFETCH(QString, codec);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, protocol);
        c->settingsModel()->setStreamProtocol(protocol);
        PatternVideo video;
        const QString file = media.filePath(QStringLiteral("pattern-%1.y4m").arg(height));
        QVERIFY(video.write(file, width, height, kPatternFrames));

        BrowserRunner browser(BrowserRunner::Kind::Chromium);
        browser.setFakeVideo(file);
        const QString token = c->browserPhonesModel()->tokens()->issue().text;
        const QString url = QStringLiteral("https://127.0.0.1:%1/?autostart=1&codec=%2&width=%3&height=%4#%5")
                                .arg(c->browserPhonesModel()->port())
                                .arg(codec)
                                .arg(width)
                                .arg(height)
                                .arg(token);
        QVERIFY(browser.open(url));
        QTRY_VERIFY2_WITH_TIMEOUT(c->connectionModel()->state() == ConnectionViewModel::Connected,
                                  qPrintable(browser.output()), 30000);
        QVERIFY(c->connectionModel()->deviceName().endsWith(QStringLiteral(" · browser")));
        // The camera keeps the previous phone's size until a picture of this one arrives.
        QTRY_VERIFY_WITH_TIMEOUT(c->connectionModel()->frameWidth() == width, 15000);

        GstConsumer consumer;
        QVERIFY(consumer.start(60, QStringLiteral("I420")));
        QVERIFY2(consumer.finish(60000), qPrintable(consumer.output()));
        verifyPattern(consumer.frames(), video, codec);
        if (QTest::currentTestFailed())
            return;

        browser.close();
        QTRY_VERIFY_WITH_TIMEOUT(c->connectionModel()->state() != ConnectionViewModel::Connected, 15000);
    }

    // Firefox ESR plays the same pattern from a second PipeWire camera, which it opens through the
    // Camera portal and picks by name (Lumenor's own camera is listed too).
    void firefoxReachesTheCamera_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::newRow("Firefox JPEG") << "jpeg";
        QTest::newRow("Firefox VP8") << "vp8";
    }
    void firefoxReachesTheCamera()
    {
        QFETCH(QString, codec);
        if (!BrowserRunner::missing(BrowserRunner::Kind::Firefox).isEmpty())
            QSKIP(qPrintable(BrowserRunner::missing(BrowserRunner::Kind::Firefox)));
        constexpr int width = 640, height = 480;
        c->settingsModel()->setStreamProtocol(1);
        PatternVideo video;
        const QString file = media.filePath(QStringLiteral("pattern-%1.i420").arg(height));
        QVERIFY(video.write(file, width, height, kPatternFrames, PatternVideo::Container::RawI420));
        PatternCamera camera;
        const QString noCamera = camera.start(file, width, height);
        QVERIFY2(noCamera.isEmpty(), qPrintable(noCamera));
        // The portal lists the cameras once, when it starts: after the pattern's node is there.
        camtest::PortalSession portal;
        const QString noPortal = portal.start();
        QVERIFY2(noPortal.isEmpty(), qPrintable(noPortal));
        QVERIFY(camtest::PortalSession::allowCameraForHostPrograms());

        BrowserRunner browser(BrowserRunner::Kind::Firefox);
        browser.setCameraNamed(QString::fromLatin1(PatternCamera::kDescription));
        QFile::remove(media.filePath("cert.pem"));
        QVERIFY(QFile::copy(QFileInfo(QSettings().fileName()).absolutePath() + "/phone-server.crt",
                            media.filePath("cert.pem")));
        browser.setTrustedCertificate(media.filePath("cert.pem"));
        const QString token = c->browserPhonesModel()->tokens()->issue().text;
        QVERIFY(browser.open(QStringLiteral("https://127.0.0.1:%1/?autostart=1&codec=%2&width=%3&height=%4#%5")
                                 .arg(c->browserPhonesModel()->port())
                                 .arg(codec)
                                 .arg(width)
                                 .arg(height)
                                 .arg(token)));
        QTRY_VERIFY2_WITH_TIMEOUT(c->connectionModel()->state() == ConnectionViewModel::Connected,
                                  qPrintable(browser.output()), 60000);
        QTRY_VERIFY2_WITH_TIMEOUT(
            c->connectionModel()->frameWidth() == width,
            qPrintable(QString("%1 frames sent; ").arg(camera.sent()) + browser.output() + portal.output()), 30000);
        GstConsumer consumer;
        QVERIFY(consumer.start(60, QStringLiteral("I420")));
        QVERIFY2(consumer.finish(60000), qPrintable(consumer.output()));
        verifyPattern(consumer.frames(), video, QStringLiteral("Firefox ") + codec);
        if (QTest::currentTestFailed())
            return;
        browser.close();
        QTRY_VERIFY_WITH_TIMEOUT(c->connectionModel()->state() != ConnectionViewModel::Connected, 15000);
    }

    // The browser's fake microphone (Chromium: a 440 Hz file; Firefox: its own 1 kHz tone) reaches
    // Lumenor's microphone at that pitch.
    void microphoneReachesLumenorMic_data()
    {
        QTest::addColumn<bool>("firefox");
        QTest::addColumn<double>("hz");
        QTest::newRow("Chromium") << false << 440.0;
        QTest::newRow("Firefox") << true << 1000.0;
    }
    void microphoneReachesLumenorMic()
    {
        QFETCH(bool, firefox);
        QFETCH(double, hz);
        const auto kind = firefox ? BrowserRunner::Kind::Firefox : BrowserRunner::Kind::Chromium;
        if (!BrowserRunner::missing(kind).isEmpty())
            QSKIP(qPrintable(BrowserRunner::missing(kind)));
        quint64 phase = 0;
        const QByteArray pcm = audiotest::tone(48000, 1, 48000 * 4, 440.0, 8000, &phase);
        QFile wav(media.filePath("tone440.wav"));
        QVERIFY(wav.open(QIODevice::WriteOnly));
        wav.write(audiotest::wav(pcm, 48000, 1));
        wav.close();
        PatternVideo video;
        const QString file = media.filePath(QStringLiteral("pattern-mic.y4m"));
        QVERIFY(video.write(file, 640, 360, 30));
        c->audioModel()->setMicEnabled(true);

        BrowserRunner browser(kind);
        browser.setFakeVideo(file);
        browser.setFakeAudio(wav.fileName());
        if (kind == BrowserRunner::Kind::Firefox) {
            QFile::remove(media.filePath("cert.pem"));
            QVERIFY(QFile::copy(QFileInfo(QSettings().fileName()).absolutePath() + "/phone-server.crt",
                                media.filePath("cert.pem")));
            browser.setTrustedCertificate(media.filePath("cert.pem"));
        }
        const QString token = c->browserPhonesModel()->tokens()->issue().text;
        QVERIFY(browser.open(QStringLiteral("https://127.0.0.1:%1/?autostart=1&codec=jpeg&width=640&height=360#%2")
                                 .arg(c->browserPhonesModel()->port())
                                 .arg(token)));
        QTRY_VERIFY2_WITH_TIMEOUT(c->audioModel()->virtualMicReady(), qPrintable(browser.output()), 30000);
        // Recorded once the page's chunks flow (the level meter sees them).
        QTRY_VERIFY_WITH_TIMEOUT(c->audioModel()->micActive(), 15000);
        const QByteArray got = audiotest::record(QStringLiteral("lumenor_mic"), 1500);
        QVERIFY2(audiotest::rms(got) > 500, qPrintable(QString("lumenor_mic RMS %1").arg(audiotest::rms(got))));
        // Judged in 100 ms windows (whole periods of either tone): one late chunk under load shifts the
        // phase of all that follows it, which sinks a single transform of the whole take but not what a
        // listener hears. A wrong rate, noise or a choppy stream sinks most windows.
        constexpr qsizetype kWindow = 4800 * 2;
        QList<double> atTone;
        double elsewhere = 0; // at 1.5 times the pitch
        for (qsizetype at = 0; at + kWindow <= got.size(); at += kWindow) {
            atTone << audiotest::toneShare(got.mid(at, kWindow), 48000, 1, hz);
            elsewhere = std::max(elsewhere, audiotest::toneShare(got.mid(at, kWindow), 48000, 1, hz * 1.5));
        }
        QVERIFY(atTone.size() >= 14);
        const auto good = std::count_if(atTone.begin(), atTone.end(), [](double v) { return v > 0.8; });
        QString shares;
        for (double v : atTone)
            shares += QString::number(v * 100, 'f', 0) + ' ';
        qInfo("lumenor_mic: %% of the power at %.0f Hz per 100 ms: %s; at %.0f Hz at most %.1f %%", hz,
              qPrintable(shares), hz * 1.5, elsewhere * 100);
        QVERIFY2(good * 10 >= atTone.size() * 8,
                 qPrintable(QString("only %1 of %2 windows are the %3 Hz tone").arg(good).arg(atTone.size()).arg(hz)));
        QVERIFY(elsewhere < 0.05);
        browser.close();
        QTRY_VERIFY_WITH_TIMEOUT(c->connectionModel()->state() != ConnectionViewModel::Connected, 15000);
    }

    // While it streams the browser phone is a row of the device list, "<name> · browser" without a TCP
    // port; a click on it dials nothing and the phone streams on; the row goes when the page does.
    void listedWhileStreaming()
    {
        PatternVideo video;
        const QString file = media.filePath(QStringLiteral("pattern-list.y4m"));
        QVERIFY(video.write(file, 640, 360, 30));
        BrowserRunner browser(BrowserRunner::Kind::Chromium);
        browser.setFakeVideo(file);
        const QString token = c->browserPhonesModel()->tokens()->issue().text;
        QVERIFY(browser.open(QStringLiteral("https://127.0.0.1:%1/?autostart=1&codec=jpeg&width=640&height=360#%2")
                                 .arg(c->browserPhonesModel()->port())
                                 .arg(token)));
        DeviceListModel* list = c->devicesModel();
        const auto row = [&] {
            for (int i = 0; i < list->rowCount(); ++i)
                if (list->data(list->index(i), DeviceListModel::NameRole).toString().endsWith(" · browser"))
                    return i;
            return -1;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(c->connectionModel()->state() == ConnectionViewModel::Connected,
                                  qPrintable(browser.output()), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(row() >= 0, 10000);
        const QModelIndex i = list->index(row());
        QCOMPARE(list->data(i, DeviceListModel::NameRole).toString(), c->connectionModel()->deviceName());
        QCOMPARE(list->data(i, DeviceListModel::PortRole).toInt(), 0);
        QSignalSpy lost(c->streamReceiver(), &StreamReceiver::disconnected);
        c->connectToDevice(list->data(i, DeviceListModel::NameRole).toString(),
                           list->data(i, DeviceListModel::HostRole).toString(), 0,
                           list->data(i, DeviceListModel::DeviceIdRole).toString());
        int frames = 0;
        const auto counting = connect(c->streamReceiver(), &StreamReceiver::frameReceived, this, [&] { ++frames; });
        const auto unhook = qScopeGuard([&] { disconnect(counting); });
        QTRY_VERIFY_WITH_TIMEOUT(frames > 30, 15000);
        QCOMPARE(lost.count(), 0);
        QCOMPARE(c->connectionModel()->state(), ConnectionViewModel::Connected);
        browser.close();
        QTRY_VERIFY_WITH_TIMEOUT(c->connectionModel()->state() != ConnectionViewModel::Connected, 15000);
        QTRY_COMPARE_WITH_TIMEOUT(row(), -1, 10000);
    }

    // A 1000 Hz tone played into this computer's default output while the speaker is on reaches the
    // page, which reports the pitch and level of what it played in its STATUS.
    void speakerReachesThePage_data()
    {
        QTest::addColumn<bool>("firefox");
        QTest::newRow("Chromium") << false;
        // Firefox has no fake output: what it plays reaches the test server's default sink and comes
        // back through the desktop capture, so its level says less than Chromium's (the pitch holds).
        QTest::newRow("Firefox") << true;
    }
    void speakerReachesThePage()
    {
        QFETCH(bool, firefox);
        const auto kind = firefox ? BrowserRunner::Kind::Firefox : BrowserRunner::Kind::Chromium;
        if (!BrowserRunner::missing(kind).isEmpty())
            QSKIP(qPrintable(BrowserRunner::missing(kind)));
        PatternVideo video;
        const QString file = media.filePath(QStringLiteral("pattern-speaker.y4m"));
        QVERIFY(video.write(file, 640, 360, 30));
        quint64 phase = 0;
        const QByteArray pcm = audiotest::tone(48000, 2, 48000 * 60, 1000.0, 10000, &phase);
        QFile wav(media.filePath("tone1000.wav"));
        QVERIFY(wav.open(QIODevice::WriteOnly));
        wav.write(audiotest::wav(pcm, 48000, 2));
        wav.close();
        c->settingsModel()->setCaptureSystemAudio(true);
        QVERIFY(c->audioModel()->speakerEnabled());

        QJsonObject last;
        const auto reading = connect(c->streamReceiver(), &StreamReceiver::controlStateReceived, this,
                                     [&](const QJsonObject& controls) { last = controls; });
        const auto unhook = qScopeGuard([&] { disconnect(reading); });
        BrowserRunner browser(kind);
        browser.setFakeVideo(file);
        browser.setAudioOutput(false);
        if (firefox) {
            QFile::remove(media.filePath("cert.pem"));
            QVERIFY(QFile::copy(QFileInfo(QSettings().fileName()).absolutePath() + "/phone-server.crt",
                                media.filePath("cert.pem")));
            browser.setTrustedCertificate(media.filePath("cert.pem"));
        }
        const QString token = c->browserPhonesModel()->tokens()->issue().text;
        QVERIFY(browser.open(QStringLiteral("https://127.0.0.1:%1/?autostart=1&codec=jpeg&width=640&height=360#%2")
                                 .arg(c->browserPhonesModel()->port())
                                 .arg(token)));
        QTRY_VERIFY2_WITH_TIMEOUT(c->audioModel()->speakerCaptureRunning(), qPrintable(browser.output()), 30000);
        QProcess player;
        player.start(QStringLiteral("paplay"), {wav.fileName()});
        QVERIFY2(player.waitForStarted(3000), "paplay did not start");
        const auto heard = [&] {
            return last.value("speaker").toBool() && qAbs(last.value("playedHz").toInt() - 1000) <= 30 &&
                   last.value("playedRms").toInt() > 2000;
        };
        // Generous: Firefox's audio output took 20.7 s to start in a whole-suite run as a user.
        QTRY_VERIFY2_WITH_TIMEOUT(heard(),
                                  qPrintable(QString("the page played %1 Hz at RMS %2")
                                                 .arg(last.value("playedHz").toInt())
                                                 .arg(last.value("playedRms").toInt())),
                                  60000);
        qInfo("the page played %d Hz at RMS %d", last.value("playedHz").toInt(), last.value("playedRms").toInt());
        player.kill();
        player.waitForFinished(3000);
        browser.close();
        QTRY_VERIFY_WITH_TIMEOUT(c->connectionModel()->state() != ConnectionViewModel::Connected, 15000);
        c->settingsModel()->setCaptureSystemAudio(false);
    }
};

int main(int argc, char** argv)
{
    lu::test::isolateUserEnvironment();
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Quillon Software");
    QCoreApplication::setApplicationName("Lumenor");
    TestBrowserPhoneCamera t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_browserphonecamera.moc"
