/*
 * Asks each installed firewall tool for its rules and judges from the printed text whether
 * Lumenor's traffic gets through. Incoming UDP on the discovery port is checked for every tool,
 * outgoing TCP to the stream port for nft and ufw, and incoming TCP for the phone page only while
 * its port is above zero. Each tool's method runs the command, turns a failed command into a
 * result and stops there, or else scans the output line by line. Explicit rules are gathered
 * first, and a default policy counts only where no rule accepts the traffic.
 */
#include "doctor/FirewallChecks.h"

#include <QRegularExpression>

namespace {

// "permission denied" and friends: the tool ran but needs root for the rules.
bool needsRoot(const lu::CommandResult& r)
{
    // Both streams are searched, since the message may be in either. Lowering the case lets one
    // spelling of each phrase match "Permission denied" too.
    const QString text = (r.output + QLatin1Char('\n') + r.errorOutput).toLower();
    return text.contains(QStringLiteral("permission denied")) ||
           text.contains(QStringLiteral("operation not permitted")) ||
           text.contains(QStringLiteral("need to be root")) || text.contains(QStringLiteral("authorization failed")) ||
           text.contains(QStringLiteral("not authorized")) || text.contains(QStringLiteral("access denied"));
}

// The port must not touch another digit: 8080 is found in "dport 8080 accept" but not in "18080"
// or "80801".
bool mentionsPort(const QString& line, int port)
{
    return QRegularExpression(QStringLiteral("(^|[^0-9])%1([^0-9]|$)").arg(port)).match(line).hasMatch();
}

bool drops(const QString& line)
{
    // The word boundaries keep longer words such as "dropped" from counting as a verdict.
    return QRegularExpression(QStringLiteral("\\b(drop|reject)\\b")).match(line).hasMatch();
}

bool accepts(const QString& line)
{
    return QRegularExpression(QStringLiteral("\\baccept\\b")).match(line).hasMatch();
}

// Whether `list` ("8443", "8000-9000", "{ 22, 8443 }", "22,8000:9000") names `port`; `range` joins the
// ends of a range: '-' for nftables and firewalld, ':' for ufw.
bool coversPort(const QString& list, int port, QChar range)
{
    // Splitting on blanks, commas and braces turns "{ 22, 8443 }" into "22" and "8443".
    static const QRegularExpression separators(QStringLiteral("[\\s,{}]+"));
    for (const QString& item : list.split(separators, Qt::SkipEmptyParts)) {
        // highOk starts true because a single port has no second number to parse; high then equals
        // low. "8000-9000" gives 8000 and 9000, which covers 8443. An item that is not numeric,
        // such as "ssh", fails toInt and is skipped.
        bool lowOk = false, highOk = true;
        const int low = item.section(range, 0, 0).toInt(&lowOk);
        const int high = item.contains(range) ? item.section(range, 1, 1).toInt(&highOk) : low;
        if (lowOk && highOk && port >= low && port <= high)
            return true;
    }
    return false;
}

// The ports an nftables rule matches with "tcp dport ...": a port, a range or a set; empty when none.
QString nftTcpPorts(const QString& line)
{
    // The braced form is tried first, because \S+ alone would stop after the "{" of "{ 22, 8443
    // }". Without a match the capture is empty, and coversPort finds no port in it.
    static const QRegularExpression dport(QStringLiteral("\\btcp dport (\\{[^}]*\\}|\\S+)"));
    return dport.match(line).captured(1);
}

} // namespace

// The tools are not exclusive: each one present adds its own results, and the plain "firewall"
// result appears only when none is found.
void FirewallChecks::run(CheckContext& ctx, DoctorReport& report)
{
    bool any = false;
    if (ctx.has(QStringLiteral("nft"))) {
        nft(ctx, report);
        any = true;
    }
    if (ctx.has(QStringLiteral("ufw"))) {
        ufw(ctx, report);
        any = true;
    }
    if (ctx.has(QStringLiteral("firewall-cmd"))) {
        firewalld(ctx, report);
        any = true;
    }
    if (!any)
        report.add(
            CheckResult::ok(QStringLiteral("firewall"), tr("no firewall tool (nft, ufw, firewall-cmd) is installed")));
}

