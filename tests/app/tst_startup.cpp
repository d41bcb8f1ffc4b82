// Start-up of the real Lumenor program: the resource bundle rule and how the translation is chosen.

#include "TestSupport.h"
#include "app/SceneGraphChoice.h"
#include "app/WindowPresenter.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Most cases start the built program in an environment of their own and judge it by its output and
// exit code; a few call the deciding function directly with fixed values. All rows share one
// temporary home, so a settings file written by one test is still there for later ones.
class TestStartup : public QObject {
    Q_OBJECT

    QTemporaryDir home;

    QProcessEnvironment isolatedEnv() const
    {
        // Starts from the caller's environment, so PATH and library settings survive, and then
        // replaces what would reach the user's own files.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.path() + "/config");
        env.insert("XDG_DATA_HOME", home.path() + "/data");
        // Lets the program run without a display. The tests that need a real window take this out
        // again.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        // LC_MESSAGES takes precedence over LANG for the language of messages, so a value
        // inherited from the session could change the translation chosen.
        env.remove("LC_MESSAGES");
        return env;
    }

    // Runs Lumenor until `line` appears on its output (or it exits); returns the output.
    QString runUntil(const QString& program, const QProcessEnvironment& env, const QString& line,
                     int* exitCode = nullptr, const QStringList& args = {})
    {
        QProcess p;
        p.setProcessEnvironment(env);
        // One stream for both channels, so a line is found whichever of the two it was written to.
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, args);
        if (!p.waitForStarted(5000))
            return QStringLiteral("<could not start %1>").arg(program);
        QByteArray out;
        QDeadlineTimer deadline(20000);
        // Three things end the loop: the line appeared, the process ended, or 20 seconds passed.
        // The caller tells them apart by the output and the exit code.
        while (!deadline.hasExpired() && p.state() == QProcess::Running && !out.contains(line.toUtf8())) {
            p.waitForReadyRead(100);
            out += p.readAll();
        }
        // A process that had to be killed leaves *exitCode untouched. Callers start it at -1, so a
        // program that never ended cannot be mistaken for one that returned 0, 1 or 2.
        if (p.state() == QProcess::Running) {
            p.kill();
            p.waitForFinished(5000);
        } else if (exitCode) {
            *exitCode = p.exitCode();
        }
        // Collects what arrived between the last read in the loop and the end of the process. The
        // critical lines written just before an exit may be among it.
        out += p.readAll();
        return QString::fromUtf8(out);
    }

    void writeLanguage(const QString& language)
    {
        // The directory and file name follow the program's organisation and application names,
        // below the XDG_CONFIG_HOME that isolatedEnv() sets.
        const QString dir = home.path() + "/config/Quillon Software";
        QDir().mkpath(dir);
        QFile f(dir + "/Lumenor.conf");
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // An empty language leaves an empty file. Truncating matters here, as it removes the
        // choice an earlier row stored. For "fr" the file holds the section [appearance] with
        // language=fr.
        if (!language.isEmpty())
            f.write("[appearance]\nlanguage=" + language.toUtf8() + "\n");
    }

