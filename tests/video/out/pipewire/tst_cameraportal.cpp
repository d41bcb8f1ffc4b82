// The Camera portal of Debian's xdg-desktop-portal, on the test session bus, sees the PipeWire camera.
// Measured with the portal 1.16: it reads the list of cameras once, when it starts (a node published
// later is not seen, one that leaves is not forgotten, and restarting WirePlumber changes neither);
// so the portal is started here after the node exists, as it is on a desktop where Lumenor runs
// before the portal or the portal is restarted.
#include "video/out/pipewire/PipeWireCamera.h"

#include "CameraConsumer.h"

#include <QCoreApplication>
#include <QTest>

class TstCameraPortal : public QObject {
    Q_OBJECT

private slots:
    void portalStartedAfterTheNodeSeesIt()
    {
        if (qEnvironmentVariableIsEmpty("LU_AUDIO_SERVER") || qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs the test PipeWire server and display (run through ./test.sh)");
        PipeWireCamera camera(nullptr);
        QVERIFY(camera.open());
        camtest::PortalSession portal;
        const QString why = portal.start();
        QVERIFY2(why.isEmpty(), qPrintable(why));
        QCOMPARE(camtest::PortalSession::isCameraPresent(), QStringLiteral("(<true>,)"));
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TstCameraPortal t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_cameraportal.moc"
