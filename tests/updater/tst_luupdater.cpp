// lu-updater as a real process against a temporary install tree whose "versions" are small
// launcher scripts that clear the sentinel (a good start) or leave it (a start that never happens).

#include "InstallLayout.h"
#include "TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <unistd.h>

class TestLuUpdater : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_tmp;
    QString m_root;

    enum class Boot { Clears, Never, NoLauncher };

    // A version directory whose launcher records its arguments and, for a good version, deletes
    // the sentinel after `clearAfterMs`.
    void makeVersion(const QString& ver, Boot boot, int clearAfterMs = 0)
    {
        const QString dir = lumn::versionDir(m_root, ver);
        QDir().mkpath(dir);
        writeFile(dir + "/Lumenor", "#!/bin/sh\necho \"$@\" >> \"$(dirname \"$0\")/exe-args\"\n"
                                    "rm -f \"$(dirname \"$0\")/.pending-verify\"\n", true);
        if (boot == Boot::NoLauncher)
            return;
        QByteArray script = "#!/bin/bash\ncd \"$(dirname \"$0\")\"\necho \"$@\" >> launches\n";
        if (boot == Boot::Clears)
            script += "sleep " + QByteArray::number(clearAfterMs / 1000.0) + "\nrm -f .pending-verify .launch-attempts\n";
        writeFile(dir + "/lumenor.sh", script, true);
    }
    static void writeFile(const QString& path, const QByteArray& data, bool exec = false)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(data);
        f.close();
        if (exec)
            f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther);
    }
    static QString readFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    QString updater() const { return lutest::binDir() + "/lu-updater"; }
    QProcessEnvironment env(int settleMs = 600) const
    {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("LU_UPDATER_TEST_SETTLE_MS", QString::number(settleMs));
        e.insert("LU_UPDATER_TEST_PARENT_WAIT_MS", "1500");
        return e;
    }
    int runUpdater(const QStringList& args, int settleMs = 600)
    {
        QProcess p;
        p.setProcessEnvironment(env(settleMs));
        p.start(updater(), args);
        if (!p.waitForFinished(30000))
            return -100;
        return p.exitCode();
    }
    QString log() const { return readFile(lumn::updateLogPath(m_root)); }
    QString current() const { return QFileInfo(lumn::currentLink(m_root)).symLinkTarget(); }
    QString vdir(const QString& v) const { return lumn::versionDir(m_root, v); }
    // Launchers run detached; give a just-started one time to write its record.
    static bool waitFor(const std::function<bool()>& cond, int ms = 3000)
    {
        QElapsedTimer t;
        t.start();
        while (!cond()) {
            if (t.elapsed() > ms)
                return false;
            QTest::qWait(20);
        }
        return true;
    }

