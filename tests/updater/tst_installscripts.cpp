// install.sh, uninstall.sh, lumenor.sh and the run shim, run as real bash against a temporary
// XDG data directory.

#include "TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <unistd.h>

// Runs the packaging scripts as real child processes against a made-up unpacked release and judges
// them by exit code, printed text and what ends up on disk. Before each test function and data
// row, init() builds a new release folder and points the data and root paths into a new numbered
// directory, so installs there do not see each other. The temporary HOME and config folder are
// shared by the whole run. Tests mostly go through install() or runScript(), which set the XDG
// variables for the child; some drive QProcess themselves, to kill a run or to start an installed
// launcher directly.
static const QString kId = QStringLiteral("software.quillon.Lumenor");

class TestInstallScripts : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object, so what is written directly below it, such as config/ or
    // .local/share, is still there for later tests. Paths meant for one test carry m_case in their
    // name.
    QTemporaryDir m_tmp;
    QString m_src;  // an unpacked release
    QString m_data; // XDG_DATA_HOME
    // Must stay m_data + "/Lumenor". A test that moves m_data has to set this again, as
    // desktopEntryStartsFromAnyHome() does.
    QString m_root;
    // Raised by init() for each test function and each data row, so the first one works in c1, the
    // next in c2, and so on.
    int m_case = 0;

    // Creates missing parent folders first, so callers can name deep paths directly. An existing
    // file is truncated and keeps its mode; exec only adds the owner's execute bit. A failing
    // QVERIFY in here marks the test as failed but returns from this helper only, so the calling
    // test runs on.
    static void writeFile(const QString& path, const QByteArray& data, bool exec = false)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(data);
        f.close();
        if (exec)
            f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    // An absent or unreadable file gives the same empty result as an empty one. Where the
    // difference matters, tests also ask QFileInfo::exists.
    static QByteArray readFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Returns the link's own text, not a resolved path, because the tests must see that current
    // holds the relative "versions/1.2.1"; QFileInfo::symLinkTarget would give an absolute path.
    // readlink writes no terminating zero, so the length n is passed on. A path that is no link
    // gives a null string.
    static QString linkText(const QString& path)
    {
        char buf[512];
        const ssize_t n = ::readlink(QFile::encodeName(path).constData(), buf, sizeof buf);
        return n < 0 ? QString() : QString::fromLocal8Bit(buf, n);
    }
    // The code stays -1 when the script did not end in time, which matches none of the expected
    // codes 0, 1 and 127.
    struct Result {
        int code = -1;
        QString out;
        QString err;
    };
    // Runs the script as an argument of bash, so the script file itself needs no execute bit. An
    // empty dataHome means m_data; workDir matters when dataHome is relative, since that is the
    // folder it would resolve against. HOME is redirected as well, so a script that falls back to
    // the home folder still lands in the temporary directory.
    Result runScript(const QString& script, const QStringList& args, const QByteArray& input = {},
                     const QString& dataHome = {}, const QString& workDir = {})
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", dataHome.isEmpty() ? m_data : dataHome);
        env.insert("XDG_CONFIG_HOME", m_tmp.path() + "/config");
        env.insert("HOME", m_tmp.path());
        p.setProcessEnvironment(env);
        if (!workDir.isEmpty())
            p.setWorkingDirectory(workDir);
        p.start("bash", QStringList{script} + args);
        p.write(input);
        // Gives the script end-of-file after the input. A prompt that gets no answer then reads
        // nothing at once instead of blocking until the time limit.
        p.closeWriteChannel();
        Result r;
        // After 20 seconds the result is returned with code -1 and empty texts; the QProcess
        // destructor then kills the child.
        if (!p.waitForFinished(20000))
            return r;
        r.code = p.exitCode();
        r.out = QString::fromUtf8(p.readAllStandardOutput());
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    }
    // Reads m_src and, through runScript(), m_data at the time of the call, so a test may redirect
    // them first.
    Result install(const QStringList& args = {}) { return runScript(m_src + "/install.sh", args); }
    // Hidden entries and plain files are listed too, so a staging folder left behind by the
    // installer breaks the exact comparisons. QDir sorts by name, which puts 1.3.0 before 1.4.0 in
    // the expected lists.
    QStringList versions() const
    {
        return QDir(m_root + "/versions").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

private slots:
    // Qt Test calls this before each test function and data row. The scripts, the desktop template
    // and the icon are the real ones from packaging/, while the programs and libraries are small
    // placeholders. QFile::copy does not overwrite, which is fine here because the base folder is
    // new each time.
    void init()
    {
        const QString base = m_tmp.path() + "/c" + QString::number(++m_case);
        m_src = base + "/unpacked";
        m_data = base + "/data";
        m_root = m_data + "/Lumenor";
        const QString pkg = lu::test::sourceDir() + "/packaging";
        QVERIFY(QDir().mkpath(m_src));
        for (const char* s : {"install.sh", "uninstall.sh", "lumenor.sh", "lumenor-run.sh", "missing-libs.sh",
                              "software.quillon.Lumenor.desktop.in"})
            QVERIFY(QFile::copy(pkg + "/" + s, m_src + "/" + s));
        QVERIFY(QFile::copy(pkg + "/icons/lumenor.svg", m_src + "/lumenor.svg"));
        // A stand-in program that reports how the launcher started it (also into $LU_LAUNCH_LOG).
        writeFile(m_src + "/Lumenor",
                  "#!/bin/bash\n[ -z \"$LU_LAUNCH_LOG\" ] || printf '%s\\n' \"$0\" \"$@\" > \"$LU_LAUNCH_LOG\"\n"
                  "printf '%s|' \"$@\"; echo; echo \"LD=$LD_LIBRARY_PATH\"; "
                  "echo \"PLUGINS=$QT_PLUGIN_PATH\"; echo \"QML=$QML_IMPORT_PATH\"\n");
        writeFile(m_src + "/icons/hicolor/48x48/apps/" + kId + ".png", "png");
        // Written without an execute bit, so the isExecutable checks after an install show that
        // install.sh sets it.
        writeFile(m_src + "/lu-updater", "helper");
        writeFile(m_src + "/lumenor.rcc", "rcc");
        // The blanks around the number make each install without --version check the trimming as
        // well.
        writeFile(m_src + "/VERSION", "  1.2.1 \n");
        writeFile(m_src + "/lib/libexample.so", "so");
    }

    // Follows a default install from the VERSION file to the finished tree, then starts the
    // installed program through lumenor.sh and through the run shim, so the result is proved to
    // run and not just to exist.
    void installsFromVersionFile()
    {
        writeFile(m_data + "/applications/lumenor.desktop", "[Desktop Entry]\n"); // from an older release
        const Result r = install();
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QCOMPARE(versions(), QStringList{"1.2.1"});
        // The link text is relative to the root, so it stays valid when the whole root folder is
        // moved.
        QCOMPARE(linkText(m_root + "/current"), QString("versions/1.2.1"));
        QVERIFY(r.out.contains("Installing Lumenor 1.2.1 for "));
        QVERIFY(r.out.contains("current -> versions/1.2.1"));
        QVERIFY(r.out.contains("Lumenor 1.2.1 installed."));
        QVERIFY(r.out.contains("Future updates apply in place under " + m_root + " (no reinstall needed)."));
        const QString v = m_root + "/versions/1.2.1";
        QVERIFY(QFileInfo::exists(v + "/lib/libexample.so"));
        QVERIFY(!QFileInfo::exists(v + "/install.sh"));
        QVERIFY(!QFileInfo::exists(v + "/uninstall.sh"));
        QVERIFY(QFileInfo(v + "/lu-updater").isExecutable());
        // The helper exists twice: once inside the version and once at the root, where removing or
        // replacing a version folder does not touch it.
        QVERIFY(QFileInfo(m_root + "/lu-updater").isExecutable());
        QCOMPARE(readFile(m_root + "/lu-updater"), QByteArray("helper"));
        const QString desktop = QString::fromUtf8(readFile(m_data + "/applications/" + kId + ".desktop"));
        // Exec is a command line, so the path is quoted against blanks and followed by the %U
        // field code. TryExec below is a bare path and must appear without quotes.
        QVERIFY2(desktop.contains("Exec=\"" + m_root + "/current/lumenor.sh\" %U\n"), qPrintable(desktop));
        QVERIFY(desktop.contains("TryExec=" + m_root + "/current/lumenor.sh\n"));
        QVERIFY(desktop.contains("Icon=" + kId + "\n"));
        QVERIFY(desktop.contains("X-AppVersion=1.2.1\n"));
        QVERIFY(desktop.contains("StartupWMClass=Lumenor\n"));
        QVERIFY2(!QFileInfo::exists(m_data + "/applications/lumenor.desktop"), "the old launcher is still listed");
        // Expects mode 0644. Qt reports the rights of the current user beside those of the owner,
        // and here both are the same account, so the read and write flags appear in both forms.
        // The mask 0x7777 keeps the three permission bits of owner, user, group and other.
        QCOMPARE(QFile::permissions(m_data + "/applications/" + kId + ".desktop") & 0x7777,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser |
                     QFileDevice::ReadGroup | QFileDevice::ReadOther);
        QVERIFY(QFileInfo::exists(m_data + "/icons/hicolor/48x48/apps/" + kId + ".png"));
        QVERIFY(r.out.contains("Installed app icon"));

        // The launcher passes arguments and the environment on unchanged (the programs' RUNPATH and
        // qt.conf find the shipped libraries, plug-ins and QML modules), through current.
        QProcess p;
        // The child inherits the test's own environment plus one known LD_LIBRARY_PATH. The empty
        // PLUGINS and QML values expected below therefore hold when QT_PLUGIN_PATH and
        // QML_IMPORT_PATH are not set for the test run itself.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LD_LIBRARY_PATH", "/opt/x");
        p.setProcessEnvironment(env);
        // Starts the file itself, not bash with the file as an argument, so the installed launcher
        // also needs its execute bit and a valid first line.
        p.start(m_root + "/current/lumenor.sh", {"--just-updated", "1.3.0", "a b"});
        QVERIFY(p.waitForFinished(5000));
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(out.startsWith("--just-updated|1.3.0|a b|\n"), qPrintable(out));
        QVERIFY2(out.contains("LD=/opt/x\nPLUGINS=\nQML=\n"), qPrintable(out));
        // The shim, linked from elsewhere, finds the launcher beside its real location.
        const QString shimLink = m_tmp.path() + "/shim-" + QString::number(m_case);
        // The link sits outside the install tree, so a shim that took the folder of its own call
        // path would search in the temporary directory. It has to resolve the link first.
        QVERIFY(QFile::link(m_root + "/versions/1.2.1/lumenor-run.sh", shimLink));
        p.start(shimLink, {"x"});
        QVERIFY(p.waitForFinished(5000));
        QVERIFY(QString::fromUtf8(p.readAllStandardOutput()).startsWith("x|\n"));
    }

    // Covers both spellings, with an equals sign and as a separate word, while the VERSION file
    // still says 1.2.1. The second install adds 1.4.0 beside 1.3.0 and moves both current and the
    // desktop entry to it.
    void versionArgumentOverrides()
    {
        QVERIFY(install({"--version=1.3.0"}).code == 0);
        QVERIFY(install({"--version", "1.4.0"}).code == 0);
        QCOMPARE(versions(), QStringList({"1.3.0", "1.4.0"}));
        QCOMPARE(linkText(m_root + "/current"), QString("versions/1.4.0"));
        QVERIFY(readFile(m_data + "/applications/" + kId + ".desktop").contains("X-AppVersion=1.4.0"));
    }

    // Installing the same version again must replace its folder, not copy over it: the extra file
    // planted here has to vanish. The deleted desktop entry has to come back, so the integration
    // steps also run on a refresh.
    void reinstallRefreshes()
    {
        QVERIFY(install().code == 0);
        writeFile(m_root + "/versions/1.2.1/stale", "x");
        QFile::remove(m_data + "/applications/" + kId + ".desktop");
        const Result r = install();
        QCOMPARE(r.code, 0);
        QVERIFY(r.out.contains("Version 1.2.1 already present — refreshing it"));
        QCOMPARE(versions(), QStringList{"1.2.1"});
        QVERIFY(!QFileInfo::exists(m_root + "/versions/1.2.1/stale"));
        QVERIFY(QFileInfo::exists(m_data + "/applications/" + kId + ".desktop"));
        QCOMPARE(linkText(m_root + "/current"), QString("versions/1.2.1"));
    }

    // The installed entry must start the launcher wherever the home is: desktop-file-validate accepts
    // it and GLib's launcher (as GNOME's menu does) runs exactly <root>/current/lumenor.sh.
    void desktopEntryStartsFromAnyHome_data()
    {
        QTest::addColumn<QString>("dataDir");
        // Appended to a folder below m_tmp, so this is only a folder name with a blank in it, not
        // a real home.
        QTest::newRow("blank") << "/home/Lumi Tester/.local/share";
        // Not a percent sign: the entry writes it as %% as the rules say, but GLib looks for the program
        // before it expands field codes and then does not find it.
        QTest::newRow("quote, dollar, backtick, backslash") << "/d \"q\" $HOME `x` a\\b";
    }
    // Installs below a data folder with awkward characters and checks that the path survives the
    // quoting of the Exec line. The two outside tools are optional: without the validator that
    // part is left out, without gio the test is skipped after the install itself has been checked.
    void desktopEntryStartsFromAnyHome()
    {
        QFETCH(QString, dataDir);
        m_data = m_tmp.path() + "/q" + QString::number(m_case) + dataDir;
        m_root = m_data + "/Lumenor";
        const Result r = install();
        QVERIFY2(r.code == 0, qPrintable(r.err));
        const QString entry = m_data + "/applications/" + kId + ".desktop";
        if (!QStandardPaths::findExecutable("desktop-file-validate").isEmpty()) {
            QProcess v;
            v.start("desktop-file-validate", {entry});
            QVERIFY(v.waitForFinished(10000));
            const QString complaints = QString::fromUtf8(v.readAll());
            // Empty output is required besides exit code 0, so a mere warning from the validator
            // fails the test too.
            QVERIFY2(v.exitCode() == 0 && complaints.isEmpty(), qPrintable(complaints));
        }
        if (QStandardPaths::findExecutable("gio").isEmpty())
            QSKIP("gio (libglib2.0-bin) is not installed");
        const QString log = m_tmp.path() + "/launched-" + QString::number(m_case);
        QProcess g;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LU_LAUNCH_LOG", log);
        g.setProcessEnvironment(env);
        // The launched program outlives gio: it must not write into gio's pipe once that is closed.
        g.setStandardOutputFile(QProcess::nullDevice());
        g.start("gio", {"launch", entry});
        QVERIFY(g.waitForFinished(10000));
        QVERIFY2(g.exitCode() == 0,
                 qPrintable("gio refused the entry: " + QString::fromUtf8(g.readAllStandardError())));
        // Generous: the machine may be loaded.
        QTRY_VERIFY_WITH_TIMEOUT(!readFile(log).isEmpty(), 30000);
        QCOMPARE(QString::fromUtf8(readFile(log)), m_root + "/current/Lumenor\n");
    }

    // Rows that pass a bad argument keep a valid VERSION file, so the installer must refuse and
    // not fall back to the file. Rows without arguments put the fault into the file itself.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("versionFile"); // "-": none
        QTest::addColumn<QString>("error");
        QTest::newRow("slash") << QStringList{"--version=1/2"} << QByteArray("1.2.1")
                               << "invalid version string: '1/2'";
        // Below versions/, a single dot would name that folder itself and ".." the install root,
        // so neither may pass as a version.
        QTest::newRow("dot") << QStringList{"--version=."} << QByteArray("1.2.1") << "invalid version string: '.'";
        QTest::newRow("dot dot") << QStringList{"--version", ".."} << QByteArray("1.2.1")
                                 << "invalid version string: '..'";
        // Three dots would be an ordinary folder name, so this row needs a wider rule than
        // refusing "." and "..". The message shows the text after trimming.
        QTest::newRow("dots in VERSION file")
            << QStringList{} << QByteArray(" ... \n") << "invalid version string: '...'";
        QTest::newRow("blank inside the version")
            << QStringList{} << QByteArray("1. 3.0\n") << "invalid version string: '1. 3.0'";
        // The first line is empty and decides alone. The 1.3.0 below it is not picked up, and the
        // error is the one for having no version.
        QTest::newRow("blank line first") << QStringList{} << QByteArray("\n1.3.0\n") << "no version: pass --version";
        QTest::newRow("argument with blank")
            << QStringList{"--version", "1.3 .0"} << QByteArray("1.2.1") << "invalid version string: '1.3 .0'";
        QTest::newRow("no version") << QStringList{} << QByteArray("-")
                                    << "no version: pass --version X.Y.Z or ship a VERSION file in the zip";
        QTest::newRow("unknown argument")
            << QStringList{"--force"} << QByteArray("1.2.1") << "unknown argument: --force";
    }
    void refusals()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, versionFile);
        QFETCH(QString, error);
        // An existing install must survive every refusal untouched.
        QVERIFY(install({"--version=1.0.0"}).code == 0);
        if (versionFile == "-")
            QFile::remove(m_src + "/VERSION");
        else
            writeFile(m_src + "/VERSION", versionFile);
        const Result r = install(args);
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains("error:") && r.err.contains(error), qPrintable(r.err));
        // The list includes hidden entries, so a refused run must not leave a half-made folder
        // either.
        QCOMPARE(versions(), QStringList{"1.0.0"});
        QCOMPARE(linkText(m_root + "/current"), QString("versions/1.0.0"));
        QVERIFY(QFileInfo::exists(m_root + "/lu-updater"));
    }

    // A library the system lacks is named with its package by install.sh, which still installs (the
    // package can follow), and by the launcher instead of the loader's error.
    void namesMissingLibraries()
    {
        const QString patchelf = QStandardPaths::findExecutable("patchelf");
        if (patchelf.isEmpty())
            QSKIP("patchelf is not installed");
        const QString elf = m_src + "/lib/libneedsgl.so.1";
        QFile::remove(m_src + "/Lumenor");
        for (const QString& f : {elf, m_src + "/Lumenor"}) {
            QVERIFY(QFile::copy("/bin/true", f));
            // The copy takes over the mode of /bin/true. patchelf needs write access to the file,
            // and the program has to be executable to be started later.
            QVERIFY(QFile::setPermissions(f, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            // Adds a dependency on a library number that differs from the usual libOpenGL.so.0, so
            // the loader does not find it even where libOpenGL is installed, while the name still
            // leads to the package hint.
            QCOMPARE(QProcess::execute(patchelf, {"--add-needed", "libOpenGL.so.97", f}), 0);
        }
        const QString hint = "libOpenGL.so.97 (needed by ";
        const QString packages = "Debian/Ubuntu: libopengl0; Fedora: libglvnd-opengl; Arch: libglvnd";
        const Result r = install();
        QVERIFY2(r.code == 0, qPrintable(r.err));
        // Both files need the library, so it is reported once with both names; either order is
        // accepted.
        QVERIFY2(r.err.contains(hint + "Lumenor, libneedsgl.so.1)") ||
                     r.err.contains(hint + "libneedsgl.so.1, Lumenor)"),
                 qPrintable(r.err));
        QVERIFY2(r.err.contains(packages), qPrintable(r.err));
        QVERIFY(r.err.contains("Lumenor will not start until the packages above are installed"));
        QCOMPARE(linkText(m_root + "/current"), QString("versions/1.2.1"));

        const Result start = runScript(m_root + "/current/lumenor.sh", {});
        // 127 is the usual shell code for a program that could not be run. The text must name
        // Lumenor alone as the user of the library, where the installer also listed
        // libneedsgl.so.1.
        QCOMPARE(start.code, 127);
        QVERIFY2(start.err.contains(hint + "Lumenor)") && start.err.contains(packages), qPrintable(start.err));
        QVERIFY(start.err.contains("lumenor.sh: Lumenor cannot start"));
        QVERIFY2(!start.err.contains("error while loading shared libraries"), qPrintable(start.err));

        // With nothing missing, both stay quiet about it.
        QFile::remove(elf);
        QFile::remove(m_src + "/Lumenor");
        // An unpatched copy needs only libraries that the system already provides, so the next
        // install has nothing to report.
        QVERIFY(QFile::copy("/bin/true", m_src + "/Lumenor"));
        const Result again = install();
        QVERIFY2(again.code == 0 && !again.err.contains("not start"), qPrintable(again.err));
        QVERIFY(again.out.contains("Every library Lumenor needs is present"));
    }

    // The updater never goes back to a version that failed to start; a manual install lifts that.
    void installClearsTheFailedStartMark()
    {
        QVERIFY(install({"--version=1.0.0"}).code == 0);
        // The mark is the bare version text. It names 1.2.1, which is what the following install
        // takes from the VERSION file, while 1.0.0 is the version in use.
        writeFile(m_root + "/.failed-launch", "1.2.1");
        const Result r = install();
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QVERIFY(!QFileInfo::exists(m_root + "/.failed-launch"));
        QVERIFY2(r.out.contains("Cleared the failed-start mark of 1.2.1"), qPrintable(r.out));
        // The mark is gone by now, so a further install must not mention it again.
        const Result quiet = install();
        QVERIFY(!quiet.out.contains("failed-start"));
    }

    // One absent payload file is enough for a refusal. The check has to come before anything is
    // written: not even the root folder may exist afterwards.
    void refusesOutsideARelease()
    {
        QFile::remove(m_src + "/lumenor.rcc");
        const Result r = install();
        QCOMPARE(r.code, 1);
        QVERIFY(r.err.contains("missing 'lumenor.rcc' in '" + m_src +
                               "' — run this from an extracted Lumenor release zip"));
        QVERIFY(!QFileInfo::exists(m_root));
    }

    // The install.sh text is compared whole and contains the resolved root, so --help has to work
    // out the data folder first. Help goes to standard output with code 0, an unknown option to
    // standard error with code 1.
    void help()
    {
        Result r = install({"--help"});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, "Usage: install.sh [--version X.Y.Z]\nInstalls Lumenor for the current user under " + m_root +
                            ".\nRun it from the root of an extracted Lumenor release .zip.\n");
        r = runScript(m_src + "/uninstall.sh", {"-h"});
        QCOMPARE(r.code, 0);
        QVERIFY(r.out.startsWith(
            "Usage: uninstall.sh [--purge] [--yes]\n  (default)  remove the .desktop launcher and icons only.\n"));
        r = runScript(m_src + "/uninstall.sh", {"--bogus"});
        QCOMPARE(r.code, 1);
        QVERIFY(r.err.contains("unknown argument: --bogus"));
    }

    // The VERSION file's first line, trimmed, is the version; what follows it is not part of it.
    void versionIsTheFirstLine()
    {
        // The first line has a blank before and a tab after the number. If the second line were
        // used, 1.3.0 would show up in versions().
        writeFile(m_src + "/VERSION", " 1.2.1\t\n1.3.0\n");
        const Result r = install();
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QCOMPARE(versions(), QStringList{"1.2.1"});
    }

    // The settings file lives in the config folder, and the closing line says so.
    void uninstallNamesTheSettingsFile()
    {
        QVERIFY(install().code == 0);
        // Follows the XDG_CONFIG_HOME that runScript() sets. The folder name contains a blank, so
        // the printed path must come out whole.
        const QString settings = m_tmp.path() + "/config/Quillon Software/Lumenor.conf";
        writeFile(settings, "[updates]\n");
        const Result r = runScript(m_src + "/uninstall.sh", {});
        QVERIFY2(r.out.contains("(Settings are kept in " + settings + ".)"), qPrintable(r.out));
        QVERIFY(!r.out.contains("settings kept under " + m_root));
    }

    // A relative XDG_DATA_HOME is ignored: the purge must not delete a folder below the working directory.
    void purgeIgnoresRelativeDataHome()
    {
        // The script starts in this folder, so a relative "rel" taken at face value would mean
        // work/rel, where the file that must survive is planted.
        const QString work = m_tmp.path() + "/work-" + QString::number(m_case);
        writeFile(work + "/rel/Lumenor/important.txt", "mine");
        // The fallback of the XDG rules, $HOME/.local/share, with HOME being the temporary
        // directory.
        const QString homeRoot = m_tmp.path() + "/.local/share/Lumenor";
        writeFile(homeRoot + "/versions/1.2.1/Lumenor", "x");
        const Result r = runScript(m_src + "/uninstall.sh", {"--purge", "--yes"}, {}, "rel", work);
        QCOMPARE(r.code, 0);
        QCOMPARE(readFile(work + "/rel/Lumenor/important.txt"), QByteArray("mine"));
        QVERIFY2(r.out.contains("Removed " + homeRoot), qPrintable(r.out));
        QVERIFY(!QFileInfo::exists(homeRoot));
        // The installer follows the same rule.
        const Result i = runScript(m_src + "/install.sh", {}, {}, "rel", work);
        QCOMPARE(i.code, 0);
        QVERIFY(QFileInfo::exists(homeRoot + "/versions/1.2.1/lumenor.rcc"));
        QVERIFY(!QFileInfo::exists(work + "/rel/Lumenor/versions"));
    }

    // Re-installing the active version, killed at moments spread over the whole run: `current`
    // must always name a complete tree.
    void reinstallOfTheActiveVersionSurvivesKills()
    {
        // Three hundred files of 2 KB stretch the copying so that kills can land inside it. The
        // fill letter runs from a to z and starts over, so part26 holds "a" again.
        for (int i = 0; i < 300; ++i)
            writeFile(m_src + QString("/lib/part%1.so").arg(i), QByteArray(2048, char('a' + i % 26)));
        QVERIFY(install().code == 0);
        QElapsedTimer t;
        t.start();
        QVERIFY(install().code == 0);
        // Measures the second install, because it does the same work as the killed ones:
        // refreshing the active version. The floor of 20 ms keeps the kill moments apart on a very
        // fast machine.
        const qint64 runMs = qMax<qint64>(t.elapsed(), 20);
        int kills = 0, broken = 0;
        QStringList faults;
        for (int k = 0; k < 40; ++k) {
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("XDG_DATA_HOME", m_data);
            env.insert("HOME", m_tmp.path());
            p.setProcessEnvironment(env);
            // Runs in the child before bash starts and gives it a process group of its own. The
            // kill with a negative pid below then also hits the commands bash has started, which
            // would otherwise go on copying after their parent died.
            p.setChildProcessModifier([] { ::setpgid(0, 0); });
            p.start("bash", {m_src + "/install.sh"});
            QVERIFY(p.waitForStarted());
            // Spreads the kills evenly: for a run of 400 ms they fall at 0, 10, 20 and so on up to
            // 390 ms.
            QTest::qWait(int(runMs * k / 40));
            // A run can be done before its moment comes; only those really interrupted are
            // counted.
            if (p.state() == QProcess::Running) {
                ::kill(-pid_t(p.processId()), SIGKILL);
                ++kills;
            }
            // The process must be gone before the tree is examined and before the next round
            // starts another install on it.
            p.waitForFinished();
            // Resolves the link fully and is empty when current is absent or points nowhere, which
            // counts as broken like an absent file does.
            const QString cur = QFileInfo(m_root + "/current").canonicalFilePath();
            bool complete = !cur.isEmpty();
            for (const char* f :
                 {"Lumenor", "lumenor.sh", "lu-updater", "lumenor.rcc", "lib/part0.so", "lib/part299.so"})
                complete = complete && QFileInfo::exists(cur + "/" + f);
            if (!complete) {
                ++broken;
                faults
                    << QString("kill at %1 ms: current -> '%2'").arg(runMs * k / 40).arg(linkText(m_root + "/current"));
            }
        }
        qInfo("re-install killed %d times over a %lld ms run: %d left current incomplete", kills, runMs, broken);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        // A later run cleans up after the killed ones.
        QVERIFY(install().code == 0);
        QCOMPARE(linkText(m_root + "/current"), QString("versions/1.2.1"));
    }

    // The signing script builds the manifest as JSON and validates every argument.
    void signRelease_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("versionFile");
        QTest::addColumn<QString>("error"); // empty: accepted
        QTest::newRow("plain") << QStringList{} << QByteArray("1.2.1\n") << "";
        QTest::newRow("rollout 0.25") << QStringList{"--rollout", "0.25"} << QByteArray("1.2.1\n") << "";
        QTest::newRow("two-line VERSION") << QStringList{} << QByteArray("1.2.1\n1.3.0\n") << "";
        // Pasted into the manifest as plain text, this value would close the number and add a
        // second "version" key.
        QTest::newRow("rollout injection") << QStringList{"--rollout", "0.5, \"version\": \"9.9.9\""}
                                           << QByteArray("1.2.1") << "--rollout must be a number from 0 to 1";
        QTest::newRow("rollout abc") << QStringList{"--rollout", "abc"} << QByteArray("1.2.1")
                                     << "--rollout must be a number from 0 to 1";
        QTest::newRow("rollout 2") << QStringList{"--rollout", "2"} << QByteArray("1.2.1")
                                   << "--rollout must be a number from 0 to 1";
        QTest::newRow("blank inside VERSION")
            << QStringList{} << QByteArray("1. 3.0\n") << "archive VERSION is not a plain version: '1. 3.0'";
        QTest::newRow("min-version injection") << QStringList{"--min-version", "1.0\", \"x\": \"y"}
                                               << QByteArray("1.2.1") << "--min-version is not a plain version";
        QTest::newRow("http notes") << QStringList{"--notes-url", "http://example.invalid/n"} << QByteArray("1.2.1")
                                    << "--notes-url must be an https:// address";
        // For this row signRelease() passes the arguments alone, without its usual -o and path in
        // front, so -o ends the command line and has no value.
        QTest::newRow("option without value") << QStringList{"-o"} << QByteArray("1.2.1") << "-o needs a value";
    }
    // Packs a tiny archive, makes a fresh Ed25519 key with openssl and runs the signing script on
    // both. Rows with an error text end after the refusal checks; the others go on to parse the
    // manifest.
    void signRelease()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, versionFile);
        QFETCH(QString, error);
        const QString dir = m_tmp.path() + "/sign-" + QString::number(m_case);
        writeFile(dir + "/rel/VERSION", versionFile);
        writeFile(dir + "/rel/Lumenor", "x");
        QProcess p;
        // zip runs inside rel, so the entries are stored as VERSION and Lumenor without a leading
        // folder.
        p.setWorkingDirectory(dir + "/rel");
        p.start("zip", {"-q", dir + "/a.zip", "VERSION", "Lumenor"});
        QVERIFY(p.waitForFinished(10000) && p.exitCode() == 0);
        p.setWorkingDirectory(dir);
        p.start("openssl", {"genpkey", "-algorithm", "ed25519", "-out", dir + "/key.pem"});
        QVERIFY(p.waitForFinished(10000) && p.exitCode() == 0);
        const QString out = dir + "/manifest.json";
        p.start("bash", QStringList{lu::test::sourceDir() + "/scripts/sign-release.sh", dir + "/a.zip",
                                    dir + "/key.pem", "https://127.0.0.1:47443/lumenor/stable/a.zip"} +
                            (args.value(0) == "-o" ? args : QStringList{"-o", out} + args));
        QVERIFY(p.waitForFinished(20000));
        const QString err = QString::fromUtf8(p.readAllStandardError());
        if (!error.isEmpty()) {
            QVERIFY2(p.exitCode() != 0, "the script accepted a bad argument");
            QVERIFY2(err.contains(error), qPrintable(err));
            // A refusal must come before the output is written, so no manifest may exist, not even
            // a partial one.
            QVERIFY(!QFileInfo::exists(out));
            return;
        }
        QVERIFY2(p.exitCode() == 0, qPrintable(err));
        QJsonParseError perr;
        const QJsonObject m = QJsonDocument::fromJson(readFile(out), &perr).object();
        QVERIFY2(perr.error == QJsonParseError::NoError, qPrintable(perr.errorString()));
        QCOMPARE(m.value("version").toString(), QString("1.2.1"));
        const QJsonObject e = m.value("platforms").toObject().value("linux-x86_64").toObject();
        QCOMPARE(e.value("size").toInteger(), QFileInfo(dir + "/a.zip").size());
        // An Ed25519 signature is 64 bytes long; the manifest carries it as base64 text.
        QCOMPARE(QByteArray::fromBase64(e.value("signature").toString().toLatin1()).size(), 64);
        // The one accepted row with this option passes 0.25. Without the option the key has to be
        // absent, not set to a default.
        if (args.contains("--rollout"))
            QCOMPARE(m.value("rollout").toDouble(), 0.25);
        else
            QVERIFY(!m.contains("rollout"));
    }

    // The tree goes only after a purge that is confirmed, by typing YES or by --yes. "yess" shows
    // that the whole answer is compared, not just its first letter, and end-of-file counts as no.
    void uninstall_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("rootRemoved");
        QTest::newRow("default keeps the tree") << QStringList{} << QByteArray() << false;
        QTest::newRow("purge, answer n") << QStringList{"--purge"} << QByteArray("n\n") << false;
        QTest::newRow("purge, answer yess") << QStringList{"--purge"} << QByteArray("yess\n") << false;
        QTest::newRow("purge, no answer") << QStringList{"--all"} << QByteArray() << false;
        QTest::newRow("purge, answer YES") << QStringList{"--purge"} << QByteArray("YES\n") << true;
        QTest::newRow("purge --yes") << QStringList{"--purge", "--yes"} << QByteArray() << true;
    }
    void uninstall()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, answer);
        QFETCH(bool, rootRemoved);
        QVERIFY(install().code == 0);
        // The launch-at-login entry starts <root>/current/lumenor.sh: a purge takes it along.
        const QString autostart = m_tmp.path() + "/config/autostart/Lumenor.desktop";
        QVERIFY(QDir().mkpath(QFileInfo(autostart).absolutePath()));
        QFile entry(autostart);
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.write("[Desktop Entry]\nType=Application\nName=Lumenor\nExec=\"" + m_root.toUtf8() +
                    "/current/lumenor.sh\" --background\n");
        entry.close();
        const Result r = runScript(m_src + "/uninstall.sh", args, answer);
        // Declining the purge is not an error: the launcher and icon are still removed and the
        // code is 0.
        QCOMPARE(r.code, 0);
        QCOMPARE(QFileInfo::exists(autostart), !rootRemoved);
        QVERIFY(r.out.contains("Removed " + m_data + "/applications/" + kId + ".desktop"));
        QVERIFY(r.out.contains("Removed " + m_data + "/icons/hicolor/48x48/apps/" + kId + ".png"));
        QVERIFY(!QFileInfo::exists(m_data + "/applications/" + kId + ".desktop"));
        QVERIFY(!QFileInfo::exists(m_data + "/icons/hicolor/48x48/apps/" + kId + ".png"));
        QCOMPARE(QFileInfo::exists(m_root), !rootRemoved);
        QVERIFY(r.out.contains("Lumenor uninstalled."));
        if (args.contains("--purge") && !args.contains("--yes"))
            QVERIFY(r.out.contains("Delete the entire install tree " + m_root + "? [y/N] "));
        if (!rootRemoved)
            QVERIFY(r.out.contains("(App tree kept under " + m_root + ". Re-run with --purge to remove it.)"));
        // This line belongs to the declined question, so it is expected only where a purge was
        // requested and the tree stayed.
        if (args.contains("--purge") && !rootRemoved)
            QVERIFY(r.out.contains("Kept install tree."));
    }
};

// Creates a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestInstallScripts)
#include "tst_installscripts.moc"
