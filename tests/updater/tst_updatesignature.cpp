// UpdateSignature on files made here and signed with openssl's command line: the size, SHA-256 and
// Ed25519 checks of one staged archive, and that a large archive is checked without a copy of it
// on the heap.

#include "UpdaterFixtures.h"
#include "updater/UpdateSignature.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
// GCC announces AddressSanitizer with a macro, Clang through __has_feature. The latter is tested
// in a nested #if because a compiler without it could not parse the call in the same expression.
#define LU_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LU_UNDER_ASAN 1
#endif
#endif

using Result = UpdateSignature::Result;

namespace {

// Anonymous resident memory of this process (heap and stacks, not mapped files), in KiB.
qint64 rssAnonKiB()
{
    // The file exists only on Linux; where it cannot be opened the result is -1.
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The label is 8 characters long. From "RssAnon:   1234 kB" the rest is trimmed to "1234
        // kB" and the first word gives 1234.
        if (line.startsWith("RssAnon:"))
            return line.mid(8).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

} // namespace

// initTestCase() makes two key pairs, and the tests sign archives with them in the temporary
// directory. check() varies one fault at a time against a correct package description; the last
// test watches memory while a large archive is checked.
class TestUpdateSignature : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_tmp;
    uptest::SigningKey m_key;
    uptest::SigningKey m_otherKey;

    // The file is closed when `f` goes out of scope, so its bytes are flushed before the caller
    // hands the path to another reader.
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_tmp.path() + "/" + name;
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
        return path;
    }
    static QString sha(const QByteArray& bytes)
    {
        return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    }

private slots:
    // Qt Test runs this once before the other tests and skips them all if it fails, so they can
    // rely on both keys.
    void initTestCase()
    {
        QVERIFY(m_key.generate(m_tmp.path(), "publisher"));
        QVERIFY(m_otherKey.generate(m_tmp.path(), "stranger"));
    }

    // `fault` names the one thing check() spoils. `detail` is only the start of the expected
    // message, which lets the checksum row leave out the digest; an empty one demands an empty
    // message.
    void check_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("detail");
        QTest::newRow("genuine") << "" << int(Result::Valid) << "";
        QTest::newRow("a byte short") << "short" << int(Result::SizeMismatch)
                                      << "size mismatch: got 4095, expected 4096";
        // A file that does not exist has no result of its own: it counts as 0 bytes and fails on
        // size.
        QTest::newRow("missing") << "missing" << int(Result::SizeMismatch) << "size mismatch: got 0, expected 4096";
        QTest::newRow("a byte changed") << "flip" << int(Result::ChecksumMismatch) << "SHA-256 mismatch: got ";
        // Size and checksum are right in this row, so only the signature check can refuse the
        // file.
        QTest::newRow("signed by another key")
            << "stranger" << int(Result::BadSignature) << "Ed25519 signature verification FAILED";
        QTest::newRow("key of 31 bytes") << "shortkey" << int(Result::BadKey)
                                         << "embedded pubkey is not 32 bytes — build misconfigured";
    }
    void check()
    {
        QFETCH(QString, fault);
        QFETCH(int, result);
        QFETCH(QString, detail);
        QByteArray bytes(4096, Qt::Uninitialized);
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char(i * 7 + 3);
        const QString signedPath = write("signed.zip", bytes);
        UpdateManifest::Package p;
        p.size = bytes.size();
        p.sha256 = sha(bytes);
        // The signature is made over signed.zip, a separate file with the unspoiled bytes, so
        // faults put into staged.zip later leave the package description correct.
        p.signature = (fault == "stranger" ? m_otherKey : m_key).sign(signedPath);
        QCOMPARE(p.signature.size(), 64);
        QByteArray staged = bytes;
        if (fault == "short")
            staged.chop(1);
        // Flipping one bit keeps the length at 4096, so the file passes the size check and fails
        // on the checksum.
        if (fault == "flip")
            staged[100] = char(staged[100] ^ 1);
        QString path = write("staged.zip", staged);
        if (fault == "missing")
            path += ".gone";
        QString key = m_key.publicHex();
        // Two hex digits are one byte, so the 32-byte key becomes one of 31 bytes.
        if (fault == "shortkey")
            key.chop(2);
        QString why;
        QCOMPARE(int(UpdateSignature::check(path, p, key, &why)), result);
        QVERIFY2(detail.isEmpty() ? why.isEmpty() : why.startsWith(detail), qPrintable(why));
    }

    // A 128 MiB archive is hashed and verified where it lies: the heap does not grow by its size.
    void largeArchiveIsNotCopied()
    {
#ifdef LU_UNDER_ASAN
        // The sanitizer's shadow memory and quarantine count as the process's own anonymous memory.
        QSKIP("memory figures mean nothing under AddressSanitizer");
#endif
        const qint64 size = 128 << 20;
        const QString path = m_tmp.path() + "/large.zip";
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Written in blocks of 1 MiB so that the test never holds the whole archive. Block n
            // is filled with the byte n, from 0 to 127, so no two blocks are alike.
            QByteArray block(1 << 20, Qt::Uninitialized);
            for (qint64 at = 0; at < size; at += block.size()) {
                block.fill(char(at >> 20));
                QCOMPARE(f.write(block), qint64(block.size()));
            }
        }
        UpdateManifest::Package p;
        p.size = size;
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            // The hash reads from the file in pieces, again without loading the archive.
            QCryptographicHash h(QCryptographicHash::Sha256);
            QVERIFY(h.addData(&f));
            p.sha256 = QString::fromLatin1(h.result().toHex());
        }
        p.signature = m_key.sign(path);
        QCOMPARE(p.signature.size(), 64);

        // Taken after the file is written, hashed and signed, so that memory used for the
        // preparation is not counted as growth.
        const qint64 before = rssAnonKiB();
        std::atomic<bool> done{false};
        std::atomic<qint64> peak{before};
        // A copy freed before check() returns would not show in a reading taken afterwards, so a
        // second thread samples during the call. It is the only writer of `peak`, which is why a
        // separate load and store are enough.
        std::thread sampler([&] {
            while (!done) {
                peak = qMax(peak.load(), rssAnonKiB());
                std::this_thread::yield();
            }
        });
        QString why;
        const Result r = UpdateSignature::check(path, p, m_key.publicHex(), &why);
        done = true;
        // The thread is joined before any QCOMPARE, because a failing one returns from the
        // function, and destroying a std::thread that is still joinable ends the process.
        sampler.join();
        QCOMPARE(int(r), int(Result::Valid));
        // KiB divided by 1024 gives MiB. A heap copy would add about 128, well above the limit of
        // 32, which leaves room for ordinary buffers.
        const qint64 grewMiB = (peak - before) / 1024;
        QVERIFY2(grewMiB < 32, qPrintable(QString("the heap grew by %1 MiB checking a 128 MiB archive").arg(grewMiB)));
    }
};

QTEST_GUILESS_MAIN(TestUpdateSignature)
#include "tst_updatesignature.moc"