private slots:
    void init()
    {
        m_root = m_tmp.path() + "/" + QTest::currentTestFunction() + "/" + QString::number(qrand64()) + "/Lumenor";
        QDir().mkpath(m_root);
    }
    static quint64 qrand64() { static quint64 n = 0; return ++n; }

    void usageError()
    {
        QProcess p;
        p.start(updater(), {"a", "b", "c"});
        QVERIFY(p.waitForFinished(5000));
        QCOMPARE(p.exitCode(), 2);
        QCOMPARE(QString::fromLocal8Bit(p.readAllStandardError()),
                 "usage: lu-updater <oldVersionDir> <newVersionDir> <installRoot> <parentPid> <relaunchPath>\n");
    }

    void missingExecutableChangesNothing()
    {
        makeVersion("1.2.1", Boot::Clears);
        QVERIFY(lumn::activateVersion(m_root, "1.2.1"));
        QDir().mkpath(vdir("1.3.0"));
        QCOMPARE(runUpdater({vdir("1.2.1"), vdir("1.3.0"), m_root, "0", vdir("1.3.0") + "/Lumenor"}), 1);
        QVERIFY(log().contains("FATAL: new version has no app exe: " + vdir("1.3.0")));
        QCOMPARE(current(), vdir("1.2.1"));
        QVERIFY(!QFileInfo::exists(vdir("1.3.0") + "/.pending-verify"));
    }

    void confirmedStartPrunesOldVersions()
    {
        for (const char* v : {"1.0.0", "1.1.0", "1.2.0"})
            makeVersion(v, Boot::Clears);
        makeVersion("1.3.0", Boot::Clears, 300);
        QDir().mkpath(m_root + "/versions/.stage-1.4.0.123"); // a hidden leftover is never taken for a version
        QVERIFY(lumn::activateVersion(m_root, "1.0.0"));
        QCOMPARE(runUpdater({vdir("1.0.0"), vdir("1.3.0"), m_root, "notanumber", ""}, 3000), 0);
        const QString text = log();
        QVERIFY2(!text.contains("parent "), "a pid that does not parse must not be waited for");
        QVERIFY(text.contains("=== apply: old=" + vdir("1.0.0") + " new=" + vdir("1.3.0") + " root=" + m_root +
                              " pid=notanumber ==="));
        QVERIFY(text.contains("activated current -> 1.3.0"));
        QVERIFY(text.contains("launch attempt 1/3"));
        const QRegularExpression booted("new version booted OK \\(sentinel cleared in (\\d+)ms\\)");
        const auto m = booted.match(text);
        QVERIFY2(m.hasMatch(), qPrintable(text));
        const int ms = m.captured(1).toInt();
        QVERIFY2(ms >= 300 && ms <= 1500, qPrintable(QString("sentinel cleared after 300 ms, logged %1 ms").arg(ms)));
        QVERIFY(text.contains("=== apply complete: now on 1.3.0 ==="));
        QVERIFY(text.contains("pruned old version 1.1.0"));
        QCOMPARE(current(), vdir("1.3.0"));
        QCOMPARE(readFile(m_root + "/.previous"), vdir("1.0.0"));
        QCOMPARE(QDir(lumn::versionsDir(m_root)).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList({"1.0.0", "1.2.0", "1.3.0"}));
        QVERIFY(QDir(m_root + "/versions/.stage-1.4.0.123").exists());
        QCOMPARE(readFile(vdir("1.3.0") + "/launches").trimmed(), QString("--just-updated 1.3.0"));
        QVERIFY(text.contains(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ  \\[lu-updater\\] ",
                                                 QRegularExpression::MultilineOption)));
    }

    void pruneOrdersByVersionNumber()
    {
        for (const char* v : {"1.9.0", "1.10.0", "1.8.0", "1.7.0"})
            makeVersion(v, Boot::Clears);
        QVERIFY(lumn::activateVersion(m_root, "1.7.0"));
        QCOMPARE(runUpdater({QString(), vdir("1.8.0"), m_root, "0", ""}, 3000), 0);
        // Kept: the two newest (1.10.0, 1.9.0) and the one activated (1.8.0); 1.7.0 is not the rollback.
        QCOMPARE(QDir(lumn::versionsDir(m_root)).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList({"1.10.0", "1.8.0", "1.9.0"}));
        QVERIFY(!QFileInfo::exists(m_root + "/.previous"));
    }

    void neverClearedRollsBack()
    {
        makeVersion("1.3.0", Boot::Clears);
        makeVersion("1.4.0", Boot::Never);
        QVERIFY(lumn::activateVersion(m_root, "1.3.0"));
        // A real parent to wait for: it ends after 300 ms. The test keeps running its event loop
        // meanwhile, so the parent is reaped at once (a zombie would still answer kill(pid, 0)).
        QProcess parent;
        parent.start("sleep", {"0.3"});
        QVERIFY(parent.waitForStarted());
        QProcess helper;
        helper.setProcessEnvironment(env());
        helper.start(updater(), {vdir("1.3.0"), vdir("1.4.0"), m_root, QString::number(parent.processId()), ""});
        QVERIFY(helper.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(helper.state() == QProcess::NotRunning, 30000);
        QCOMPARE(helper.exitCode(), 1);
        const QString text = log();
        QVERIFY2(text.contains(QRegularExpression("parent \\d+ exited \\(waited [1-9]\\d+ms\\)")), qPrintable(text));
        QCOMPARE(text.count("attempt "), 6); // three "launch attempt" lines, three "attempt N: sentinel" lines
        for (int i = 1; i <= 3; ++i)
            QVERIFY(text.contains(QString("attempt %1: sentinel still set after 600ms").arg(i)));
        QVERIFY(text.contains("new version 1.4.0 failed to start after 3 attempts"));
        QVERIFY(text.contains("ROLLED BACK current -> 1.3.0"));
        QCOMPARE(current(), vdir("1.3.0"));
        QCOMPARE(readFile(m_root + "/.failed-launch"), QString("1.4.0"));
        QCOMPARE(readFile(vdir("1.4.0") + "/.launch-attempts"), QString("0"));
        QVERIFY(!QFileInfo::exists(vdir("1.4.0") + "/.pending-verify"));
        QCOMPARE(readFile(vdir("1.4.0") + "/launches").count("--just-updated 1.4.0"), 3);
        // The previous version is started the same way, with its own name.
        QVERIFY(waitFor([&] { return readFile(vdir("1.3.0") + "/launches").contains("--just-updated 1.3.0"); }));
        QVERIFY2(!text.contains("pruned"), "nothing is pruned after a failed start");
    }

    void attemptsLeftFromInterruptedRunGoStraightToRollback()
    {
        makeVersion("1.3.0", Boot::Clears);
        makeVersion("1.4.0", Boot::Clears);
        QVERIFY(lumn::activateVersion(m_root, "1.3.0"));
        writeFile(vdir("1.4.0") + "/.launch-attempts", "3");
        QCOMPARE(runUpdater({vdir("1.3.0"), vdir("1.4.0"), m_root, "0", ""}), 1);
        QVERIFY(!log().contains("launch attempt"));
        QVERIFY(!QFileInfo::exists(vdir("1.4.0") + "/launches"));
        QCOMPARE(current(), vdir("1.3.0"));
        QCOMPARE(readFile(m_root + "/.failed-launch"), QString("1.4.0"));
    }

    void noPreviousVersionLeavesCurrentOnNew()
    {
        makeVersion("1.4.0", Boot::Never);
        QCOMPARE(runUpdater({QString(), vdir("1.4.0"), m_root, "0", ""}, 200), 1);
        QVERIFY(log().contains("no usable previous version to roll back to — leaving current at 1.4.0"));
        QCOMPARE(current(), vdir("1.4.0"));
        QVERIFY(!QFileInfo::exists(m_root + "/.previous"));
        QVERIFY(!QFileInfo::exists(m_root + "/.failed-launch"));
    }

    void withoutLauncherTheExecutableIsStarted()
    {
        makeVersion("1.3.0", Boot::NoLauncher);
        QCOMPARE(runUpdater({QString(), vdir("1.3.0"), m_root, "0", ""}, 3000), 0);
        QVERIFY(log().contains("relaunched " + vdir("1.3.0") + "/Lumenor (pid "));
        QCOMPARE(readFile(vdir("1.3.0") + "/exe-args").trimmed(), QString("--just-updated 1.3.0"));
    }

    // Killed at any moment, the helper leaves `current` on a complete version directory.
    void killedAtAnyMomentLeavesCompleteCurrent_data()
    {
        QTest::addColumn<int>("killAfterMs");
        for (int ms : {0, 5, 20, 60, 150, 400, 800, 1300})
            QTest::addRow("%d ms", ms) << ms;
    }
    void killedAtAnyMomentLeavesCompleteCurrent()
    {
        QFETCH(int, killAfterMs);
        makeVersion("1.3.0", Boot::Clears);
        makeVersion("1.4.0", Boot::Never);
        QVERIFY(lumn::activateVersion(m_root, "1.3.0"));
        QProcess p;
        p.setProcessEnvironment(env(200));
        p.start(updater(), {vdir("1.3.0"), vdir("1.4.0"), m_root, "0", ""});
        QVERIFY(p.waitForStarted());
        QTest::qWait(killAfterMs);
        const qint64 pid = p.processId(); // 0 once it has ended; kill(0) would hit our own group
        if (pid > 0)
            ::kill(pid_t(pid), SIGKILL);
        p.waitForFinished();
        const QString target = lumn::resolveCurrent(m_root);
        QVERIFY2(target == vdir("1.3.0") || target == vdir("1.4.0"), qPrintable("current points at " + target));
        QVERIFY2(QFileInfo::exists(target + "/Lumenor"), "current must name a complete version directory");
    }
};

QTEST_GUILESS_MAIN(TestLuUpdater)
#include "tst_luupdater.moc"
