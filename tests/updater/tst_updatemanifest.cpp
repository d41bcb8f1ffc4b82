// UpdateManifest on its own: the edges of its rules that the client's end-to-end cases (tst_updatechecker,
// over real HTTPS) do not reach, such as the size bound to the byte, numeric version order, a platform
// without self-update, an exact installation fraction, and when the rollout fraction is asked for at all.

#include "updater/UpdateManifest.h"

#include <QTest>

using Verdict = UpdateManifest::Verdict;

namespace {

// The .invalid top-level domain is reserved and never resolves, so nothing that used this URL by
// mistake could reach a real host.
const char* const kUrl = "https://updates.example.invalid/lumenor/a.zip";
// SHA-256 of "test", as a publisher's tool might print it (upper case).
const char* const kShaUpper = "9F86D081884C7D659A2FEAA0C55AD015A3BF4F1B2B0B822CD15D6C15B0F00A08";
// Base64 of the 64 bytes 0x00 ... 0x3f.
const char* const kSignature =
    "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4vMDEyMzQ1Njc4OTo7PD0+Pw==";

// A manifest as the server writes it, one field replaced where a case needs it.
QByteArray manifest(const QByteArray& version, const QByteArray& size = "4096", const QByteArray& url = kUrl,
                    const QByteArray& extra = "")
{
    // The pieces are pasted in raw, so each argument must already be valid JSON where it lands. A
    // text value brings its own quotes ("\"1.3.0\""), a bare 9 becomes a JSON number, and `extra`
    // has to start with a comma because it follows the notes_url field.
    return "{\"version\": " + version + ", \"notes_url\": \"https://quillon.software/notes\"" + extra +
           ", \"platforms\": {\"linux-x86_64\": {\"url\": \"" + url + "\", \"sha256\": \"" + kShaUpper +
           "\", \"size\": " + size + ", \"signature\": \"" + kSignature + "\"}}}";
}

// The same manifest grown with a padding field to exactly `total` bytes.
QByteArray manifestOfSize(qsizetype total)
{
    // The unpadded length is measured with an empty padding field in place, so the field's name,
    // quotes and comma are already counted and each 'p' then adds one byte. `total` must be at
    // least that length, or the result cannot come out at the size asked for.
    const qsizetype unpadded = manifest("\"1.3.0\"", "4096", kUrl, ", \"padding\": \"\"").size();
    const QByteArray padding(total - unpadded, 'p');
    return manifest("\"1.3.0\"", "4096", kUrl, ", \"padding\": \"" + padding + "\"");
}

} // namespace

// One table drives one test. Each row of rules_data() holds a manifest body and this
// installation's platform and rollout fraction, followed by the results expected; rules() passes
// the inputs to UpdateManifest::read() and compares verdict, problem text and package, and counts
// how often the fraction was requested.
class TestUpdateManifest : public QObject {
    Q_OBJECT

private slots:
    // Every row is judged against the installed version 1.2.1, which rules() passes in, so 1.3.0
    // is newer and 1.2.0 is older. Values must follow the order of the columns. Rows without an
    // offer give size 0, as their package has to be empty.
    void rules_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("platformKey");
        QTest::addColumn<double>("fraction"); // this installation's place in the rollout
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<qint64>("size"); // of the offered package
        QTest::addColumn<bool>("fractionAsked");
        const QString x86 = "linux-x86_64";
        const QString visit = "archive URL is not https: ";

