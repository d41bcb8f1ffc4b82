// Where the data files are found, in the layouts Lumenor runs from: build tree, release archive, and
// installed trees with the program in bin/ or libexec/lumenor/.
#include "base/DataFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Each row builds its files under a fresh temporary root, asks DataFile::find for lumenor.rcc as
// seen from programDir, and compares the path it returns. Row paths are relative to that root.
class TestDataFile : public QObject {
    Q_OBJECT

private slots:
    void findsTheFileOfTheLayout_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("programDir");
        QTest::addColumn<QString>("expected"); // empty: not found
        QTest::newRow("build tree") << QStringList{"build/bin/lumenor.rcc"} << "build/bin"
                                    << "build/bin/lumenor.rcc";
        QTest::newRow("installed, program in libexec/lumenor")
            << QStringList{"usr/share/lumenor/lumenor.rcc"} << "usr/libexec/lumenor"
            << "usr/share/lumenor/lumenor.rcc";
        QTest::newRow("installed, program in bin") << QStringList{"usr/share/lumenor/lumenor.rcc"} << "usr/bin"
                                                   << "usr/share/lumenor/lumenor.rcc";
        // Both candidates exist here, so this row fixes the search order, which rows with a single
        // file cannot.
        QTest::newRow("beside the program wins")
            << QStringList{"opt/l/libexec/lumenor/lumenor.rcc", "opt/l/share/lumenor/lumenor.rcc"}
            << "opt/l/libexec/lumenor"
            << "opt/l/libexec/lumenor/lumenor.rcc";
        QTest::newRow("another program's share") << QStringList{"usr/share/other/lumenor.rcc"} << "usr/bin"
                                                 << "";
        // Creating x makes lumenor.rcc a directory, so a lookup that checked only for existence
        // would fail this row.
        QTest::newRow("a folder of that name") << QStringList{"usr/share/lumenor/lumenor.rcc/x"} << "usr/bin"
                                               << "";
        QTest::newRow("nowhere") << QStringList{} << "usr/bin"
                                 << "";
    }
    void findsTheFileOfTheLayout()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, programDir);
        QFETCH(QString, expected);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        // Made separately because in some rows, such as usr/bin, no file lies in the program's
        // directory.
        QVERIFY(QDir(root.path()).mkpath(programDir));
        for (const QString& f : files) {
            const QString path = root.filePath(f);
            QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
            QFile file(path);
            // Opening for writing creates the file and leaves it empty: only its place matters.
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QString found = DataFile::find(QStringLiteral("lumenor.rcc"), root.filePath(programDir));
        // The comparison is textual, so usr/bin/../share/lumenor/lumenor.rcc would fail. An empty
        // expectation skips filePath, which would yield the root's own path.
        QCOMPARE(found, expected.isEmpty() ? QString() : root.filePath(expected));
    }
};

QTEST_GUILESS_MAIN(TestDataFile)
#include "tst_datafile.moc"
