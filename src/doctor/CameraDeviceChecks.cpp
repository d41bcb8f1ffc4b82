/*
 * Finds the video output nodes and examines the first one: whether this user may read and write
 * it, which programs have it open, and whether its format is locked. Nodes are probed by ioctl,
 * with sysfs as the fallback for those that cannot be queried. Each question then adds one result
 * to the report, and without a device the run ends after a single failure. The holders check must
 * come before the format check, which needs its process list to tell Lumenor from consumers.
 */
#include "doctor/CameraDeviceChecks.h"

#include "doctor/ModuleChecks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <linux/videodev2.h>
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A descriptor that closes itself.
struct Fd {
    int fd = -1;
    // A failed open leaves fd at -1, which callers test before any ioctl. O_CLOEXEC keeps the
    // descriptor out of child processes, which would otherwise hold the device open.
    explicit Fd(const QString& path)
        : fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC))
    {}
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
    // Copying is disabled because two copies would close the same descriptor number twice.
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
};

// Falls back to the number when the group database has no entry for the id.
QString groupName(gid_t gid)
{
    const group* g = ::getgrgid(gid);
    return g ? QString::fromLocal8Bit(g->gr_name) : QString::number(gid);
}

QString userName(uid_t uid)
{
    const passwd* p = ::getpwuid(uid);
    return p ? QString::fromLocal8Bit(p->pw_name) : QString::number(uid);
}

// Asks for the groups of this process, not those in the group database, so a membership added
// since login does not count yet.
bool inGroup(gid_t gid)
{
    // Checked separately because getgroups need not include the effective group.
    if (::getegid() == gid)
        return true;
    gid_t groups[256];
    const int n = ::getgroups(256, groups);
    // When getgroups fails, n is -1 and the loop does not run.
    for (int i = 0; i < n; ++i)
        if (groups[i] == gid)
            return true;
    return false;
}

// Reads the code from the lowest byte up: 0x56595559 gives 0x59, 0x55, 0x59, 0x56, which is
// "YUYV". Bytes outside printable ASCII become '?'.
QString fourccText(quint32 f)
{
    QString s;
    for (int i = 0; i < 4; ++i) {
        const char c = char((f >> (8 * i)) & 0xff);
        s += (c >= 32 && c < 127) ? QLatin1Char(c) : QLatin1Char('?');
    }
    return s;
}

// Two processes of the same program are named once, in the order first seen.
QString namesOf(const QList<ProcessTable::Process>& processes)
{
    QStringList names;
    for (const ProcessTable::Process& p : processes)
        if (!names.contains(p.name))
            names.append(p.name);
    return names.join(QStringLiteral(", "));
}

} // namespace

void CameraDeviceChecks::run(CheckContext& ctx, DoctorReport& report)
{
    const QList<Device> devices = findDevices(ctx);
    const QString id = QStringLiteral("camera.device");
    if (devices.isEmpty()) {
        // moduleLoaded comes from the module checks, so they have to run before this.
        const QString fix = ctx.moduleLoaded ? CheckContext::runStep(ModuleChecks::reloadCommand())
                                             : tr("load v4l2loopback first (see above)");
        report.add(CheckResult::fail(id, tr("no v4l2loopback camera device (/dev/video*) exists"), fix));
        return;
    }
    QStringList listed;
    for (const Device& d : devices)
        listed.append(d.card.isEmpty() ? d.path : QStringLiteral("%1 “%2”").arg(d.path, d.card));
    report.add(CheckResult::ok(id, tr("camera device: %1").arg(listed.join(QStringLiteral(", ")))));

    // Lumenor writes to the first output device it finds.
    const Device& device = devices.first();
    report.add(access(device));
    QList<ProcessTable::Process> held;
    report.add(holders(ctx, device, &held));
    report.add(format(ctx, device, held));
}

