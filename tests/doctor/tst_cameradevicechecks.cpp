// The camera device checks against the FUSE stand-in at /dev/videoN (a consumer's format lock, held
// open by a second process), and a device this user may not open.

#include "DoctorFixture.h"
#include "StandInDevice.h"
#include "doctor/CameraDeviceChecks.h"

#include <QDir>
#include <QProcess>
#include <QTest>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

class TestCameraDeviceChecks : public QObject {
    Q_OBJECT

    // A second program, under the name `name`, that holds `path` open until its input closes.
    struct Holder {
        // Holds the copied executable, so it must outlast the process. The destructor ends the
        // process in its body, before either member is destroyed.
        QTemporaryDir dir;
        QProcess process;
        bool start(const QString& name, const QString& path)
        {
            // Linux names a process after its executable, so a copy of the interpreter called
            // callapp is seen as callapp by whoever lists the holders.
            const QString exe = dir.filePath(name);
            if (!QFile::copy("/usr/bin/python3", exe))
                return false;
            QFile::setPermissions(exe, QFile::ReadOwner | QFile::ExeOwner);
            // The script prints only after its open() has succeeded and then blocks reading its
            // input, so the descriptor stays open for as long as this side keeps the pipe open.
            process.start(
                exe,
                {"-c",
                 QString("import sys\nf=open('%1','rb')\nprint('open',flush=True)\nsys.stdin.read()\n").arg(path)});
            // Waiting for the word keeps the checks from running before the device is really held.
            // If open() fails in the script, the word does not come and start() returns false.
            return process.waitForReadyRead(10000) && process.readAll().contains("open");
        }
        // Also runs for rows without a holder, where no process was started and there is nothing
        // to end.
        ~Holder()
        {
            // End of input lets the script's read() return, so it exits by itself and gives up the
            // device. Killing it is only for a script that has not ended after five seconds.
            process.closeWriteChannel();
            if (!process.waitForFinished(5000))
                process.kill();
            process.waitForFinished(5000);
        }
    };

    // Whether some process's descriptors are closed to this user (another user's, for a user other than
    // root): the holders check then says that it could not look at them all.
    static bool someProcessesHidden()
    {
        // The result is a snapshot: processes may come and go between this listing and the one the
        // holders check makes itself.
        const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString& pid : pids) {
            bool numeric = false;
            pid.toLongLong(&numeric);
            // /proc also has entries that are not processes, such as sys and net; only all-digit
            // names are pids.
            if (!numeric)
                continue;
            DIR* fds = ::opendir(QFile::encodeName("/proc/" + pid + "/fd").constData());
            // Only a refused permission counts as hidden. A process that ended since the listing
            // gives ENOENT and is passed over.
            if (!fds && errno == EACCES)
                return true;
            if (fds)
                ::closedir(fds);
        }
        return false;
    }

    static DoctorReport runOnDev(bool moduleLoaded = true)
    {
        DoctorFixture fx;
        DoctorEnvironment env = fx.env();
        env.devRoot = QStringLiteral("/dev");
        // The size that consumers' locks are compared with: 640x480 differs from it and gives a
        // warning, 1920x1080 equals it and is ok.
        env.writeSize = QSize(1920, 1080);
        CheckContext ctx(env);
        ctx.moduleLoaded = moduleLoaded;
        DoctorReport report;
        CameraDeviceChecks::run(ctx, report);
        return report;
    }

private slots:
    void initTestCase();
    void devices_data();
    void devices();
    void deviceThisUserMayNotOpen();
};

void TestCameraDeviceChecks::initTestCase()
{
    // A skip here also skips every test function of the class.
    if (qEnvironmentVariable("LU_STANDIN_NS") != "1")
        QSKIP("needs the stand-in namespace: run through tools/v4l2-standin/standin-ns.sh as root");
    for (int n = 0; n < 64; ++n)
        QVERIFY2(!QFile::exists(QStringLiteral("/dev/video%1").arg(n)), "the namespace must start without video nodes");
}

