// Plain functions; run on the thread that runs Doctor.
#pragma once

#include "doctor/CheckContext.h"
#include "doctor/DoctorReport.h"

#include <QCoreApplication>

// Packet filters that drop the phone's beacons (incoming UDP on the discovery port) or the stream
// (outgoing TCP to the listen port): nftables, ufw and firewalld, where present. Rules that cannot be
// read without root are a warning, not a failure.
class FirewallChecks {
    Q_DECLARE_TR_FUNCTIONS(FirewallChecks)
public:
    static void run(CheckContext& ctx, DoctorReport& report);

    // What an nftables ruleset does to the two ports; exposed for tests of the parser.
    struct NftVerdict {
        bool dropsBeacons = false; // an input rule drops/rejects the port, or policy drop without an accept
        bool dropsStream = false;  // the same for outgoing TCP to the listen port
        QString beaconChain;       // "inet filter input", for the fix
    };
    static NftVerdict parseNft(const QString& ruleset, quint16 udpPort, int tcpPort);

private:
    static CheckResult nft(const CheckContext& ctx);
    static CheckResult ufw(const CheckContext& ctx);
    static CheckResult firewalld(const CheckContext& ctx);
    static CheckResult unreadable(const QString& id, const QString& tool);
};
