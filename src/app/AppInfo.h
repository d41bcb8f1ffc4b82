/*
 * Declares a QML singleton whose read-only properties each read one getter. Static texts feed
 * several of those getters, so C++ code can have the same strings without an instance. The
 * remaining getters take their values from the source file, and the object stores no state of its
 * own.
 */
#pragma once
// The product's constants for QML. Built by the QML engine on first use; lives on the GUI thread.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Every property is CONSTANT and has no notify signal, so a QML binding is not evaluated again on
// its account: a getter must return the same value for the object's whole life.
class AppInfo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString displayName READ displayName CONSTANT)
    Q_PROPERTY(QString edition READ edition CONSTANT)
    Q_PROPERTY(QString editionLabel READ editionLabel CONSTANT)
    Q_PROPERTY(QString organization READ organization CONSTANT)
    Q_PROPERTY(QString domain READ domain CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString homepage READ homepage CONSTANT)
    Q_PROPERTY(QString versionString READ versionString CONSTANT)
    Q_PROPERTY(QString shortVersion READ shortVersion CONSTANT)
    Q_PROPERTY(int versionMajor READ versionMajor CONSTANT)
    Q_PROPERTY(int versionMinor READ versionMinor CONSTANT)
    Q_PROPERTY(int versionPatch READ versionPatch CONSTANT)
    Q_PROPERTY(int buildNumber READ buildNumber CONSTANT)
    Q_PROPERTY(QString bundleId READ bundleId CONSTANT)
    Q_PROPERTY(QString copyright READ copyright CONSTANT)
    Q_PROPERTY(QString qtVersion READ qtVersion CONSTANT)
    Q_PROPERTY(QString qtRuntimeVersion READ qtRuntimeVersion CONSTANT)
    Q_PROPERTY(QString buildType READ buildType CONSTANT)
    Q_PROPERTY(QString gitSha READ gitSha CONSTANT)

public:
    // The default for parent gives the QML engine the default constructor it needs to build the
    // singleton.
    explicit AppInfo(QObject* parent = nullptr);

    // Shared with main: the same texts name the application and fill the start-up line.
    static QString nameText();
    static QString displayNameText();
    static QString versionText();
    static QString organizationText();
    static QString domainText();

    // The inline getters add nothing to the static texts; a change belongs in those, where main
    // sees it too.
    QString name() const { return nameText(); }
    QString displayName() const { return displayNameText(); }
    QString edition() const;
    QString editionLabel() const;
    QString organization() const { return organizationText(); }
    QString domain() const { return domainText(); }
    QString description() const;
    QString homepage() const;
    QString versionString() const { return versionText(); }
    QString shortVersion() const;
    // The three numbers come from macros of their own, not from splitting versionText().
    int versionMajor() const;
    int versionMinor() const;
    int versionPatch() const;
    int buildNumber() const;
    QString bundleId() const;
    QString copyright() const;
    QString qtVersion() const;
    QString qtRuntimeVersion() const;
    QString buildType() const;
    QString gitSha() const;
};