void TestCameraDeviceChecks::devices_data()
{
    QTest::addColumn<QStringList>("standIn"); // v4l2-standin options for /dev/video10; empty: no device
    QTest::addColumn<bool>("moduleLoaded");
    QTest::addColumn<QString>("setFormat"); // a format this test sets first ("1280x720"), or ""
    QTest::addColumn<QString>("holder");    // name of a second program holding the device, or ""
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("id");   // the check whose text is compared
    QTest::addColumn<QString>("line"); // "found — fix", %1 = the holder's pid

    // The four checks in report order; the order counts, since the lists are compared whole. Rows
    // without a usable device expect camera.device alone, so the other three must then be absent.
    const QStringList all{"camera.device=ok", "camera.access=ok", "camera.holders=ok", "camera.format=ok"};
    const QString reopen = "close callapp, start Lumenor first, then open the camera in callapp again";
    // The next row differs only in moduleLoaded: without the module the fix points to the check
    // above, with it the fix is to reload the module.
    QTest::newRow("no device, module not loaded")
        << QStringList{} << false << ""
        << "" << QStringList{"camera.device=fail"} << "camera.device"
        << "no v4l2loopback camera device (/dev/video*) exists — load v4l2loopback first (see above)";
    QTest::newRow("no device, module loaded")
        << QStringList{} << true << ""
        << "" << QStringList{"camera.device=fail"} << "camera.device"
        << "no v4l2loopback camera device (/dev/video*) exists — run: sudo modprobe -r v4l2loopback && sudo modprobe "
           "v4l2loopback devices=1 exclusive_caps=1 card_label=\"Lumenor Camera\"";
    // Here a node does exist, but it only captures, so the text must be the same as with no node
    // at all.
    QTest::newRow("capture device only")
        << QStringList{"--capture-only", "--card", "Webcam"} << true << ""
        << "" << QStringList{"camera.device=fail"} << "camera.device"
        << "no v4l2loopback camera device (/dev/video*) exists — run: sudo modprobe -r v4l2loopback && "
           "sudo modprobe v4l2loopback devices=1 exclusive_caps=1 card_label=\"Lumenor Camera\"";
    QTest::newRow("fresh device") << QStringList{"--card", "Lumenor Camera"} << true << ""
                                  << "" << all << "camera.device"
                                  << "camera device: /dev/video10 “Lumenor Camera”";
    // An empty option list still gets a device here, because the row's name does not start with
    // "no device".
    QTest::newRow("fresh device, nobody holds it") << QStringList{} << true << ""
                                                   << "" << all << "camera.holders"
                                                   << "no other program has /dev/video10 open";
    // A format that was set and then left by its writer must not be taken for a consumer's lock,
    // though its size, 1280x720, is still reported.
    QTest::newRow("format set, no consumer") << QStringList{} << true << "1280x720"
                                             << "" << all << "camera.format"
                                             << "no consumer holds the format of /dev/video10 (now 1280x720)";
    QTest::newRow("held open by a second program") << QStringList{} << true << ""
                                                   << "callapp" << all << "camera.holders"
                                                   << "/dev/video10 is open in: callapp (pid %1)";
    // A wrong size is only a warning, as the picture can be fitted into 640x480; the MJPG row
    // below fails, since there the pixel format itself does not suit.
    QTest::newRow("consumer locked at 640x480")
        << QStringList{"--lock", "640x480"} << true << ""
        << "callapp" << QStringList{"camera.device=ok", "camera.access=ok", "camera.holders=ok", "camera.format=warn"}
        << "camera.format"
        << "/dev/video10 is held at 640x480 by callapp; Lumenor writes up to 1920x1080 and fits the picture into it "
           "with black bars — " +
               reopen;
    QTest::newRow("consumer locked at the size Lumenor writes")
        << QStringList{"--lock", "1920x1080"} << true << ""
        << "callapp" << all << "camera.format"
        << "/dev/video10 is held at 1920x1080 by callapp, the size Lumenor writes";
    QTest::newRow("consumer locked in MJPEG")
        << QStringList{"--lock", "1280x720", "--fourcc", "MJPG"} << true << ""
        << "callapp" << QStringList{"camera.device=ok", "camera.access=ok", "camera.holders=ok", "camera.format=fail"}
        << "camera.format"
        << "/dev/video10 is held at 1280x720 in MJPG, not YUYV: Lumenor cannot feed it — " + reopen;
}

