// Debian's Chromium, headless, shows the PipeWire camera's picture through getUserMedia: the camera is
// fed with the phone simulator's pattern, the Camera portal (with its GTK backend) runs on the test
// session bus, the camera permission is stored as the portal's dialog would store it, and the page
// (browser/camera.html) prints one picture it drew from the camera's video track.
#include "video/Picture.h"
#include "video/out/pipewire/PipeWireCamera.h"

#include "CameraConsumer.h"
#include "TestPattern.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class TstBrowserCamera : public QObject {
    Q_OBJECT

private slots:
    void chromiumShowsThePicture()
    {
        if (qEnvironmentVariableIsEmpty("LU_AUDIO_SERVER") || qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs the test PipeWire server and display (run through ./test.sh)");
        const QString chromium = QStandardPaths::findExecutable("chromium");
        QVERIFY2(!chromium.isEmpty(), "chromium is not installed (scripts/packages.txt)");

        PipeWireCamera camera(nullptr);
        QVERIFY(camera.open());
        TestPattern pattern;
        pattern.setSize(1280, 720);
        int64_t next = 0;
        QTimer phone;
        phone.setTimerType(Qt::PreciseTimer);
        connect(&phone, &QTimer::timeout, this, [&] { camera.consumeFrame(Picture(pattern.render(next++), nullptr)); });
        camera.consumeFrame(Picture(pattern.render(next++), nullptr));
        phone.start(33);

        camtest::PortalSession portal;
        const QString why = portal.start();
        QVERIFY2(why.isEmpty(), qPrintable(why));
        QVERIFY(camtest::PortalSession::allowCameraForHostPrograms());

        QTemporaryDir profile;
        QProcess browser;
        browser.setProcessChannelMode(QProcess::MergedChannels);
        QByteArray out;
        connect(&browser, &QProcess::readyReadStandardOutput, this, [&] { out += browser.readAllStandardOutput(); });
        const QString page = QUrl::fromLocalFile(QFINDTESTDATA("browser/camera.html")).toString();
        // The PipeWire camera is behind the "PipeWire Camera support" flag; the fake UI answers the
        // page's own permission prompt (the portal's is answered by the stored permission).
        browser.start(chromium, {"--headless=new", "--no-sandbox", "--no-first-run",
                                 "--user-data-dir=" + profile.path(), "--enable-features=WebRtcPipeWireCamera",
                                 "--use-fake-ui-for-media-stream", "--enable-logging=stderr", "--v=0", page});
        QVERIFY(browser.waitForStarted(10000));
        QDeadlineTimer deadline(60000);
        while (!deadline.hasExpired() && !out.contains("LUCAM done") && !out.contains("LUCAM error") &&
               browser.state() != QProcess::NotRunning)
            QTest::qWait(50);
        browser.terminate();
        if (!browser.waitForFinished(5000)) {
            browser.kill();
            browser.waitForFinished(5000);
        }
        phone.stop();

        const QString text = QString::fromUtf8(out);
        QStringList lucam;
        for (const QString& line : text.split('\n'))
            if (line.contains("\"LUCAM ")) {
                // Chromium's console lines: ... "LUCAM <text>", source: <page> (<line>)
                const QString rest = line.mid(line.indexOf("\"LUCAM ") + 7);
                lucam << rest.left(rest.lastIndexOf("\", source:"));
            }
        // The browser's own word on the camera (its PipeWire and capture lines), not only its last lines.
        const QStringList capture = text.split('\n').filter(
            QRegularExpression("pipewire|video_capture|camera|portal", QRegularExpression::CaseInsensitiveOption));
        QVERIFY2(text.contains("LUCAM done"), qPrintable("the page showed no camera picture:\n" + lucam.join('\n') +
                                                         "\n" + capture.join('\n').right(6000)));
        QVERIFY2(lucam.filter(QRegularExpression("^devices .*Lumenor Camera")).size() == 1,
                 qPrintable(lucam.join('\n')));

        QByteArray png;
        static const QRegularExpression part("^(\\d+)/(\\d+) (\\S+)$");
        for (const QString& l : lucam) {
            const auto m = part.match(l);
            if (m.hasMatch())
                png += m.captured(3).toLatin1();
        }
        const QImage picture = QImage::fromData(QByteArray::fromBase64(png), "PNG");
        QCOMPARE(picture.size(), QSize(1280, 720));
        const auto px = [&](int x, int y) { return picture.pixel(x, y); };
        const int64_t index = camtest::patternIndex(1280, 720, px);
        QVERIFY2(index > 0 && index < next,
                 qPrintable(QString("the page shows frame %1 of %2 fed").arg(index).arg(next)));
        const double match = camtest::patternMatch(1280, 720, px);
        QVERIFY2(
            match > 0.95,
            qPrintable(QString("the page's picture matches the phone's at only %1 %").arg(match * 100, 0, 'f', 1)));
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TstBrowserCamera t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_browsercamera.moc"
