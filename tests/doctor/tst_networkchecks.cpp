// Discovery and the stream: the beacon port held by another socket, firewall rules (fake nft, ufw,
// firewall-cmd on PATH) and a second Lumenor.

#include "DoctorFixture.h"
#include "doctor/FirewallChecks.h"
#include "doctor/NetworkChecks.h"

#include <QProcess>
#include <QTest>

class TestNetworkChecks : public QObject {
    Q_OBJECT

    // A program holding UDP `port` (without address reuse), or listening on TCP `port`, run under the
    // process name `name`.
    struct PortHolder {
        QTemporaryDir dir;
        QProcess process;
        bool start(const QString& name, quint16 port, bool tcp = false)
        {
            const QString exe = dir.filePath(name);
            if (!QFile::copy("/usr/bin/python3", exe))
                return false;
            QFile::setPermissions(exe, QFile::ReadOwner | QFile::ExeOwner);
            process.start(exe, {"-c", QString("import socket,sys,time\n"
                                              "s=socket.socket(socket.AF_INET,socket.%2)\n"
                                              "s.bind(('0.0.0.0',%1))\n%3print('bound',flush=True)\n"
                                              "sys.stdin.read()\n")
                                          .arg(port)
                                          .arg(tcp ? "SOCK_STREAM" : "SOCK_DGRAM", tcp ? "s.listen(1)\n" : "")});
            return process.waitForReadyRead(10000) && process.readAll().contains("bound");
        }
        ~PortHolder()
        {
            process.closeWriteChannel();
            if (!process.waitForFinished(5000))
                process.kill();
            process.waitForFinished(5000);
        }
    };

    // A process whose name is `name` and that waits until its input closes; `args` are in its cmdline.
    struct Sleeper {
        QTemporaryDir dir;
        QProcess process;
        bool start(const QString& name, const QStringList& args = {})
        {
            const QString exe = dir.filePath(name);
            if (!QFile::copy("/usr/bin/python3", exe))
                return false;
            QFile::setPermissions(exe, QFile::ReadOwner | QFile::ExeOwner);
            process.start(exe, QStringList{"-c", "import sys\nprint('up',flush=True)\nsys.stdin.read()\n"} << args);
            return process.waitForReadyRead(10000);
        }
        ~Sleeper()
        {
            process.closeWriteChannel();
            if (!process.waitForFinished(5000))
                process.kill();
            process.waitForFinished(5000);
        }
    };

private slots:
    void discoveryPort_data();
    void discoveryPort();
    void phoneServerPort_data();
    void phoneServerPort();
    void firewall_data();
    void firewall();
    void secondLumenor_data();
    void secondLumenor();
};

void TestNetworkChecks::discoveryPort_data()
{
    QTest::addColumn<QString>("holder"); // "" nobody, else the holding program's name
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("found"); // with %1 for the holder's pid
    QTest::addColumn<QString>("fix");
    QTest::newRow("free") << ""
                          << "ok"
                          << "UDP 8081 can be bound here: phone beacons can arrive"
                          << "";
    QTest::newRow("taken by another program")
        << "beaconhog"
        << "fail"
        << "UDP 8081 is taken by beaconhog (pid %1): phones are not found"
        << "end beaconhog (pid %1), or connect by address: Lumenor --connect PHONE-ADDRESS";
    QTest::newRow("held by Lumenor") << "Lumenor"
                                     << "ok"
                                     << "UDP 8081 is held by Lumenor: Lumenor (pid %1)"
                                     << "";
}

void TestNetworkChecks::discoveryPort()
{
    QFETCH(QString, holder);
    QFETCH(QString, status);
    QFETCH(QString, found);
    QFETCH(QString, fix);

    PortHolder hold;
    if (!holder.isEmpty())
        QVERIFY2(hold.start(holder, 8081), "the fixture could not bind UDP 8081 (is another test using it?)");
    const QString pid = QString::number(hold.process.processId());

    DoctorFixture fx;
    CheckContext ctx(fx.env());
    DoctorReport report;
    NetworkChecks::run(ctx, report);
    const CheckResult& c = checkOf(report, "network.discovery");
    QCOMPARE(CheckResult::statusName(c.status), status);
    QCOMPARE(c.found, QString(found).replace("%1", pid));
    QCOMPARE(c.fix, QString(fix).replace("%1", pid));
}

void TestNetworkChecks::phoneServerPort_data()
{
    QTest::addColumn<int>("port");       // the phone server's port, 0 while it is off
    QTest::addColumn<QString>("holder"); // "" nobody, else the program listening on the port
    QTest::addColumn<QString>("status"); // "" no check at all
    QTest::addColumn<QString>("found");  // with %1 for the holder's pid
    QTest::addColumn<QString>("fix");
    QTest::newRow("server off") << 0 << ""
                                << ""
                                << ""
                                << "";
    QTest::newRow("free") << 8443 << ""
                          << "ok"
                          << "TCP 8443 can be bound here: phones' browsers can reach the page"
                          << "";
    QTest::newRow("taken by another program")
        << 8443 << "pagehog"
        << "fail"
        << "TCP 8443 is taken by pagehog (pid %1): phones' browsers cannot reach the page"
        << "end pagehog (pid %1), or choose another port for phones' browsers in Settings";
    QTest::newRow("held by Lumenor") << 8443 << "Lumenor"
                                     << "ok"
                                     << "TCP 8443 is held by Lumenor: Lumenor (pid %1)"
                                     << "";
}

