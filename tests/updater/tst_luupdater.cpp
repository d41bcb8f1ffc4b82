// lu-updater as a real process against a temporary install tree whose "versions" are small
// launcher scripts that clear the sentinel (a good start) or leave it (a start that never happens).

#include "TestSupport.h"
#include "UpdaterFixtures.h"
#include "updater/InstallLayout.h"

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

// Runs the lu-updater program on small install trees and judges it by exit code, log text, the
// current link and the marker files. init() gives each row its own root, makeVersion() or
// makeLaunchedVersion() fills it, and lu::activateVersion() sets the starting point where one is
// needed. The helper then gets the old folder, new folder, root, parent pid and relaunch path. A
// version reports a good start by deleting .pending-verify; otherwise it is retried and rolled
// back. Environment variables shorten the helper's waits. Some tests mount file systems, so main()
// enters a private mount namespace first.
class TestLuUpdater : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_tmp;
    QString m_root;

    // Clears removes the sentinel after a delay, Never records the start but leaves the sentinel,
    // and NoLauncher has no lumenor.sh at all, so the Lumenor program has to be started directly.
    enum class Boot { Clears, Never, NoLauncher };

    // A version directory whose launcher records its arguments and, for a good version, deletes
    // the sentinel after `clearAfterMs`.
    void makeVersion(const QString& ver, Boot boot, int clearAfterMs = 0)
    {
        const QString dir = lu::versionDir(m_root, ver);
        QDir().mkpath(dir);
        // The program logs to exe-args while the launcher logs to launches, so a test can tell
        // which of the two was started. It clears the sentinel at once, so a version without a
        // launcher still counts as booting.
        writeFile(dir + "/Lumenor",
                  "#!/bin/sh\necho \"$@\" >> \"$(dirname \"$0\")/exe-args\"\n"
                  "rm -f \"$(dirname \"$0\")/.pending-verify\"\n",
                  true);
        if (boot == Boot::NoLauncher)
            return;
        // Changes into the version folder first, because the record and the sentinel are named
        // relative to it. Each start appends one line, which lets tests count the attempts.
        QByteArray script = "#!/bin/bash\ncd \"$(dirname \"$0\")\"\necho \"$@\" >> launches\n";
        // sleep takes seconds, so 300 ms is written as 0.3. The attempt counter is removed
        // together with the sentinel, as after a confirmed start.
        if (boot == Boot::Clears)
            script +=
                "sleep " + QByteArray::number(clearAfterMs / 1000.0) + "\nrm -f .pending-verify .launch-attempts\n";
        writeFile(dir + "/lumenor.sh", script, true);
    }
    // A version started through the product's own launcher; its program either comes up (and, as
    // Lumenor does at start-up, clears the sentinel) or fails at once.
    void makeLaunchedVersion(const QString& ver, bool boots)
    {
        const QString dir = lu::versionDir(m_root, ver);
        QDir().mkpath(dir);
        // QFile::copy fails when the target exists, so an older launcher has to go first.
        QFile::remove(dir + "/lumenor.sh");
        QVERIFY(QFile::copy(lu::test::sourceDir() + "/packaging/lumenor.sh", dir + "/lumenor.sh"));
        // The failing program exits without touching the sentinel, which leaves the packaged
        // launcher to deal with a start that did not succeed.
        writeFile(
            dir + "/Lumenor",
            boots ? QByteArray("#!/bin/sh\nd=$(dirname \"$0\")\nrm -f \"$d/.pending-verify\" \"$d/.launch-attempts\"\n")
                  : QByteArray("#!/bin/sh\nexit 1\n"),
            true);
    }
    static void writeFile(const QString& path, const QByteArray& data, bool exec = false)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(data);
        f.close();
        if (exec)
            f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther);
    }
    // Absent and empty files read alike, so tests about a marker's presence also ask
    // QFileInfo::exists.
    static QString readFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    QString updater() const { return lu::test::binDir() + "/lu-updater"; }
    // Shortens the helper's waits: settleMs is how long one attempt may take to clear the
    // sentinel, and the parent is waited for at most 1500 ms. Tests that expect a good start pass
    // 3000, so that a slow machine is not taken for a failed version.
    QProcessEnvironment env(int settleMs = 600) const
    {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("LU_UPDATER_TEST_SETTLE_MS", QString::number(settleMs));
        e.insert("LU_UPDATER_TEST_PARENT_WAIT_MS", "1500");
        return e;
    }
    // Returns -100 when the helper does not end within 30 seconds, a value that cannot be mistaken
    // for the expected codes 0, 1 and 2.
    int runUpdater(const QStringList& args, int settleMs = 600)
    {
        QProcess p;
        p.setProcessEnvironment(env(settleMs));
        p.start(updater(), args);
        if (!p.waitForFinished(30000))
            return -100;
        return p.exitCode();
    }
    QString log() const { return readFile(lu::updateLogPath(m_root)); }
    // symLinkTarget gives an absolute path even for a relative link, so the result can be compared
    // with vdir(). Without a link it is empty.
    QString current() const { return QFileInfo(lu::currentLink(m_root)).symLinkTarget(); }
    QString vdir(const QString& v) const { return lu::versionDir(m_root, v); }
    // Launchers run detached; give a just-started one time to write its record.
    static bool waitFor(const std::function<bool()>& cond, int ms = 3000)
    {
        QElapsedTimer t;
        t.start();
        // The condition is tested again after each pause of 20 ms and before the time limit, so a
        // record that appears during the last pause still counts.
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
        // The function name alone would be the same for all rows of a data-driven test; the
        // counter behind it gives each row its own root.
        m_root = m_tmp.path() + "/" + QTest::currentTestFunction() + "/" + QString::number(qrand64()) + "/Lumenor";
        QDir().mkpath(m_root);
    }
    // Qt Test also calls this after a failed row. The mount on the version folder lies inside the
    // one on the root, so it has to be released first, or the root would be busy.
    void cleanup()
    {
        // Mounts made by a test that failed half-way.
        uptest::unmount(vdir("1.4.0"));
        uptest::unmount(m_root);
    }
    // A plain counter, not a random number: 1, 2, 3 and so on, which is unique enough inside one
    // temporary directory. Qt Test runs only slots that return void, so this one is not taken for
    // a test.
    static quint64 qrand64()
    {
        static quint64 n = 0;
        return ++n;
    }

    // Three arguments instead of five. Code 2 keeps a wrong call apart from a failed update, which
    // ends with 1.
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
        QVERIFY(lu::activateVersion(m_root, "1.2.1"));
        // Only the folder exists, without a Lumenor program in it. The helper has to notice this
        // before it writes the sentinel or moves current.
        QDir().mkpath(vdir("1.3.0"));
        QCOMPARE(runUpdater({vdir("1.2.1"), vdir("1.3.0"), m_root, "0", vdir("1.3.0") + "/Lumenor"}), 1);
        QVERIFY(log().contains("FATAL: new version has no app exe: " + vdir("1.3.0")));
        QCOMPARE(current(), vdir("1.2.1"));
        QVERIFY(!QFileInfo::exists(vdir("1.3.0") + "/.pending-verify"));
    }

    // Covers a good update from start to end: switch, one launch, confirmation, then pruning. The
    // old version is deliberately not the newest of those installed, so that the rollback target
    // and the newest versions are different folders.
    void confirmedStartPrunesOldVersions()
    {
        for (const char* v : {"1.0.0", "1.1.0", "1.2.0"})
            makeVersion(v, Boot::Clears);
        makeVersion("1.3.0", Boot::Clears, 300);
        QDir().mkpath(m_root + "/versions/.stage-1.4.0.123"); // a hidden leftover is never taken for a version
        QVERIFY(lu::activateVersion(m_root, "1.0.0"));
        // The pid is not a number, so the helper has to go on without waiting for a parent. The
        // settle time of 3000 ms is ten times the launcher's delay.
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
        // The launcher sleeps 300 ms before clearing, so a smaller logged time would mean the
        // helper was not really watching. The upper bound leaves room for process start and
        // polling.
        QVERIFY2(ms >= 300 && ms <= 1500, qPrintable(QString("sentinel cleared after 300 ms, logged %1 ms").arg(ms)));
        QVERIFY(text.contains("=== apply complete: now on 1.3.0 ==="));
        QVERIFY(text.contains("pruned old version 1.1.0"));
        QCOMPARE(current(), vdir("1.3.0"));
        QCOMPARE(readFile(m_root + "/.previous"), vdir("1.0.0"));
        // The two newest, 1.3.0 and 1.2.0, stay, and 1.0.0 stays as the rollback target although
        // it is the oldest, so only 1.1.0 goes. The hidden stage folder is not in this list,
        // because QDir leaves hidden entries out unless asked, and is checked on its own below.
        QCOMPARE(QDir(lu::versionsDir(m_root)).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList({"1.0.0", "1.2.0", "1.3.0"}));
        QVERIFY(QDir(m_root + "/versions/.stage-1.4.0.123").exists());
        // The record holds exactly one line, so the version was started once and not again after
        // it was confirmed.
        QCOMPARE(readFile(vdir("1.3.0") + "/launches").trimmed(), QString("--just-updated 1.3.0"));
        QVERIFY(text.contains(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ  \\[lu-updater\\] ",
                                                 QRegularExpression::MultilineOption)));
    }

    // Compared as text, 1.10.0 would come before 1.8.0 and be pruned as the oldest but one.
    // Compared as numbers it is the newest. The expected list is in text order only because QDir
    // sorts by name.
    void pruneOrdersByVersionNumber()
    {
        for (const char* v : {"1.9.0", "1.10.0", "1.8.0", "1.7.0"})
            makeVersion(v, Boot::Clears);
        QVERIFY(lu::activateVersion(m_root, "1.7.0"));
        // The empty first argument means there is no old version to protect, so 1.7.0 may go
        // although current pointed to it before the run.
        QCOMPARE(runUpdater({QString(), vdir("1.8.0"), m_root, "0", ""}, 3000), 0);
        // Kept: the two newest (1.10.0, 1.9.0) and the one activated (1.8.0); 1.7.0 is not the rollback.
        QCOMPARE(QDir(lu::versionsDir(m_root)).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList({"1.10.0", "1.8.0", "1.9.0"}));
        QVERIFY(!QFileInfo::exists(m_root + "/.previous"));
    }

    void neverClearedRollsBack()
    {
        makeVersion("1.3.0", Boot::Clears);
        makeVersion("1.4.0", Boot::Never);
        QVERIFY(lu::activateVersion(m_root, "1.3.0"));
        // A real parent to wait for: it ends after 300 ms. The test keeps running its event loop
        // meanwhile, so the parent is reaped at once (a zombie would still answer kill(pid, 0)).
        QProcess parent;
        parent.start("sleep", {"0.3"});
        QVERIFY(parent.waitForStarted());
        QProcess helper;
        helper.setProcessEnvironment(env());
        helper.start(updater(), {vdir("1.3.0"), vdir("1.4.0"), m_root, QString::number(parent.processId()), ""});
        QVERIFY(helper.waitForStarted());
        // Polls with the event loop running, which the parent process above needs; a blocking wait
        // on the helper would leave the ended parent unreaped.
        QTRY_VERIFY_WITH_TIMEOUT(helper.state() == QProcess::NotRunning, 30000);
        QCOMPARE(helper.exitCode(), 1);
        const QString text = log();
        // The pattern asks for at least two digits, so a logged wait of 10 ms or more: the helper
        // really waited and did not find the parent gone at once.
        QVERIFY2(text.contains(QRegularExpression("parent \\d+ exited \\(waited [1-9]\\d+ms\\)")), qPrintable(text));
        QCOMPARE(text.count("attempt "), 6); // three "launch attempt" lines, three "attempt N: sentinel" lines
        for (int i = 1; i <= 3; ++i)
            QVERIFY(text.contains(QString("attempt %1: sentinel still set after 600ms").arg(i)));
        QVERIFY(text.contains("new version 1.4.0 failed to start after 3 attempts"));
        QVERIFY(text.contains("ROLLED BACK current -> 1.3.0"));
        QCOMPARE(current(), vdir("1.3.0"));
        QCOMPARE(readFile(m_root + "/.failed-launch"), QString("1.4.0"));
        // After the rollback the failed folder looks like one with no switch pending: its counter
        // is back at 0 and its sentinel is gone. What remembers the failure is .failed-launch in
        // the root.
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
        QVERIFY(lu::activateVersion(m_root, "1.3.0"));
        // Three is the limit, as the "1/3" in the log of a normal run shows. The version would
        // boot if started, so the absence of its launches file proves that the used-up count alone
        // led to the rollback.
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
        // No old version is given and current does not exist yet, so the helper creates the link
        // itself. The settle time of 200 ms keeps three failing attempts short.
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
        // Only the Lumenor program writes exe-args. It must get the same arguments that a launcher
        // would have received.
        QCOMPARE(readFile(vdir("1.3.0") + "/exe-args").trimmed(), QString("--just-updated 1.3.0"));
    }

    // A pruned version that holds a symbolic link, and links under versions/ themselves: nothing
    // outside the install tree is ever touched.
    void pruningNeverLeavesTheTree()
    {
        // Lies beside the install root, so it can be reached from there only through the links
        // made below.
        const QString outside = m_tmp.path() + "/my-dev-build-" + QString::number(qrand64());
        writeFile(outside + "/important.txt", "keep me");
        writeFile(outside + "/sub/more.txt", "and me");
        // With 1.0.0 as rollback target and 1.3.0 and 1.2.0 as the two newest, 1.0.1 and 1.1.0 are
        // the ones to prune. The link planted in 1.0.1 must be removed as a link, not followed.
        for (const char* v : {"1.0.0", "1.0.1", "1.1.0", "1.2.0"})
            makeVersion(v, Boot::Clears);
        makeVersion("1.3.0", Boot::Clears, 100);
        QVERIFY(QFile::link(outside, vdir("dev")));
        QVERIFY(QFile::link(outside, vdir("0.9.0")));          // looks like a version, and an old one
        QVERIFY(QFile::link(outside, vdir("1.0.1") + "/lib")); // inside a version that is pruned
        QVERIFY(lu::activateVersion(m_root, "1.0.0"));
        QCOMPARE(runUpdater({vdir("1.0.0"), vdir("1.3.0"), m_root, "0", ""}, 3000), 0);
        QVERIFY2(log().contains("pruned old version 1.0.1"), qPrintable(log()));
        QVERIFY(log().contains("pruned old version 1.1.0"));
        QCOMPARE(readFile(outside + "/important.txt"), QString("keep me"));
        QCOMPARE(readFile(outside + "/sub/more.txt"), QString("and me"));
        QVERIFY2(QFileInfo(vdir("dev")).isSymLink() && QFileInfo(vdir("0.9.0")).isSymLink(),
                 "a link under versions/ is not a version: it is left alone");
        // NoSymLinks hides dev and 0.9.0, which were checked above, and leaves the real version
        // folders.
        QCOMPARE(QDir(lu::versionsDir(m_root)).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks),
                 QStringList({"1.0.0", "1.2.0", "1.3.0"}));
    }

    // Where the sentinel cannot be written, a start can never be verified: the helper must not
    // launch the new version (its "start" would look confirmed at once) and stays on the old one.
    void unwritableSentinelIsNoConfirmedStart_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("read-only version directory") << "readonly";
        QTest::newRow("no free inodes") << "inodes";
    }
    void unwritableSentinelIsNoConfirmedStart()
    {
        QFETCH(QString, fault);
        if (!uptest::privateMountsUnavailable().isEmpty())
            QSKIP(qPrintable("cannot mount test file systems: " + uptest::privateMountsUnavailable()));
        QString why;
        // The limit is on the number of files, so once it is used up no new file can be created
        // even if there is space left. The mount has to come before the versions are made, since
        // it would hide what is already in the folder.
        if (fault == "inodes")
            QVERIFY2(uptest::mountTmpfs(m_root, "size=4m,nr_inodes=48", &why), qPrintable(why));
        makeVersion("1.3.0", Boot::Clears);
        makeVersion("1.4.0", Boot::Never);
        QVERIFY(lu::activateVersion(m_root, "1.3.0"));
        // Creates the log while that is still possible. Appending to an existing file needs no new
        // inode, so the helper can still report what happened.
        writeFile(lu::updateLogPath(m_root), "");
        // Only the 1.4.0 folder becomes read-only. The root stays writable, which is why the text
        // of .failed-launch is checked for this fault alone.
        if (fault == "readonly")
            QVERIFY2(uptest::bindReadOnly(vdir("1.4.0"), &why), qPrintable(why));
        else
            uptest::fillFileSystem(m_root, true);
        const int code = runUpdater({vdir("1.3.0"), vdir("1.4.0"), m_root, "0", ""});
        const QString text = log();
        // The log has been read by now. Releasing the mount before the checks matters because a
        // failing check leaves the function at once.
        uptest::unmount(vdir("1.4.0"));
        QCOMPARE(code, 1);
        QVERIFY2(!text.contains("booted OK"), qPrintable("a start that was never watched was confirmed:\n" + text));
        QVERIFY2(text.contains("cannot record the switch to 1.4.0"), qPrintable(text));
        QCOMPARE(current(), vdir("1.3.0"));
        QVERIFY2(!text.contains("relaunched " + vdir("1.4.0")), "the unverifiable version must not be started");
        QVERIFY2(text.contains("relaunched " + vdir("1.3.0") + "/lumenor.sh"), "the old version must be started again");
        if (fault == "readonly")
            QCOMPARE(readFile(m_root + "/.failed-launch"), QString("1.4.0"));
        uptest::unmount(m_root);
    }

    // A disk that is full before the helper starts, or that the failing version fills: the
    // install ends on the old version and the loop guard's marker is there.
    void fullDiskDuringTheSwitch_data()
    {
        QTest::addColumn<bool>("fullBefore");
        QTest::newRow("full before the switch") << true;
        QTest::newRow("filled by the failing version") << false;
    }
    void fullDiskDuringTheSwitch()
    {
        QFETCH(bool, fullBefore);
        if (!uptest::privateMountsUnavailable().isEmpty())
            QSKIP(qPrintable("cannot mount test file systems: " + uptest::privateMountsUnavailable()));
        QString why;
        QVERIFY2(uptest::mountTmpfs(m_root, "size=2m", &why), qPrintable(why));
        makeVersion("1.3.0", Boot::Clears);
        makeVersion("1.4.0", Boot::Never);
        // This launcher writes up to 64 MB into the root, two levels above its own folder, which
        // is far more than the 2 MB file system holds. It then exits with 1 and leaves the
        // sentinel, so the rollback has to work on a full disk.
        if (!fullBefore)
            writeFile(vdir("1.4.0") + "/lumenor.sh",
                      "#!/bin/bash\ncd \"$(dirname \"$0\")\"\nhead -c 64M /dev/zero > ../../disk-filler "
                      "2>/dev/null\nexit 1\n",
                      true);
        QVERIFY(lu::activateVersion(m_root, "1.3.0"));
        if (fullBefore)
            uptest::fillFileSystem(m_root);
        const int code = runUpdater({vdir("1.3.0"), vdir("1.4.0"), m_root, "0", ""});
        const QString text = log();
        const QString marker = readFile(m_root + "/.failed-launch");
        const bool markerExists = QFileInfo::exists(m_root + "/.failed-launch");
        const QString cur = current();
        // The contents of a tmpfs vanish with the mount, so log, marker and link are all read
        // before this line. The checks follow afterwards, where an early return no longer leaves
        // the mount behind.
        uptest::unmount(m_root);
        QCOMPARE(code, 1);
        QVERIFY2(!text.contains("booted OK"), qPrintable(text));
        QCOMPARE(cur, vdir("1.3.0"));
        QVERIFY2(markerExists, "no .failed-launch: the client would install the failed version again");
        if (fullBefore) {
            // Nothing could be recorded: no switch; the marker may be empty (no room for its text).
            QVERIFY(marker.isEmpty() || marker == "1.4.0");
        } else {
            QVERIFY2(text.contains("ROLLED BACK current -> 1.3.0"), qPrintable(text));
            // Here the switch had begun before the disk was filled, so the marker must carry the
            // version and not just exist.
            QCOMPARE(marker, QString("1.4.0"));
        }
    }

    // The helper stopped dead before each of its file-changing steps, then the user starting the
    // version `current` names (through its real launcher) until no switch is left unconfirmed:
    // every run must end on a verified version or rolled back with the marker, never stranded.
    void killedAtEveryStep_data()
    {
        QTest::addColumn<bool>("newBoots");
        QTest::newRow("new version never starts") << false;
        QTest::newRow("new version starts") << true;
    }
    void killedAtEveryStep()
    {
        QFETCH(bool, newBoots);
        // m_root is moved to a folder of its own for each step, so that log(), vdir() and the rest
        // work on that tree; it is set back after the loop.
        const QString base = m_root;
        int points = 0, verified = 0, rolledBack = 0;
        QStringList faults;
        // k is the step at which the helper is to be killed. The loop normally ends with the first
        // run that completes; 79 is only an upper bound.
        for (int k = 1; k < 80; ++k) {
            m_root = base + "/k" + QString::number(k);
            QDir().mkpath(m_root);
            for (const char* v : {"1.1.0", "1.2.0", "1.3.0"})
                makeLaunchedVersion(v, true);
            makeLaunchedVersion("1.4.0", newBoots);
            QVERIFY(lu::activateVersion(m_root, "1.3.0"));
            QProcess p;
            QProcessEnvironment e = env(200);
            e.insert("LU_UPDATER_TEST_KILL_AT_STEP", QString::number(k));
            p.setProcessEnvironment(e);
            p.start(updater(), {vdir("1.3.0"), vdir("1.4.0"), m_root, "0", ""});
            QVERIFY(p.waitForFinished(30000));
            // CrashExit means the process was ended by a signal, so the kill point was reached. A
            // normal exit means the helper had no step number k.
            const bool killed = p.exitStatus() == QProcess::CrashExit;
            if (killed)
                ++points;
            // The user starts Lumenor from the desktop entry, again and again while it does not come up.
            for (int start = 0; start < 6 && QFileInfo::exists(lu::resolveCurrent(m_root) + "/.pending-verify");
                 ++start) {
                // The helper is dead in this phase, so the packaged launcher alone has to count
                // failed starts and go back. current is resolved anew for each round, so the loop
                // stops as soon as it names a version without a sentinel. Six starts are twice the
                // three attempts the helper would make.
                QProcess user;
                user.start(lu::currentLink(m_root) + "/lumenor.sh", {});
                QVERIFY(user.waitForFinished(10000));
            }
            const QString cur = lu::resolveCurrent(m_root);
            const bool unconfirmed = QFileInfo::exists(cur + "/.pending-verify");
            // Taken from the log: if the helper died before this line, staying on 1.3.0 without a
            // marker is a correct end, even for a version that would have started.
            const bool switched = log().contains("activated current -> 1.4.0");
            const QString marker = readFile(m_root + "/.failed-launch");
            const QString where = QString("%1 at step %2: current %3, marker '%4'")
                                      .arg(killed ? "killed" : "completed")
                                      .arg(k)
                                      .arg(QFileInfo(cur).fileName(), marker);
            // The order of the branches matters, as only the first that applies is reported. Being
            // stranded comes first, then the wrong outcomes for a good version, then those for a
            // bad one. Only killed runs without a fault reach the two counters at the end.
            if (unconfirmed || !QFileInfo::exists(cur + "/Lumenor"))
                faults << where + " — stranded on an unverified version";
            else if (newBoots && cur != vdir("1.4.0") && switched)
                faults << where + " — a version that starts was rolled back";
            else if (newBoots && !marker.isEmpty())
                faults << where + " — a version that starts was marked as failed";
            else if (!newBoots && cur != vdir("1.3.0"))
                faults << where + " — left on the version that never starts";
            else if (!newBoots && switched && marker != "1.4.0")
                faults << where + " — rolled back without the .failed-launch marker";
            else if (killed && !newBoots && switched)
                ++rolledBack;
            else if (killed)
                ++verified;
            // The first run that was not killed shows that k is past the last step, so each one
            // has been tried. Its own end state has already been checked above.
            if (!killed)
                break;
        }
        m_root = base;
        qInfo("%s: %d kill points; %d ended on a verified version, %d rolled back with the marker, %d faults",
              QTest::currentDataTag(), points, verified, rolledBack, int(faults.size()));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        // Guards against a loop that tests nothing: if the helper ignored the step number, the
        // first run would complete and no fault would be seen. A failing version passes through
        // more steps, with its retries and the rollback, so it must reach at least 12 points
        // instead of 6.
        QVERIFY2(points >= (newBoots ? 6 : 12), qPrintable(QString("only %1 kill points reached").arg(points)));
    }
};

// Written out instead of using a QTEST main macro, because the namespace has to be entered before
// the application object is created.
int main(int argc, char** argv)
{
    uptest::enterPrivateMountNamespace(); // before any thread exists
    QCoreApplication app(argc, argv);
    TestLuUpdater test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_luupdater.moc"
