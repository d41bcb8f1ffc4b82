// The missing-module hint names the package manager the machine has.

#include "ModuleInstallHint.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Table-driven: each row names the tools a pretend machine has and the hint expected for it.
class TestModuleInstallHint : public QObject {
    Q_OBJECT

private slots:
    void namesThisMachinesPackageManager_data()
    {
        QTest::addColumn<QStringList>("tools");
        QTest::addColumn<QString>("hint");
        QTest::newRow("Debian, Ubuntu") << QStringList{"apt"} << "sudo apt install v4l2loopback-dkms";
        QTest::newRow("Fedora") << QStringList{"dnf"} << "sudo dnf install v4l2loopback";
        QTest::newRow("Arch") << QStringList{"pacman"} << "sudo pacman -S v4l2loopback-dkms";
        QTest::newRow("openSUSE") << QStringList{"zypper"} << "sudo zypper install v4l2loopback-kmp-default";
        // A tool without a known install command must lead to the general wording.
        QTest::newRow("none of them") << QStringList{"emerge"} << "your distribution's v4l2loopback package";
    }
    void namesThisMachinesPackageManager()
    {
        QFETCH(QStringList, tools);
        QFETCH(QString, hint);
        // Each row gets a fresh directory, passed as the whole search list, so the package manager
        // of the machine running the test does not decide the result.
        QTemporaryDir bin;
        for (const QString& t : tools) {
            QFile f(bin.path() + "/" + t);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("#!/bin/sh\n");
            f.close();
            // Lookups of programs skip files that lack the execute bit, so an ordinary file would
            // not count as an installed tool.
            f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        }
        QCOMPARE(lu::v4l2loopbackInstallHint({bin.path()}), hint);
    }
};

QTEST_GUILESS_MAIN(TestModuleInstallHint)
#include "tst_moduleinstallhint.moc"