void TestNetworkChecks::phoneServerPort()
{
    QFETCH(int, port);
    QFETCH(QString, holder);
    QFETCH(QString, status);
    QFETCH(QString, found);
    QFETCH(QString, fix);

    PortHolder hold;
    if (!holder.isEmpty())
        QVERIFY2(hold.start(holder, quint16(port), true), "the fixture could not listen on TCP 8443");
    const QString pid = QString::number(hold.process.processId());

    DoctorFixture fx;
    DoctorEnvironment env = fx.env();
    env.phoneServerPort = port;
    CheckContext ctx(env);
    DoctorReport report;
    NetworkChecks::run(ctx, report);
    if (status.isEmpty()) {
        for (const CheckResult& c : report.checks())
            QVERIFY(c.id != QLatin1String("network.phoneserver"));
        return;
    }
    const CheckResult& c = checkOf(report, "network.phoneserver");
    QCOMPARE(CheckResult::statusName(c.status), status);
    QCOMPARE(c.found, QString(found).replace("%1", pid));
    QCOMPARE(c.fix, QString(fix).replace("%1", pid));
}

void TestNetworkChecks::firewall_data()
{
    QTest::addColumn<QString>("tool"); // nft, ufw, firewall-cmd, or "" for none
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("fix");

    const QString sudoDoctor = "to check them too, run: sudo Lumenor --doctor";
    QTest::newRow("no firewall tool") << ""
                                      << "" << 0 << "firewall"
                                      << "ok"
                                      << "";
    QTest::newRow("nft: input policy drop, nothing for 8081")
        << "nft"
        << "table inet filter {\n\tchain input {\n\t\ttype filter hook input priority filter; policy drop;\n"
           "\t\tct state established,related accept\n\t\tiif \"lo\" accept\n\t\ttcp dport 22 accept\n\t}\n}\n"
        << 0 << "firewall.nft"
        << "fail"
        << "run: sudo nft insert rule inet filter input udp dport 8081 accept";
    QTest::newRow("nft: input policy drop, 8081 accepted")
        << "nft"
        << "table inet filter {\n\tchain input {\n\t\ttype filter hook input priority filter; policy drop;\n"
           "\t\tudp dport { 5353, 8081 } accept\n\t}\n}\n"
        << 0 << "firewall.nft"
        << "ok"
        << "";
    QTest::newRow("nft: a rule drops 8081")
        << "nft"
        << "table ip fw {\n\tchain in_lan {\n\t\tudp dport 8081 counter packets 3 bytes 120 drop\n\t}\n"
           "\tchain inbound {\n\t\ttype filter hook input priority 0; policy accept;\n\t\tjump in_lan\n\t}\n}\n"
        << 0 << "firewall.nft"
        << "fail"
        << "run: sudo nft insert rule ip fw in_lan udp dport 8081 accept";
    QTest::newRow("nft: outgoing stream rejected")
        << "nft"
        << "table inet filter {\n\tchain output {\n\t\ttype filter hook output priority filter; policy accept;\n"
           "\t\ttcp dport 8080 reject with tcp reset\n\t}\n}\n"
        << 0 << "firewall.nft"
        << "fail"
        << "allow outgoing TCP to port 8080 in your nftables output chain";
    QTest::newRow("nft: port 18081 is not 8081")
        << "nft"
        << "table inet filter {\n\tchain input {\n\t\ttype filter hook input priority filter; policy accept;\n"
           "\t\tudp dport 18081 drop\n\t}\n}\n"
        << 0 << "firewall.nft"
        << "ok"
        << "";
    QTest::newRow("nft: no root") << "nft"
                                  << "Error: Could not process rule: Operation not permitted\n"
                                  << 1 << "firewall.nft"
                                  << "warn" << sudoDoctor;
    QTest::newRow("ufw: inactive") << "ufw"
                                   << "Status: inactive\n"
                                   << 0 << "firewall.ufw"
                                   << "ok"
                                   << "";
    QTest::newRow("ufw: deny incoming, no rule")
        << "ufw"
        << "Status: active\nLogging: on (low)\nDefault: deny (incoming), allow (outgoing), disabled (routed)\n\n"
           "To                         Action      From\n--                         ------      ----\n"
           "22/tcp                     ALLOW IN    Anywhere\n"
        << 0 << "firewall.ufw"
        << "fail"
        << "run: sudo ufw allow 8081/udp";
    QTest::newRow("ufw: deny incoming, 8081/udp allowed")
        << "ufw"
        << "Status: active\nDefault: deny (incoming), allow (outgoing), disabled (routed)\n\n"
           "To                         Action      From\n8081/udp                   ALLOW IN    Anywhere\n"
        << 0 << "firewall.ufw"
        << "ok"
        << "";
    QTest::newRow("ufw: deny outgoing")
        << "ufw"
        << "Status: active\nDefault: allow (incoming), deny (outgoing), disabled (routed)\n"
        << 0 << "firewall.ufw"
        << "fail"
        << "run: sudo ufw allow out 8080/tcp";
    QTest::newRow("ufw: no root") << "ufw"
                                  << "ERROR: You need to be root to run this script\n"
                                  << 1 << "firewall.ufw"
                                  << "warn" << sudoDoctor;
    QTest::newRow("firewalld: not running") << "firewall-cmd"
                                            << "not running\n"
                                            << 252 << "firewall.firewalld"
                                            << "ok"
                                            << "";
    QTest::newRow("firewalld: running, port closed")
        << "firewall-cmd"
        << "running\n"
        << 0 << "firewall.firewalld"
        << "fail"
        << "run: sudo firewall-cmd --permanent --add-port=8081/udp && sudo firewall-cmd --reload";
    QTest::newRow("firewalld: running, port open") << "firewall-cmd"
                                                   << "running\n"
                                                   << 0 << "firewall.firewalld"
                                                   << "ok"
                                                   << "";
    QTest::newRow("firewalld: no authorisation") << "firewall-cmd"
                                                 << "Authorization failed.\n"
                                                 << 1 << "firewall.firewalld"
                                                 << "warn" << sudoDoctor;
}

