// Plain functions; run on the thread that runs Doctor.
#pragma once

#include "doctor/CheckContext.h"
#include "doctor/DoctorReport.h"

#include <QCoreApplication>

// The v4l2loopback device: there, readable and writable by this user, who holds it open, and the
// format a consumer has locked it at against the size Lumenor writes.
class CameraDeviceChecks {
    Q_DECLARE_TR_FUNCTIONS(CameraDeviceChecks)
public:
    static constexpr int MAX_VIDEO_NODES = 64;

    static void run(CheckContext& ctx, DoctorReport& report);

private:
    struct Device {
        QString path;
        QString card;
    };
    static QList<Device> findDevices(const CheckContext& ctx);
    static CheckResult access(const Device& device);
    static CheckResult holders(const CheckContext& ctx, const Device& device, QList<ProcessTable::Process>* held);
    static CheckResult format(const CheckContext& ctx, const Device& device, const QList<ProcessTable::Process>& held);
};
