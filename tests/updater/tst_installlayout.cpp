// The install tree's paths, the atomic version switch, the start-up repair and archive extraction.

#include "UpdaterFixtures.h"
#include "updater/InstallLayout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using uptest::ZipEntry;
// Checks the install tree functions of lu against real files, links and zip archives in a
// temporary directory. The test framework calls init before every test function and data row, so
// each works in a fresh, empty install root, while archives and records sit beside those roots in
// the shared temporary directory. Tests build a starting state with plain file calls or the uptest
// fixtures, call one lu function, then compare its result, its error text and what is left on
// disk. The error texts are compared literally, so rewording one in the updater means changing it
// here too. Declaring the metatype lets zip entries travel through test data columns.
Q_DECLARE_METATYPE(uptest::ZipEntry)

class TestInstallLayout : public QObject {
    Q_OBJECT

private:
    // One directory for the whole run, deleted with the test object. Files placed directly in it
    // outlive a single test, so tests use distinct names there.
    QTemporaryDir m_tmp;
    QString m_root;

    // Leaves a version directory holding an empty Lumenor file, enough for a version to count as
    // installed in these tests.
    void makeVersion(const QString& ver)
    {
        QDir().mkpath(lu::versionDir(m_root, ver));
        QFile f(lu::versionDir(m_root, ver) + "/Lumenor");
        f.open(QIODevice::WriteOnly);
    }
    // Reads the stored text of a link without following it, so dangling links work and a relative
    // target can be told from an absolute one. Gives an empty string when the path is missing or
    // not a link.
    QString linkText(const QString& path) const
    {
        char buf[512];
        // readlink adds no terminating zero, so the length n has to be passed on when the string
        // is built.
        const ssize_t n = ::readlink(QFile::encodeName(path).constData(), buf, sizeof buf);
        return n < 0 ? QString() : QString::fromLocal8Bit(buf, n);
    }

private slots:
    void init()
    {
        // Each data row gets its own root: the row "valid current" of repairDanglingCurrent ends
        // in repairDanglingCurrent/tvalid_current/Lumenor. Tests without data have no tag, and the
        // leading t still gives them a usable directory name.
        m_root = m_tmp.path() + "/" + QTest::currentTestFunction() + "/t" +
                 QString(QTest::currentDataTag()).replace(' ', '_') + "/Lumenor";
        QDir().mkpath(m_root);
    }

    void rootFollowsXdgDataHome()
    {
        const QByteArray saved = qgetenv("XDG_DATA_HOME");
        // The trailing slash is deliberate: the expected root below has a single slash before
        // Lumenor.
        qputenv("XDG_DATA_HOME", m_tmp.path().toUtf8() + "/x/");
        QCOMPARE(lu::installRoot(), m_tmp.path() + "/x/Lumenor");
        qunsetenv("XDG_DATA_HOME");
        QCOMPARE(lu::installRoot(), QDir::homePath() + "/.local/share/Lumenor");
        qputenv("XDG_DATA_HOME", saved);
    }

    void resolveCurrentSeesDanglingAndMissing()
    {
        QCOMPARE(lu::resolveCurrent(m_root), QString());
        // The target directory is never created here. The result must still be the absolute path
        // the link points to, so an empty result means no link rather than a dangling one.
        QVERIFY(::symlink("versions/1.2.0", QFile::encodeName(lu::currentLink(m_root)).constData()) == 0);
        QCOMPARE(lu::resolveCurrent(m_root), QDir::cleanPath(m_root + "/versions/1.2.0"));
    }

