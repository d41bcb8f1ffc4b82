// Plain functions; run on the thread that runs Doctor.
#pragma once

#include "doctor/CheckContext.h"
#include "doctor/DoctorReport.h"

#include <QCoreApplication>

// Discovery and the stream: the beacon port and the phone server's TCP port can be bound (or who holds
// them), the local interfaces
// and subnets against the last phone's address, and a second Lumenor already running.
class NetworkChecks {
    Q_DECLARE_TR_FUNCTIONS(NetworkChecks)
public:
    static void run(CheckContext& ctx, DoctorReport& report);
    // Lumenor processes other than this one and other set-up runs.
    static QList<ProcessTable::Process> otherLumenors(const CheckContext& ctx);

private:
    static CheckResult discoveryPort(const CheckContext& ctx);
    static CheckResult phoneServerPort(const CheckContext& ctx);
    static void interfaces(const CheckContext& ctx, DoctorReport& report);
    static CheckResult instances(const CheckContext& ctx);
};
