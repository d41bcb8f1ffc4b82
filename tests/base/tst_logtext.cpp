// A peer's text as it goes into a log line: escaped, and at most LogText::MAX_TEXT_BYTES of it with the
// count of bytes left out. Expected lines are built from the literal pieces a reader would see.

#include "base/LogText.h"

#include <QTest>

class TestLogText : public QObject {
    Q_OBJECT

    static QByteArray rest(int bytes) { return "… (" + QByteArray::number(bytes) + " more bytes)"; }

private slots:
    void boundedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("expected");
        const QString e = QStringLiteral("\u00E9");            // 2 bytes of UTF-8
        const QString euro = QStringLiteral("\u20AC");         // 3 bytes
        const QString face = QString::fromUcs4(U"\U0001F600"); // 4 bytes, a surrogate pair
        QTest::newRow("short text unchanged") << "Pixel 8" << QByteArray("Pixel 8");
        QTest::newRow("exactly the bound") << QString(1024, 'a') << QByteArray(1024, 'a');
        QTest::newRow("one byte over") << QString(1025, 'a') << QByteArray(1024, 'a') + rest(1);
        QTest::newRow("900 KB aspect") << QString(900 * 1000, 'x') << QByteArray(1024, 'x') + rest(900 * 1000 - 1024);
        QTest::newRow("two-byte letters, cut between them")
            << QStringLiteral("a") + e.repeated(600) << QByteArray("a") + e.repeated(511).toUtf8() + rest(2 * 89);
        QTest::newRow("three-byte signs") << euro.repeated(400) << euro.repeated(341).toUtf8() + rest(3 * 59);
        QTest::newRow("pairs never split") << QStringLiteral("ab") + face.repeated(300)
                                           << QByteArray("ab") + face.repeated(255).toUtf8() + rest(4 * 45);
        QTest::newRow("escapes count as written")
            << QString(500, QChar(0x01)) << QByteArray("\\x01").repeated(256) + rest(244);
        QTest::newRow("escape not cut in half") << QString(1022, 'a') + QChar(0x1b) << QByteArray(1022, 'a') + rest(1);
    }
    void boundedText()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, expected);
        QCOMPARE(LogText::escaped(text), expected);
    }

    void boundedBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("short bytes unchanged")
            << QByteArray("{\"aspect\":\"4:3\"}") << QByteArray("{\"aspect\":\"4:3\"}");
        QTest::newRow("2 MiB of JSON") << QByteArray(2 * 1024 * 1024, 'j')
                                       << QByteArray(1024, 'j') + rest(2 * 1024 * 1024 - 1024);
        // 1023 ASCII bytes, then a two-byte letter across the bound: it is left out whole.
        QTest::newRow("sequence across the bound")
            << QByteArray(1023, 'a') + QByteArray("\xC3\xA9") + QByteArray(10, 'b') << QByteArray(1023, 'a') + rest(12);
        QTest::newRow("invalid bytes") << QByteArray("\xFF\xFEok") << QByteArray("\xEF\xBF\xBD\xEF\xBF\xBDok");
    }
    void boundedBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, expected);
        QCOMPARE(LogText::escaped(bytes), expected);
    }
};

QTEST_APPLESS_MAIN(TestLogText)
#include "tst_logtext.moc"
