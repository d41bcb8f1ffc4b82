/*
 * Checks whether the beacon and phone server ports can be used, which networks this computer is on
 * and whether a second Lumenor runs, and adds the results to the report. The two port checks first
 * try the port with a socket of their own and ask the process table for holders only when that
 * fails. The answer then depends on who holds it: Lumenor alone is fine, anyone else is a failure.
 * The subnet result needs the interface list, so one function produces both. The last check reads
 * the process list already stored in the context and does not scan again.
 */
#include "doctor/NetworkChecks.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// A phone server port of zero or less adds no result at all, so the report can lack that id. The
// interface check takes the report itself because it adds one or two results, while the others
// return exactly one.
void NetworkChecks::run(CheckContext& ctx, DoctorReport& report)
{
    report.add(discoveryPort(ctx));
    if (ctx.env.phoneServerPort > 0)
        report.add(phoneServerPort(ctx));
    interfaces(ctx, report);
    report.add(instances(ctx));
}

// Relies on named(), which fills in the arguments; processes returned by holdersOf() have none, so
// this filter would let them all through. A process whose arguments cannot be read is kept and
// counts as a running Lumenor.
QList<ProcessTable::Process> NetworkChecks::otherLumenors(const CheckContext& ctx)
{
    QList<ProcessTable::Process> out;
    for (const ProcessTable::Process& p : ctx.processes.named(QStringLiteral("Lumenor"), ctx.env.selfPid))
        if (!p.args.contains(QStringLiteral("--doctor")))
            out.append(p);
    return out;
}

// The test socket is closed before the result is built, so the check does not keep the port. The
// process table is searched only after a failed attempt, since that means walking the descriptors
// of other processes.
CheckResult NetworkChecks::discoveryPort(const CheckContext& ctx)
{
    const QString id = QStringLiteral("network.discovery");
    const quint16 port = ctx.env.discoveryPort;
    // Bound the way discovery binds it (address reuse on), so a running Lumenor does not count as taken.
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    // Stays 0 only when both the socket and the bind succeed; otherwise it keeps the errno for the
    // message at the end.
    int err = 0;
    if (fd >= 0) {
        const int one = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(port);
        addr.sin_addr.s_addr = htonl(INADDR_ANY);
        // errno is copied before close(), which could overwrite it.
        if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
            err = errno;
        ::close(fd);
    } else {
        err = errno;
    }
    if (err == 0)
        return CheckResult::ok(id, tr("UDP %1 can be bound here: phone beacons can arrive").arg(port));
    const QList<ProcessTable::Process> holders =
        ctx.processes.holdersOf(ctx.processes.udpSocketsOnPort(port), ctx.env.selfPid);
    // Starts false for an empty list, or a port without a visible holder would be reported as held
    // by Lumenor. Two Lumenors give true; Lumenor and chrome give false, and the failure below
    // then names both.
    bool onlyLumenor = !holders.isEmpty();
    for (const ProcessTable::Process& p : holders)
        onlyLumenor = onlyLumenor && p.name == QLatin1String("Lumenor");
    if (onlyLumenor)
        return CheckResult::ok(id, tr("UDP %1 is held by Lumenor: %2").arg(port).arg(ProcessTable::describe(holders)));
    const QString manual = QStringLiteral("Lumenor --connect PHONE-ADDRESS");
    if (!holders.isEmpty())
        return CheckResult::fail(
            id, tr("UDP %1 is taken by %2: phones are not found").arg(port).arg(ProcessTable::describe(holders)),
            tr("end %1, or connect by address: %2").arg(ProcessTable::describe(holders), manual));
    // Reached when no holder was found: the socket may belong to another user's process whose
    // descriptors cannot be read, or the bind failed for another reason, such as missing rights.
    // Hence the errno text and a search command that runs as root.
    return CheckResult::fail(
        id,
        tr("UDP %1 cannot be bound (%2): phones are not found")
            .arg(port)
            .arg(QString::fromLocal8Bit(std::strerror(err))),
        tr("find the program that holds it with: %1").arg(QStringLiteral("sudo ss -ulpn 'sport = :%1'").arg(port)));
}

// Follows the same steps as discoveryPort(), but for TCP, and looks only for listening sockets
// when the port is refused.
CheckResult NetworkChecks::phoneServerPort(const CheckContext& ctx)
{
    const QString id = QStringLiteral("network.phoneserver");
    const quint16 port = quint16(ctx.env.phoneServerPort);
    // Bound and listened to the way the phone server does (address reuse on, all addresses).
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int err = 0;
    if (fd >= 0) {
        const int one = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(port);
        addr.sin_addr.s_addr = htonl(INADDR_ANY);
        // listen() is tried only after a successful bind, and a failure of either sets err. The
        // port thus counts as free only if a server could really listen on it.
        if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 1) != 0)
            err = errno;
        ::close(fd);
    } else {
        err = errno;
    }
    if (err == 0)
        return CheckResult::ok(id, tr("TCP %1 can be bound here: phones' browsers can reach the page").arg(port));
    // This process counts: the window's own phone server holds the port while the window's doctor runs.
    const QList<ProcessTable::Process> holders = ctx.processes.holdersOf(ctx.processes.tcpListenersOnPort(port), 0);
    // As for the beacon port, an empty list must not count as Lumenor.
    bool onlyLumenor = !holders.isEmpty();
    for (const ProcessTable::Process& p : holders)
        onlyLumenor = onlyLumenor && p.name == QLatin1String("Lumenor");
    if (onlyLumenor)
        return CheckResult::ok(id, tr("TCP %1 is held by Lumenor: %2").arg(port).arg(ProcessTable::describe(holders)));
    if (!holders.isEmpty())
        return CheckResult::fail(
            id,
            tr("TCP %1 is taken by %2: phones' browsers cannot reach the page")
                .arg(port)
                .arg(ProcessTable::describe(holders)),
            tr("end %1, or choose another port for phones' browsers in Settings").arg(ProcessTable::describe(holders)));
    return CheckResult::fail(
        id,
        tr("TCP %1 cannot be bound (%2): phones' browsers cannot reach the page")
            .arg(port)
            .arg(QString::fromLocal8Bit(std::strerror(err))),
        tr("find the program that holds it with: %1").arg(QStringLiteral("sudo ss -tlpn 'sport = :%1'").arg(port)));
}