private slots:
    void missingBundleExitsWithTwo()
    {
        // The program is copied into an empty directory because it looks for the bundle next to
        // its own binary, and beside the built one there may be a bundle.
        QTemporaryDir dir;
        const QString exe = dir.path() + "/Lumenor";
        QVERIFY(QFile::copy(lu::test::binDir() + "/Lumenor", exe));
        // The copy must be executable for its owner, whatever permissions the copying gave it.
        QFile::setPermissions(exe, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        int code = -1;
        // The program does not print this text, so runUntil() waits for the exit itself, for at
        // most 20 seconds.
        const QString out = runUntil(exe, isolatedEnv(), QStringLiteral("<never>"), &code);
        QCOMPARE(code, 2);
        QVERIFY2(out.contains("[critical] Missing or unreadable resource bundle: " + dir.path() + "/lumenor.rcc"),
                 qPrintable(out));
        QVERIFY2(out.contains("[critical] Lumenor cannot start without lumenor.rcc next to the binary or in "
                              "<prefix>/share/lumenor."),
                 qPrintable(out));
        // The exit must come before the event loop, not from something that happens inside it.
        QVERIFY2(!out.contains("Event loop starting"), qPrintable(out));
    }

    // A bundle whose Main.qml does not load (here: an unknown property) ends the program with 1.
    void qmlLoadFailureExitsWithOne()
    {
        QTemporaryDir dir;
        const QString exe = dir.path() + "/Lumenor";
        QVERIFY(QFile::copy(lu::test::binDir() + "/Lumenor", exe));
        QFile::setPermissions(exe, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir().mkpath(dir.path() + "/src");
        QFile qml(dir.path() + "/src/Main.qml");
        QVERIFY(qml.open(QIODevice::WriteOnly));
        // The file parses, so the failure comes from creating the root object and not from a
        // bundle that cannot be read.
        qml.write("import QtQuick\nItem { noSuchProperty: 1 }\n");
        // Closing writes the buffered text to disk; rcc, a separate process, would otherwise find
        // an empty file.
        qml.close();
        QFile qrc(dir.path() + "/src/broken.qrc");
        QVERIFY(qrc.open(QIODevice::WriteOnly));
        // Prefix and file name together give :/qt/qml/Lumenor/Studio/Main.qml, the place where the
        // program expects its root object.
        qrc.write("<RCC><qresource prefix=\"/qt/qml/Lumenor/Studio\"><file>Main.qml</file></qresource></RCC>\n");
        qrc.close();
        // Taken from the Qt installation this test runs with, so it need not be on PATH.
        const QString rcc = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + "/rcc";
        QProcess build;
        build.setWorkingDirectory(dir.path() + "/src");
        // The working directory makes both broken.qrc and the Main.qml it names resolve. The
        // result lands next to the copied binary under the name the program looks for, so this
        // start gets past the check for a missing bundle.
        build.start(rcc, {"--binary", "-o", dir.path() + "/lumenor.rcc", "broken.qrc"});
        QVERIFY2(build.waitForFinished(30000) && build.exitCode() == 0,
                 qPrintable("rcc could not build the test bundle: " + build.readAllStandardError()));
        int code = -1;
        const QString out = runUntil(exe, isolatedEnv(), QStringLiteral("<never>"), &code);
        QVERIFY2(out.contains("[critical] QML root object failed to load"), qPrintable(out));
        QCOMPARE(code, 1);
    }

    void terminationSignalTearsDownNormally()
    {
        // Not done with runUntil(), which kills a running process outright and would leave no
        // teardown to observe.
        QProcess p;
        p.setProcessEnvironment(isolatedEnv());
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(lu::test::binDir() + "/Lumenor", {});
        QVERIFY(p.waitForStarted(5000));
        QByteArray out;
        QDeadlineTimer deadline(20000);
        // The signal is sent only after the event loop has started, since this case is about
        // ending a running program and not one that is still starting.
        while (!out.contains("Event loop starting") && !deadline.hasExpired() && p.state() == QProcess::Running) {
            p.waitForReadyRead(100);
            out += p.readAll();
        }
        QVERIFY2(out.contains("Event loop starting"), out.constData());
        p.terminate(); // SIGTERM, as at log-out
        QVERIFY(p.waitForFinished(10000));
        // The teardown messages are written after the signal, so they are still unread at this
        // point.
        out += p.readAll();
        // A program that did not handle SIGTERM would be ended by the signal, which QProcess
        // reports as CrashExit.
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        // Teardown ran: the controller (and with it the camera and audio routing) was released.
        QVERIFY2(out.contains("AppController destroyed"), out.constData());
    }

    // The desktop entry's Exec has %U: a launcher may pass files or addresses, which Lumenor opens none of.
    void launcherArgumentsAreIgnored_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("a file URL") << QStringList{"file:///home/me/clip.mp4"};
        // The second argument is a plain path without a scheme, so both forms a launcher may pass
        // are covered in one call.
        QTest::newRow("a web address and a local file") << QStringList{"https://example.org/x", lu::test::binDir()};
    }
    void launcherArgumentsAreIgnored()
    {
        QFETCH(QStringList, args);
        int code = -1;
        // runUntil() stops the program once this line is seen, so the messages about ignored
        // arguments have to be logged before the event loop starts.
        const QString out = runUntil(lu::test::binDir() + "/Lumenor", isolatedEnv(),
                                     QStringLiteral("Event loop starting"), &code, args);
        QVERIFY2(out.contains("Event loop starting"), qPrintable(QStringLiteral("exit %1:\n%2").arg(code).arg(out)));
        for (const QString& arg : args)
            QVERIFY2(out.contains("[info] Ignoring " + arg + ": Lumenor opens no files or addresses"), qPrintable(out));
    }

    // The window opens at its own size (1440x900) where the screen has room, else at the screen's size,
    // centred; never below its minimum (1080x640).
    void windowFitsTheScreen_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("geometry"); // WxH+X+Y as the X server reports it
        QTest::newRow("1280x800 laptop") << "1280x800"
                                         << "1280x800+0+0";
        QTest::newRow("1366x768") << "1366x768"
                                  << "1366x768+0+0";
        // Centred with (1920 - 1440) / 2 = 240 and (1080 - 900) / 2 = 90.
        QTest::newRow("1920x1080, room to spare") << "1920x1080"
                                                  << "1440x900+240+90";
        QTest::newRow("1440x1080, as wide as the window") << "1440x1080"
                                                          << "1440x900+0+90";
        // The minimum is larger than the screen in both directions. The window then starts at the
        // top left corner, not at the negative offset that centring would give: (1024 - 1080) / 2
        // = -28.
        QTest::newRow("1024x600, below the minimum") << "1024x600"
                                                     << "1080x640+0+0";
    }
    void windowFitsTheScreen()
    {
        QFETCH(QString, screen);
        QFETCH(QString, geometry);
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        const QString xwininfo = QStandardPaths::findExecutable(QStringLiteral("xwininfo"));
        if (xvfb.isEmpty() || xwininfo.isEmpty())
            QSKIP("Xvfb or xwininfo is not installed");
        // A display of its own, of the row's size; it names itself on standard output (-displayfd 1).
        QProcess server;
        // The server picks a free display number itself, so parallel runs do not collide. With
        // -noreset it keeps its state when the last client leaves, which happens whenever xwininfo
        // ends before Lumenor has connected.
        server.start(xvfb, {"-displayfd", "1", "-screen", "0", screen + "x24", "-nolisten", "tcp", "-noreset"});
        QVERIFY(server.waitForStarted(5000));
        // A failing QVERIFY returns from the method, so stopping the server is left to a guard
        // that runs on every return from here on.
        const auto stopServer = qScopeGuard([&] {
            server.terminate();
            if (!server.waitForFinished(5000))
                server.kill();
        });
        QByteArray number;
        QDeadlineTimer deadline(20000);
        // The newline marks the number as complete; without it the "1" of "12" could be taken for
        // the whole.
        while (!number.contains('\n') && !deadline.hasExpired() && server.state() == QProcess::Running) {
            server.waitForReadyRead(100);
            number += server.readAllStandardOutput();
        }
        QVERIFY2(number.contains('\n'), "Xvfb did not name its display");
        QProcessEnvironment env = isolatedEnv();
        // Without the offscreen platform and without a Wayland display, Qt is left with the X
        // server named in DISPLAY.
        env.remove("QT_QPA_PLATFORM");
        env.remove("WAYLAND_DISPLAY");
        // An output of "99" and a newline becomes ":99".
        env.insert("DISPLAY", ":" + QString::fromLatin1(number.trimmed()));
        env.insert("QT_QUICK_BACKEND", "software");

        QProcess lumenor;
        lumenor.setProcessEnvironment(env);
        lumenor.setProcessChannelMode(QProcess::MergedChannels);
        lumenor.start(lu::test::binDir() + "/Lumenor", {});
        QVERIFY(lumenor.waitForStarted(5000));
        // Guards run in reverse order of declaration, so Lumenor is gone before its X server is
        // stopped.
        const auto stopLumenor = qScopeGuard([&] {
            lumenor.kill();
            lumenor.waitForFinished(5000);
        });
        // The main window: Lumenor's largest top-level window (Qt also makes a small leader window).
        static const QRegularExpression row(
            QStringLiteral(R"(\("Lumenor" "Lumenor"\)\s+(\d+)x(\d+)\+(-?\d+)\+(-?\d+))"));
        // Asks xwininfo for the whole window tree and keeps the largest entry titled Lumenor. An
        // entry with 1440x900+240+90 gives exactly that text, which can be compared with the row's
        // geometry.
        const auto mainWindow = [&] {
            QProcess tree;
            tree.setProcessEnvironment(env);
            tree.start(xwininfo, {"-root", "-tree"});
            tree.waitForFinished(5000);
            QString best;
            int area = 0;
            for (const QRegularExpressionMatch& m :
                 row.globalMatch(QString::fromLocal8Bit(tree.readAllStandardOutput()))) {
                if (m.captured(1).toInt() * m.captured(2).toInt() > area) {
                    area = m.captured(1).toInt() * m.captured(2).toInt();
                    best = m.captured(1) + "x" + m.captured(2) + "+" + m.captured(3) + "+" + m.captured(4);
                }
            }
            // Anything below 200000 pixels counts as no window yet, which rules out the leader
            // window. The minimum size of 1080x640 has 691200 and passes.
            return area >= 500 * 400 ? best : QString();
        };
        QString seen;
        QDeadlineTimer windowDeadline(30000);
        // Polls until the geometry matches, because the window may be mapped first and placed
        // afterwards. The last value stays in seen and goes into the failure message.
        while (!windowDeadline.hasExpired() && lumenor.state() == QProcess::Running &&
               (seen = mainWindow()) != geometry)
            QTest::qWait(100);
        QVERIFY2(seen == geometry,
                 qPrintable(QStringLiteral("on a %1 screen the window is \"%2\", want %3:\n%4")
                                .arg(screen, seen, geometry, QString::fromUtf8(lumenor.readAll()).right(2000))));
    }

    // The same rule, where the free area is not the whole screen (a panel, a dock, a second screen).
    void fittedGeometry_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("expected");
        // 1280x768 is too small for 1440x900 but above the minimum, so the window fills the free
        // area and begins below the panel.
        QTest::newRow("top panel of 32") << QRect(0, 32, 1280, 768) << QRect(0, 32, 1280, 768);
        // The offset of the free area is added to the centring: 64 + (2496 - 1440) / 2 = 592, and
        // (1440 - 900) / 2 = 270.
        QTest::newRow("left dock of 64, large screen") << QRect(64, 0, 2496, 1440) << QRect(592, 270, 1440, 900);
        QTest::newRow("second screen right of the first") << QRect(1920, 0, 1280, 800) << QRect(1920, 0, 1280, 800);
        // Width and height are fitted separately. The width has room and is centred at (2560 -
        // 1440) / 2 = 560, while the height is raised from 600 to the minimum of 640 and starts at
        // the top edge.
        QTest::newRow("short and wide, below the minimum height") << QRect(0, 0, 2560, 600) << QRect(560, 0, 1440, 640);
    }
    void fittedGeometry()
    {
        QFETCH(QRect, available);
        QFETCH(QRect, expected);
        // A static function of three sizes, so layouts with panels or a second screen can be
        // checked without any display.
        QCOMPARE(WindowPresenter::fittedGeometry(QSize(1440, 900), QSize(1080, 640), available), expected);
    }

    void softwareRasterisersAreRecognised_data()
    {
        QTest::addColumn<QString>("renderer");
        QTest::addColumn<bool>("software");
        // GL_RENDERER strings as Mesa and the GPU vendors' drivers give them.
        QTest::newRow("llvmpipe") << "llvmpipe (LLVM 15.0.6, 256 bits)" << true;
        QTest::newRow("softpipe") << "softpipe" << true;
        QTest::newRow("swrast") << "Software Rasterizer" << true;
        QTest::newRow("Intel") << "Mesa Intel(R) UHD Graphics 620 (KBL GT2)" << false;
        // Names LLVM just as the llvmpipe row does, yet is a real GPU. Looking for "LLVM" alone
        // would get this row wrong.
        QTest::newRow("AMD, built with LLVM")
            << "AMD Radeon RX 6600 (navy_flounder, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)" << false;
        QTest::newRow("NVIDIA") << "NVIDIA GeForce RTX 3060/PCIe/SSE2" << false;
        QTest::newRow("virgl") << "virgl (AMD Radeon RX 6600)" << false;
    }
    void softwareRasterisersAreRecognised()
    {
        QFETCH(QString, renderer);
        QFETCH(bool, software);
        QCOMPARE(SceneGraphChoice::isSoftwareRasteriser(renderer), software);
    }

    // A real window on a display without a GPU (this machine has no /dev/dri) draws with the software
    // renderer, unless the user chose a backend.
    void windowWithoutGpuUsesTheSoftwareRenderer_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<bool>("software");
        QTest::newRow("no choice") << "" << true;
        QTest::newRow("QSG_RHI_BACKEND=opengl kept") << "QSG_RHI_BACKEND=opengl" << false;
    }
    void windowWithoutGpuUsesTheSoftwareRenderer()
    {
        QFETCH(QString, variable);
        QFETCH(bool, software);
        // Skips an empty DISPLAY as well as a missing one, since neither leads to an X server.
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("no display: run under ./test.sh (Xvfb service)");
        // QDir::System is needed because device nodes are not regular files and a plain file
        // listing leaves them out. On a machine with a render node the "no choice" row could not
        // hold.
        if (!QDir(QStringLiteral("/dev/dri")).entryList({QStringLiteral("renderD*")}, QDir::System).isEmpty())
            QSKIP("this machine has a GPU render node");
        QProcessEnvironment env = isolatedEnv();
        // The two backend variables count as a choice by the user, so values inherited from the
        // session must go before the row sets its own.
        env.remove("QT_QPA_PLATFORM");
        env.remove("QT_QUICK_BACKEND");
        env.remove("QSG_RHI_BACKEND");
        // Splits at the first equals sign: "QSG_RHI_BACKEND=opengl" becomes the name
        // QSG_RHI_BACKEND and the value opengl.
        if (!variable.isEmpty())
            env.insert(variable.section('=', 0, 0), variable.section('=', 1));
        const QString out = runUntil(lu::test::binDir() + "/Lumenor", env, QStringLiteral("Event loop starting"));
        QVERIFY2(out.contains("Event loop starting"), qPrintable(out));
        // Compares presence with expectation, so the row that keeps its backend also fails if the
        // message does appear.
        QVERIFY2(out.contains("Drawing the window with Qt Quick's software renderer (no GPU render node)") == software,
                 qPrintable(out));
    }

    void translationChoice_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("systemLocale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("system locale de_DE") << ""
                                             << "de_DE.UTF-8"
                                             << "Loaded translation for locale: de_DE";
        QTest::newRow("setting wins over system") << "fr"
                                                  << "de_DE.UTF-8"
                                                  << "Loaded translation for locale: fr";
        // A chosen language without a catalog falls back to the source strings and not to the
        // German of the system locale.
        QTest::newRow("pt_BR has no catalog") << "pt_BR"
                                              << "de_DE.UTF-8"
                                              << "No translation for locale pt_BR, using source strings";
    }
    void translationChoice()
    {
        QFETCH(QString, setting);
        QFETCH(QString, systemLocale);
        QFETCH(QString, expected);
        // Called for each row, also with an empty setting, so that the "fr" of one row cannot
        // carry over to another.
        writeLanguage(setting);
        QProcessEnvironment env = isolatedEnv();
        // LC_ALL overrides the other locale variables and LANG is the fallback; setting both
        // leaves no room for the session's own locale.
        env.insert("LC_ALL", systemLocale);
        env.insert("LANG", systemLocale);
        // The expected line is also what ends the wait, so a correct choice stops the program at
        // once and a wrong one runs on until the deadline or an exit.
        const QString out = runUntil(lu::test::binDir() + "/Lumenor", env, expected);
        QVERIFY2(out.contains(expected), qPrintable(out));
    }
};

// The test process needs no GUI of its own, as the windows belong to the programs it starts. It
// therefore runs without a display too.
QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
