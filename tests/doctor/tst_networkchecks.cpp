// Discovery and the stream: the beacon port held by another socket, firewall rules (fake nft, ufw,
// firewall-cmd on PATH; for the phone server's port what the real nft and ufw printed, in firewall/) and
// a second Lumenor.

#include "DoctorFixture.h"
#include "doctor/FirewallChecks.h"
#include "doctor/NetworkChecks.h"

#include <QProcess>
#include <QTest>

// Runs NetworkChecks and FirewallChecks and compares the status, finding and fix of single checks.
// Ports and running instances are tested with real processes: PortHolder and Sleeper start a copy
// of the Python interpreter under a chosen name and stop it when they go out of scope. Firewalls
// are tested with fake tools that a DoctorFixture puts on PATH and that print what the row gives.
// Each test sets up its processes or tools first, then builds the context from the fixture's
// environment, runs the checks and looks up a check by id. The port tests bind the machine's
// actual ports, so they need UDP 8081 and TCP 8443 to be free beforehand.
class TestNetworkChecks : public QObject {
    Q_OBJECT

    // A program holding UDP `port` (without address reuse), or listening on TCP `port`, run under the
    // process name `name`.
    struct PortHolder {
        // Holds the interpreter copy. Being declared before the process, it is destroyed after it,
        // so the file is not removed under a running program.
        QTemporaryDir dir;
        QProcess process;
        // Returns true only once the port is really held; false means that the copy, the start or
        // the bind failed. The caller must check it, or the row would test a free port.
        bool start(const QString& name, quint16 port, bool tcp = false)
        {
            // Linux takes the process name from the file that is executed, so a copy called
            // "beaconhog" shows up as beaconhog. The kernel keeps only 15 characters of it, so
            // longer names would be cut.
            const QString exe = dir.filePath(name);
            // Needs Python at exactly this path. QFile::copy does not overwrite, so a second
            // start() with the same name on the same object returns false.
            if (!QFile::copy("/usr/bin/python3", exe))
                return false;
            // The owner needs the execute permission for the start below to work.
            QFile::setPermissions(exe, QFile::ReadOwner | QFile::ExeOwner);
            // The first arg() puts the port into %1, the second fills %2 and %3 together. For TCP
            // they become SOCK_STREAM and a listen line, for UDP SOCK_DGRAM and nothing. The print
            // is flushed because output to a pipe is buffered, and reading stdin then blocks the
            // script until the channel closes.
            process.start(exe, {"-c", QString("import socket,sys,time\n"
                                              "s=socket.socket(socket.AF_INET,socket.%2)\n"
                                              "s.bind(('0.0.0.0',%1))\n%3print('bound',flush=True)\n"
                                              "sys.stdin.read()\n")
                                          .arg(port)
                                          .arg(tcp ? "SOCK_STREAM" : "SOCK_DGRAM", tcp ? "s.listen(1)\n" : "")});
            // If the bind fails, Python ends with an exception before it prints, so "bound" never
            // arrives and the result is false.
            return process.waitForReadyRead(10000) && process.readAll().contains("bound");
        }
        ~PortHolder()
        {
            // Closing its input ends the script's read, so it exits by itself and frees the port;
            // kill is only for a script that does not end within five seconds.
            process.closeWriteChannel();
            if (!process.waitForFinished(5000))
                process.kill();
            // Collects the process after a kill. If it has already finished, or was never started,
            // this returns at once.
            process.waitForFinished(5000);
        }
    };

