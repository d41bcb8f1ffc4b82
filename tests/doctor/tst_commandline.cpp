// The command line of the real Lumenor program without a display: --help, --version, a wrong option,
// --doctor (text and JSON) on this machine as it is, and the phone server's port it checks.

#include "TestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Starts the built Lumenor program as a child process and compares its exit code and output. Each
// test goes through lumenor(), which gives the child a cleaned environment, a temporary home and,
// if asked, a fresh settings file, then returns a Run with both streams. The option rows cover
// usage errors (exit 2) and plain output (exit 0); the doctor tests read the report as text or
// JSON. Since the report describes the real machine, those tests look for single lines or ids, and
// the port test puts its own nft first on PATH.
class TestCommandLine : public QObject {
    Q_OBJECT

    QTemporaryDir home;

    struct Run {
        // Stays -1 until lumenor() fills it in, a value that no row expects.
        int exitCode = -1;
        QByteArray out, err;
        qint64 ms = 0;
    };

    // Lumenor with no display at all: a QGuiApplication would abort with 134 here.
    // `conf` goes into the settings file; `path` comes first on PATH.
    Run lumenor(const QStringList& args, const QString& language = {}, const QByteArray& conf = {},
                const QString& path = {})
    {
        // Starts from the caller's environment, so library paths and the like still reach the
        // program; only what would change the outcome is removed or replaced.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Besides the display variables, the language ones must go: LANGUAGE, LC_ALL and
        // LC_MESSAGES take precedence over the LANG set below and would change the texts on a
        // translated desktop.
        for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            env.remove(v);
        env.insert("LANG", "C.UTF-8");
        // Home, settings and data all lie in the temporary directory, so the user's own settings
        // neither influence the run nor get changed by it.
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.path() + "/config");
        env.insert("XDG_DATA_HOME", home.path() + "/data");
        // The given directory is put in front and the rest is kept: "/tmp/a" and "/usr/bin:/bin"
        // give "/tmp/a:/usr/bin:/bin". A fake tool there wins, while other tools are still found.
        if (!path.isEmpty())
            env.insert("PATH", path + ":" + env.value("PATH"));
        // The home is shared by all runs of this object, so settings from an earlier run would
        // otherwise leak into this one. With neither language nor conf the program starts without
        // a settings file.
        QFile::remove(home.path() + "/config/Quillon Software/Lumenor.conf");
        if (!language.isEmpty() || !conf.isEmpty()) {
            QDir().mkpath(home.path() + "/config/Quillon Software");
            // The file object goes out of scope at the end of this block, which flushes and closes
            // it before the program starts and reads it.
            QFile f(home.path() + "/config/Quillon Software/Lumenor.conf");
            f.open(QIODevice::WriteOnly);
            if (!language.isEmpty())
                f.write("[appearance]\nlanguage=" + language.toUtf8() + "\n");
            // Written after the language section, so conf has to open with a section header of its
            // own; without one its keys would land in [appearance].
            f.write(conf);
        }
        QProcess p;
        p.setProcessEnvironment(env);
        QElapsedTimer clock;
        clock.start();
        p.start(lu::test::binDir() + "/Lumenor", args);
        Run r;
        // A program that hangs is killed after 30 seconds and waited for, so that its exit status
        // and output can be read below.
        if (!p.waitForFinished(30000)) {
            p.kill();
            p.waitForFinished();
        }
        r.ms = clock.elapsed();
        // A process ended by a signal has no exit code of its own. Any such end is given as 134,
        // the shell's number for an abort, so a killed run also shows as 134 and matches no
        // expected code.
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : 128 + 6;
        r.out = p.readAllStandardOutput();
        r.err = p.readAllStandardError();
        return r;
    }

    static void skipUnlessThisMachineLacksTheModule()
    {
        // The module's directory under /sys shows that it is loaded, while modinfo could find it
        // installed but not loaded. Either could change the "not installed" line that the callers
        // compare.
        if (QFile::exists("/sys/module/v4l2loopback") || !QStandardPaths::findExecutable("modinfo").isEmpty())
            QSKIP("this machine has kmod or the module; the report depends on what it has");
        // The expected fix names apt, so it fits only a machine that has it.
        if (QStandardPaths::findExecutable("apt").isEmpty())
            QSKIP("not a Debian-like machine (no apt)");
    }

private slots:
    void options_data();
    void options();
    void doctorOnThisMachine();
    void doctorJsonMatchesText();
    void doctorSpeaksTheUsersLanguage_data();
    void doctorSpeaksTheUsersLanguage();
    void doctorChecksThePhoneServerPort_data();
    void doctorChecksThePhoneServerPort();
};

