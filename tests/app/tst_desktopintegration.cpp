// How the real Lumenor presents itself to the desktop: a start at login keeps the window down, and on
// Wayland the window names its desktop entry so that the compositor matches it to launcher and icon.

#include "TestSupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestDesktopIntegration : public QObject {
    Q_OBJECT

    QTemporaryDir home;

    // Starts from the system environment, so PATH and DISPLAY still reach the children, and
    // redirects only the home and XDG directories, which keeps the user's own settings out of the
    // tests. Callers get a copy they can extend.
    QProcessEnvironment env() const
    {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("HOME"), home.path());
        e.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
        e.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
        e.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path() + QStringLiteral("/run"));
        return e;
    }

    // Runs `program` until its merged output contains `line` (or it ends); then leaves it running.
    static bool waitForLine(QProcess& p, QByteArray& out, const QByteArray& line, int timeoutMs = 60000)
    {
        QDeadlineTimer deadline(timeoutMs);
        // The whole of `out` is searched and it grows across calls, so a line split over two reads
        // still matches, and one that an earlier call already read is found without waiting. Use a
        // fresh buffer where an old match must not count.
        while (!out.contains(line) && !deadline.hasExpired() && p.state() == QProcess::Running) {
            p.waitForReadyRead(100);
            out += p.readAll();
        }
        return out.contains(line);
    }

    static void stop(QProcess& p)
    {
        // Kills rather than asks, so the program gets no orderly shutdown. Waiting afterwards lets
        // the process end before its QProcess is destroyed. A process that has already ended is
        // left alone.
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished(5000);
        }
    }

    // Blocks until xwininfo ends. If the tool fails to run, the result is empty, which callers see
    // as "no such window yet".
    static QString windowTree(const QProcessEnvironment& e)
    {
        QProcess tree;
        tree.setProcessEnvironment(e);
        tree.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
        tree.waitForFinished(5000);
        return QString::fromLocal8Bit(tree.readAllStandardOutput());
    }

    // The X11 window of Lumenor's main window: its id, from the window tree.
    static QString mainWindowId(const QProcessEnvironment& e)
    {
        // The size tells the main window from other windows of the same class, such as the tray
        // icon, so this pattern depends on the window opening at 1440x900. A row like `0x600007
        // "Title": ("Lumenor" "Lumenor")  1440x900+0+0` yields 0x600007; no match yields an empty
        // string.
        static const QRegularExpression row(QStringLiteral(R"(^\s*(0x[0-9a-f]+) .*\("Lumenor" "Lumenor"\)\s+1440x900)"),
                                            QRegularExpression::MultilineOption);
        return row.match(windowTree(e)).captured(1);
    }

    // Whether the window is mapped and visible on the screen (a window not created yet is not).
    static bool viewable(const QProcessEnvironment& e, const QString& id)
    {
        if (id.isEmpty())
            return false;
        QProcess info;
        info.setProcessEnvironment(e);
        info.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
        info.waitForFinished(5000);
        // X11 calls a window viewable when it and all its ancestors are mapped. Another window
        // covering it does not change that.
        return info.readAllStandardOutput().contains("Map State: IsViewable");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        QVERIFY(QDir().mkpath(home.path() + QStringLiteral("/run")));
        QFile::setPermissions(home.path() + QStringLiteral("/run"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(QDir().mkpath(home.path() + QStringLiteral("/config/Quillon Software")));
        QFile conf(home.path() + QStringLiteral("/config/Quillon Software/Lumenor.conf"));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        // No discovery socket (other tests hold the port) and no update checks.
        conf.write("[network]\nautoDiscovery=false\n[updates]\nautoDownload=false\n");
    }

    void loginStartKeepsTheWindowDown_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("down");
        QTest::newRow("start at login") << QStringList{QStringLiteral("--background")} << true;
        QTest::newRow("start from the menu") << QStringList{} << false;
    }
    void loginStartKeepsTheWindowDown()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, down);
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("no X display (./test.sh provides one)");
        if (QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
            QSKIP("xprop (x11-utils) is not installed");
        QProcessEnvironment e = env();
        e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        QProcess lumenor;
        lumenor.setProcessEnvironment(e);
        lumenor.setProcessChannelMode(QProcess::MergedChannels);
        lumenor.start(lu::test::binDir() + QStringLiteral("/Lumenor"), args);
        QVERIFY(lumenor.waitForStarted(5000));
        QByteArray out;
        QVERIFY2(waitForLine(lumenor, out, "Event loop starting"), out.constData());
        if (down)
            QVERIFY2(waitForLine(lumenor, out, "[info] Started in the background: window minimised (no system tray)"),
                     out.constData());
        QString id;
        QDeadlineTimer deadline(10000);
        while ((id = mainWindowId(e)).isEmpty() && !deadline.hasExpired())
            QTest::qWait(50);
        QVERIFY2(!id.isEmpty(), "Lumenor's window is not on the display");
        // What a window manager reads at the first map: start iconic, hidden.
        QProcess xprop;
        xprop.setProcessEnvironment(e);
        xprop.start(QStringLiteral("xprop"),
                    {QStringLiteral("-id"), id, QStringLiteral("WM_HINTS"), QStringLiteral("_NET_WM_STATE")});
        QVERIFY(xprop.waitForFinished(5000));
        const QString props = QString::fromLocal8Bit(xprop.readAllStandardOutput());
        stop(lumenor);
        QCOMPARE(props.contains(QStringLiteral("Initial state is Iconic State")), down);
        QCOMPARE(props.contains(QStringLiteral("_NET_WM_STATE_HIDDEN")), down);
    }

    // With a system tray on the desktop a start at login shows only the tray icon; a click on the icon
    // brings the window up. A display of its own: a tray on the shared one would change what the other
    // window tests see.
    void loginStartWithATrayShowsTheIcon()
    {
        for (const char* tool : {"Xvfb", "trayer", "xdotool", "xwininfo"})
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                QSKIP(
                    qPrintable(QStringLiteral("%1 is not installed (scripts/install-deps.sh installs it)").arg(tool)));
        QProcess xvfb;
        xvfb.setProcessChannelMode(QProcess::SeparateChannels);
        xvfb.start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                    QStringLiteral("1920x1080x24"), QStringLiteral("-noreset"), QStringLiteral("-nolisten"),
                    QStringLiteral("tcp")});
        QVERIFY(xvfb.waitForStarted(5000));
        const auto stopXvfb = qScopeGuard([&] { stop(xvfb); });
        QByteArray number;
        QDeadlineTimer deadline(20000);
        while (!number.contains('\n') && !deadline.hasExpired() && xvfb.state() == QProcess::Running) {
            xvfb.waitForReadyRead(100);
            number += xvfb.readAllStandardOutput();
        }
        QVERIFY2(number.contains('\n'), "Xvfb did not say which display it took");
        QProcessEnvironment e = env();
        e.insert(QStringLiteral("DISPLAY"), QStringLiteral(":") + QString::fromLatin1(number.trimmed()));
        e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // Qt's tray on X11 is the XEmbed tray, found by its selection; no D-Bus tray host here.
        e.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));

        QProcess tray;
        tray.setProcessEnvironment(e);
        tray.setProcessChannelMode(QProcess::MergedChannels);
        tray.start(QStringLiteral("trayer"), {QStringLiteral("--edge"), QStringLiteral("top"),
                                              QStringLiteral("--align"), QStringLiteral("right")});
        QVERIFY(tray.waitForStarted(5000));
        const auto stopTray = qScopeGuard([&] { stop(tray); });
        QTRY_VERIFY_WITH_TIMEOUT(windowTree(e).contains(QStringLiteral("(\"panel\" \"trayer\")")), 20000);

        QProcess lumenor;
        lumenor.setProcessEnvironment(e);
        lumenor.setProcessChannelMode(QProcess::MergedChannels);
        lumenor.start(lu::test::binDir() + QStringLiteral("/Lumenor"), {QStringLiteral("--background")});
        QVERIFY(lumenor.waitForStarted(5000));
        const auto stopLumenor = qScopeGuard([&] { stop(lumenor); });
        QByteArray out;
        QVERIFY2(waitForLine(lumenor, out, "[info] Started in the background: window hidden, tray icon shown"),
                 out.constData());
        // The icon sits in the tray (a small Lumenor window under the tray's panel); the window is not shown.
        static const QRegularExpression iconRow(
            QStringLiteral("^\\s*(0x[0-9a-f]+) \"[^\"]*\": \\(\"Lumenor\" \"Lumenor\"\\)\\s+(\\d+)x(\\d+)\\+"),
            QRegularExpression::MultilineOption);
        QString icon;
        deadline.setRemainingTime(10000);
        while (icon.isEmpty() && !deadline.hasExpired()) {
            for (const QRegularExpressionMatch& m : iconRow.globalMatch(windowTree(e)))
                if (m.captured(2).toInt() <= 64 && m.captured(3).toInt() <= 64)
                    icon = m.captured(1);
            if (icon.isEmpty())
                QTest::qWait(50);
        }
        QVERIFY2(!icon.isEmpty(), qPrintable("no Lumenor icon in the tray:\n" + windowTree(e)));
        QVERIFY2(!viewable(e, mainWindowId(e)), "the window is on screen after a start at login");

        QProcess click;
        click.setProcessEnvironment(e);
        click.start(QStringLiteral("xdotool"),
                    {QStringLiteral("mousemove"), QStringLiteral("--window"), icon, QStringLiteral("5"),
                     QStringLiteral("5"), QStringLiteral("click"), QStringLiteral("1")});
        QVERIFY(click.waitForFinished(10000));
        QVERIFY2(waitForLine(lumenor, out, "[info] Window raised"), out.constData());
        QTRY_VERIFY_WITH_TIMEOUT(viewable(e, mainWindowId(e)), 10000);
    }

    // A compositor whose seat has no keyboard (headless weston has no seat at all): Qt 6.4's Wayland
    // text input crashed at the first text field, so at start. The user's own input method is kept, and a
    // seat with a keyboard (weston on its own X display) keeps Qt's Wayland input method.
    void waylandWithoutKeyboardStarts_data()
    {
        QTest::addColumn<bool>("keyboard");
        QTest::addColumn<QString>("imModule"); // empty: not set
        QTest::addColumn<bool>("guarded");
        QTest::newRow("no seat, no input method set") << false << "" << true;
        QTest::newRow("no seat, the user's input method") << false << "compose" << false;
        QTest::newRow("a seat with a keyboard") << true << "" << false;
    }
    void waylandWithoutKeyboardStarts()
    {
        QFETCH(bool, keyboard);
        QFETCH(QString, imModule);
        QFETCH(bool, guarded);
        const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
        if (weston.isEmpty())
            QSKIP("weston is not installed; no Wayland compositor to show the window on");
        QProcessEnvironment e = env();
        e.remove(QStringLiteral("QT_IM_MODULE"));
        QStringList westonArgs = {QStringLiteral("--socket=lu-wayland-seat"), QStringLiteral("--idle-time=0")};
        // Weston's X11 back end gives its seat the X server's keyboard and pointer. A display of its own
        // (it names itself on standard output), so that no window of another suite loses the focus.
        QProcess server;
        const auto stopServer = qScopeGuard([&] { stop(server); });
        if (keyboard) {
            const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
            if (xvfb.isEmpty())
                QSKIP("Xvfb is not installed");
            server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                                QStringLiteral("tcp"), QStringLiteral("-noreset")});
            QVERIFY(server.waitForStarted(5000));
            QByteArray number;
            QDeadlineTimer deadline(20000);
            while (!number.contains('\n') && !deadline.hasExpired() && server.state() == QProcess::Running) {
                server.waitForReadyRead(100);
                number += server.readAllStandardOutput();
            }
            QVERIFY2(number.contains('\n'), "Xvfb did not name its display");
            e.insert(QStringLiteral("DISPLAY"), QStringLiteral(":") + QString::fromLatin1(number.trimmed()));
            westonArgs << QStringLiteral("--backend=x11-backend.so") << QStringLiteral("--use-pixman");
        } else {
            westonArgs << QStringLiteral("--backend=headless-backend.so");
        }
        QProcess compositor;
        compositor.setProcessEnvironment(e);
        compositor.setProcessChannelMode(QProcess::MergedChannels);
        compositor.start(weston, westonArgs);
        QVERIFY(compositor.waitForStarted(5000));
        const auto stopCompositor = qScopeGuard([&] { stop(compositor); });
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(home.path() + QStringLiteral("/run/lu-wayland-seat")), 10000);

        e.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("lu-wayland-seat"));
        e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        e.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        if (!imModule.isEmpty())
            e.insert(QStringLiteral("QT_IM_MODULE"), imModule);
        QProcess lumenor;
        lumenor.setProcessEnvironment(e);
        lumenor.setProcessChannelMode(QProcess::MergedChannels);
        lumenor.start(lu::test::binDir() + QStringLiteral("/Lumenor"), {});
        QVERIFY(lumenor.waitForStarted(5000));
        const auto stopLumenor = qScopeGuard([&] { stop(lumenor); });
        QByteArray out;
        // The window with its text fields is made before the event loop starts.
        QVERIFY2(waitForLine(lumenor, out, "[info] Event loop starting"),
                 qPrintable(QStringLiteral("Lumenor did not start (exit status %1, code %2):\n%3")
                                .arg(lumenor.exitStatus())
                                .arg(lumenor.exitCode())
                                .arg(QString::fromUtf8(out).right(2000))));
        QCOMPARE(out.contains("[info] The Wayland compositor offers no keyboard: using the compose input method"),
                 guarded);
    }

    void waylandWindowNamesItsDesktopEntry()
    {
        const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
        if (weston.isEmpty())
            QSKIP("weston is not installed; no Wayland compositor to show the window on");
        QProcessEnvironment e = env();
        QProcess compositor;
        compositor.setProcessEnvironment(e);
        compositor.setProcessChannelMode(QProcess::MergedChannels);
        compositor.start(weston, {QStringLiteral("--backend=headless-backend.so"),
                                  QStringLiteral("--socket=lu-wayland"), QStringLiteral("--idle-time=0")});
        QVERIFY(compositor.waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(home.path() + QStringLiteral("/run/lu-wayland")), 10000);

        e.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("lu-wayland"));
        e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        e.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        // Qt 6.4's Wayland text input crashes on a seat without a keyboard (a headless compositor).
        e.insert(QStringLiteral("QT_IM_MODULE"), QStringLiteral("compose"));
        // The client's own protocol log: what the compositor is told.
        e.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
        QProcess lumenor;
        lumenor.setProcessEnvironment(e);
        lumenor.setProcessChannelMode(QProcess::MergedChannels);
        lumenor.start(lu::test::binDir() + QStringLiteral("/Lumenor"), {});
        QVERIFY(lumenor.waitForStarted(5000));
        QByteArray out;
        const bool named = waitForLine(lumenor, out, "set_app_id(\"software.quillon.Lumenor\")");
        stop(lumenor);
        stop(compositor);
        QVERIFY2(named, qPrintable("the window did not give the compositor its desktop entry id:\n" +
                                   QString::fromUtf8(out).right(2000)));
    }
};

// The test process needs no display of its own, so it can start anywhere and leave the choice of
// platform to each child's environment.
QTEST_GUILESS_MAIN(TestDesktopIntegration)
#include "tst_desktopintegration.moc"
