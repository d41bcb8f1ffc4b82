// The window's "Check set-up": the report arrives from a worker thread, names the camera's problem in
// one line, takes the user's settings into account and goes to the clipboard.
#include "viewmodels/SetupCheckViewModel.h"

#include "TestSupport.h"
#include "viewmodels/Settings.h"
#include "viewmodels/SettingsViewModel.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QResource>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

// Each test builds its own Settings and view models, calls run(), waits for reportChanged and then
// reads the finished report; only the settings test skips the run and asks environmentFor()
// directly. initTestCase() first isolates the user environment and points PATH at the scripts in
// bin, so every test sees the same fake tools. The directory is a member because it has to outlive
// all the tests.
class TstSetupCheckViewModel : public QObject {
    Q_OBJECT

    QTemporaryDir bin;

    // Only fake tools on PATH: modinfo that finds nothing, and apt as this machine's manager.
    void fakeTools()
    {
        for (const auto& [name, body] : {std::pair{"modinfo", "exit 1"}, std::pair{"apt", "exit 0"}}) {
            QFile f(bin.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("#!/bin/sh\n") + body + "\n");
            f.close();
            // Without the execute bit the scripts could not be started by name through PATH.
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // PATH is replaced, not extended, so a real modinfo elsewhere on the machine cannot be
        // found through it.
        qputenv("PATH", bin.path().toUtf8());
    }

private slots:
    void initTestCase()
    {
        lu::test::isolateUserEnvironment();
        fakeTools();
    }
    void reportArrivesFromAWorkerThread();
    void cameraProblemIsTheFirstCameraFailure();
    void settingsShapeTheChecks();
    void copyReportFillsTheClipboard();
    void languageChangeWritesTheReportAgain();
};

void TstSetupCheckViewModel::reportArrivesFromAWorkerThread()
{
    Settings store(nullptr);
    SettingsViewModel settings(&store, nullptr);
    SetupCheckViewModel vm(&store, &settings, nullptr, nullptr, nullptr);
    // Both spies are attached before run(), so the change to running is counted too.
    QSignalSpy report(&vm, &SetupCheckViewModel::reportChanged);
    QSignalSpy running(&vm, &SetupCheckViewModel::runningChanged);
    vm.run();
    QVERIFY(vm.running());
    vm.run(); // already running: the same run answers
    // wait() spins the event loop, which lets the worker's result reach this thread; it returns
    // false after 15000 ms.
    QVERIFY2(report.wait(15000), "no report within 15 s");
    QVERIFY(!vm.running());
    // Started once, ended once: the second call did not start another run.
    QCOMPARE(running.count(), 2);

    const QVariantList checks = vm.checks();
    QVERIFY(!checks.isEmpty());
    for (const QVariant& v : checks) {
        const QVariantMap c = v.toMap();
        // QVariantMap keeps its keys sorted, so the expected list is alphabetical, and a missing
        // or extra key fails here.
        QCOMPARE(c.keys(), (QStringList{"fix", "found", "id", "status"}));
        QVERIFY2(QStringList({"ok", "warn", "fail"}).contains(c.value("status").toString()),
                 qPrintable(c.value("id").toString()));
    }
    QCOMPARE(vm.reportText().count('\n'), checks.size());
}

void TstSetupCheckViewModel::cameraProblemIsTheFirstCameraFailure()
{
    // The fake modinfo cannot hide a module that is already loaded, and the text expected below
    // would then be wrong.
    if (QFile::exists("/sys/module/v4l2loopback"))
        QSKIP("this machine has the module loaded");
    Settings store(nullptr);
    SettingsViewModel settings(&store, nullptr);
    SetupCheckViewModel vm(&store, &settings, nullptr, nullptr, nullptr);
    QCOMPARE(vm.cameraProblem(), QString());
    QSignalSpy report(&vm, &SetupCheckViewModel::reportChanged);
    vm.run();
    QVERIFY(report.wait(15000));
    // Both fakes show up in this line: modinfo's exit code 1 gives "not installed", and apt
    // decides the command to run.
    QCOMPARE(vm.cameraProblem(), "v4l2loopback is not installed — run: sudo apt install v4l2loopback-dkms");
    QVERIFY(vm.failed());
}

void TstSetupCheckViewModel::settingsShapeTheChecks()
{
    Settings store(nullptr);
    SettingsViewModel settings(&store, nullptr);
    store.setValue("engine/maxResolution", 0);
    store.setValue("connection/port", 9090);
    store.setLastHost("192.168.77.20");
    // The environment is taken straight from the settings, so there is no worker to wait for.
    const DoctorEnvironment env = SetupCheckViewModel::environmentFor(&store, &settings);
    QCOMPARE(env.writeSize, QSize(1280, 720));
    QCOMPARE(env.listenPort, 9090);
    QCOMPARE(env.lastPhoneHost, "192.168.77.20");
    QVERIFY(!env.kernelRelease.isEmpty());
    // A second call must read the store afresh: setting 0 gave 1280x720, and 2 now gives
    // 3840x2160.
    store.setValue("engine/maxResolution", 2);
    QCOMPARE(SetupCheckViewModel::environmentFor(&store, &settings).writeSize, QSize(3840, 2160));
}

void TstSetupCheckViewModel::copyReportFillsTheClipboard()
{
    Settings store(nullptr);
    SettingsViewModel settings(&store, nullptr);
    SetupCheckViewModel vm(&store, &settings, nullptr, nullptr, nullptr);
    QSignalSpy report(&vm, &SetupCheckViewModel::reportChanged);
    vm.run();
    QVERIFY(report.wait(15000));
    // Other text goes in first, so a copyReport() that does nothing cannot pass on old clipboard
    // content.
    QGuiApplication::clipboard()->setText("something else");
    vm.copyReport();
    QCOMPARE(QGuiApplication::clipboard()->text(), vm.reportText());
    // Two empty strings would also compare equal above; this makes sure that there is a report.
    QVERIFY(vm.reportText().contains("v4l2loopback"));
}

void TstSetupCheckViewModel::languageChangeWritesTheReportAgain()
{
    if (QFile::exists("/sys/module/v4l2loopback"))
        QSKIP("this machine has the module loaded");
    // The translation is loaded from :/i18n below, so the resource file has to be registered
    // first.
    QVERIFY2(QResource::registerResource(lu::test::binDir() + QStringLiteral("/lumenor.rcc")),
             "lumenor.rcc is missing next to the programs");
    Settings store(nullptr);
    SettingsViewModel settings(&store, nullptr);
    SetupCheckViewModel vm(&store, &settings, nullptr, nullptr, nullptr);
    QSignalSpy report(&vm, &SetupCheckViewModel::reportChanged);
    vm.run();
    QVERIFY(report.wait(15000));
    QVERIFY(vm.cameraProblem().startsWith("v4l2loopback is not installed"));
    QTranslator german;
    QVERIFY(german.load(QStringLiteral("lumenor_de"), QStringLiteral(":/i18n")));
    // run() is not called again: the language change alone has to bring the new text, which is
    // polled for because it may come later.
    QCoreApplication::installTranslator(&german);
    QTRY_VERIFY_WITH_TIMEOUT(vm.cameraProblem().startsWith("v4l2loopback ist nicht installiert"), 15000);
    QCoreApplication::removeTranslator(&german);
    QTRY_VERIFY_WITH_TIMEOUT(vm.cameraProblem().startsWith("v4l2loopback is not installed"), 15000);
}

// The clipboard needs a GUI application, which this macro creates.
QTEST_MAIN(TstSetupCheckViewModel)
#include "tst_setupcheckviewmodel.moc"