    // A process whose name is `name` and that waits until its input closes; `args` are in its cmdline.
    struct Sleeper {
        // Declared before the process for the same reason as in PortHolder: the executable
        // outlives the program running from it.
        QTemporaryDir dir;
        QProcess process;
        // Unlike PortHolder it takes no port; what matters is the name and the command line that
        // other programs see.
        bool start(const QString& name, const QStringList& args = {})
        {
            const QString exe = dir.filePath(name);
            if (!QFile::copy("/usr/bin/python3", exe))
                return false;
            QFile::setPermissions(exe, QFile::ReadOwner | QFile::ExeOwner);
            // Python stops reading its own options after the -c script, so an argument such as
            // "--doctor" is not interpreted but does stand in the process's command line.
            process.start(exe, QStringList{"-c", "import sys\nprint('up',flush=True)\nsys.stdin.read()\n"} << args);
            // Waits for the script's first output, so the process is already running under its
            // final name and arguments when the checks look for it.
            return process.waitForReadyRead(10000);
        }
        ~Sleeper()
        {
            // Same ending as in PortHolder: close the input, wait, and kill only if that was not
            // enough.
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
    void phoneServerFirewall_data();
    void phoneServerFirewall();
    void secondLumenor_data();
    void secondLumenor();
};

void TestNetworkChecks::discoveryPort_data()
{
    QTest::addColumn<QString>("holder"); // "" nobody, else the holding program's name
    QTest::addColumn<QString>("status");
    // The pid is known only at run time, so the row carries %1 and the test puts the number in
    // before comparing.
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
    // A port held by the program itself is the normal state while it runs, so this is ok and has
    // no fix, unlike the row above.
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

    // Lives to the end of the function, so the port stays taken while the checks run and is freed
    // before the next row.
    PortHolder hold;
    if (!holder.isEmpty())
        QVERIFY2(hold.start(holder, 8081), "the fixture could not bind UDP 8081 (is another test using it?)");
    // Without a holder the process was never started and this is "0"; the texts of the "free" row
    // have no %1, so it does not show up there.
    const QString pid = QString::number(hold.process.processId());

    DoctorFixture fx;
    CheckContext ctx(fx.env());
    DoctorReport report;
    NetworkChecks::run(ctx, report);
    const CheckResult& c = checkOf(report, "network.discovery");
    QCOMPARE(CheckResult::statusName(c.status), status);
    // replace() changes the string in place, hence the copy. arg() would log a warning for texts
    // that have no %1, such as the empty fix.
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
    // Port 0 and an empty status: the report must then have no phone server check at all, which is
    // not the same as one that is ok.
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
    // The third argument makes the holder listen on TCP; with the default it would bind UDP, which
    // does not block a TCP port of the same number.
    if (!holder.isEmpty())
        QVERIFY2(hold.start(holder, quint16(port), true), "the fixture could not listen on TCP 8443");
    const QString pid = QString::number(hold.process.processId());

    DoctorFixture fx;
    DoctorEnvironment env = fx.env();
    // Set before the context is built from the environment, so that the checks see the row's port.
    env.phoneServerPort = port;
    CheckContext ctx(env);
    DoctorReport report;
    NetworkChecks::run(ctx, report);
    // Absence is proved by going through every check in the report. The return is needed because
    // the comparisons below require a check to look at.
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
    // Also decides how the fake answers: with 0 the row's text is its normal output, otherwise its
    // error message.
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("fix");

    // Shared by the rows where the tool refuses to show its rules. These expect a warning, not a
    // failure, since nothing is known about the ports.
    const QString sudoDoctor = "to check them too, run: sudo Lumenor --doctor";
    QTest::newRow("no firewall tool") << ""
                                      << "" << 0 << "firewall"
                                      << "ok"
                                      << "";
    // No rule names 8081, so the chain's drop policy decides. The fix uses "insert", which puts
    // the rule at the start of the chain, ahead of the existing ones.
    QTest::newRow("nft: input policy drop, nothing for 8081")
        << "nft"
        << "table inet filter {\n\tchain input {\n\t\ttype filter hook input priority filter; policy drop;\n"
           "\t\tct state established,related accept\n\t\tiif \"lo\" accept\n\t\ttcp dport 22 accept\n\t}\n}\n"
        << 0 << "firewall.nft"
        << "fail"
        << "run: sudo nft insert rule inet filter input udp dport 8081 accept";
    // The port is one element of a set here, so finding "dport 8081" as plain text would not be
    // enough.
    QTest::newRow("nft: input policy drop, 8081 accepted")
        << "nft"
        << "table inet filter {\n\tchain input {\n\t\ttype filter hook input priority filter; policy drop;\n"
           "\t\tudp dport { 5353, 8081 } accept\n\t}\n}\n"
        << 0 << "firewall.nft"
        << "ok"
        << "";
    // The policy accepts, but the input chain jumps to in_lan, which drops the port. The fix must
    // name in_lan: a rule inserted there comes before the drop.
    QTest::newRow("nft: a rule drops 8081")
        << "nft"
        << "table ip fw {\n\tchain in_lan {\n\t\tudp dport 8081 counter packets 3 bytes 120 drop\n\t}\n"
           "\tchain inbound {\n\t\ttype filter hook input priority 0; policy accept;\n\t\tjump in_lan\n\t}\n}\n"
        << 0 << "firewall.nft"
        << "fail"
        << "run: sudo nft insert rule ip fw in_lan udp dport 8081 accept";
    // The other direction: beacons come in on UDP 8081, while the stream needs outgoing TCP 8080.
    // The fix is advice without a command.
    QTest::newRow("nft: outgoing stream rejected")
        << "nft"
        << "table inet filter {\n\tchain output {\n\t\ttype filter hook output priority filter; policy accept;\n"
           "\t\ttcp dport 8080 reject with tcp reset\n\t}\n}\n"
        << 0 << "firewall.nft"
        << "fail"
        << "allow outgoing TCP to port 8080 in your nftables output chain";
    // 18081 contains the digits 8081, so the port has to be compared as a whole number.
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
    // The allowed 22/tcp does not help, so the default for incoming traffic decides.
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
    // Incoming traffic is allowed by default, so only the blocked outgoing stream can cause this
    // failure.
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
    // firewall-cmd exits with 252 here, yet this is ok: a firewall that is not running blocks
    // nothing. A non-zero exit code alone must not give the warning of the last row.
    QTest::newRow("firewalld: not running") << "firewall-cmd"
                                            << "not running\n"
                                            << 252 << "firewall.firewalld"
                                            << "ok"
                                            << "";
    // The output column holds only the answer to --state; which ports are listed follows from the
    // row's name.
    QTest::newRow("firewalld: running, port closed")
        << "firewall-cmd"
        << "running\n"
        << 0 << "firewall.firewalld"
        << "fail"
        << "run: sudo firewall-cmd --permanent --add-port=8081/udp && sudo firewall-cmd --reload";
    // The name has to end with "port open", because the test looks at it to decide whether
    // 8081/udp is listed.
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
        // The chained arg() calls fill %1 with the state file, %2 with the exit code and %3 with
        // the port list. Called with --state, the script prints the state and ends with that code;
        // any other call prints the ports and succeeds. /bin/cat is given in full so that it does
        // not depend on PATH.
        fx.tool(tool, QString("if [ \"$1\" = --state ]; then /bin/cat '%1'; exit %2; fi\n/bin/cat '%3'\nexit 0")
                          .arg(fx.path("data/state"))
                          .arg(exitCode)
                          .arg(fx.path("data/ports")));
    } else if (!tool.isEmpty()) {
        // A failing tool prints nothing as normal output; its text is passed separately as the
        // error message.
        fx.printingTool(tool, exitCode == 0 ? output : QString(), exitCode, exitCode == 0 ? QString() : output);
    }
    CheckContext ctx(fx.env());
    DoctorReport report;
    FirewallChecks::run(ctx, report);
    // Exactly one line is expected, also in the row without any tool, where its id is plain
    // "firewall".
    QCOMPARE(report.checks().size(), 1);
    const CheckResult& c = checkOf(report, id);
    // Used instead of QCOMPARE so that a failure prints the whole report line, not just the two
    // statuses.
    QVERIFY2(CheckResult::statusName(c.status) == status, qPrintable(DoctorReport::lineOf(c)));
    QCOMPARE(c.fix, fix);
}

void TestNetworkChecks::phoneServerFirewall_data()
{
    QTest::addColumn<QString>("tool");   // nft, ufw or firewall-cmd
    // A value ending in ".txt" is read as a file name; everything else is the output itself, or
    // for firewall-cmd the list of open ports.
    QTest::addColumn<QString>("output"); // a file of firewall/, or the tool's output itself
    QTest::addColumn<int>("port");       // the phone server's configured port
    QTest::addColumn<QString>("status"); // "" no line for the phone server
    QTest::addColumn<QString>("found");
    QTest::addColumn<QString>("fix");

    const QString nftDrop = "the nftables rules drop incoming TCP %1: phones' browsers cannot reach the page";
    const QString nftLet = "the nftables rules let TCP %1 in: phones' browsers can reach the page";
    // Takes the chain first and the port second: "inet filter input" and 8443 give "run: sudo nft
    // insert rule inet filter input tcp dport 8443 accept".
    const QString nftFix = "run: sudo nft insert rule %1 tcp dport %2 accept";
    // 8081 is open for UDP only and 22 is another port, so the drop policy applies to TCP 8443.
    QTest::newRow("nft: policy drop, only 22 and 8081/udp in")
        << "nft"
        << "nft-drop-policy-22-only.txt" << 8443 << "fail" << nftDrop.arg(8443)
        << nftFix.arg("inet filter input").arg(8443);
    QTest::newRow("nft: policy drop, 8443 in a set")
        << "nft"
        << "nft-drop-policy-set-22-8443.txt" << 8443 << "ok" << nftLet.arg(8443) << "";
    // Same rules as in the row above but another configured port, which shows that the verdict
    // follows the setting and not a fixed 8443.
    QTest::newRow("nft: the configured 9443 is not in the set")
        << "nft"
        << "nft-drop-policy-set-22-8443.txt" << 9443 << "fail" << nftDrop.arg(9443)
        << nftFix.arg("inet filter input").arg(9443);
    // The fix names lan_in, the chain with the reject, so that the accept comes before it.
    QTest::newRow("nft: a chain jumped to rejects 8443")
        << "nft"
        << "nft-chain-rejects-8443.txt" << 8443 << "fail" << nftDrop.arg(8443) << nftFix.arg("ip fw lan_in").arg(8443);
    // Neither rule may count: 18443 is a different number, and the rule for 8443 is for outgoing
    // traffic.
    QTest::newRow("nft: 18443 dropped, 8443 dropped going out only")
        << "nft"
        << "nft-18443-in-8443-out-dropped.txt" << 8443 << "ok" << nftLet.arg(8443) << "";
    // 8443 lies between 8000 and 9000, so the range lets it in; in the next row 9443 lies above
    // the end and falls to the drop policy.
    QTest::newRow("nft: policy drop, 8000-9000 accepted")
        << "nft"
        << "nft-drop-policy-range-8000-9000.txt" << 8443 << "ok" << nftLet.arg(8443) << "";
    QTest::newRow("nft: 8000-9000 does not hold 9443")
        << "nft"
        << "nft-drop-policy-range-8000-9000.txt" << 9443 << "fail" << nftDrop.arg(9443)
        << nftFix.arg("inet filter input").arg(9443);
    // A rule limited to senders in the local network is enough for ok.
    QTest::newRow("nft: 8443 accepted from the LAN")
        << "nft"
        << "nft-drop-policy-8443-from-lan.txt" << 8443 << "ok" << nftLet.arg(8443) << "";
    // The rules would reject 8443, but port 0 means that the server is off, so only the general
    // nft line is reported.
    QTest::newRow("nft: phone server off") << "nft"
                                           << "nft-chain-rejects-8443.txt" << 0 << ""
                                           << ""
                                           << "";
    // When the rules cannot be read, the general line carries the warning and the phone server
    // gets no line of its own.
    QTest::newRow("nft: no root") << "nft"
                                  << "Error: Could not process rule: Operation not permitted\n"
                                  << 8443 << ""
                                  << ""
                                  << "";

    const QString ufwDrop = "ufw drops incoming TCP %1: phones' browsers cannot reach the page";
    const QString ufwLet = "ufw lets TCP %1 in: phones' browsers can reach the page";
    QTest::newRow("ufw: deny incoming, only 22/tcp and 8081/udp")
        << "ufw"
        << "ufw-deny-in-22-only.txt" << 8443 << "fail" << ufwDrop.arg(8443) << "run: sudo ufw allow 8443/tcp";
    QTest::newRow("ufw: deny incoming, 8443/tcp allowed")
        << "ufw"
        << "ufw-deny-in-8443-tcp.txt" << 8443 << "ok" << ufwLet.arg(8443) << "";
    // A rule without a protocol covers TCP as well, so it counts like 8443/tcp.
    QTest::newRow("ufw: deny incoming, 8443 allowed for both protocols")
        << "ufw"
        << "ufw-deny-in-8443-any.txt" << 8443 << "ok" << ufwLet.arg(8443) << "";
    QTest::newRow("ufw: the configured 9443 is not allowed")
        << "ufw"
        << "ufw-deny-in-8443-tcp.txt" << 9443 << "fail" << ufwDrop.arg(9443) << "run: sudo ufw allow 9443/tcp";
    // The default would let the port in, so it is the explicit rule that must turn the result into
    // a failure.
    QTest::newRow("ufw: allow incoming, 8443/tcp denied")
        << "ufw"
        << "ufw-allow-in-8443-denied.txt" << 8443 << "fail" << ufwDrop.arg(8443) << "run: sudo ufw allow 8443/tcp";
    QTest::newRow("ufw: allow incoming, 8443/tcp rejected")
        << "ufw"
        << "ufw-allow-in-8443-rejected.txt" << 8443 << "fail" << ufwDrop.arg(8443) << "run: sudo ufw allow 8443/tcp";
    // ufw writes a range with a colon, where nft and firewalld use a hyphen; 8443 is inside it and
    // 9443 in the next row is not.
    QTest::newRow("ufw: deny incoming, 8000:9000/tcp allowed")
        << "ufw"
        << "ufw-deny-in-range-8000-9000.txt" << 8443 << "ok" << ufwLet.arg(8443) << "";
    QTest::newRow("ufw: 8000:9000/tcp does not hold 9443")
        << "ufw"
        << "ufw-deny-in-range-8000-9000.txt" << 9443 << "fail" << ufwDrop.arg(9443) << "run: sudo ufw allow 9443/tcp";
    // The rule allows the port for outgoing traffic only, so incoming connections still meet the
    // deny default.
    QTest::newRow("ufw: deny incoming, 8443/tcp allowed going out only")
        << "ufw"
        << "ufw-deny-in-8443-out-only.txt" << 8443 << "fail" << ufwDrop.arg(8443) << "run: sudo ufw allow 8443/tcp";
    QTest::newRow("ufw: deny incoming, 8443/tcp allowed from the LAN")
        << "ufw"
        << "ufw-deny-in-8443-from-lan.txt" << 8443 << "ok" << ufwLet.arg(8443) << "";
    // An inactive firewall blocks nothing, so there is no separate line for the phone server.
    QTest::newRow("ufw: inactive") << "ufw"
                                   << "Status: inactive\n"
                                   << 8443 << ""
                                   << ""
                                   << "";

    const QString fwdDrop = "firewalld does not let TCP %1 in: phones' browsers cannot reach the page";
    const QString fwdLet = "firewalld lets TCP %1 in: phones' browsers can reach the page";
    const QString fwdFix = "run: sudo firewall-cmd --permanent --add-port=%1/tcp && sudo firewall-cmd --reload";
    QTest::newRow("firewalld: only 8081/udp open") << "firewall-cmd"
                                                   << "8081/udp\n"
                                                   << 8443 << "fail" << fwdDrop.arg(8443) << fwdFix.arg(8443);
    QTest::newRow("firewalld: 8443/tcp open") << "firewall-cmd"
                                              << "8081/udp 8443/tcp\n"
                                              << 8443 << "ok" << fwdLet.arg(8443) << "";
    // The number matches but the protocol does not: browsers connect over TCP, so 8443/udp does
    // not help.
    QTest::newRow("firewalld: 8443 open for UDP only") << "firewall-cmd"
                                                       << "8081/udp 8443/udp\n"
                                                       << 8443 << "fail" << fwdDrop.arg(8443) << fwdFix.arg(8443);
    QTest::newRow("firewalld: 8000-9000/tcp open") << "firewall-cmd"
                                                   << "8081/udp 8000-9000/tcp\n"
                                                   << 8443 << "ok" << fwdLet.arg(8443) << "";
    QTest::newRow("firewalld: the configured 9443 is not open")
        << "firewall-cmd"
        << "8081/udp 8000-9000/tcp\n"
        << 9443 << "fail" << fwdDrop.arg(9443) << fwdFix.arg(9443);
}

void TestNetworkChecks::phoneServerFirewall()
{
    QFETCH(QString, tool);
    QFETCH(QString, output);
    QFETCH(int, port);
    QFETCH(QString, status);
    QFETCH(QString, found);
    QFETCH(QString, fix);

    if (output.endsWith(".txt")) {
        // LU_SOURCE_DIR must hold the source directory. If it is unset, the path starts at
        // "/tests" and the check below stops the test with the file name it tried.
        QFile f(qEnvironmentVariable("LU_SOURCE_DIR") + "/tests/doctor/firewall/" + output);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
        output = QString::fromUtf8(f.readAll());
    }
    // Taken from the text itself, since the rows have no exit code column; it makes the fake tool
    // fail with code 1.
    const bool noRoot = output.contains("not permitted");
    DoctorFixture fx;
    // --state always answers "running" here, and the row's text is the port list that any other
    // call prints.
    if (tool == "firewall-cmd") {
        fx.file("data/ports", output);
        fx.tool(tool, QString("if [ \"$1\" = --state ]; then echo running; exit 0; fi\n/bin/cat '%1'")
                          .arg(fx.path("data/ports")));
    } else {
        fx.printingTool(tool, noRoot ? QString() : output, noRoot ? 1 : 0, noRoot ? output : QString());
    }
    DoctorEnvironment env = fx.env();
    env.phoneServerPort = port;
    CheckContext ctx(env);
    DoctorReport report;
    FirewallChecks::run(ctx, report);
    const QString id = QString("firewall.%1.phoneserver").arg(tool == "firewall-cmd" ? "firewalld" : tool);
    // The tool's own line comes first, as without the phone server.
    QVERIFY(report.checks().size() >= 1);
    // Guards the order: the tool's general line must stay in front of the phone server's.
    QVERIFY(report.checks().first().id != id);
    if (status.isEmpty()) {
        QCOMPARE(report.checks().size(), 1);
        return;
    }
    // The general line and the phone server's line, and nothing else.
    QCOMPARE(report.checks().size(), 2);
    const CheckResult& c = checkOf(report, id);
    QVERIFY2(CheckResult::statusName(c.status) == status, qPrintable(DoctorReport::lineOf(c)));
    QCOMPARE(c.found, found);
    QCOMPARE(c.fix, fix);
}

void TestNetworkChecks::secondLumenor_data()
{
    QTest::addColumn<int>("running");    // other Lumenor windows
    QTest::addColumn<bool>("doctorToo"); // another `Lumenor --doctor` runs as well
    // Whether the checks run from the program's window or from the command line; the window counts
    // as one instance itself, which moves the limit for the warning.
    QTest::addColumn<bool>("fromWindow");
    QTest::addColumn<QString>("status");
    QTest::newRow("none, command line") << 0 << false << false << "ok";
    // From the command line a single running window is normal; the warning begins with the second
    // one.
    QTest::newRow("one, command line") << 1 << false << false << "ok";
    QTest::newRow("two, command line") << 2 << false << false << "warn";
    // Another --doctor process is running here, and it must not be counted as a window.
    QTest::newRow("none besides the window") << 0 << true << true << "ok";
    // Here one other process is enough for the warning, because the window that runs the checks is
    // the first.
    QTest::newRow("a second one besides the window") << 1 << false << true << "warn";
}

void TestNetworkChecks::secondLumenor()
{
    QFETCH(int, running);
    QFETCH(bool, doctorToo);
    QFETCH(bool, fromWindow);
    QFETCH(QString, status);

    // The vector needs elements it can move, and a Sleeper holds a QProcess, which can be neither
    // copied nor moved; hence the pointers. They also end every process when a failed check leaves
    // the function early.
    std::vector<std::unique_ptr<Sleeper>> procs;
    QStringList pids;
    for (int i = 0; i < running; ++i) {
        procs.push_back(std::make_unique<Sleeper>());
        QVERIFY(procs.back()->start("Lumenor"));
        // Only windows are recorded, so the --doctor process started below must not appear in the
        // expected kill command.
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
    // Looks through the processes actually running on the machine, so a Lumenor started outside
    // the test would be counted too. The list has to be in the context before run(), and after the
    // Sleepers have started.
    ctx.otherLumenors = NetworkChecks::otherLumenors(ctx);
    DoctorReport report;
    NetworkChecks::run(ctx, report);
    const CheckResult& c = checkOf(report, "lumenor.instances");
    QVERIFY2(CheckResult::statusName(c.status) == status, qPrintable(DoctorReport::lineOf(c)));
    // With two windows the fix ends in both pids, separated by a space, in the order in which they
    // were started.
    if (status == "warn")
        QCOMPARE(c.fix, "close the other Lumenor, or end it: kill " + pids.join(' '));
    // Every started window must be named in the finding, also in the row with one window, where
    // the status is ok.
    for (const QString& pid : pids)
        QVERIFY2(c.found.contains("Lumenor (pid " + pid + ")") || running == 0, qPrintable(c.found));
}

QTEST_GUILESS_MAIN(TestNetworkChecks)
#include "tst_networkchecks.moc"
