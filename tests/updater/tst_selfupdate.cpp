// The whole hand-over with the real programs: install.sh lays down 1.2.1, the installed Lumenor
// fetches a signed 1.3.0 from nginx on 127.0.0.1, applies it and quits; lu-updater switches and
// relaunches it. Then a signed 1.4.0 that never clears the sentinel is rolled back to 1.3.0, and
// the next check refuses to install it again.

#include "TestSupport.h"
#include "UpdaterFixtures.h"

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

class TestSelfUpdate : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_tmp;
    QString m_root;
    QString m_appLog;
    QList<qint64> m_started;

    static void writeFile(const QString& path, const QByteArray& data, bool exec = false)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(data);
        f.close();
        if (exec)
            QVERIFY(f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeGroup));
    }
    static QString readFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    static bool waitFor(const std::function<bool()>& cond, int ms)
    {
        QElapsedTimer t;
        t.start();
        while (!cond()) {
            if (t.elapsed() > ms)
                return false;
            QTest::qWait(5);
        }
        return true;
    }
    // An unpacked release: the built programs, the launcher and scripts, and its VERSION.
    void stageRelease(const QString& dir, const QByteArray& version, bool bootsFine)
    {
        const QString bin = lu::test::binDir();
        const QString pkg = lu::test::sourceDir() + "/packaging";
        QDir().mkpath(dir);
        for (const char* f : {"Lumenor", "lu-updater", "lumenor.rcc"})
            QVERIFY2(QFile::copy(bin + "/" + f, dir + "/" + f), f);
        for (const char* f :
             {"install.sh", "uninstall.sh", "lumenor-run.sh", "missing-libs.sh", "software.quillon.Lumenor.desktop.in"})
            QVERIFY(QFile::copy(pkg + "/" + f, dir + "/" + f));
        if (bootsFine)
            QVERIFY(QFile::copy(pkg + "/lumenor.sh", dir + "/lumenor.sh"));
        else
            writeFile(dir + "/lumenor.sh", "#!/bin/sh\n# A release that never comes up.\nexit 0\n", true);
        writeFile(dir + "/VERSION", version + "\n");
    }
    QString zipRelease(const QString& dir, const QString& zip)
    {
        QByteArray out;
        if (uptest::run("zip", {"-qr", zip, "."}, &out, dir) != 0)
            return out;
        return {};
    }
    // Where a program that stopped making progress is stuck: every thread's stack.
    static QString stacks(qint64 pid)
    {
        QByteArray out;
        uptest::run("gdb", {"-p", QString::number(pid), "-batch", "-ex", "thread apply all bt 15"}, &out);
        QString text;
        for (const QString& line : QString::fromLocal8Bit(out).split('\n'))
            if (line.startsWith("#") || line.startsWith("Thread"))
                text += line.left(160) + '\n';
        return QString("---- stacks of pid %1 ----\n%2").arg(pid).arg(text);
    }
    QString stacksOfStarted()
    {
        QString text;
        const QRegularExpression re("relaunched .* \\(pid (\\d+)\\)");
        auto it = re.globalMatch(readFile(m_root + "/update.log"));
        while (it.hasNext()) {
            const qint64 pid = it.next().captured(1).toLongLong();
            if (QFileInfo::exists(QString("/proc/%1").arg(pid)))
                text += stacks(pid);
        }
        return text;
    }
    void killStartedApps()
    {
        const QRegularExpression re("relaunched .* \\(pid (\\d+)\\)");
        auto it = re.globalMatch(readFile(m_root + "/update.log"));
        while (it.hasNext())
            m_started << it.next().captured(1).toLongLong();
        for (qint64 pid : m_started) {
            const QString cmd = readFile(QString("/proc/%1/cmdline").arg(pid));
            if (pid > 0 && (cmd.contains("Lumenor") || cmd.contains("lumenor.sh")))
                ::kill(pid_t(pid), SIGTERM);
        }
    }

