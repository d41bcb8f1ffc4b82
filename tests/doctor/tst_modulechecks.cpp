// The v4l2loopback module checks against fake modinfo, dkms, mokutil and package managers on PATH
// and fake /sys, /etc and /lib/modules trees.

#include "DoctorFixture.h"
#include "doctor/ModuleChecks.h"

#include <QTest>

// Puts ModuleChecks::run in front of a made-up machine and compares the list of checks it reports
// and the fix text of one of them. Qt Test calls outcomes_data() first, then outcomes() once per
// row, which turns the row into fake tools and files in a DoctorFixture, runs the checks and
// compares. The rows treat 6.1.0-13-amd64 as the running kernel, so a path or dkms line with
// 6.1.0-12 stands for an older one. Rows share nothing but constant strings, because each run
// builds its own fixture, context and report.
class TestModuleChecks : public QObject {
    Q_OBJECT

private slots:
    void outcomes_data();
    void outcomes();
};

namespace {
// What a successful modinfo prints for the "ok" rows; the path in it names the same kernel release
// as the file trees below.
const QString kModinfoOk =
    QStringLiteral("filename:       /lib/modules/6.1.0-13-amd64/updates/dkms/v4l2loopback.ko\nversion:        "
                   "0.12.7\nlicense:        GPL");
// Expected where the module is already loaded with the wrong options. It has to be unloaded first,
// because modprobe leaves a loaded module as it is and the new options would not take effect.
const QString kReload = QStringLiteral("sudo modprobe -r v4l2loopback && sudo modprobe v4l2loopback devices=1 "
                                       "exclusive_caps=1 card_label=\"Lumenor Camera\"");
// Expected where the module is not loaded, so no unloading step is needed. The "run: " prefix is
// left out of both commands so that a row can put the command inside a longer sentence.
const QString kModprobe =
    QStringLiteral("sudo modprobe v4l2loopback devices=1 exclusive_caps=1 card_label=\"Lumenor Camera\"");
} // namespace

