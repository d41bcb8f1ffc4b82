/*
 * Supplies the product's names, version and build details from literals and build-time macros. The
 * static texts are the source for the getters of the same name, and the labels are put together
 * from other getters, so a change in one place carries through. Only the Qt runtime version is
 * asked for while the program runs.
 */
#include "app/AppInfo.h"

#include "app/LumenorConfig.h"

#include <QtGlobal>

AppInfo::AppInfo(QObject* parent)
    : QObject(parent)
{}

QString AppInfo::nameText()
{
    return QStringLiteral("Lumenor");
}
QString AppInfo::displayNameText()
{
    return QStringLiteral("Lumenor Studio");
}
QString AppInfo::versionText()
{
    // QStringLiteral needs a string literal, so the macro must expand to a quoted string, not to
    // bare numbers.
    return QStringLiteral(LUMENOR_VERSION_STRING);
}
QString AppInfo::organizationText()
{
    return QStringLiteral("Quillon Software");
}
QString AppInfo::domainText()
{
    return QStringLiteral("quillon.software");
}

QString AppInfo::edition() const
{
    return QStringLiteral("Studio");
}
QString AppInfo::editionLabel() const
{
    // With a version text of 1.2.3 this gives "Studio v1.2.3"; the "v" comes from shortVersion().
    return edition() + QStringLiteral(" ") + shortVersion();
}
QString AppInfo::description() const
{
    return QStringLiteral("Turn your phone into a virtual webcam");
}
QString AppInfo::homepage() const
{
    return QStringLiteral("https://quillon.software/lumenor");
}
QString AppInfo::shortVersion() const
{
    return QStringLiteral("v") + versionText();
}
int AppInfo::versionMajor() const
{
    return LUMENOR_VERSION_MAJOR;
}
int AppInfo::versionMinor() const
{
    return LUMENOR_VERSION_MINOR;
}
int AppInfo::versionPatch() const
{
    return LUMENOR_VERSION_PATCH;
}
int AppInfo::buildNumber() const
{
    return LUMENOR_BUILD_NUMBER;
}
QString AppInfo::bundleId() const
{
    return QStringLiteral("software.quillon.lumenor");
}
QString AppInfo::copyright() const
{
    return QStringLiteral("© 2026 Quillon Software. All rights reserved.");
}
// The Qt this program was built against.
QString AppInfo::qtVersion() const
{
    return QStringLiteral(QT_VERSION_STR);
}
QString AppInfo::qtRuntimeVersion() const
{
    // qVersion() names the Qt library loaded now, which can differ from the one in qtVersion().
    return QString::fromLatin1(qVersion());
}
QString AppInfo::buildType() const
{
    return QStringLiteral(LUMENOR_BUILD_TYPE);
}
QString AppInfo::gitSha() const
{
    return QStringLiteral(LUMENOR_GIT_SHA);
}