void TestCameraDeviceChecks::devices()
{
    QFETCH(QStringList, standIn);
    QFETCH(bool, moduleLoaded);
    QFETCH(QString, setFormat);
    QFETCH(QString, holder);
    QFETCH(QStringList, expected);
    QFETCH(QString, id);
    QFETCH(QString, line);

    std::unique_ptr<StandIn> device;
    // The row's name takes part in the decision: options always mean a device, and without options
    // there is one unless the name starts with "no device". Renaming those two rows would change
    // what they test.
    const bool wanted = !standIn.isEmpty() || !QString(QTest::currentDataTag()).startsWith("no device");
    if (wanted) {
        device = std::make_unique<StandIn>(10, standIn, false);
        QVERIFY(device->ok());
    }
    if (!setFormat.isEmpty()) {
        const int fd = ::open("/dev/video10", O_RDWR | O_CLOEXEC);
        QVERIFY(fd >= 0);
        v4l2_format f{};
        f.type = V4L2_BUF_TYPE_VIDEO_OUTPUT;
        // "1280x720" is split at the x: section 0 gives the width 1280, section 1 the height 720.
        f.fmt.pix.width = setFormat.section('x', 0, 0).toUInt();
        f.fmt.pix.height = setFormat.section('x', 1, 1).toUInt();
        f.fmt.pix.pixelformat = V4L2_PIX_FMT_YUYV;
        // The descriptor is closed right after this, so that only the format remains and this
        // process is no user of the device when the checks run.
        QCOMPARE(::ioctl(fd, VIDIOC_S_FMT, &f), 0);
        ::close(fd);
    }
    Holder hold;
    if (!holder.isEmpty())
        QVERIFY(hold.start(holder, "/dev/video10"));

    const DoctorReport report = runOnDev(moduleLoaded);
    QCOMPARE(statuses(report), expected);
    // replace() leaves a line without %1 as it is, where arg() would print a warning. With pid
    // 4242 the holder's row becomes "callapp (pid 4242)".
    QString want = QString(line).replace("%1", QString::number(hold.process.processId()));
    // Whether the suffix appears depends on who runs the test and what else is running, so it is
    // worked out here and not written in the table.
    if (id == QLatin1String("camera.holders") && someProcessesHidden())
        want += " (other users' programs could not be looked at)";
    QCOMPARE(DoctorReport::lineOf(checkOf(report, id)), want);
}

void TestCameraDeviceChecks::deviceThisUserMayNotOpen()
{
    // A loopback device known from sysfs only, owned root:video 0660, looked at as the user nobody.
    const group* video = ::getgrnam("video");
    // The lookup returns static storage that a later group lookup may overwrite; the group id is
    // last read before the checks run.
    if (!video)
        QSKIP("no group video on this machine");
    DoctorFixture fx;
    // Mode 0755 lets the other user walk into the fixture. Otherwise the directory would refuse
    // access before the node's own mode mattered.
    QFile::setPermissions(fx.path(""), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                           QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    fx.file("sys/devices/virtual/video4linux/video3/name", "Lumenor Camera\n");
    fx.dir("sys/class/video4linux");
    // Real sysfs has links in its class directory that lead to the device directories, and the
    // fixture has the same shape.
    QVERIFY(QFile::link(fx.path("sys/devices/virtual/video4linux/video3"), fx.path("sys/class/video4linux/video3")));
    fx.file("dev/video3", "");
    // Giving the device to root:video, and looking at it as another user, take the real root (a user
    // namespace's root maps to this user and may do neither).
    if (::chown(QFile::encodeName(fx.path("dev/video3")).constData(), 0, video->gr_gid) != 0 &&
        (errno == EPERM || errno == EINVAL))
        QSKIP("making a device root:video's and looking at it as another user takes root");
    // Repeated as a comparison, so that an error other than the two skipped above fails the test.
    QCOMPARE(::chown(QFile::encodeName(fx.path("dev/video3")).constData(), 0, video->gr_gid), 0);
    // An explicit chmod is not narrowed by the umask, so the mode is exactly the 0660 that the
    // expected text names.
    QCOMPARE(::chmod(QFile::encodeName(fx.path("dev/video3")).constData(), 0660), 0);

    DoctorEnvironment env = fx.env();
    CheckContext ctx(env);
    DoctorReport report;
    // Effective ids only: the saved root id brings them back.
    const gid_t none[] = {65534};
    // The order matters: groups and group id change while the user id is still root's, because
    // afterwards the right to do so is gone. Dropping the extra groups also makes sure that
    // membership of video cannot open the node.
    QCOMPARE(::setgroups(1, none), 0);
    QCOMPARE(::setegid(65534), 0);
    QCOMPARE(::seteuid(65534), 0);
    CameraDeviceChecks::run(ctx, report);
    // The user id comes back first, since setgroups() below needs root again. The report is
    // compared only after that, so a mismatch cannot leave the process running as the other user.
    QCOMPARE(::seteuid(0), 0);
    QCOMPARE(::setegid(0), 0);
    ::setgroups(0, nullptr);

    const CheckResult& access = checkOf(report, "camera.access");
    // Finding the device and being allowed to open it are separate results: its name comes from
    // the sysfs file, which stays readable, while the access check fails.
    QCOMPARE(checkOf(report, "camera.device").found, "camera device: " + fx.path("dev/video3") + " “Lumenor Camera”");
    QCOMPARE(CheckResult::statusName(access.status), "fail");
    QCOMPARE(access.found, fx.path("dev/video3") + " is not readable and writable by you (root:video, 0660)");
    QCOMPARE(access.fix, "run: sudo usermod -aG video nobody, then log out and in again");
}

QTEST_GUILESS_MAIN(TestCameraDeviceChecks)
#include "tst_cameradevicechecks.moc"
