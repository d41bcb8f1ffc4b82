/*
 * Runs the check families in turn over one shared context and gathers their results in one report.
 */
#include "doctor/Doctor.h"

#include "doctor/CameraDeviceChecks.h"
#include "doctor/CheckContext.h"
#include "doctor/FirewallChecks.h"
#include "doctor/MediaServerChecks.h"
#include "doctor/ModuleChecks.h"
#include "doctor/NetworkChecks.h"

DoctorReport Doctor::run() const
{
    CheckContext ctx(m_env);
    ctx.otherLumenors = NetworkChecks::otherLumenors(ctx);
    ctx.lumenorRunning = m_env.runByWindow || !ctx.otherLumenors.isEmpty();

    DoctorReport report;
    // Must precede the camera checks, whose fix text depends on the module state in ctx.
    ModuleChecks::run(ctx, report);
    CameraDeviceChecks::run(ctx, report);
    MediaServerChecks::run(ctx, report);
    NetworkChecks::run(ctx, report);
    FirewallChecks::run(ctx, report);
    return report;
}
