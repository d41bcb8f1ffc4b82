// Plain functions; run on the thread that runs Doctor.
#pragma once

#include "doctor/CheckContext.h"
#include "doctor/DoctorReport.h"

#include <QCoreApplication>

// The v4l2loopback kernel module: installed, built by DKMS for the running kernel, loaded, refused by
// Secure Boot, loaded with the options browsers need, and set to load at boot.
class ModuleChecks {
    Q_DECLARE_TR_FUNCTIONS(ModuleChecks)
public:
    // The command that (re)loads the module the way Lumenor wants it.
    static QString modprobeCommand();
    static QString reloadCommand();

    static void run(CheckContext& ctx, DoctorReport& report);

private:
    struct DkmsState {
        bool known = false; // dkms lists v4l2loopback at all
        bool builtForKernel = false;
        QString version;
        QStringList kernels; // kernels it is installed for
    };
    static DkmsState dkmsState(const CheckContext& ctx);
    static QString dkmsFix(const CheckContext& ctx);
    static CheckResult installed(CheckContext& ctx, const DkmsState& dkms);
    static CheckResult dkms(const CheckContext& ctx, const DkmsState& dkms);
    static CheckResult loaded(CheckContext& ctx);
    static CheckResult secureBoot(const CheckContext& ctx);
    static CheckResult options(const CheckContext& ctx);
    static CheckResult boot(const CheckContext& ctx);
};
