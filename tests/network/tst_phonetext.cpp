// Names from the network as they are listed: invisible and look-alike characters out, marks bounded,
// an empty result named "Unnamed phone". Each row is a name a hostile phone could send.

#include "network/PhoneText.h"

#include <QTest>

class TestPhoneText : public QObject {
    Q_OBJECT

private slots:
    void names_data()
    {
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("listed");
        const QString acute = QStringLiteral("\u0301");
        QTest::newRow("plain") << "Office phone"
                               << "Office phone";
        QTest::newRow("300 zero-width spaces") << QString(300, QChar(0x200B)) << "Unnamed phone";
        QTest::newRow("look-alike with zero-width space and word joiner")
            << QStringLiteral("Office phone\u200B\u2060") << "Office phone";
        QTest::newRow("zero-width space inside") << QStringLiteral("Off\u200Bice") << "Office";
        QTest::newRow("byte-order mark, soft hyphen, invisible plus")
            << QStringLiteral("\uFEFFPi\u00ADxel\u2064") << "Pixel";
        QTest::newRow("tag characters") << QStringLiteral("Pixel") + QString::fromUcs4(U"\U000E0041\U000E007F")
                                        << "Pixel";
        QTest::newRow("Hangul fillers only") << QStringLiteral("\u3164\u115F\u1160\uFFA0") << "Unnamed phone";
        QTest::newRow("em spaces only") << QString(40, QChar(0x2003)) << "Unnamed phone";
        QTest::newRow("ideographic spaces collapse") << QStringLiteral("\u3000Pixel\u3000\u3000 8\u00A0") << "Pixel 8";
        QTest::newRow("empty") << ""
                               << "Unnamed phone";
        QTest::newRow("bidirectional override") << QStringLiteral("\u202Egnp.exe") << "gnp.exe";
        // ZWNJ inside a Persian word and ZWJ after a Devanagari virama change how the word is drawn.
        QTest::newRow("Persian non-joiner kept") << QStringLiteral("\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645")
                                                 << QStringLiteral("\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645");
        QTest::newRow("Devanagari joiner after virama kept")
            << QStringLiteral("\u0915\u094D\u200D\u0937") << QStringLiteral("\u0915\u094D\u200D\u0937");
        QTest::newRow("emoji sequence joiner kept") << QString::fromUcs4(U"Ana \U0001F469\u200D\U0001F4BB")
                                                    << QString::fromUcs4(U"Ana \U0001F469\u200D\U0001F4BB");
        QTest::newRow("joiner at the edges of a word dropped")
            << QStringLiteral("\u200DPixel\u200C 8\u200D") << "Pixel 8";
        QTest::newRow("joiner between digits dropped") << QStringLiteral("1\u200D2") << "12";
        QTest::newRow("400 combining marks") << QStringLiteral("Z") + acute.repeated(400) + QStringLiteral("oe")
                                             << QStringLiteral("Z") + acute.repeated(4) + QStringLiteral("oe");
        QTest::newRow("marks count per letter")
            << (QStringLiteral("a") + acute.repeated(6) + QStringLiteral("b") + acute.repeated(6))
            << (QStringLiteral("a") + acute.repeated(4) + QStringLiteral("b") + acute.repeated(4));
        QTest::newRow("Vietnamese two marks kept")
            << QStringLiteral("Vie\u0323\u0302t") << QStringLiteral("Vie\u0323\u0302t");
        QTest::newRow("marks with nothing to carry them") << acute.repeated(50) << "Unnamed phone";
        QTest::newRow("mark after a space dropped") << QStringLiteral("a ") + acute + QStringLiteral("b") << "a b";
        QTest::newRow("lone surrogate dropped")
            << QStringLiteral("Pi") + QChar(0xD800) + QStringLiteral("xel") << "Pixel";
    }
    void names()
    {
        QFETCH(QString, sent);
        QFETCH(QString, listed);
        QCOMPARE(PhoneText::name(sent), listed);
    }
};

QTEST_APPLESS_MAIN(TestPhoneText)
#include "tst_phonetext.moc"
