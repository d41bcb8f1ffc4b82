#include "doctor/FirewallChecks.h"

#include <QRegularExpression>

namespace {

// "permission denied" and friends: the tool ran but needs root for the rules.
bool needsRoot(const lu::CommandResult& r)
{
    const QString text = (r.output + QLatin1Char('\n') + r.errorOutput).toLower();
    return text.contains(QStringLiteral("permission denied")) ||
           text.contains(QStringLiteral("operation not permitted")) ||
           text.contains(QStringLiteral("need to be root")) || text.contains(QStringLiteral("authorization failed")) ||
           text.contains(QStringLiteral("not authorized")) || text.contains(QStringLiteral("access denied"));
}

bool mentionsPort(const QString& line, int port)
{
    return QRegularExpression(QStringLiteral("(^|[^0-9])%1([^0-9]|$)").arg(port)).match(line).hasMatch();
}

bool drops(const QString& line)
{
    return QRegularExpression(QStringLiteral("\\b(drop|reject)\\b")).match(line).hasMatch();
}

bool accepts(const QString& line)
{
    return QRegularExpression(QStringLiteral("\\baccept\\b")).match(line).hasMatch();
}

} // namespace

void FirewallChecks::run(CheckContext& ctx, DoctorReport& report)
{
    bool any = false;
    if (ctx.has(QStringLiteral("nft"))) {
        report.add(nft(ctx));
        any = true;
    }
    if (ctx.has(QStringLiteral("ufw"))) {
        report.add(ufw(ctx));
        any = true;
    }
    if (ctx.has(QStringLiteral("firewall-cmd"))) {
        report.add(firewalld(ctx));
        any = true;
    }
    if (!any)
        report.add(
            CheckResult::ok(QStringLiteral("firewall"), tr("no firewall tool (nft, ufw, firewall-cmd) is installed")));
}

CheckResult FirewallChecks::unreadable(const QString& id, const QString& tool)
{
    return CheckResult::warn(id, tr("the %1 rules could not be read without root").arg(tool),
                             tr("to check them too, run: %1").arg(QStringLiteral("sudo Lumenor --doctor")));
}

FirewallChecks::NftVerdict FirewallChecks::parseNft(const QString& ruleset, quint16 udpPort, int tcpPort)
{
    NftVerdict v;
    QString table, chain, hook, policy;
    bool beaconAccepted = false, streamAccepted = false;
    bool inputPolicyDrop = false, outputPolicyDrop = false;
    QString inputChain;
    static const QRegularExpression tableRe(QStringLiteral("^table\\s+(\\S+)\\s+(\\S+)"));
    static const QRegularExpression chainRe(QStringLiteral("^chain\\s+(\\S+)"));
    static const QRegularExpression hookRe(QStringLiteral("hook\\s+(input|output|forward|prerouting|postrouting)"));
    static const QRegularExpression policyRe(QStringLiteral("policy\\s+(accept|drop)"));
    for (const QString& raw : ruleset.split(QLatin1Char('\n')).mid(0, 100000)) {
        const QString line = raw.simplified();
        if (auto m = tableRe.match(line); m.hasMatch()) {
            table = m.captured(1) + QLatin1Char(' ') + m.captured(2);
            continue;
        }
        if (auto m = chainRe.match(line); m.hasMatch()) {
            chain = m.captured(1);
            hook.clear();
            policy.clear();
            continue;
        }
        if (auto m = hookRe.match(line); m.hasMatch()) {
            hook = m.captured(1);
            if (const auto p = policyRe.match(line); p.hasMatch())
                policy = p.captured(1);
            if (hook == QLatin1String("input") && inputChain.isEmpty())
                inputChain = table + QLatin1Char(' ') + chain;
            if (hook == QLatin1String("input") && policy == QLatin1String("drop")) {
                inputPolicyDrop = true;
                inputChain = table + QLatin1Char(' ') + chain;
            }
            if (hook == QLatin1String("output") && policy == QLatin1String("drop"))
                outputPolicyDrop = true;
            continue;
        }
        // Rules of regular chains count too: they are jumped to from the hooks.
        const bool udp = line.contains(QStringLiteral("udp dport")) && mentionsPort(line, udpPort);
        const bool tcp = line.contains(QStringLiteral("tcp dport")) && mentionsPort(line, tcpPort);
        if (udp && hook != QLatin1String("output")) {
            if (drops(line)) {
                v.dropsBeacons = true;
                v.beaconChain = table + QLatin1Char(' ') + chain;
            } else if (accepts(line)) {
                beaconAccepted = true;
            }
        }
        if (tcp && hook != QLatin1String("input")) {
            if (drops(line))
                v.dropsStream = true;
            else if (accepts(line))
                streamAccepted = true;
        }
    }
    if (inputPolicyDrop && !beaconAccepted)
        v.dropsBeacons = true;
    if (outputPolicyDrop && !streamAccepted)
        v.dropsStream = true;
    if (v.beaconChain.isEmpty())
        v.beaconChain = inputChain;
    return v;
}