void TestModuleChecks::outcomes_data()
{
    // Each row streams its values in the order of these columns and with the same types; Qt Test
    // stores a plain string literal as a QString. A new column therefore needs a value at the same
    // place in every row.
    QTest::addColumn<QString>("manager"); // fake package manager on PATH
    QTest::addColumn<QString>("modinfo"); // "" absent, "ok", "missing"
    QTest::addColumn<QString>("dkms");    // "" absent, else what `dkms status` prints
    QTest::addColumn<QString>("mokutil"); // "" absent, else what `mokutil --sb-state` prints
    // Fixture files: "path=content", "dir:path", "efi:V" (the SecureBoot EFI variable with value V).
    QTest::addColumn<QStringList>("tree");
    // The whole list is compared, so a check that is extra, absent or in another position fails
    // the row, not only a wrong status.
    QTest::addColumn<QStringList>("expected"); // id=status, in order
    QTest::addColumn<QString>("fixOf");        // the check whose fix is compared
    QTest::addColumn<QString>("fix");

    // A module that is not installed ends the list after "loaded": neither options, Secure Boot
    // nor boot setup is reported for it.
    const QStringList notLoaded{"v4l2loopback.installed=fail", "v4l2loopback.loaded=fail"};
    // This row and the next three differ only in the package manager, because the package name
    // changes with it: v4l2loopback-dkms for apt and pacman, plain v4l2loopback for dnf,
    // v4l2loopback-kmp-default for zypper.
    QTest::newRow("not installed, apt") << "apt"
                                        << "missing"
                                        << ""
                                        << "" << QStringList{} << notLoaded << "v4l2loopback.installed"
                                        << "run: sudo apt install v4l2loopback-dkms";
    QTest::newRow("not installed, dnf") << "dnf"
                                        << "missing"
                                        << ""
                                        << "" << QStringList{} << notLoaded << "v4l2loopback.installed"
                                        << "run: sudo dnf install v4l2loopback";
    QTest::newRow("not installed, pacman") << "pacman"
                                           << "missing"
                                           << ""
                                           << "" << QStringList{} << notLoaded << "v4l2loopback.installed"
                                           << "run: sudo pacman -S v4l2loopback-dkms";
    QTest::newRow("not installed, zypper") << "zypper"
                                           << "missing"
                                           << ""
                                           << "" << QStringList{} << notLoaded << "v4l2loopback.installed"
                                           << "run: sudo zypper install v4l2loopback-kmp-default";
    // With no manager on PATH there is no command to offer, so the fix is a sentence without the
    // "run: " prefix.
    QTest::newRow("not installed, no manager") << ""
                                               << "missing"
                                               << ""
                                               << "" << QStringList{} << notLoaded << "v4l2loopback.installed"
                                               << "install v4l2loopback-dkms with your distribution's package manager";
    // Same machine as the first row, but comparing the second failing check: its fix sends the
    // reader to the installation first, since modprobe cannot load an absent module.
    QTest::newRow("not installed, loaded line says how") << "apt"
                                                         << "missing"
                                                         << ""
                                                         << "" << QStringList{} << notLoaded << "v4l2loopback.loaded"
                                                         << "install it first (see above), then run: " + kModprobe;
    // Without modinfo, a module file under the running kernel's directory is enough for
    // "installed", even compressed. The bare sys/module directory makes it "loaded", and since it
    // has no exclusive_caps parameter file, the options give a warning.
    QTest::newRow("no modinfo, module file of this kernel")
        << "apt"
        << ""
        << ""
        << ""
        << QStringList{"lib/modules/6.1.0-13-amd64/updates/dkms/v4l2loopback.ko.xz=x", "dir:sys/module/v4l2loopback"}
        << QStringList{"v4l2loopback.installed=ok", "v4l2loopback.loaded=ok", "v4l2loopback.options=warn",
                       "v4l2loopback.boot=warn"}
        << "v4l2loopback.options"
        << "run: " + kReload;
    // Only the kernel directory differs from the row above (12 instead of 13), and that alone
    // turns "installed" into a failure.
    QTest::newRow("no modinfo, module file of another kernel")
        << "apt"
        << ""
        << ""
        << "" << QStringList{"lib/modules/6.1.0-12-amd64/updates/dkms/v4l2loopback.ko.xz=x"} << notLoaded
        << "v4l2loopback.installed"
        << "run: sudo apt install v4l2loopback-dkms";
    // dkms says "installed", but for 6.1.0-12, so the check still fails. The headers come first in
    // the fix because dkms compiles the module against them.
    QTest::newRow("dkms built for the old kernel, no headers")
        << "apt"
        << "missing"
        << "v4l2loopback/0.12.7, 6.1.0-12-amd64, x86_64: installed"
        << "" << QStringList{}
        << QStringList{"v4l2loopback.installed=fail", "v4l2loopback.dkms=fail", "v4l2loopback.loaded=fail"}
        << "v4l2loopback.dkms"
        << "run: sudo apt install linux-headers-6.1.0-13-amd64 && sudo dkms autoinstall -k 6.1.0-13-amd64";
    // The build directory is there, so the fix drops the headers step. It is the fix of
    // "installed" that is compared: once dkms knows the module, the advice is to build it, not to
    // install the package again.
    QTest::newRow("dkms only added, headers there")
        << "apt"
        << "missing"
        << "v4l2loopback/0.12.7: added"
        << "" << QStringList{"dir:lib/modules/6.1.0-13-amd64/build"}
        << QStringList{"v4l2loopback.installed=fail", "v4l2loopback.dkms=fail", "v4l2loopback.loaded=fail"}
        << "v4l2loopback.installed"
        << "run: sudo dkms autoinstall -k 6.1.0-13-amd64";
    // The older status format has a comma between name and version where the rows above have a
    // slash; the kernel release must be found in both.
    QTest::newRow("dkms 2 lists this kernel")
        << "apt"
        << "ok"
        << "v4l2loopback, 0.12.5, 6.1.0-13-amd64, x86_64: installed"
        << "SecureBoot disabled" << QStringList{}
        << QStringList{"v4l2loopback.installed=ok", "v4l2loopback.dkms=ok", "v4l2loopback.loaded=fail",
                       "v4l2loopback.secureboot=ok", "v4l2loopback.boot=warn"}
        << "v4l2loopback.loaded"
        << "run: " + kModprobe;
    // The Secure Boot line appears in the rows where the module is installed but not loaded; the
    // rows with a loaded module have none.
    QTest::newRow("will not load, Secure Boot on (mokutil)")
        << "apt"
        << "ok"
        << ""
        << "SecureBoot enabled" << QStringList{}
        << QStringList{"v4l2loopback.installed=ok", "v4l2loopback.loaded=fail", "v4l2loopback.secureboot=warn",
                       "v4l2loopback.boot=warn"}
        << "v4l2loopback.secureboot"
        << "run: sudo mokutil --import /var/lib/dkms/mok.pub, restart and enrol the key when asked";
    // mokutil is absent here, so the state has to come from the EFI variable, with the same result
    // as the row above.
    QTest::newRow("will not load, Secure Boot on (EFI variable)")
        << "apt"
        << "ok"
        << ""
        << "" << QStringList{"efi:1"}
        << QStringList{"v4l2loopback.installed=ok", "v4l2loopback.loaded=fail", "v4l2loopback.secureboot=warn",
                       "v4l2loopback.boot=warn"}
        << "v4l2loopback.secureboot"
        << "run: sudo mokutil --import /var/lib/dkms/mok.pub, restart and enrol the key when asked";
    // Neither boot file exists, so the fix writes both: one that loads the module at boot and one
    // that gives it its options.
    QTest::newRow("will not load, Secure Boot off (EFI variable)")
        << "apt"
        << "ok"
        << ""
        << "" << QStringList{"efi:0"}
        << QStringList{"v4l2loopback.installed=ok", "v4l2loopback.loaded=fail", "v4l2loopback.secureboot=ok",
                       "v4l2loopback.boot=warn"}
        << "v4l2loopback.boot"
        << "run: echo v4l2loopback | sudo tee /etc/modules-load.d/v4l2loopback.conf && echo 'options v4l2loopback "
           "devices=1 exclusive_caps=1 card_label=\"Lumenor Camera\"' | sudo tee /etc/modprobe.d/v4l2loopback.conf";
    // The parameter holds one value per device. N,N gives a warning, while Y,N in the next row is
    // accepted.
    QTest::newRow("loaded without exclusive_caps")
        << "apt"
        << "ok"
        << ""
        << "" << QStringList{"sys/module/v4l2loopback/parameters/exclusive_caps=N,N"}
        << QStringList{"v4l2loopback.installed=ok", "v4l2loopback.loaded=ok", "v4l2loopback.options=warn",
                       "v4l2loopback.boot=warn"}
        << "v4l2loopback.options"
        << "run: " + kReload;
    // The comment line before the module name in the modules-load file must not hide the name. A
    // check that is ok carries an empty fix.
    QTest::newRow("everything in place")
        << "apt"
        << "ok"
        << ""
        << ""
        << QStringList{"sys/module/v4l2loopback/parameters/exclusive_caps=Y,N",
                       "etc/modules-load.d/v4l2loopback.conf=# camera\nv4l2loopback\n",
                       "etc/modprobe.d/v4l2loopback.conf=options v4l2loopback devices=1 exclusive_caps=1\n"}
        << QStringList{"v4l2loopback.installed=ok", "v4l2loopback.loaded=ok", "v4l2loopback.options=ok",
                       "v4l2loopback.boot=ok"}
        << "v4l2loopback.boot"
        << "";
    // The pair cmake --install lays down for a distribution package (packaging/v4l2loopback).
    QTest::newRow("everything in place, from a package's /usr/lib")
        << "apt"
        << "ok"
        << ""
        << ""
        << QStringList{"sys/module/v4l2loopback/parameters/exclusive_caps=Y",
                       "usr/lib/modules-load.d/lumenor-v4l2loopback.conf=# Lumenor Studio's virtual camera\n"
                       "v4l2loopback\n",
                       "usr/lib/modprobe.d/lumenor-v4l2loopback.conf=options v4l2loopback devices=1 video_nr=10 "
                       "exclusive_caps=1 card_label=\"Lumenor Camera\"\n"}
        << QStringList{"v4l2loopback.installed=ok", "v4l2loopback.loaded=ok", "v4l2loopback.options=ok",
                       "v4l2loopback.boot=ok"}
        << "v4l2loopback.boot"
        << "";
    // The value 1 counts like Y. The options line with exclusive_caps is commented out and must be
    // ignored, so the active line lacks it; as /etc/modules already loads the module, the fix
    // writes the options file only.
    QTest::newRow("loads at boot from /etc/modules, options without exclusive_caps")
        << "apt"
        << "ok"
        << ""
        << ""
        << QStringList{"sys/module/v4l2loopback/parameters/exclusive_caps=1", "etc/modules=v4l2loopback\n",
                       "etc/modprobe.d/v4l2loopback.conf=#options v4l2loopback exclusive_caps=1\noptions v4l2loopback "
                       "devices=1\n"}
        << QStringList{"v4l2loopback.installed=ok", "v4l2loopback.loaded=ok", "v4l2loopback.options=ok",
                       "v4l2loopback.boot=warn"}
        << "v4l2loopback.boot"
        << "run: echo 'options v4l2loopback devices=1 exclusive_caps=1 card_label=\"Lumenor Camera\"' | sudo tee "
           "/etc/modprobe.d/v4l2loopback.conf";
}