    void activateSwitchesAtomicallyWithRelativeLink()
    {
        makeVersion("1.3.0");
        // Leftover of an interrupted switch, pointing somewhere else.
        QVERIFY(::symlink("versions/0.9", QFile::encodeName(lu::currentLink(m_root) + ".new").constData()) == 0);
        QString err;
        QVERIFY2(lu::activateVersion(m_root, "1.3.0", &err), qPrintable(err));
        // The stored text must be relative to the root, which resolveCurrent alone could not show
        // because it returns an absolute path.
        QCOMPARE(linkText(lu::currentLink(m_root)), QString("versions/1.3.0"));
        // isSymLink looks at the link itself. An exists check would follow it and also pass for a
        // leftover link that dangles.
        QVERIFY(!QFileInfo(lu::currentLink(m_root) + ".new").isSymLink());
        QCOMPARE(lu::resolveCurrent(m_root), lu::versionDir(m_root, "1.3.0"));

        // A refused switch must leave the current link as it was, here still on 1.3.0.
        QVERIFY(!lu::activateVersion(m_root, "2.0.0", &err));
        QCOMPARE(err, "version dir missing: " + lu::versionDir(m_root, "2.0.0"));
        QCOMPARE(linkText(lu::currentLink(m_root)), QString("versions/1.3.0"));
    }

    void repairDanglingCurrent_data()
    {
        QTest::addColumn<QString>("linkTarget");
        QTest::addColumn<QString>("exeRel");
        QTest::addColumn<bool>("repaired");
        QTest::addColumn<QString>("finalLink");
        // The only row that repairs: current points to the absent 1.2.0, and the running program
        // lies in 1.3.0, which exists, so the link moves there.
        QTest::newRow("dangling, running from 1.3.0") << "versions/1.2.0"
                                                      << "versions/1.3.0/Lumenor" << true << "versions/1.3.0";
        QTest::newRow("valid current") << "versions/1.3.0"
                                       << "versions/1.3.0/Lumenor" << false << "versions/1.3.0";
        QTest::newRow("exe outside versions") << "versions/1.2.0"
                                              << "../elsewhere/Lumenor" << false << "versions/1.2.0";
        // Only 1.3.0 is created by the test, so a program path in 4.0 gives no usable target and
        // the dangling link stays.
        QTest::newRow("exe in missing version") << "versions/1.2.0"
                                                << "versions/4.0/Lumenor" << false << "versions/1.2.0";
    }
    void repairDanglingCurrent()
    {
        QFETCH(QString, linkTarget);
        QFETCH(QString, exeRel);
        QFETCH(bool, repaired);
        QFETCH(QString, finalLink);
        makeVersion("1.3.0");
        QVERIFY(::symlink(QFile::encodeName(linkTarget).constData(),
                          QFile::encodeName(lu::currentLink(m_root)).constData()) == 0);
        // The return value tells whether the link was changed, so a valid link gives false just as
        // an impossible repair does.
        QCOMPARE(lu::repairCurrentSymlinkIfDangling(m_root, m_root + "/" + exeRel), repaired);
        QCOMPARE(linkText(lu::currentLink(m_root)), finalLink);
        QVERIFY(!lu::repairCurrentSymlinkIfDangling(QString(), m_root + "/" + exeRel));
    }

    void selfUpdatable()
    {
        QString reason;
        // No version directory exists in this root. The answer depends on the program path lying
        // under the root, not on the program being there.
        QVERIFY2(lu::isSelfUpdatable(m_root, m_root + "/versions/1.2.1/Lumenor", &reason), qPrintable(reason));
        // The check for write access must not leave its probe file behind.
        QVERIFY(!QFileInfo::exists(m_root + "/.write-probe"));
        // An empty program path skips the location test, so only the root itself is judged.
        QVERIFY(lu::isSelfUpdatable(m_root, QString(), &reason));

        QVERIFY(!lu::isSelfUpdatable(m_root, m_tmp.path() + "/unpacked/Lumenor", &reason));
        QCOMPARE(reason, QString("running outside the per-user install root"));
        // Reached through a linked data directory: the test is textual, so it refuses as well.
        const QString linked = m_tmp.path() + "/linked-root";
        QVERIFY(QFile::link(m_root, linked));
        QVERIFY(!lu::isSelfUpdatable(m_root, linked + "/versions/1.2.1/Lumenor", &reason));
        QCOMPARE(reason, QString("running outside the per-user install root"));

        QVERIFY(!lu::isSelfUpdatable(m_root + "-missing", QString(), &reason));
        QCOMPARE(reason, QString("install root does not exist (fresh/packaged install)"));
        QVERIFY(!lu::isSelfUpdatable(QString(), QString(), &reason));
        QCOMPARE(reason, QString("install root could not be resolved"));
    }