CheckResult FirewallChecks::unreadable(const QString& id, const QString& tool)
{
    // A warning and not a failure, because nothing is known to be blocked; it leaves the exit code
    // at 0.
    return CheckResult::warn(id, tr("the %1 rules could not be read without root").arg(tool),
                             tr("to check them too, run: %1").arg(QStringLiteral("sudo Lumenor --doctor")));
}

// Walks the ruleset once, remembering the current table, chain and hook so that each rule line can
// be placed. Rules set the verdict or an accepted flag on the way; drop policies are weighed after
// the loop, when all accepting rules have been seen.
FirewallChecks::NftVerdict FirewallChecks::parseNft(const QString& ruleset, quint16 udpPort, int tcpPort,
                                                    int phoneServerPort)
{
    NftVerdict v;
    QString table, chain, hook, policy;
    bool beaconAccepted = false, streamAccepted = false, pageAccepted = false;
    bool inputPolicyDrop = false, outputPolicyDrop = false;
    QString inputChain;
    static const QRegularExpression tableRe(QStringLiteral("^table\\s+(\\S+)\\s+(\\S+)"));
    static const QRegularExpression chainRe(QStringLiteral("^chain\\s+(\\S+)"));
    static const QRegularExpression hookRe(QStringLiteral("hook\\s+(input|output|forward|prerouting|postrouting)"));
    static const QRegularExpression policyRe(QStringLiteral("policy\\s+(accept|drop)"));
    // The limit bounds the work on a huge ruleset; lines beyond the first 100000 are not looked
    // at.
    for (const QString& raw : ruleset.split(QLatin1Char('\n')).mid(0, 100000)) {
        // Removes the indentation, without which the patterns anchored at the line start would not
        // match.
        const QString line = raw.simplified();
        if (auto m = tableRe.match(line); m.hasMatch()) {
            // Family and name are kept together, as nft commands take them: "table inet filter {"
            // gives "inet filter".
            table = m.captured(1) + QLatin1Char(' ') + m.captured(2);
            continue;
        }
        if (auto m = chainRe.match(line); m.hasMatch()) {
            chain = m.captured(1);
            // Cleared so that a regular chain, which has no hook line, does not inherit the hook
            // of the chain before it.
            hook.clear();
            policy.clear();
            continue;
        }
        // A base chain's header, e.g. "type filter hook input priority filter; policy drop;",
        // gives hook "input" and policy "drop".
        if (auto m = hookRe.match(line); m.hasMatch()) {
            hook = m.captured(1);
            if (const auto p = policyRe.match(line); p.hasMatch())
                policy = p.captured(1);
            // The first input chain is the default target for a fix, but one with a drop policy
            // replaces it below, because that is where an accept rule is needed.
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
        // Beacons come in, so output chains are ignored. Regular chains pass the test with an
        // empty hook.
        if (udp && hook != QLatin1String("output")) {
            if (drops(line)) {
                v.dropsBeacons = true;
                v.beaconChain = table + QLatin1Char(' ') + chain;
            } else if (accepts(line)) {
                beaconAccepted = true;
            }
        }
        // The stream connects outwards, so here it is the input chains that are ignored.
        if (tcp && hook != QLatin1String("input")) {
            if (drops(line))
                v.dropsStream = true;
            else if (accepts(line))
                streamAccepted = true;
        }
        // Phones' browsers come in: the port may sit in a set or a range.
        if (phoneServerPort > 0 && hook != QLatin1String("output") &&
            coversPort(nftTcpPorts(line), phoneServerPort, QLatin1Char('-'))) {
            if (drops(line)) {
                v.dropsPhonePage = true;
                v.phonePageChain = table + QLatin1Char(' ') + chain;
            } else if (accepts(line)) {
                pageAccepted = true;
            }
        }
    }
    // A drop policy blocks only what no rule accepts. With "policy drop" and "udp dport 8081
    // accept", beaconAccepted is true and the policy does not count; without that rule, beacons
    // are reported as dropped.
    if (inputPolicyDrop && !beaconAccepted)
        v.dropsBeacons = true;
    if (outputPolicyDrop && !streamAccepted)
        v.dropsStream = true;
    if (phoneServerPort > 0 && inputPolicyDrop && !pageAccepted)
        v.dropsPhonePage = true;
    // No rule dropped the traffic by name, so the fix points to the input chain, which is the one
    // with the drop policy if there is one.
    if (v.beaconChain.isEmpty())
        v.beaconChain = inputChain;
    if (v.phonePageChain.isEmpty())
        v.phonePageChain = inputChain;
    return v;
}

// Adds one result for beacons and stream together, and a second for the phone page. If the ruleset
// cannot be read there is one warning and no verdict on the page.
void FirewallChecks::nft(const CheckContext& ctx, DoctorReport& report)
{
    const QString id = QStringLiteral("firewall.nft");
    const lu::CommandResult r = ctx.run(QStringLiteral("nft"), {QStringLiteral("list"), QStringLiteral("ruleset")});
    if (!r.ok()) {
        if (needsRoot(r))
            report.add(unreadable(id, QStringLiteral("nftables")));
        else
            report.add(
                CheckResult::warn(id, tr("the nftables rules could not be read: %1").arg(r.failureText().left(200)),
                                  tr("to check them too, run: %1").arg(QStringLiteral("sudo Lumenor --doctor"))));
        return;
    }
    const NftVerdict v = parseNft(r.output, ctx.env.discoveryPort, ctx.env.listenPort, ctx.env.phoneServerPort);
    report.add(nftVerdict(ctx, v));
    const int page = ctx.env.phoneServerPort;
    if (page <= 0)
        return;
    const QString pageId = QStringLiteral("firewall.nft.phoneserver");
    const QString pageChain = v.phonePageChain.isEmpty() ? QStringLiteral("inet filter input") : v.phonePageChain;
    // "insert" places the rule at the head of the chain, ahead of the rule that drops the traffic;
    // "add" would append it behind.
    if (v.dropsPhonePage)
        report.add(CheckResult::fail(
            pageId, tr("the nftables rules drop incoming TCP %1: phones' browsers cannot reach the page").arg(page),
            CheckContext::runStep(
                QStringLiteral("sudo nft insert rule %1 tcp dport %2 accept").arg(pageChain).arg(page))));
    else
        report.add(CheckResult::ok(
            pageId, tr("the nftables rules let TCP %1 in: phones' browsers can reach the page").arg(page)));
}

// Reports one problem at a time: dropped beacons come first, and a dropped stream shows only once
// those are let in.
CheckResult FirewallChecks::nftVerdict(const CheckContext& ctx, const NftVerdict& v)
{
    const QString id = QStringLiteral("firewall.nft");
    const QString chain = v.beaconChain.isEmpty() ? QStringLiteral("inet filter input") : v.beaconChain;
    if (v.dropsBeacons)
        return CheckResult::fail(
            id, tr("the nftables rules drop incoming UDP %1: phones are not found").arg(ctx.env.discoveryPort),
            CheckContext::runStep(
                QStringLiteral("sudo nft insert rule %1 udp dport %2 accept").arg(chain).arg(ctx.env.discoveryPort)));
    // parseNft keeps no name for the output chain, so the step is described in words and not given
    // as a command.
    if (v.dropsStream)
        return CheckResult::fail(
            id,
            tr("the nftables rules drop outgoing TCP to port %1: the stream cannot connect").arg(ctx.env.listenPort),
            tr("allow outgoing TCP to port %1 in your nftables output chain").arg(ctx.env.listenPort));
    return CheckResult::ok(
        id, tr("the nftables rules let UDP %1 in and TCP %2 out").arg(ctx.env.discoveryPort).arg(ctx.env.listenPort));
}

void FirewallChecks::ufw(const CheckContext& ctx, DoctorReport& report)
{
    const QString id = QStringLiteral("firewall.ufw");
    // "verbose" is needed for the "Default:" line, from which the incoming and outgoing policies
    // are read.
    const lu::CommandResult r = ctx.run(QStringLiteral("ufw"), {QStringLiteral("status"), QStringLiteral("verbose")});
    if (!r.ok()) {
        if (needsRoot(r))
            report.add(unreadable(id, QStringLiteral("ufw")));
        else
            report.add(
                CheckResult::warn(id, tr("the ufw rules could not be read: %1").arg(r.failureText().left(200)),
                                  tr("to check them too, run: %1").arg(QStringLiteral("sudo Lumenor --doctor"))));
        return;
    }
    // "Status: inactive" does not contain this text, so the test tells the two states apart.
    if (!r.output.contains(QStringLiteral("Status: active"))) {
        report.add(CheckResult::ok(id, tr("ufw is inactive")));
        return;
    }
    report.add(ufwRules(ctx, r.output));
    const int page = ctx.env.phoneServerPort;
    if (page <= 0)
        return;
    // "8443/tcp", "8443" (both protocols), "8000:9000/tcp" or "22,8443/tcp" in the To column; " OUT" rules
    // are for outgoing connections.
    bool pageAllowed = false, pageDenied = false;
    for (const QString& raw : r.output.split(QLatin1Char('\n')).mid(0, 10000)) {
        const QString line = raw.simplified();
        // "8443/tcp ALLOW IN Anywhere" gives to = "8443/tcp", then proto "tcp" and port list
        // "8443". An empty proto means both protocols. Heading lines drop out because their first
        // word holds no port number.
        const QString to = line.section(QLatin1Char(' '), 0, 0);
        const QString proto = to.section(QLatin1Char('/'), 1, 1);
        if (line.contains(QStringLiteral(" OUT")) || (!proto.isEmpty() && proto != QLatin1String("tcp")) ||
            !coversPort(to.section(QLatin1Char('/'), 0, 0), page, QLatin1Char(':')))
            continue;
        // LIMIT restricts the rate of connections but still lets them in, so it counts as allowed.
        if (line.contains(QStringLiteral("ALLOW")) || line.contains(QStringLiteral("LIMIT")))
            pageAllowed = true;
        if (line.contains(QStringLiteral("DENY")) || line.contains(QStringLiteral("REJECT")))
            pageDenied = true;
    }
    const QString pageId = QStringLiteral("firewall.ufw.phoneserver");
    // A deny rule outweighs an allow rule, and the default matters only when no rule allows the
    // port. With "deny (incoming)" and no row for 8443, the page is reported as unreachable.
    if (pageDenied || (ufwDeniesIncoming(r.output) && !pageAllowed))
        report.add(CheckResult::fail(pageId,
                                     tr("ufw drops incoming TCP %1: phones' browsers cannot reach the page").arg(page),
                                     CheckContext::runStep(QStringLiteral("sudo ufw allow %1/tcp").arg(page))));
    else
        report.add(CheckResult::ok(pageId, tr("ufw lets TCP %1 in: phones' browsers can reach the page").arg(page)));
}

bool FirewallChecks::ufwDeniesIncoming(const QString& status)
{
    static const QRegularExpression defaults(
        QStringLiteral("Default:\\s*(\\w+) \\(incoming\\),\\s*(\\w+) \\(outgoing\\)"));
    const auto m = defaults.match(status);
    // Anything other than "allow", so "reject" counts as well as "deny". If the line is absent,
    // the default is taken as not denying.
    return m.hasMatch() && m.captured(1) != QLatin1String("allow");
}

// Judges incoming UDP and outgoing TCP in one result. It gathers allow and deny rows for each,
// then applies the defaults to whatever no row allows.
CheckResult FirewallChecks::ufwRules(const CheckContext& ctx, const QString& status)
{
    const QString id = QStringLiteral("firewall.ufw");
    const quint16 udp = ctx.env.discoveryPort;
    const int tcp = ctx.env.listenPort;
    bool udpAllowed = false, udpDenied = false, tcpOutAllowed = false, tcpOutDenied = false;
    for (const QString& raw : status.split(QLatin1Char('\n')).mid(0, 10000)) {
        const QString line = raw.simplified();
        const QString to = line.section(QLatin1Char(' '), 0, 0);
        const bool out = line.contains(QStringLiteral(" OUT"));
        // A bare port number covers both protocols. "8081/udp ALLOW IN Anywhere" sets udpAllowed,
        // while the same row with "ALLOW OUT" changes nothing here.
        if (to == QString::number(udp) || to == QStringLiteral("%1/udp").arg(udp)) {
            if (line.contains(QStringLiteral("ALLOW")) && !out)
                udpAllowed = true;
            if ((line.contains(QStringLiteral("DENY")) || line.contains(QStringLiteral("REJECT"))) && !out)
                udpDenied = true;
        }
        // The direction is reversed for the stream: only rows with " OUT" count.
        if (to == QString::number(tcp) || to == QStringLiteral("%1/tcp").arg(tcp)) {
            if (line.contains(QStringLiteral("ALLOW")) && out)
                tcpOutAllowed = true;
            if ((line.contains(QStringLiteral("DENY")) || line.contains(QStringLiteral("REJECT"))) && out)
                tcpOutDenied = true;
        }
    }
    static const QRegularExpression defaults(
        QStringLiteral("Default:\\s*(\\w+) \\(incoming\\),\\s*(\\w+) \\(outgoing\\)"));
    const auto m = defaults.match(status);
    const bool denyIn = m.hasMatch() && m.captured(1) != QLatin1String("allow");
    const bool denyOut = m.hasMatch() && m.captured(2) != QLatin1String("allow");
    // Incoming UDP is judged first, so a stream problem is reported only when beacons get through.
    if (udpDenied || (denyIn && !udpAllowed))
        return CheckResult::fail(id, tr("ufw drops incoming UDP %1: phones are not found").arg(udp),
                                 CheckContext::runStep(QStringLiteral("sudo ufw allow %1/udp").arg(udp)));
    if (tcpOutDenied || (denyOut && !tcpOutAllowed))
        return CheckResult::fail(id, tr("ufw drops outgoing TCP to port %1: the stream cannot connect").arg(tcp),
                                 CheckContext::runStep(QStringLiteral("sudo ufw allow out %1/tcp").arg(tcp)));
    return CheckResult::ok(id, tr("ufw lets UDP %1 in and TCP %2 out").arg(udp).arg(tcp));
}

// Asks for the state first, since the port list is of use only while firewalld runs. A failed
// state query that does not look like missing rights is reported as ok, not running.
void FirewallChecks::firewalld(const CheckContext& ctx, DoctorReport& report)
{
    const QString id = QStringLiteral("firewall.firewalld");
    const lu::CommandResult state = ctx.run(QStringLiteral("firewall-cmd"), {QStringLiteral("--state")});
    if (!state.ok()) {
        if (needsRoot(state))
            report.add(unreadable(id, QStringLiteral("firewalld")));
        else
            report.add(CheckResult::ok(id, tr("firewalld is not running")));
        return;
    }
    const lu::CommandResult ports = ctx.run(QStringLiteral("firewall-cmd"), {QStringLiteral("--list-ports")});
    if (!ports.ok()) {
        report.add(unreadable(id, QStringLiteral("firewalld")));
        return;
    }
    // The ports come as one blank-separated line; dropping empty parts also removes what the final
    // newline leaves.
    const QStringList open = ports.output.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    const QString wanted = QStringLiteral("%1/udp").arg(ctx.env.discoveryPort);
    // If the port is missing, the fix needs both commands: --permanent changes only the stored
    // configuration, and --reload puts it into effect.
    if (open.contains(wanted))
        report.add(CheckResult::ok(id, tr("firewalld lets UDP %1 in").arg(ctx.env.discoveryPort)));
    else
        report.add(CheckResult::fail(
            id, tr("firewalld does not let UDP %1 in: phones are not found").arg(ctx.env.discoveryPort),
            CheckContext::runStep(
                QStringLiteral("sudo firewall-cmd --permanent --add-port=%1 && sudo firewall-cmd --reload")
                    .arg(wanted))));
    const int page = ctx.env.phoneServerPort;
    if (page <= 0)
        return;
    // "8443/tcp", or a range such as "8000-9000/tcp".
    bool pageOpen = false;
    // "8000-9000/tcp" splits into "tcp" and "8000-9000", which covers 8443. One matching entry is
    // enough, and later ones cannot undo it.
    for (const QString& p : open)
        pageOpen = pageOpen || (p.section(QLatin1Char('/'), 1) == QLatin1String("tcp") &&
                                coversPort(p.section(QLatin1Char('/'), 0, 0), page, QLatin1Char('-')));
    const QString pageId = QStringLiteral("firewall.firewalld.phoneserver");
    if (pageOpen)
        report.add(
            CheckResult::ok(pageId, tr("firewalld lets TCP %1 in: phones' browsers can reach the page").arg(page)));
    else
        report.add(CheckResult::fail(
            pageId, tr("firewalld does not let TCP %1 in: phones' browsers cannot reach the page").arg(page),
            CheckContext::runStep(
                QStringLiteral("sudo firewall-cmd --permanent --add-port=%1/tcp && sudo firewall-cmd --reload")
                    .arg(page))));
}