void TestModuleChecks::outcomes()
{
    QFETCH(QString, manager);
    QFETCH(QString, modinfo);
    QFETCH(QString, dkms);
    QFETCH(QString, mokutil);
    QFETCH(QStringList, tree);
    QFETCH(QStringList, expected);
    QFETCH(QString, fixOf);
    QFETCH(QString, fix);

    DoctorFixture fx;
    // Only the presence of the manager on PATH matters here, so the fake does nothing and
    // succeeds. An empty name leaves PATH without one.
    if (!manager.isEmpty())
        fx.tool(manager, "exit 0");
    // Any value other than "ok" and "missing" creates no modinfo at all, which differs from a
    // modinfo that runs and fails with exit code 1.
    if (modinfo == "ok")
        fx.printingTool("modinfo", kModinfoOk);
    else if (modinfo == "missing")
        fx.printingTool("modinfo", "", 1, "modinfo: ERROR: Module v4l2loopback not found.");
    if (!dkms.isEmpty())
        fx.printingTool("dkms", dkms + "\n");
    if (!mokutil.isEmpty())
        fx.printingTool("mokutil", mokutil + "\n");
    // An entry is split at its first '=' only, so the content keeps its own:
    // "etc/modprobe.d/v4l2loopback.conf=options v4l2loopback devices=1" becomes that path and the
    // text "options v4l2loopback devices=1".
    for (const QString& entry : tree) {
        // The prefixes are tested before the split because such entries have no '='. For "efi:1"
        // the file holds 06 00 00 00 01; the length 4 is given explicitly because the text would
        // otherwise end at the first zero byte.
        if (entry.startsWith("dir:"))
            fx.dir(entry.mid(4));
        else if (entry.startsWith("efi:")) // four attribute bytes, then the value
            fx.bytes("sys/firmware/efi/efivars/SecureBoot-8be4df61-93ca-11d2-aa0d-e0c5b4d2a1b0",
                     QByteArray("\x06\x00\x00\x00", 4) + char(entry.mid(4).toInt()));
        else
            fx.file(entry.section('=', 0, 0), entry.section('=', 1));
    }

    // The fixture is declared before the context and so outlives it, which keeps the fake tree in
    // place for the whole run.
    CheckContext ctx(fx.env());
    DoctorReport report;
    ModuleChecks::run(ctx, report);
    // The list is compared before the fix, so a wrong set of checks is reported as such, not as a
    // wrong fix text.
    QCOMPARE(statuses(report), expected);
    QCOMPARE(checkOf(report, fixOf).fix, fix);
}

// Runs without a GUI application object, so no display is needed. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestModuleChecks)
#include "tst_modulechecks.moc"
