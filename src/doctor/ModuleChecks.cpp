/*
 * Finds out whether the v4l2loopback kernel module is installed, built for the running kernel,
 * loaded, set up for browsers and loaded again at boot. It combines the output of dkms, modinfo
 * and mokutil with files below the roots given in the context. The DKMS state is read once and
 * shared by two checks. The installed and loaded checks also store their result in the context,
 * and later checks are chosen and worded from those flags, so their order in run() matters.
 * Remedies are shell commands put into the report, not executed.
 */
#include "doctor/ModuleChecks.h"

#include "video/out/v4l2loopback/V4L2LoopbackModule.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// These strings are filled during static initialisation from another class, so name() and
// recommendedOptions() must not rely on non-local objects that may be constructed later.
const QString kModule = V4L2LoopbackModule::name();
const QString kOptions = V4L2LoopbackModule::recommendedOptions();
// The EFI global-variable GUID that SecureBoot is stored under.
const QString kSecureBootVar = QStringLiteral("SecureBoot-8be4df61-93ca-11d2-aa0d-e0c5b4d2a1b0");
// A configuration directory is read this far: files and lines outside our control.
constexpr int kMaxConfigFiles = 256;
// The limit is per file: text beyond the first 64 KiB is not seen by the boot check.
constexpr qint64 kMaxConfigBytes = 64 * 1024;

// Non-comment lines of every *.conf file in `dir` (and of `extra` when given), in name order.
QStringList configLines(const QString& dir, const QString& extra = {})
{
    // `extra` goes last and does not count towards the file limit. A file that cannot be opened is
    // skipped, so an absent /etc/modules does no harm.
    QStringList files;
    const QStringList names = QDir(dir).entryList({QStringLiteral("*.conf")}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QString& n : names.mid(0, kMaxConfigFiles))
        files.append(QDir(dir).filePath(n));
    if (!extra.isEmpty())
        files.append(extra);
    QStringList lines;
    for (const QString& path : files) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        for (const QString& raw : QString::fromUtf8(f.read(kMaxConfigBytes)).split(QLatin1Char('\n'))) {
            // Cuts at the first '#' and squeezes runs of whitespace to one space: "  options
            // v4l2loopback exclusive_caps=1 # cam" becomes "options v4l2loopback
            // exclusive_caps=1". boot() relies on those single spaces when it compares prefixes
            // and first words.
            const QString line = raw.section(QLatin1Char('#'), 0, 0).simplified();
            if (!line.isEmpty())
                lines.append(line);
        }
    }
    return lines;
}

QString readSmallFile(const QString& path)
{
    // A file that cannot be opened and an empty one both give an empty string; options() treats
    // either as unreadable.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.read(4096)).trimmed() : QString();
}

} // namespace

QString ModuleChecks::modprobeCommand()
{
    return QStringLiteral("sudo modprobe v4l2loopback ") + kOptions;
}

QString ModuleChecks::reloadCommand()
{
    // Module options given to modprobe take effect when the module is loaded, so it has to be
    // unloaded first. The "&&" stops the sequence if unloading fails, for instance while a program
    // holds the camera open.
    return QStringLiteral("sudo modprobe -r v4l2loopback && ") + modprobeCommand();
}

void ModuleChecks::run(CheckContext& ctx, DoctorReport& report)
{
    // Read before the first check because installed() needs it too, to tell a module that was not
    // built for this kernel from one that is not there at all.
    const DkmsState state = dkmsState(ctx);
    report.add(installed(ctx, state));
    if (ctx.has(QStringLiteral("dkms")))
        report.add(dkms(ctx, state));
    report.add(loaded(ctx));
    // Secure Boot is of interest only as a reason why an installed module is not loaded; once it
    // is loaded, the question is settled.
    if (ctx.moduleInstalled && !ctx.moduleLoaded)
        report.add(secureBoot(ctx));
    if (ctx.moduleLoaded)
        report.add(options(ctx));
    if (ctx.moduleInstalled)
        report.add(boot(ctx));
}