    void extractZip_data()
    {
        QTest::addColumn<QList<ZipEntry>>("entries");
        QTest::addColumn<QString>("error");     // empty: success
        QTest::addColumn<QStringList>("files"); // relative paths that must exist afterwards
        QTest::addColumn<QStringList>("absent");
        // Entries are handled in order and the first bad one ends the extraction: first.txt stays
        // on disk, after.txt is never written.
        QTest::newRow("climb out") << QList<ZipEntry>{{"first.txt", "1"}, {"../evil", "x"}, {"after.txt", "2"}}
                                   << "zip entry escapes dest: ../evil" << QStringList{"first.txt"}
                                   << QStringList{"../evil", "after.txt"};
        QTest::newRow("absolute name") << QList<ZipEntry>{{"/tmp/lu-abs-evil", "x"}}
                                       << "zip entry escapes dest: /tmp/lu-abs-evil" << QStringList{} << QStringList{};
        // The name is reduced before use: a/../b.txt becomes b.txt, which stays inside the
        // destination, and no directory a is made on the way.
        QTest::newRow("inner dots") << QList<ZipEntry>{{"a/../b.txt", "b"}} << QString() << QStringList{"b.txt"}
                                    << QStringList{"a"};
        QTest::newRow("directories") << QList<ZipEntry>{{"lib/", {}, true}, {"plugins/platforms/", {}, true}}
                                     << QString() << QStringList{"lib", "plugins/platforms"} << QStringList{};
        // The link entry must not come out as a link. The path out exists afterwards but cannot
        // hold a child, so the second entry fails instead of landing in /tmp.
        QTest::newRow("link then write through it")
            << QList<ZipEntry>{{"out", "/tmp", false, true}, {"out/lu-through-link", "x"}}
            << "extract failed: out/lu-through-link" << QStringList{"out"} << QStringList{};
    }
    void extractZip()
    {
        QFETCH(QList<ZipEntry>, entries);
        QFETCH(QString, error);
        QFETCH(QStringList, files);
        QFETCH(QStringList, absent);
        const QString zip = m_tmp.path() + "/t.zip";
        QVERIFY(uptest::writeZip(zip, entries));
        // Neither this directory nor its parent staging exists yet; extraction has to create both.
        const QString dest = m_root + "/staging/_extract-x";
        QString err;
        const bool ok = lu::extractZip(zip, dest, &err);
        // Compared before the return value, so an unexpected failure shows its message. It also
        // proves that success leaves the error text empty.
        QCOMPARE(err, error);
        QCOMPARE(ok, error.isEmpty());
        for (const QString& f : files)
            QVERIFY2(QFileInfo::exists(dest + "/" + f), qPrintable("missing after extraction: " + f));
        for (const QString& f : absent)
            QVERIFY2(!QFileInfo::exists(dest + "/" + f), qPrintable("should not exist: " + f));
        QVERIFY(!QFileInfo::exists("/tmp/lu-abs-evil"));
        QVERIFY(!QFileInfo::exists("/tmp/lu-through-link"));
        // No symbolic link is ever created by extraction.
        QVERIFY(!QFileInfo(dest + "/out").isSymLink());
    }

