// Plain functions; run on the thread that runs Doctor.
#pragma once

#include "doctor/CheckContext.h"
#include "doctor/DoctorReport.h"

#include <QCoreApplication>

// Packet filters that drop the phone's beacons (incoming UDP on the discovery port), the stream
// (outgoing TCP to the listen port) or, with the phone server on, phones' browsers (incoming TCP on its
// port): nftables, ufw and firewalld, where present. Rules that cannot be read without root are a
// warning, not a failure.
class FirewallChecks {
    Q_DECLARE_TR_FUNCTIONS(FirewallChecks)
public:
    static void run(CheckContext& ctx, DoctorReport& report);

    // What an nftables ruleset does to the ports; exposed for tests of the parser.
    struct NftVerdict {
        bool dropsBeacons = false;   // an input rule drops/rejects the port, or policy drop without an accept
        bool dropsStream = false;    // the same for outgoing TCP to the listen port
        bool dropsPhonePage = false; // the same for incoming TCP to the phone server's port
        QString beaconChain;         // "inet filter input", for the fix
        QString phonePageChain;      // likewise
    };
    static NftVerdict parseNft(const QString& ruleset, quint16 udpPort, int tcpPort, int phoneServerPort = 0);

private:
    // Each adds its line, and with the phone server on a second for that server's port.
    static void nft(const CheckContext& ctx, DoctorReport& report);
    static void ufw(const CheckContext& ctx, DoctorReport& report);
    static void firewalld(const CheckContext& ctx, DoctorReport& report);
    static CheckResult nftVerdict(const CheckContext& ctx, const NftVerdict& v);
    static CheckResult ufwRules(const CheckContext& ctx, const QString& status);
    static bool ufwDeniesIncoming(const QString& status);
    static CheckResult unreadable(const QString& id, const QString& tool);
};