// Without the dkms tool the default state is returned. Otherwise the rows for this module are
// merged into one state: the first version found, the kernels it is installed for, and whether the
// running kernel is among them.
ModuleChecks::DkmsState ModuleChecks::dkmsState(const CheckContext& ctx)
{
    DkmsState s;
    if (!ctx.has(QStringLiteral("dkms")))
        return s;
    const lu::CommandResult r = ctx.run(QStringLiteral("dkms"), {QStringLiteral("status"), kModule});
    // dkms 3: "v4l2loopback/0.12.7, 6.1.0-13-amd64, x86_64: installed"; dkms 2 separates the version
    // with ", " instead of "/"; a module that is only added has no kernel field.
    for (const QString& line : r.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(0, 256)) {
        if (!line.startsWith(kModule))
            continue;
        s.known = true;
        const QString state = line.section(QLatin1Char(':'), -1).trimmed();
        // Splitting on both separators gives the two dkms formats the same fields.
        // "v4l2loopback/0.12.7, 6.1.0-13-amd64, x86_64: installed" gives the module, 0.12.7,
        // 6.1.0-13-amd64 and x86_64, with the state taken from after the last colon.
        const QStringList fields =
            line.section(QLatin1Char(':'), 0, -2).split(QRegularExpression(QStringLiteral("[,/]")), Qt::SkipEmptyParts);
        if (fields.size() >= 2 && s.version.isEmpty())
            s.version = fields.at(1).trimmed();
        // A row such as "v4l2loopback/0.12.7: added" has two fields and so supplies a version but
        // no kernel. Testing the start of the state accepts further text after "installed".
        if (fields.size() >= 3 && state.startsWith(QStringLiteral("installed"))) {
            const QString kernel = fields.at(2).trimmed();
            s.kernels.append(kernel);
            if (kernel == ctx.env.kernelRelease)
                s.builtForKernel = true;
        }
    }
    return s;
}

QString ModuleChecks::dkmsFix(const CheckContext& ctx)
{
    const QString release = ctx.env.kernelRelease;
    // DKMS compiles against the kernel's "build" entry, usually a link to the headers. A link
    // whose target is gone counts as missing here, so the headers are then installed before
    // building.
    const bool headers = QFileInfo::exists(ctx.env.modulesRoot + QLatin1Char('/') + release + QStringLiteral("/build"));
    const QString build = QStringLiteral("sudo dkms autoinstall -k ") + release;
    if (headers)
        return CheckContext::runStep(build);
    const QString headersCommand = ctx.packages.installCommand(PackageManager::Need::KernelHeaders, release);
    // An empty command means there is no install command to offer, so the step is described in
    // words instead.
    if (headersCommand.isEmpty())
        return tr("install the kernel headers for %1, then run: %2").arg(release, build);
    return CheckContext::runStep(headersCommand + QStringLiteral(" && ") + build);
}

// Sets ctx.moduleInstalled, which loaded() and run() read afterwards, so it must run before them.
CheckResult ModuleChecks::installed(CheckContext& ctx, const DkmsState& dkms)
{
    const QString id = QStringLiteral("v4l2loopback.installed");
    QString file;
    if (ctx.has(QStringLiteral("modinfo"))) {
        const lu::CommandResult r = ctx.run(QStringLiteral("modinfo"), {kModule});
        if (r.ok()) {
            // The multiline option lets ^ and $ match at each line of modinfo's output. If no
            // filename line is found, the module name fills in, because an empty `file` would mean
            // not installed although modinfo succeeded.
            static const QRegularExpression filename(QStringLiteral("^filename:\\s*(.+)$"),
                                                     QRegularExpression::MultilineOption);
            file = filename.match(r.output).captured(1).trimmed();
            if (file.isEmpty())
                file = kModule;
        }
    } else {
        // Without kmod's modinfo, look for the module file of the running kernel ourselves.
        QDirIterator it(ctx.env.modulesRoot + QLatin1Char('/') + ctx.env.kernelRelease,
                        {QStringLiteral("v4l2loopback.ko*")}, QDir::Files, QDirIterator::Subdirectories);
        // The first match is enough. The trailing wildcard in the pattern also finds compressed
        // modules such as v4l2loopback.ko.xz.
        if (it.hasNext())
            file = it.next();
    }
    ctx.moduleInstalled = !file.isEmpty();
    if (ctx.moduleInstalled)
        return CheckResult::ok(id, tr("v4l2loopback is installed for kernel %1 (%2)").arg(ctx.env.kernelRelease, file));
    // DKMS knows the source but the running kernel has no module, typically after a kernel update:
    // a build is needed, not a package.
    if (dkms.known)
        return CheckResult::fail(
            id, tr("v4l2loopback is not built for the running kernel %1").arg(ctx.env.kernelRelease), dkmsFix(ctx));
    return CheckResult::fail(id, tr("v4l2loopback is not installed"),
                             ctx.packages.installStep(PackageManager::Need::Loopback));
}

