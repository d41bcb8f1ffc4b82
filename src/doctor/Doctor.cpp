/*
 * Runs the check families in turn on one shared context, each adding to the same report. Module
 * checks precede device checks, which read the module state they leave in the context.
 */
#include "Doctor.h"

#include "CameraDeviceChecks.h"
#include "CheckContext.h"
#include "FirewallChecks.h"
#include "MediaServerChecks.h"
#include "ModuleChecks.h"
#include "NetworkChecks.h"

DoctorReport Doctor::run() const
{
    CheckContext ctx(m_env);
    ctx.otherLumenors = NetworkChecks::otherLumenors(ctx);
    ctx.lumenorRunning = m_env.runByWindow || !ctx.otherLumenors.isEmpty();

    DoctorReport report;
    ModuleChecks::run(ctx, report);
    CameraDeviceChecks::run(ctx, report);
    MediaServerChecks::run(ctx, report);
    NetworkChecks::run(ctx, report);
    FirewallChecks::run(ctx, report);
    return report;
}