// Nodes are tried in number order, so video2 comes before video10 and the lowest matching number
// is the one examined.
QList<CameraDeviceChecks::Device> CameraDeviceChecks::findDevices(const CheckContext& ctx)
{
    QList<Device> out;
    for (int n = 0; n < MAX_VIDEO_NODES; ++n) {
        const QString name = QStringLiteral("video%1").arg(n);
        const QString path = ctx.env.devRoot + QLatin1Char('/') + name;
        if (!QFileInfo::exists(path))
            continue;
        Device d{path, {}};
        Fd fd(path);
        v4l2_capability cap{};
        if (fd.fd >= 0 && ::ioctl(fd.fd, VIDIOC_QUERYCAP, &cap) == 0) {
            // With V4L2_CAP_DEVICE_CAPS set, capabilities describes the whole device and
            // device_caps just this node, so the node's own set decides.
            const quint32 caps = (cap.capabilities & V4L2_CAP_DEVICE_CAPS) ? cap.device_caps : cap.capabilities;
            if (!(caps & V4L2_CAP_VIDEO_OUTPUT))
                continue;
            // card is a fixed-size array, so the length is bounded by its size and not left to a
            // terminator.
            d.card = QString::fromUtf8(reinterpret_cast<const char*>(cap.card),
                                       int(qstrnlen(reinterpret_cast<const char*>(cap.card), sizeof cap.card)));
            out.append(d);
            continue;
        }
        // Not openable by this user: sysfs still tells a loopback device (a virtual one) and its label.
        const QString sys = ctx.env.sysRoot + QStringLiteral("/class/video4linux/") + name;
        // The class entry is a symlink whose target shows the kind of device. A missing entry
        // resolves to an empty path, so the node is left out.
        if (QFileInfo(sys).canonicalFilePath().contains(QStringLiteral("/devices/virtual/"))) {
            QFile label(sys + QStringLiteral("/name"));
            if (label.open(QIODevice::ReadOnly))
                d.card = QString::fromUtf8(label.read(128)).trimmed();
            out.append(d);
        }
    }
    return out;
}

CheckResult CameraDeviceChecks::access(const Device& device)
{
    const QString id = QStringLiteral("camera.access");
    const QByteArray path = QFile::encodeName(device.path);
    // AT_EACCESS tests the effective ids, the ones open() uses; by default faccessat would test
    // the real ids.
    if (::faccessat(AT_FDCWD, path.constData(), R_OK | W_OK, AT_EACCESS) == 0)
        return CheckResult::ok(id, tr("%1 is readable and writable by you").arg(device.path));
    struct stat st {};
    ::stat(path.constData(), &st);
    // The mask drops the file type bits, and the rest is printed as four octal digits, e.g.
    // "root:video, 0660".
    const QString owner = QStringLiteral("%1:%2, %3")
                              .arg(userName(st.st_uid), groupName(st.st_gid))
                              .arg(st.st_mode & 07777, 4, 8, QLatin1Char('0'));
    const QString found = tr("%1 is not readable and writable by you (%2)").arg(device.path, owner);
    const mode_t groupRw = S_IRGRP | S_IWGRP;
    // Joining the group helps only if it has both read and write and the user is not in it yet;
    // group 0 is never suggested. For root:video 0660 the step is usermod with "video"; for 0600
    // it is chmod.
    if (st.st_gid != 0 && (st.st_mode & groupRw) == groupRw && !inGroup(st.st_gid)) {
        const QString command =
            QStringLiteral("sudo usermod -aG %1 %2").arg(groupName(st.st_gid), userName(::geteuid()));
        return CheckResult::fail(id, found, tr("run: %1, then log out and in again").arg(command));
    }
    return CheckResult::fail(id, found, CheckContext::runStep(QStringLiteral("sudo chmod a+rw ") + device.path));
}