private slots:
    void cleanup()
    {
        killStartedApps();
        // A failure message is cut short; the whole logs say what each program did.
        if (QTest::currentTestFailed()) {
            qInfo().noquote() << "---- update.log ----\n" << readFile(m_root + "/update.log");
            qInfo().noquote() << "---- Lumenor's log ----\n" << readFile(m_appLog).right(20000);
        }
    }

    void handOverAndRollback()
    {
        if (!QFileInfo::exists(lu::test::binDir() + "/Lumenor"))
            QFAIL("Lumenor is not built");
        const QString t = m_tmp.path();
        const QString data = t + "/data";
        m_root = data + "/Lumenor";
        m_appLog = t + "/lumenor.log";
        uptest::TestCertificate cert;
        QVERIFY(cert.generate(t));
        uptest::SigningKey key;
        QVERIFY(key.generate(t, "publisher"));

        // 1.2.1 installed the way a user installs it.
        stageRelease(t + "/unpacked-1.2.1", "1.2.1", true);
        QProcess installer;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", data);
        env.insert("XDG_CONFIG_HOME", t + "/config");
        env.insert("HOME", t);
        installer.setProcessEnvironment(env);
        installer.start("bash", {t + "/unpacked-1.2.1/install.sh"});
        QVERIFY(installer.waitForFinished(30000));
        QVERIFY2(installer.exitCode() == 0, installer.readAllStandardError().constData());

        // The update server: nginx with two signed releases.
        const QString www = t + "/www/lumenor/stable";
        QDir().mkpath(www);
        stageRelease(t + "/rel-1.3.0", "1.3.0", true);
        stageRelease(t + "/rel-1.4.0", "1.4.0", false);
        QCOMPARE(zipRelease(t + "/rel-1.3.0", www + "/Lumenor-1.3.0-linux-x86_64.zip"), QString());
        QCOMPARE(zipRelease(t + "/rel-1.4.0", www + "/Lumenor-1.4.0-linux-x86_64.zip"), QString());
        uptest::Nginx nginx;
        QVERIFY2(nginx.start(t + "/nginx", t + "/www", cert), "nginx did not start on loopback");
        const QString sign = lu::test::sourceDir() + "/scripts/sign-release.sh";
        for (const char* v : {"1.3.0", "1.4.0"}) {
            QByteArray out;
            const QString zip = www + QString("/Lumenor-%1-linux-x86_64.zip").arg(v);
            QVERIFY2(
                uptest::run(sign,
                            {zip, key.privatePath, nginx.baseUrl() + "/lumenor/stable/" + QFileInfo(zip).fileName(),
                             "-o", www + QString("/manifest-%1.json").arg(v)},
                            &out) == 0,
                out.constData());
        }
        // The signing script refuses to announce a version the archive does not carry.
        QVERIFY(uptest::run(sign, {www + "/Lumenor-1.3.0-linux-x86_64.zip", key.privatePath, "https://127.0.0.1/x",
                                   "--version", "9.9.9"}) != 0);
        QVERIFY(QFile::copy(www + "/manifest-1.3.0.json", www + "/manifest.json"));

        // Every program of the chain inherits this: test server, its certificate, the test key.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        // Offscreen needs no display; with DISPLAY set its GL probe connects to the test X server,
        // and a busy one held a start in XOpenDisplay past every deadline.
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.insert("LUMENOR_TEST_UPDATE_BASE_URL", nginx.baseUrl() + "/lumenor");
        env.insert("LUMENOR_TEST_UPDATE_CA", cert.certPath);
        env.insert("LUMENOR_TEST_UPDATE_PUBKEY", key.publicHex());
        env.insert("LU_UPDATER_TEST_SETTLE_MS", "1500");
        QProcess app;
        app.setProcessEnvironment(env);
        app.setStandardOutputFile(m_appLog, QIODevice::Append);
        app.setStandardErrorFile(m_appLog, QIODevice::Append);
        app.setWorkingDirectory(t);
        app.start(m_root + "/current/lumenor.sh", {});
        QVERIFY(app.waitForStarted());
        m_started << app.processId();

        // Once 1.3.0 is being fetched, the server moves on to 1.4.0 for the next check.
        if (!waitFor(
                [&] {
                    return QFileInfo::exists(m_root + "/staging/1.3.0.part") ||
                           QFileInfo::exists(m_root + "/staging/1.3.0");
                },
                30000)) {
            qInfo().noquote() << stacks(app.processId());
            QFAIL("1.2.1 never started downloading 1.3.0");
        }
        const QString manifest = www + "/manifest.json";
        QFile::remove(manifest + ".new");
        QVERIFY(QFile::copy(www + "/manifest-1.4.0.json", manifest + ".new"));
        QVERIFY(::rename(QFile::encodeName(manifest + ".new").constData(), QFile::encodeName(manifest).constData()) ==
                0);

        QVERIFY2(app.waitForFinished(30000), "1.2.1 did not quit after handing over");
        QVERIFY2(
            waitFor([&] { return readFile(m_root + "/update.log").contains("=== apply complete: now on 1.3.0 ==="); },
                    30000),
            qPrintable(readFile(m_root + "/update.log") + readFile(m_appLog)));
        QString log = readFile(m_root + "/update.log");
        QVERIFY(log.contains("relaunched " + m_root + "/versions/1.3.0/lumenor.sh (pid "));
        QVERIFY(log.contains("new version booted OK (sentinel cleared in "));
        QVERIFY(readFile(m_appLog).contains("Started with --just-updated 1.3.0 — clearing post-update sentinel"));
        QVERIFY(readFile(m_appLog).contains("size+SHA-256+Ed25519 all OK"));

        // 1.3.0 now finds 1.4.0, installs it, and the helper rolls it back after three launches.
        if (!waitFor([&] { return readFile(m_root + "/update.log").contains("ROLLED BACK current -> 1.3.0"); },
                     60000)) {
            qInfo().noquote() << stacksOfStarted();
            QFAIL("1.3.0 never rolled back 1.4.0");
        }
        log = readFile(m_root + "/update.log");
        QCOMPARE(log.count("attempt 1: sentinel still set") + log.count("attempt 2: sentinel still set") +
                     log.count("attempt 3: sentinel still set"),
                 3);
        // The marker is the helper's file, not its log line: wait for the file itself.
        QVERIFY2(waitFor([&] { return readFile(m_root + "/.failed-launch") == "1.4.0"; }, 30000),
                 qPrintable("no .failed-launch naming 1.4.0 after the rollback:\n" + readFile(m_root + "/update.log")));
        QVERIFY2(waitFor([&] { return QFileInfo(m_root + "/current").symLinkTarget() == m_root + "/versions/1.3.0"; },
                         30000),
                 "current is not back on 1.3.0");

        // The restarted 1.3.0 checks again and leaves 1.4.0 to a manual install.
        if (!waitFor([&] { return readFile(m_appLog).contains("Update status: Update 1.4.0 needs a manual install"); },
                     30000)) {
            qInfo().noquote() << stacksOfStarted();
            QFAIL("the restarted 1.3.0 never checked again");
        }
        QVERIFY(readFile(m_appLog).contains(
            "Skipping auto-update to 1.4.0 — it failed to relaunch on a prior attempt (loop guard)"));
        QCOMPARE(QDir(m_root + "/versions").entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList({"1.2.1", "1.3.0", "1.4.0"}));
    }
};

QTEST_GUILESS_MAIN(TestSelfUpdate)
#include "tst_selfupdate.moc"