void TestCommandLine::options_data()
{
    // The two text columns are substrings, not whole outputs. An empty one is found in any output,
    // so it leaves that stream unchecked by the search.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("stdoutHas");
    QTest::addColumn<QString>("stderrHas");

    QTest::newRow("--help") << QStringList{"--help"} << 0 << "  --connect <HOST[:PORT]>"
                            << "";
    QTest::newRow("-h lists --doctor") << QStringList{"-h"} << 0 << "  --doctor "
                                       << "";
    QTest::newRow("--help lists --background") << QStringList{"--help"} << 0 << "  --background "
                                               << "";
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "Lumenor Studio 1.2.1\n"
                               << "";
    // Qt's own -platform option and its value must be accepted, not reported as an unknown option
    // and a stray argument.
    QTest::newRow("Qt's own options pass")
        << QStringList{"-platform", "offscreen", "--version"} << 0 << "Lumenor Studio 1.2.1\n"
        << "";
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << 2 << ""
                                    << "Lumenor: Unknown option 'frobnicate'.\n\nUsage: Lumenor [options]\n";
    QTest::newRow("--connect without a value")
        << QStringList{"--connect"} << 2 << ""
        << "Lumenor: Missing value after '--connect'.\n\nUsage: Lumenor [options]\n";
    // This row and the next look only for the message itself; the two above also pin the usage
    // text that follows it.
    QTest::newRow("stray argument") << QStringList{"phone.local"} << 2 << ""
                                    << "Lumenor: Unexpected argument 'phone.local'.\n";
    QTest::newRow("--json alone") << QStringList{"--json"} << 2 << ""
                                  << "Lumenor: --json goes with --doctor.\n";
}

void TestCommandLine::options()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, stdoutHas);
    QFETCH(QString, stderrHas);

    const Run r = lumenor(args);
    QVERIFY2(r.exitCode == exitCode, qPrintable(QString("Lumenor %1 ended with %2, want %3; stderr: %4")
                                                    .arg(args.join(' '))
                                                    .arg(r.exitCode)
                                                    .arg(exitCode)
                                                    .arg(QString(r.err))));
    QVERIFY2(QString(r.out).contains(stdoutHas), r.out.constData());
    QVERIFY2(QString(r.err).contains(stderrHas), r.err.constData());
    // The one line comes first; nothing is logged before it.
    if (!stderrHas.isEmpty())
        QVERIFY2(r.err.startsWith("Lumenor: "), r.err.constData());
    // Success has to be silent on stderr, so a stray log line fails the row even when the wanted
    // text is on stdout.
    if (exitCode == 0)
        QVERIFY2(r.err.isEmpty(), r.err.constData());
}

void TestCommandLine::doctorOnThisMachine()
{
    skipUnlessThisMachineLacksTheModule();
    const Run r = lumenor({"--doctor"});
    qInfo("Lumenor --doctor took %lld ms", r.ms);
    // One failed check is enough for exit code 1, and the missing module is such a check. Other
    // checks may come out either way without changing the code.
    QVERIFY2(
        r.exitCode == 1,
        qPrintable(
            QString("exit %1, want 1 (a check failed)\n%2%3").arg(r.exitCode).arg(QString(r.out), QString(r.err))));
    // Dropping empty parts removes the piece after the last newline, which would otherwise fail
    // the test for report lines below.
    const QStringList lines = QString(r.out).split('\n', Qt::SkipEmptyParts);
    // This searches a list, so a whole line has to be equal; a longer line that contains this text
    // does not count.
    QVERIFY2(lines.contains("fail  v4l2loopback is not installed — run: sudo apt install v4l2loopback-dkms"),
             r.out.constData());
    // The status word is padded to six characters: "ok" has four spaces after it, "warn" and
    // "fail" have two.
    for (const QString& l : lines)
        QVERIFY2(l.startsWith("ok    ") || l.startsWith("warn  ") || l.startsWith("fail  "),
                 qPrintable("not a report line: " + l));
    QVERIFY2(r.err.isEmpty(), r.err.constData());
}

void TestCommandLine::doctorJsonMatchesText()
{
    skipUnlessThisMachineLacksTheModule();
    // The two forms come from two separate runs, so they are compared by the number of checks and
    // not text by text.
    const Run text = lumenor({"--doctor"});
    const Run json = lumenor({"--doctor", "--json"});
    QCOMPARE(json.exitCode, 1);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json.out, &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString() + ": " + json.out));
    const QJsonArray checks = doc.object().value("checks").toArray();
    QVERIFY(!checks.isEmpty());
    bool module = false;
    for (const QJsonValue& v : checks) {
        const QJsonObject c = v.toObject();
        // QJsonObject returns its keys sorted, so this holds whatever order they were printed in.
        // Each check needs exactly these four, even an ok one, whose fix may be empty.
        QCOMPARE(c.keys(), (QStringList{"fix", "found", "id", "status"}));
        QVERIFY2(QStringList({"ok", "warn", "fail"}).contains(c.value("status").toString()),
                 qPrintable(c.value("status").toString()));
        // A warning or failure must tell the user what to do; only an ok check may come without a
        // fix.
        QVERIFY2(c.value("status").toString() == "ok" || !c.value("fix").toString().isEmpty(),
                 qPrintable("a " + c.value("status").toString() + " without a fix: " + c.value("id").toString()));
        // JSON keeps apart what the text form joins with a dash: "v4l2loopback is not installed"
        // is found, and the command is the fix.
        if (c.value("id").toString() == "v4l2loopback.installed") {
            module = true;
            QCOMPARE(c.value("status").toString(), "fail");
            QCOMPARE(c.value("found").toString(), "v4l2loopback is not installed");
            QCOMPARE(c.value("fix").toString(), "run: sudo apt install v4l2loopback-dkms");
        }
    }
    // The loop compares the module's check only if it meets it, so without this flag a report that
    // lacks it would pass.
    QVERIFY2(module, "no v4l2loopback.installed check in the JSON report");
    // Each check takes one text line, so a check whose text held a line break would make the
    // counts differ.
    QCOMPARE(QString(text.out).split('\n', Qt::SkipEmptyParts).size(), checks.size());
}