        QTest::newRow("offer") << manifest("\"1.3.0\"") << x86 << 0.5 << int(Verdict::Offer) << "" << qint64(4096)
                               << false;
        // Numbers, not text: 1.10.0 comes after 1.2.1.
        QTest::newRow("1.10.0 after 1.2.1")
            << manifest("\"1.10.0\"") << x86 << 0.5 << int(Verdict::Offer) << "" << qint64(4096) << false;
        // 9.0 would be newer than 1.2.1 if the leading letter were skipped, so this row shows that
        // the text is refused and not repaired.
        QTest::newRow("v9.0 is no version") << manifest("\"v9.0\"") << x86 << 0.5 << int(Verdict::Malformed)
                                            << "manifest version 'v9.0' is not a plain version" << qint64(0) << false;
        // A suffix after the three numbers is allowed, and 1.3.0-beta.2 still counts as newer than
        // 1.2.1.
        QTest::newRow("pre-release suffix")
            << manifest("\"1.3.0-beta.2\"") << x86 << 0.5 << int(Verdict::Offer) << "" << qint64(4096) << false;
        // A right-to-left override makes "1.3.0<RLO>gpj.exe" read as "1.3.0exe.jpg"; the log shows it escaped.
        QTest::newRow("version with a bidi override")
            << manifest("\"1.3.0\\u202egpj.exe\"") << x86 << 0.5 << int(Verdict::Malformed)
            << "manifest version '1.3.0\\u202egpj.exe' is not a plain version" << qint64(0) << false;
        QTest::newRow("version forging a log line")
            << manifest("\"1.3.0\\n<6>[updater] Verified fake\"") << x86 << 0.5 << int(Verdict::Malformed)
            << "manifest version '1.3.0\\u000a<6>[updater] Verified fake' is not a plain version" << qint64(0) << false;
        QTest::newRow("version with a trailing space")
            << manifest("\"1.3.0 \"") << x86 << 0.5 << int(Verdict::Malformed)
            << "manifest version '1.3.0 ' is not a plain version" << qint64(0) << false;
        // "1." and 63 ones make 65 characters. The message quotes the first 64 of them, "1." and
        // 62 ones, and an ellipsis stands for the rest.
        QTest::newRow("version of 65 characters")
            << manifest("\"1." + QByteArray(63, '1') + "\"") << x86 << 0.5 << int(Verdict::Malformed)
            << "manifest version '1." + QString(62, '1') + "…' is not a plain version" << qint64(0) << false;
        // Two layers of escaping are at work: the C++ literal yields 9.0\\..\\x, which JSON
        // decodes to 9.0\..\x. Unlike control characters, the backslash appears in the message as
        // it is.
        QTest::newRow("version with backslash")
            << manifest("\"9.0\\\\..\\\\x\"") << x86 << 0.5 << int(Verdict::Malformed)
            << "manifest version '9.0\\..\\x' is not a plain version" << qint64(0) << false;
        // The decoded version holds an embedded NUL, which would end a C string early and leave a
        // plausible "9.0". The message has to show it escaped.
        QTest::newRow("version with NUL")
            << manifest("\"9.0\\u0000\"") << x86 << 0.5 << int(Verdict::Malformed)
            << "manifest version '9.0\\u0000' is not a plain version" << qint64(0) << false;
        // A number in the version field is reported just like an absent field; it is not converted
        // to text.
        QTest::newRow("version as a number") << manifest("9") << x86 << 0.5 << int(Verdict::Malformed)
                                             << "manifest missing version field" << qint64(0) << false;
        QTest::newRow("JSON array") << QByteArray("[{\"version\": \"9.0\"}]") << x86 << 0.5 << int(Verdict::Malformed)
                                    << "manifest is not a JSON object" << qint64(0) << false;
        // The limit is inclusive: 1048576 bytes (1 << 20) are still read, and the next row adds
        // the one byte that is refused.
        QTest::newRow("exactly 1 MiB") << manifestOfSize(1048576) << x86 << 0.5 << int(Verdict::Offer) << ""
                                       << qint64(4096) << false;
        QTest::newRow("1 MiB and a byte") << manifestOfSize(1048577) << x86 << 0.5 << int(Verdict::Malformed)
                                          << "manifest is larger than 1048576 bytes" << qint64(0) << false;
        // An empty platform key stands for a machine without self-update. The manifest itself is
        // sound and newer, so the verdict is NoPackage and not Malformed.
        QTest::newRow("no self-update for this machine")
            << manifest("\"1.3.0\"") << "" << 0.5 << int(Verdict::NoPackage) << "unsupported OS/arch for self-update"
            << qint64(0) << false;
        // Sizes: whole numbers up to 2^53 (exact in a JSON number), decimal text of up to 18 digits.
        QTest::newRow("size 2^53") << manifest("\"1.3.0\"", "9007199254740992") << x86 << 0.5 << int(Verdict::Offer)
                                   << "" << qint64(9007199254740992) << false;
        // This is 2^53 + 2, the next whole number a double can hold. 2^53 + 1 would round to 2^53
        // and pass as the row above. The refused size is reported as 0, while sigLen=64 shows that
        // the signature was still decoded.
        QTest::newRow("size above 2^53") << manifest("\"1.3.0\"", "9007199254740994") << x86 << 0.5
                                         << int(Verdict::NoPackage)
                                         << "incomplete platform entry (url=set sha=set size=0 sigLen=64)" << qint64(0)
                                         << false;
        // The value lies above 2^53, where a double would round it to 123456789012345680, so the
        // exact result shows that size text is not read through a floating-point number.
        QTest::newRow("size text of 18 digits") << manifest("\"1.3.0\"", "\"123456789012345678\"") << x86 << 0.5
                                                << int(Verdict::Offer) << "" << qint64(123456789012345678) << false;
        // This number would still fit in a qint64, whose maximum is 9223372036854775807. It is the
        // count of digits that rules it out, which keeps overflow out of the question.
        QTest::newRow("size text of 19 digits")
            << manifest("\"1.3.0\"", "\"1234567890123456789\"") << x86 << 0.5 << int(Verdict::NoPackage)
            << "incomplete platform entry (url=set sha=set size=0 sigLen=64)" << qint64(0) << false;
        // Leading zeros do not switch to octal: "0042" is 42, not 34.
        QTest::newRow("size text with leading zeros")
            << manifest("\"1.3.0\"", "\"0042\"") << x86 << 0.5 << int(Verdict::Offer) << "" << qint64(42) << false;
        // Common integer parsers accept a leading plus sign, and leading blanks as in the next
        // row. Here only digits count, so both sizes end up as 0.
        QTest::newRow("size text with a sign")
            << manifest("\"1.3.0\"", "\"+42\"") << x86 << 0.5 << int(Verdict::NoPackage)
            << "incomplete platform entry (url=set sha=set size=0 sigLen=64)" << qint64(0) << false;
        QTest::newRow("size text with a space")
            << manifest("\"1.3.0\"", "\" 42\"") << x86 << 0.5 << int(Verdict::NoPackage)
            << "incomplete platform entry (url=set sha=set size=0 sigLen=64)" << qint64(0) << false;
        // The scheme is right but the host is empty. Such a URL gets the same problem text as one
        // with another scheme.
        QTest::newRow("https without a host")
            << manifest("\"1.3.0\"", "4096", "https:///a.zip") << x86 << 0.5 << int(Verdict::NoPackage)
            << visit + "https:///a.zip" << qint64(0) << false;
        // The rule only matters for an offer: an older manifest is up to date whatever its entry says.
        QTest::newRow("older with a broken entry") << manifest("\"1.2.0\"", "0", "file:///etc/passwd") << x86 << 0.5
                                                   << int(Verdict::UpToDate) << "" << qint64(0) << false;
        // The fraction is asked for (it may create the installation's id) only when the gate applies.
        QTest::newRow("rollout 0.25, fraction 0.2") << manifest("\"1.3.0\"", "4096", kUrl, ", \"rollout\": 0.25") << x86
                                                    << 0.2 << int(Verdict::Offer) << "" << qint64(4096) << true;
        // 0.3 lies outside a rollout of 0.25, whereas 0.2 in the row above lies inside. A
        // held-back update carries no problem text, since nothing is wrong with the manifest.
        QTest::newRow("rollout 0.25, fraction 0.3") << manifest("\"1.3.0\"", "4096", kUrl, ", \"rollout\": 0.25") << x86
                                                    << 0.3 << int(Verdict::HeldBack) << "" << qint64(0) << true;
        // The lowest possible fraction is held back too, so the comparison is strict: 0.0 < 0 is
        // false. With <=, a rollout of 0 would still reach some installations.
        QTest::newRow("rollout 0 holds back fraction 0")
            << manifest("\"1.3.0\"", "4096", kUrl, ", \"rollout\": 0") << x86 << 0.0 << int(Verdict::HeldBack) << ""
            << qint64(0) << true;
        // A full rollout includes every fraction, so the answer is known without asking.
        QTest::newRow("rollout 1 asks nothing") << manifest("\"1.3.0\"", "4096", kUrl, ", \"rollout\": 1") << x86
                                                << 0.99 << int(Verdict::Offer) << "" << qint64(4096) << false;
        // A rollout given as text is not taken as a number, and the manifest is offered as if it
        // had no gate. If "0.1" were converted, fraction 0.99 would be held back.
        QTest::newRow("rollout text asks nothing") << manifest("\"1.3.0\"", "4096", kUrl, ", \"rollout\": \"0.1\"")
                                                   << x86 << 0.99 << int(Verdict::Offer) << "" << qint64(4096) << false;
        // The version is compared before the gate, so an installation that is already up to date
        // is not asked for its fraction.
        QTest::newRow("rollout of an older version asks nothing")
            << manifest("\"1.2.0\"", "4096", kUrl, ", \"rollout\": 0.5") << x86 << 0.1 << int(Verdict::UpToDate) << ""
            << qint64(0) << false;
        // The platform entry is checked before the gate as well: size 0 makes it incomplete, and
        // that is reported without asking for the fraction.
        QTest::newRow("rollout of a broken entry asks nothing")
            << manifest("\"1.3.0\"", "0", kUrl, ", \"rollout\": 0.5") << x86 << 0.1 << int(Verdict::NoPackage)
            << "incomplete platform entry (url=set sha=set size=0 sigLen=64)" << qint64(0) << false;
    }
    void rules()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, platformKey);
        QFETCH(double, fraction);
        QFETCH(int, verdict);
        QFETCH(QString, problem);
        QFETCH(qint64, size);
        QFETCH(bool, fractionAsked);
        // This checks the helper, not the reader: if the padding were miscounted, the row would
        // pass without ever touching the limit.
        if (QTest::currentDataTag() == QByteArray("exactly 1 MiB"))
            QCOMPARE(body.size(), 1048576);
        int asked = 0;
        // The fraction is handed over as a callback, so that the test can see whether read() needs
        // it. The lambda counts its calls and returns the row's value.
        const UpdateManifest m = UpdateManifest::read(body, "1.2.1", platformKey, [&] {
            ++asked;
            return fraction;
        });
        QCOMPARE(int(m.verdict()), verdict);
        QCOMPARE(m.problem(), problem);
        // The count must be exactly 0 or 1, so asking twice fails as well as asking needlessly.
        QVERIFY2(
            asked == (fractionAsked ? 1 : 0),
            qPrintable(QString("the rollout fraction was asked for %1 times, want %2").arg(asked).arg(fractionAsked)));
        const UpdateManifest::Package& p = m.package();
        // Whatever the reason for not offering, all four package fields must be empty. A caller
        // that looked at the package without the verdict would then find nothing to download.
        if (Verdict(verdict) != Verdict::Offer) {
            QVERIFY2(p.url.isEmpty() && p.sha256.isEmpty() && p.size == 0 && p.signature.isEmpty(),
                     "a manifest that offers nothing still carries a package");
            return;
        }
        QCOMPARE(p.url, QString(kUrl));
        // The manifest held this digest in upper case. It comes out in lower case, the form that
        // QByteArray::toHex() gives for a computed hash.
        QCOMPARE(p.sha256, QString("9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08"));
        QCOMPARE(p.size, size);
        // Rebuilds the bytes 0x00 to 0x3f, so the comparison shows that the signature was decoded
        // from Base64 to its 64 raw bytes.
        QByteArray signature;
        for (int i = 0; i < 64; ++i)
            signature.append(char(i));
        QCOMPARE(p.signature, signature);
        QCOMPARE(m.notesUrl(), QString("https://quillon.software/notes"));
    }
};

// No application object is created, as the test needs no event loop. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestUpdateManifest)
#include "tst_updatemanifest.moc"