CheckResult ModuleChecks::dkms(const CheckContext& ctx, const DkmsState& dkms)
{
    const QString id = QStringLiteral("v4l2loopback.dkms");
    if (!dkms.known)
        return CheckResult::ok(id, tr("DKMS does not manage v4l2loopback here"));
    if (dkms.builtForKernel)
        return CheckResult::ok(
            id, tr("DKMS has built v4l2loopback %1 for kernel %2").arg(dkms.version, ctx.env.kernelRelease));
    // The list is empty when the module was added to DKMS but not installed for a kernel.
    const QString others = dkms.kernels.isEmpty() ? tr("no kernel") : dkms.kernels.join(QStringLiteral(", "));
    return CheckResult::fail(id,
                             tr("DKMS has v4l2loopback %1 built for %2, not for the running kernel %3")
                                 .arg(dkms.version, others, ctx.env.kernelRelease),
                             dkmsFix(ctx));
}

CheckResult ModuleChecks::loaded(CheckContext& ctx)
{
    const QString id = QStringLiteral("v4l2loopback.loaded");
    // The kernel keeps a directory under /sys/module for a loaded module, so this needs neither
    // lsmod nor root.
    ctx.moduleLoaded = QFileInfo(ctx.env.sysRoot + QStringLiteral("/module/v4l2loopback")).isDir();
    if (ctx.moduleLoaded)
        return CheckResult::ok(id, tr("v4l2loopback is loaded"));
    // Uses the flag set by installed(): loading is offered as a direct step only if there is
    // something to load.
    if (ctx.moduleInstalled)
        return CheckResult::fail(id, tr("v4l2loopback is installed but not loaded"),
                                 CheckContext::runStep(modprobeCommand()));
    return CheckResult::fail(id, tr("v4l2loopback is not loaded"),
                             tr("install it first (see above), then run: %1").arg(modprobeCommand()));
}

CheckResult ModuleChecks::secureBoot(const CheckContext& ctx)
{
    const QString id = QStringLiteral("v4l2loopback.secureboot");
    const QString enrol = tr("run: %1, restart and enrol the key when asked")
                              .arg(QStringLiteral("sudo mokutil --import /var/lib/dkms/mok.pub"));
    // Two sources are tried in turn, mokutil and then the firmware variable; the second is read
    // only while the state is still -1.
    int state = -1; // -1 unknown, 0 off, 1 on
    if (ctx.has(QStringLiteral("mokutil"))) {
        const lu::CommandResult r = ctx.run(QStringLiteral("mokutil"), {QStringLiteral("--sb-state")});
        // Output and error output are searched together and in lower case, so it does not matter
        // on which stream the answer appears.
        const QString text = (r.output + QLatin1Char('\n') + r.errorOutput).toLower();
        if (text.contains(QStringLiteral("secureboot enabled")))
            state = 1;
        else if (text.contains(QStringLiteral("secureboot disabled")) || text.contains(QStringLiteral("not supported")))
            state = 0;
    }
    if (state < 0) {
        const QString efi = ctx.env.sysRoot + QStringLiteral("/firmware/efi");
        // No EFI directory means the system was not started through UEFI, so Secure Boot cannot be
        // in force.
        if (!QFileInfo(efi).isDir()) {
            state = 0;
        } else {
            // Four attribute bytes, then the value.
            QFile var(efi + QStringLiteral("/efivars/") + kSecureBootVar);
            if (var.open(QIODevice::ReadOnly)) {
                const QByteArray bytes = var.read(16);
                // Bytes 6, 0, 0, 0, 1 mean on; a last byte of 0 means off. A shorter read leaves
                // the state unknown.
                if (bytes.size() >= 5)
                    state = bytes.at(4) == 1 ? 1 : 0;
            }
        }
    }
    if (state == 1)
        return CheckResult::warn(
            id,
            tr("Secure Boot is on: the kernel refuses a v4l2loopback module that is not signed with an enrolled key"),
            enrol);
    if (state == 0)
        return CheckResult::ok(id, tr("Secure Boot is off or absent: it does not stop the module from loading"));
    // Reached when neither source gave an answer; the advice is tied to the error text the user
    // would see.
    return CheckResult::warn(id, tr("the Secure Boot state could not be read"),
                             tr("if loading the module fails with \"Key was rejected by service\", %1").arg(enrol));
}