    // A link already inside the destination is never written through.
    void extractRefusesPathThroughExistingLink()
    {
        const QString outside = m_tmp.path() + "/outside";
        QDir().mkpath(outside);
        const QString dest = m_root + "/d";
        QDir().mkpath(dest);
        QVERIFY(QFile::link(outside, dest + "/lib"));
        const QString zip = m_tmp.path() + "/through.zip";
        QVERIFY(uptest::writeZip(zip, {{"lib/libevil.so", "x"}}));
        QString err;
        QVERIFY(!lu::extractZip(zip, dest, &err));
        // The name has no dots and no leading slash, so only a look at the real directory on disk
        // can reveal that lib leads outside.
        QCOMPARE(err, QString("zip entry escapes dest: lib/libevil.so"));
        QVERIFY(QDir(outside).isEmpty());
    }

    void extractSetsModesOnlyOnLaunchers()
    {
        const QString zip = m_tmp.path() + "/modes.zip";
        // Lumenor.bak shows that a name merely starting with Lumenor does not earn the execute
        // bits, and the library shows that lying in lib does not either.
        QVERIFY(uptest::writeZip(zip, {{"Lumenor", "elf"},
                                       {"lib/tool.sh", "#!/bin/sh"},
                                       {"lu-updater", "elf"},
                                       {"Lumenor.bak", "old"},
                                       {"lib/libexample.so", "so"}}));
        const QString dest = m_root + "/x";
        QString err;
        QVERIFY2(lu::extractZip(zip, dest, &err), qPrintable(err));
        // Launchers need all three bits, so the masked value is compared with the whole mask;
        // testing for non-zero would accept one bit alone.
        const auto exec = QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
        for (const char* f : {"Lumenor", "lib/tool.sh", "lu-updater"})
            QVERIFY2((QFile::permissions(dest + "/" + f) & exec) == exec, f);
        for (const char* f : {"Lumenor.bak", "lib/libexample.so"})
            QVERIFY2(!(QFile::permissions(dest + "/" + f) & QFileDevice::ExeOwner), f);
        QFile f(dest + "/lib/tool.sh");
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("#!/bin/sh"));
    }

    void extractEmptyArchive()
    {
        const QString zip = m_tmp.path() + "/empty.zip";
        QFile f(zip);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The smallest valid zip: an end record of 4 + 18 = 22 bytes that lists no entries.
        f.write(QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));
        f.close();
        const QString dest = m_root + "/empty";
        QString err;
        QVERIFY2(lu::extractZip(zip, dest, &err), qPrintable(err));
        // The destination is created even when there is nothing to put in it.
        QVERIFY(QDir(dest).exists());
        QVERIFY(QDir(dest).isEmpty());

        QVERIFY(!lu::extractZip(m_tmp.path() + "/nope.zip", dest, &err));
        QCOMPARE(err, "cannot open zip: " + m_tmp.path() + "/nope.zip");
    }

    // The one VERSION rule shared with install.sh and sign-release.sh: the trimmed first line, a
    // plain version.
    void versionFileRule_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("version"); // empty: refused
        QTest::newRow("plain") << QByteArray("1.2.1") << "1.2.1";
        QTest::newRow("blanks and newline") << QByteArray(" 1.2.1 \t\r\n") << "1.2.1";
        QTest::newRow("two lines") << QByteArray("1.2.1\n1.3.0\n") << "1.2.1";
        QTest::newRow("suffix") << QByteArray("1.3.0-beta.2\n") << "1.3.0-beta.2";
        QTest::newRow("build suffix") << QByteArray("1.3.0+b5\n") << "1.3.0+b5";
        QTest::newRow("blank inside") << QByteArray("1. 3.0\n") << "";
        // A version becomes a directory name under versions, where two dots would mean the parent
        // directory.
        QTest::newRow("dots") << QByteArray("..\n") << "";
        QTest::newRow("slash") << QByteArray("1/2\n") << "";
        QTest::newRow("leading v") << QByteArray("v1.2\n") << "";
        // The rule takes the first line even when it is blank; it does not search on to the valid
        // 1.2.1 below it.
        QTest::newRow("blank first line") << QByteArray("\n1.2.1\n") << "";
        QTest::newRow("empty") << QByteArray() << "";
    }
    void versionFileRule()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, version);
        const QString path = m_tmp.path() + "/VERSION-" + QTest::currentDataTag();
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
        f.close();
        bool present = false;
        QCOMPARE(lu::readVersionFile(path, &present), version);
        // A refused file still counts as present, which lets callers tell a bad VERSION file from
        // a missing one, since both could give an empty version.
        QVERIFY(present);
    }

    // A record written through writeFileAtomically is whole or absent, and a failure says why.
    void atomicWriteKeepsOldContentOnFailure()
    {
        const QString path = m_tmp.path() + "/record";
        QVERIFY(lu::writeFileAtomically(path, "1.3.0"));
        QString err;
        QVERIFY(!lu::writeFileAtomically(m_tmp.path() + "/no-such-dir/record", "x", &err));
        QVERIFY2(err.startsWith("cannot create " + m_tmp.path() + "/no-such-dir/record: "), qPrintable(err));
        // Only the full-disk part needs a private mount; the checks before and after this block
        // run everywhere.
        if (uptest::privateMountsUnavailable().isEmpty()) {
            const QString small = m_tmp.path() + "/small";
            QVERIFY(uptest::mountTmpfs(small, "size=64k"));
            // Written while there is still room, so that the failing write below has old content
            // to preserve.
            QVERIFY(lu::writeFileAtomically(small + "/record", "1.3.0"));
            uptest::fillFileSystem(small);
            QVERIFY(!lu::writeFileAtomically(small + "/record", "1.4.0", &err));
            QFile f(small + "/record");
            QVERIFY(f.open(QIODevice::ReadOnly));
            // Content and listing are collected before the unmount and compared after it, because
            // a failed comparison leaves the function at once and would skip the unmount.
            const QByteArray kept = f.readAll();
            const QStringList left = QDir(small).entryList(QDir::Files | QDir::Hidden);
            uptest::unmount(small);
            QVERIFY2(err.contains("disk full"), qPrintable(err));
            QCOMPARE(kept, QByteArray("1.3.0"));
            // Hidden files are listed too, so a temporary file left by the failed write would show
            // up next to the filler.
            QCOMPARE(left, QStringList({".filler", "record"}));
        }
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("1.3.0"));
    }

    // A link planted at the temporary name is not written through: its target keeps its content.
    void atomicWriteIgnoresPlantedLink()
    {
        const QString target = m_tmp.path() + "/notes.txt";
        QFile notes(target);
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("my notes\n");
        notes.close();
        const QString path = m_tmp.path() + "/planted-record";
        // Must match the temporary name that writeFileAtomically builds from the path, ".tmp." and
        // the process id, for example planted-record.tmp.4242. If that scheme changes, this link
        // is no longer in the way and the test proves nothing.
        QVERIFY(QFile::link(target, path + ".tmp." + QString::number(QCoreApplication::applicationPid())));
        QString err;
        QVERIFY2(lu::writeFileAtomically(path, "1.3.0", &err), qPrintable(err));
        QVERIFY(notes.open(QIODevice::ReadOnly));
        QCOMPARE(notes.readAll(), QByteArray("my notes\n"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("1.3.0"));
        // Renaming the planted link into place would make the record itself a link, so the final
        // path is checked as well as the target.
        QVERIFY(!QFileInfo(path).isSymLink());
    }
};

// Written by hand instead of using a QTest main macro, because the namespace has to be entered
// before the application object is built. The result is not needed here: a failure reason is saved
// and read back through privateMountsUnavailable.
int main(int argc, char** argv)
{
    uptest::enterPrivateMountNamespace(); // before any thread exists
    QCoreApplication app(argc, argv);
    TestInstallLayout test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_installlayout.moc"