// Collects the usable addresses first, then reports them, then compares them with the last phone.
// Without a usable address it stops after one warning, as there is nothing to compare.
void NetworkChecks::interfaces(const CheckContext& ctx, DoctorReport& report)
{
    struct Net {
        QString name;
        QHostAddress address;
        int prefix;
    };
    QList<Net> nets;
    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& nif : all) {
        const auto flags = nif.flags();
        if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning) ||
            (flags & QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& e : nif.addressEntries()) {
            const QHostAddress a = e.ip();
            // An IPv6 link-local address does not count, since an interface can have one without
            // being on any configured network. IPv4 addresses are all kept.
            if (a.protocol() == QAbstractSocket::IPv4Protocol ||
                (a.protocol() == QAbstractSocket::IPv6Protocol && !a.isLinkLocal()))
                nets.append({nif.humanReadableName().left(32), a, e.prefixLength()});
        }
    }
    const QString id = QStringLiteral("network.interfaces");
    if (nets.isEmpty()) {
        report.add(
            CheckResult::warn(id, tr("no network connection other than loopback: a phone cannot reach this computer"),
                              tr("connect this computer to the same network as the phone")));
        return;
    }
    QStringList listed;
    // Addresses of one interface are neighbours in the list, so comparing with the previous name
    // is enough to group them: eth0 with A/24 and B/64, then wlan0 with C/24, becomes "eth0 A/24
    // B/64, wlan0 C/24".
    QString last;
    for (const Net& n : nets) {
        const QString address = QStringLiteral("%1/%2").arg(n.address.toString()).arg(n.prefix);
        if (n.name == last)
            listed.last() += QLatin1Char(' ') + address;
        else
            listed.append(n.name + QLatin1Char(' ') + address);
        last = n.name;
    }
    report.add(CheckResult::ok(id, tr("network: %1").arg(listed.join(QStringLiteral(", ")))));

    const QHostAddress phone(ctx.env.lastPhoneHost);
    // The address is null when the stored text is not a numeric IP address, for example a host
    // name. No subnet result is added then.
    if (phone.isNull() || phone.isLoopback())
        return;
    const QString subnetId = QStringLiteral("network.subnet");
    for (const Net& n : nets) {
        // The first match decides. With prefix 24 the first three bytes must be equal; an IPv4
        // phone never matches an IPv6 network.
        if (phone.isInSubnet(n.address, n.prefix)) {
            report.add(CheckResult::ok(subnetId, tr("the last phone (%1) is on this computer's network %2/%3")
                                                     .arg(phone.toString(), n.address.toString())
                                                     .arg(n.prefix)));
            return;
        }
    }
    report.add(CheckResult::warn(
        subnetId,
        tr("the last phone (%1) is on another subnet than this computer: beacons do not cross subnets")
            .arg(phone.toString()),
        tr("put both on the same network, or connect by address: %1")
            .arg(QStringLiteral("Lumenor --connect %1").arg(phone.toString()))));
}

CheckResult NetworkChecks::instances(const CheckContext& ctx)
{
    const QString id = QStringLiteral("lumenor.instances");
    const QList<ProcessTable::Process>& others = ctx.otherLumenors;
    QStringList pids;
    for (const ProcessTable::Process& p : others)
        pids.append(QString::number(p.pid));
    // Used only in the warning, where at least one pid is present.
    const QString end = QStringLiteral("kill ") + pids.join(QLatin1Char(' '));
    // From the window a single other one is already a second; from the command line two are.
    const int allowed = ctx.env.runByWindow ? 0 : 1;
    // One other Lumenor gives a warning from the window (1 > 0) but is fine from the command line
    // (1 > 1 is false); there it takes two.
    if (others.size() > allowed)
        return CheckResult::warn(id, tr("more than one Lumenor is running: %1").arg(ProcessTable::describe(others)),
                                 tr("close the other Lumenor, or end it: %1").arg(end));
    if (others.isEmpty())
        return CheckResult::ok(id,
                               ctx.env.runByWindow ? tr("no second Lumenor is running") : tr("Lumenor is not running"));
    return CheckResult::ok(id, tr("Lumenor is running: %1").arg(ProcessTable::describe(others)));
}
