/*
 * Puts a command into the translated "run: %1" step, borrowing PackageManager's translation
 * context.
 */
#include "doctor/CheckContext.h"

QString CheckContext::runStep(const QString& command)
{
    return PackageManager::tr("run: %1").arg(command);
}