void TestCommandLine::doctorSpeaksTheUsersLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("line");
    // In each row the sentence is translated while the status word and the command stay as they
    // are, since the command has to be typed exactly so.
    QTest::newRow("de") << "de"
                        << "fail  v4l2loopback ist nicht installiert — ausführen: sudo apt install v4l2loopback-dkms";
    QTest::newRow("zh") << "zh"
                        << "fail  v4l2loopback 未安装 — 运行：sudo apt install v4l2loopback-dkms";
    QTest::newRow("ar") << "ar"
                        << "fail  v4l2loopback غير مثبت — شغّل: sudo apt install v4l2loopback-dkms";
}

void TestCommandLine::doctorSpeaksTheUsersLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, line);
    skipUnlessThisMachineLacksTheModule();
    // The environment still says C.UTF-8, so the translated line shows that the language comes
    // from the settings file.
    const Run r = lumenor({"--doctor"}, language);
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(QString::fromUtf8(r.out).split('\n').contains(line), r.out.constData());
}

void TestCommandLine::doctorChecksThePhoneServerPort_data()
{
    QTest::addColumn<QByteArray>("conf");
    QTest::addColumn<int>("port");         // 0: no line for the phone server
    QTest::addColumn<QString>("firewall"); // the nftables line for it, against firewall/nft-drop-policy-set-22-8443.txt
    // A port alone does not switch the server on: without enabled=true neither check may appear,
    // which the row states as port 0.
    QTest::newRow("server off") << QByteArray("[browserPhones]\nport=9443\n") << 0 << "";
    QTest::newRow("on, the default port") << QByteArray("[browserPhones]\nenabled=true\n") << 8443
                                          << "the nftables rules let TCP 8443 in: phones' browsers can reach the page";
    // The same rule set serves both enabled rows, so the differing answers, 8443 let in and 9443
    // dropped, show that the port was really looked up in it.
    QTest::newRow("on, port 9443")
        << QByteArray("[browserPhones]\nenabled=true\nport=9443\n") << 9443
        << "the nftables rules drop incoming TCP 9443: phones' browsers cannot reach the page";
}

// The settings' port reaches both the bind check and the firewall check. Whether the port is free here
// depends on the suites running beside this one, so only the port in the line is compared.
void TestCommandLine::doctorChecksThePhoneServerPort()
{
    QFETCH(QByteArray, conf);
    QFETCH(int, port);
    QFETCH(QString, firewall);
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    QFile nft(bin.filePath("nft"));
    QVERIFY(nft.open(QIODevice::WriteOnly));
    // The fake nft ignores its arguments and prints the stored rule set, so the firewall check
    // needs no root and does not depend on this machine's rules. The full path to cat keeps it
    // independent of PATH.
    nft.write("#!/bin/sh\nexec /bin/cat '" + qgetenv("LU_SOURCE_DIR") +
              "/tests/doctor/firewall/nft-drop-policy-set-22-8443.txt'\n");
    // Has to be closed before it is run: the content must be on disk, and Linux refuses to execute
    // a file that is open for writing.
    nft.close();
    nft.setPermissions(QFile::ReadOwner | QFile::ExeOwner);

    // The exit code is not compared, because the other checks in this report depend on the
    // machine.
    const Run r = lumenor({"--doctor", "--json"}, {}, conf, bin.path());
    QJsonParseError error;
    const QJsonArray checks = QJsonDocument::fromJson(r.out, &error).object().value("checks").toArray();
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString() + ": " + r.out));
    // Stay empty when the report has no such check, which is how the row with the server off is
    // recognised.
    QString bind, filter;
    for (const QJsonValue& v : checks) {
        const QJsonObject c = v.toObject();
        if (c.value("id").toString() == "network.phoneserver")
            bind = c.value("found").toString();
        if (c.value("id").toString() == "firewall.nft.phoneserver")
            filter = c.value("found").toString();
    }
    if (port == 0) {
        QVERIFY2(bind.isEmpty() && filter.isEmpty(), r.out.constData());
        return;
    }
    // The space after the number keeps a longer one from passing: "TCP 84430 " does not start with
    // "TCP 8443 ".
    QVERIFY2(bind.startsWith(QString("TCP %1 ").arg(port)), qPrintable(bind));
    QCOMPARE(filter, firewall);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