void TestNetworkChecks::firewall()
{
    QFETCH(QString, tool);
    QFETCH(QString, output);
    QFETCH(int, exitCode);
    QFETCH(QString, id);
    QFETCH(QString, status);
    QFETCH(QString, fix);

    DoctorFixture fx;
    if (tool == "firewall-cmd") {
        // --state answers with the row's output; --list-ports lists 8081/udp only in the "open" row.
        fx.file("data/ports",
                QString(QTest::currentDataTag()).endsWith("port open") ? "5353/udp 8081/udp\n" : "5353/udp\n");
        fx.file("data/state", output);
        fx.tool(tool, QString("if [ \"$1\" = --state ]; then /bin/cat '%1'; exit %2; fi\n/bin/cat '%3'\nexit 0")
                          .arg(fx.path("data/state"))
                          .arg(exitCode)
                          .arg(fx.path("data/ports")));
    } else if (!tool.isEmpty()) {
        fx.printingTool(tool, exitCode == 0 ? output : QString(), exitCode, exitCode == 0 ? QString() : output);
    }
    CheckContext ctx(fx.env());
    DoctorReport report;
    FirewallChecks::run(ctx, report);
    QCOMPARE(report.checks().size(), 1);
    const CheckResult& c = checkOf(report, id);
    QVERIFY2(CheckResult::statusName(c.status) == status, qPrintable(DoctorReport::lineOf(c)));
    QCOMPARE(c.fix, fix);
}

void TestNetworkChecks::secondLumenor_data()
{
    QTest::addColumn<int>("running");    // other Lumenor windows
    QTest::addColumn<bool>("doctorToo"); // another `Lumenor --doctor` runs as well
    QTest::addColumn<bool>("fromWindow");
    QTest::addColumn<QString>("status");
    QTest::newRow("none, command line") << 0 << false << false << "ok";
    QTest::newRow("one, command line") << 1 << false << false << "ok";
    QTest::newRow("two, command line") << 2 << false << false << "warn";
    QTest::newRow("none besides the window") << 0 << true << true << "ok";
    QTest::newRow("a second one besides the window") << 1 << false << true << "warn";
}

void TestNetworkChecks::secondLumenor()
{
    QFETCH(int, running);
    QFETCH(bool, doctorToo);
    QFETCH(bool, fromWindow);
    QFETCH(QString, status);

    std::vector<std::unique_ptr<Sleeper>> procs;
    QStringList pids;
    for (int i = 0; i < running; ++i) {
        procs.push_back(std::make_unique<Sleeper>());
        QVERIFY(procs.back()->start("Lumenor"));
        pids << QString::number(procs.back()->process.processId());
    }
    if (doctorToo) {
        procs.push_back(std::make_unique<Sleeper>());
        QVERIFY(procs.back()->start("Lumenor", {"--doctor"}));
    }
    DoctorFixture fx;
    DoctorEnvironment env = fx.env();
    env.runByWindow = fromWindow;
    CheckContext ctx(env);
    ctx.otherLumenors = NetworkChecks::otherLumenors(ctx);
    DoctorReport report;
    NetworkChecks::run(ctx, report);
    const CheckResult& c = checkOf(report, "lumenor.instances");
    QVERIFY2(CheckResult::statusName(c.status) == status, qPrintable(DoctorReport::lineOf(c)));
    if (status == "warn")
        QCOMPARE(c.fix, "close the other Lumenor, or end it: kill " + pids.join(' '));
    for (const QString& pid : pids)
        QVERIFY2(c.found.contains("Lumenor (pid " + pid + ")") || running == 0, qPrintable(c.found));
}

QTEST_GUILESS_MAIN(TestNetworkChecks)
#include "tst_networkchecks.moc"