CheckResult ModuleChecks::options(const CheckContext& ctx)
{
    const QString id = QStringLiteral("v4l2loopback.options");
    const QString value =
        readSmallFile(ctx.env.sysRoot + QStringLiteral("/module/v4l2loopback/parameters/exclusive_caps"));
    if (value.isEmpty())
        return CheckResult::warn(id, tr("the exclusive_caps setting of v4l2loopback could not be read"),
                                 CheckContext::runStep(reloadCommand()));
    // An array parameter: one value per device, the first device first.
    const QString first = value.section(QLatin1Char(','), 0, 0).trimmed();
    if (first == QLatin1String("Y") || first == QLatin1String("1"))
        return CheckResult::ok(id, tr("v4l2loopback runs with exclusive_caps=1, so browsers list the camera"));
    return CheckResult::warn(
        id, tr("v4l2loopback runs without exclusive_caps=1: Chrome and other browsers do not list the camera"),
        CheckContext::runStep(reloadCommand()));
}

CheckResult ModuleChecks::boot(const CheckContext& ctx)
{
    const QString id = QStringLiteral("v4l2loopback.boot");
    const QString etc = ctx.env.etcRoot;
    // A distribution package puts its files under /usr/lib (beside /etc in a test's tree), the admin's go
    // to /etc: either loads the module.
    const QString usrLib = QDir::cleanPath(etc + QStringLiteral("/../usr/lib"));
    bool atBoot = false;
    // Compares the whole first word: a line in /etc/modules with options after the name still
    // counts, while a longer module name that merely starts the same does not.
    for (const QString& line : configLines(etc + QStringLiteral("/modules-load.d"), etc + QStringLiteral("/modules")) +
                                   configLines(usrLib + QStringLiteral("/modules-load.d")))
        atBoot = atBoot || line.section(QLatin1Char(' '), 0, 0) == kModule;
    bool exclusive = false;
    for (const QString& line :
         configLines(etc + QStringLiteral("/modprobe.d")) + configLines(usrLib + QStringLiteral("/modprobe.d"))) {
        // The space after the name keeps options of similarly named modules from matching. One
        // matching line in any of the files is enough.
        if (line.startsWith(QStringLiteral("options v4l2loopback ")) &&
            line.contains(QStringLiteral("exclusive_caps=1")))
            exclusive = true;
    }
    const QString loadCommand = QStringLiteral("echo v4l2loopback | sudo tee /etc/modules-load.d/v4l2loopback.conf");
    const QString optionsCommand =
        QStringLiteral("echo 'options v4l2loopback %1' | sudo tee /etc/modprobe.d/v4l2loopback.conf").arg(kOptions);
    // Loading at boot is judged first, and its remedy also writes the options file if
    // exclusive_caps=1 was not found. One pass then cures both, and existing options are left
    // alone when they already suffice.
    if (!atBoot)
        return CheckResult::warn(
            id,
            tr("v4l2loopback is not set to load at boot: after a restart the camera is gone until it is loaded again"),
            CheckContext::runStep(exclusive ? loadCommand : loadCommand + QStringLiteral(" && ") + optionsCommand));
    if (!exclusive)
        return CheckResult::warn(id, tr("v4l2loopback loads at boot without exclusive_caps=1"),
                                 CheckContext::runStep(optionsCommand));
    return CheckResult::ok(id, tr("v4l2loopback loads at boot with exclusive_caps=1"));
}