CheckResult FirewallChecks::nft(const CheckContext& ctx)
{
    const QString id = QStringLiteral("firewall.nft");
    const lu::CommandResult r = ctx.run(QStringLiteral("nft"), {QStringLiteral("list"), QStringLiteral("ruleset")});
    if (!r.ok()) {
        if (needsRoot(r))
            return unreadable(id, QStringLiteral("nftables"));
        return CheckResult::warn(id, tr("the nftables rules could not be read: %1").arg(r.failureText().left(200)),
                                 tr("to check them too, run: %1").arg(QStringLiteral("sudo Lumenor --doctor")));
    }
    const NftVerdict v = parseNft(r.output, ctx.env.discoveryPort, ctx.env.listenPort);
    const QString chain = v.beaconChain.isEmpty() ? QStringLiteral("inet filter input") : v.beaconChain;
    if (v.dropsBeacons)
        return CheckResult::fail(
            id, tr("the nftables rules drop incoming UDP %1: phones are not found").arg(ctx.env.discoveryPort),
            CheckContext::runStep(
                QStringLiteral("sudo nft insert rule %1 udp dport %2 accept").arg(chain).arg(ctx.env.discoveryPort)));
    if (v.dropsStream)
        return CheckResult::fail(
            id,
            tr("the nftables rules drop outgoing TCP to port %1: the stream cannot connect").arg(ctx.env.listenPort),
            tr("allow outgoing TCP to port %1 in your nftables output chain").arg(ctx.env.listenPort));
    return CheckResult::ok(
        id, tr("the nftables rules let UDP %1 in and TCP %2 out").arg(ctx.env.discoveryPort).arg(ctx.env.listenPort));
}

CheckResult FirewallChecks::ufw(const CheckContext& ctx)
{
    const QString id = QStringLiteral("firewall.ufw");
    const lu::CommandResult r = ctx.run(QStringLiteral("ufw"), {QStringLiteral("status"), QStringLiteral("verbose")});
    if (!r.ok()) {
        if (needsRoot(r))
            return unreadable(id, QStringLiteral("ufw"));
        return CheckResult::warn(id, tr("the ufw rules could not be read: %1").arg(r.failureText().left(200)),
                                 tr("to check them too, run: %1").arg(QStringLiteral("sudo Lumenor --doctor")));
    }
    if (!r.output.contains(QStringLiteral("Status: active")))
        return CheckResult::ok(id, tr("ufw is inactive"));
    const quint16 udp = ctx.env.discoveryPort;
    const int tcp = ctx.env.listenPort;
    bool udpAllowed = false, udpDenied = false, tcpOutAllowed = false, tcpOutDenied = false;
    for (const QString& raw : r.output.split(QLatin1Char('\n')).mid(0, 10000)) {
        const QString line = raw.simplified();
        const QString to = line.section(QLatin1Char(' '), 0, 0);
        const bool out = line.contains(QStringLiteral(" OUT"));
        if (to == QString::number(udp) || to == QStringLiteral("%1/udp").arg(udp)) {
            if (line.contains(QStringLiteral("ALLOW")) && !out)
                udpAllowed = true;
            if ((line.contains(QStringLiteral("DENY")) || line.contains(QStringLiteral("REJECT"))) && !out)
                udpDenied = true;
        }
        if (to == QString::number(tcp) || to == QStringLiteral("%1/tcp").arg(tcp)) {
            if (line.contains(QStringLiteral("ALLOW")) && out)
                tcpOutAllowed = true;
            if ((line.contains(QStringLiteral("DENY")) || line.contains(QStringLiteral("REJECT"))) && out)
                tcpOutDenied = true;
        }
    }
    static const QRegularExpression defaults(
        QStringLiteral("Default:\\s*(\\w+) \\(incoming\\),\\s*(\\w+) \\(outgoing\\)"));
    const auto m = defaults.match(r.output);
    const bool denyIn = m.hasMatch() && m.captured(1) != QLatin1String("allow");
    const bool denyOut = m.hasMatch() && m.captured(2) != QLatin1String("allow");
    if (udpDenied || (denyIn && !udpAllowed))
        return CheckResult::fail(id, tr("ufw drops incoming UDP %1: phones are not found").arg(udp),
                                 CheckContext::runStep(QStringLiteral("sudo ufw allow %1/udp").arg(udp)));
    if (tcpOutDenied || (denyOut && !tcpOutAllowed))
        return CheckResult::fail(id, tr("ufw drops outgoing TCP to port %1: the stream cannot connect").arg(tcp),
                                 CheckContext::runStep(QStringLiteral("sudo ufw allow out %1/tcp").arg(tcp)));
    return CheckResult::ok(id, tr("ufw lets UDP %1 in and TCP %2 out").arg(udp).arg(tcp));
}

CheckResult FirewallChecks::firewalld(const CheckContext& ctx)
{
    const QString id = QStringLiteral("firewall.firewalld");
    const lu::CommandResult state = ctx.run(QStringLiteral("firewall-cmd"), {QStringLiteral("--state")});
    if (!state.ok()) {
        if (needsRoot(state))
            return unreadable(id, QStringLiteral("firewalld"));
        return CheckResult::ok(id, tr("firewalld is not running"));
    }
    const lu::CommandResult ports = ctx.run(QStringLiteral("firewall-cmd"), {QStringLiteral("--list-ports")});
    if (!ports.ok())
        return unreadable(id, QStringLiteral("firewalld"));
    const QString wanted = QStringLiteral("%1/udp").arg(ctx.env.discoveryPort);
    if (ports.output.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).contains(wanted))
        return CheckResult::ok(id, tr("firewalld lets UDP %1 in").arg(ctx.env.discoveryPort));
    return CheckResult::fail(
        id, tr("firewalld does not let UDP %1 in: phones are not found").arg(ctx.env.discoveryPort),
        CheckContext::runStep(
            QStringLiteral("sudo firewall-cmd --permanent --add-port=%1 && sudo firewall-cmd --reload").arg(wanted)));
}