// Fills held for the format check as well as reporting it. The result is ok even with holders,
// since an open device alone is no problem.
CheckResult CameraDeviceChecks::holders(const CheckContext& ctx, const Device& device,
                                        QList<ProcessTable::Process>* held)
{
    const QString id = QStringLiteral("camera.holders");
    bool incomplete = false;
    *held = ctx.processes.holdersOfFile(device.path, ctx.env.selfPid, &incomplete);
    QString found = held->isEmpty() ? tr("no other program has %1 open").arg(device.path)
                                    : tr("%1 is open in: %2").arg(device.path, ProcessTable::describe(*held));
    if (incomplete)
        found += QLatin1Char(' ') + tr("(other users' programs could not be looked at)");
    return CheckResult::ok(id, found);
}

CheckResult CameraDeviceChecks::format(const CheckContext& ctx, const Device& device,
                                       const QList<ProcessTable::Process>& held)
{
    const QString id = QStringLiteral("camera.format");
    Fd fd(device.path);
    v4l2_format fmt{};
    fmt.type = V4L2_BUF_TYPE_VIDEO_OUTPUT;
    if (fd.fd < 0 || ::ioctl(fd.fd, VIDIOC_G_FMT, &fmt) != 0)
        return CheckResult::warn(id, tr("the format of %1 could not be read").arg(device.path),
                                 tr("fix the access to the device first (see above)"));
    const int w = int(fmt.fmt.pix.width), h = int(fmt.fmt.pix.height);
    // A zero size means no format has been set, so there is nothing to compare.
    if (w <= 0 || h <= 0)
        return CheckResult::ok(id, tr("no program has set a format on %1 yet").arg(device.path));

    QList<ProcessTable::Process> consumers;
    // In a window run this process is the writer, and its own pid was excluded from held, so the
    // flag cannot come from the list alone.
    bool lumenorWrites = ctx.env.runByWindow;
    for (const ProcessTable::Process& p : held) {
        if (p.name == QLatin1String("Lumenor"))
            lumenorWrites = true;
        else
            consumers.append(p);
    }
    // Setting the format it already has is refused with EBUSY only while a consumer holds it. Not
    // tried while Lumenor itself writes to the device: its own stream would answer the same way.
    bool locked = false;
    if (!lumenorWrites) {
        // The ioctl may write into its argument, so a copy is passed and fmt keeps the values used
        // in the messages below.
        v4l2_format same = fmt;
        locked = ::ioctl(fd.fd, VIDIOC_S_FMT, &same) != 0 && errno == EBUSY;
    } else {
        // Without the probe, any other holder is taken as locking the format.
        locked = !consumers.isEmpty();
    }
    const QString size = QStringLiteral("%1x%2").arg(w).arg(h);
    const QString ours = QStringLiteral("%1x%2").arg(ctx.env.writeSize.width()).arg(ctx.env.writeSize.height());
    if (!locked)
        return CheckResult::ok(id, tr("no consumer holds the format of %1 (now %2)").arg(device.path, size));
    // The probe can report a lock while the list names no consumer, for example when other users'
    // processes could not be inspected.
    const QString who = consumers.isEmpty() ? tr("the program using the camera") : namesOf(consumers);
    const QString reopen = tr("close %1, start Lumenor first, then open the camera in %1 again").arg(who);
    // The pixel format is judged before the size: a wrong one fails at any size, while a wrong
    // size only warns. With a write size of 1920x1080, YUYV held at 1280x720 is a warning.
    if (fmt.fmt.pix.pixelformat != V4L2_PIX_FMT_YUYV)
        return CheckResult::fail(id,
                                 tr("%1 is held at %2 in %3, not YUYV: Lumenor cannot feed it")
                                     .arg(device.path, size, fourccText(fmt.fmt.pix.pixelformat)),
                                 reopen);
    if (QSize(w, h) != ctx.env.writeSize)
        return CheckResult::warn(
            id,
            tr("%1 is held at %2 by %3; Lumenor writes up to %4 and fits the picture into it with black bars")
                .arg(device.path, size, who, ours),
            reopen);
    return CheckResult::ok(id, tr("%1 is held at %2 by %3, the size Lumenor writes").arg(device.path, size, who));
}
