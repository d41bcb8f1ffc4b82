// The Camera portal of Debian's xdg-desktop-portal, on the test session bus, sees the PipeWire camera.
// Measured with the portal 1.16: it reads the list of cameras once, when it starts (a node published
// later is not seen, one that leaves is not forgotten, and restarting WirePlumber changes neither);
// so the portal is started here after the node exists, as it is on a desktop where Lumenor runs
// before the portal or the portal is restarted.
#include "PipeWireCamera.h"

#include "CameraConsumer.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

namespace {

const QString kPortal = QStringLiteral("/usr/libexec/xdg-desktop-portal");

QString gdbus(const QStringList& args)
{
    QProcess p;
    p.start("gdbus", args);
    if (!p.waitForFinished(10000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
}

QString isCameraPresent()
{
    return gdbus({"call", "--session", "--dest", "org.freedesktop.portal.Desktop", "--object-path",
                  "/org/freedesktop/portal/desktop", "--method", "org.freedesktop.DBus.Properties.Get",
                  "org.freedesktop.portal.Camera", "IsCameraPresent"});
}

bool portalHasCamera()
{
    return gdbus({"introspect", "--session", "--dest", "org.freedesktop.portal.Desktop", "--object-path",
                  "/org/freedesktop/portal/desktop"})
        .contains("interface org.freedesktop.portal.Camera");
}

} // namespace

class TstCameraPortal : public QObject {
    Q_OBJECT

private slots:
    void portalStartedAfterTheNodeSeesIt()
    {
        if (qEnvironmentVariableIsEmpty("LU_AUDIO_SERVER") || qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs the test PipeWire server and display (run through ./test.sh)");
        if (!QFileInfo::exists(kPortal))
            QFAIL("xdg-desktop-portal is not installed (scripts/packages.txt)");
        PipeWireCamera camera(nullptr);
        QVERIFY(camera.open());

        // The Camera interface exists only with an Access backend; the GTK one serves it for "GNOME".
        QProcess portal;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CURRENT_DESKTOP", "GNOME");
        portal.setProcessEnvironment(env);
        portal.setProcessChannelMode(QProcess::MergedChannels);
        portal.start(kPortal, {"--replace"});
        QVERIFY(portal.waitForStarted(5000));
        QTRY_VERIFY2_WITH_TIMEOUT(portalHasCamera(), qPrintable("the portal offers no Camera interface:\n"
                                                                 + QString::fromUtf8(portal.readAll())), 15000);
        QCOMPARE(isCameraPresent(), QStringLiteral("(<true>,)"));
        portal.kill();
        portal.waitForFinished(5000);
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TstCameraPortal t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_cameraportal.moc"
