// UpdateChecker against real HTTPS servers on 127.0.0.1 (nginx, and a scripted server for faults),
// with real Ed25519 keys from openssl and real zip archives, in a temporary install tree.

#include "TestSupport.h"
#include "UpdaterFixtures.h"
#include "updater/InstallLayout.h"
#include "updater/UpdateChecker.h"
#include "updater/UpdateTransfer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QResource>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

using State = UpdateChecker::State;
using uptest::HttpRequest;
using uptest::HttpResponse;

// Each test follows one path: manifest() and entry() describe a release, a Site serves it,
// makeChecker() builds a checker aimed at that server, start(), download() and apply() drive it,
// and waitFor() spins the event loop until settled(). The verdict is then read from the state, the
// status line, the captured log, the requests the server saw and the files on disk. Keys,
// certificate and the two ready-made releases are made once in initTestCase(); init() gives each
// test and each data row a new install tree, empty settings and an empty log.
class TestUpdateChecker : public QObject {
    Q_OBJECT

private:
    // Root of what the tests write: settings, install trees, keys, archives and web roots lie
    // below it, and QTemporaryDir removes the whole tree when the test object is destroyed.
    QTemporaryDir m_tmp;
    // Log lines captured since the last clear(). init() empties it as its last step, so contains()
    // and count() speak only about the row that is running.
    std::shared_ptr<lu::test::LogCapture> m_log;
    uptest::TestCertificate m_cert;
    uptest::SigningKey m_key;
    uptest::SigningKey m_otherKey;
    // Install root of the current row, set by init(). It changes with every row, so a path built
    // from it must not be kept for a later test.
    QString m_root;
    // Counter that keeps file and directory names apart. init(), makeRelease() and the nginx test
    // increment it; other places read it to reuse the number of their own row, which holds only as
    // long as no makeRelease() call comes in between.
    int m_case = 0;

    // An archive together with what a manifest says about it. The path is kept beside the bytes
    // because SigningKey::sign() works on a file; verification() uses it to sign the same archive
    // with another key. The hash is lower-case hex and the signature is raw bytes, which entry()
    // turns into base64.
    struct Release {
        QString path;
        QByteArray bytes;
        QString sha;
        QByteArray sig;
    };
    Release m_r130; // a genuine 1.3.0
    Release m_r120; // a genuine, validly signed 1.2.0

    // patch, when given, rewrites the archive's bytes before they are signed.
    Release makeRelease(const QString& version, const QList<uptest::ZipEntry>& entries, const uptest::SigningKey& key,
                        const std::function<void(QByteArray&)>& patch = {})
    {
        Release r;
        r.path = m_tmp.path() + "/Lumenor-" + version + "-" + QString::number(++m_case) + ".zip";
        uptest::writeZip(r.path, entries);
        // The patched bytes go back to disk before the hash, the size and the signature are taken.
        // A patched archive therefore passes every check on the download, and what the patch broke
        // can only show up while unpacking.
        if (patch) {
            QByteArray bytes = readFile(r.path);
            patch(bytes);
            writeFile(r.path, bytes);
        }
        QFile f(r.path);
        f.open(QIODevice::ReadOnly);
        r.bytes = f.readAll();
        r.sha = QString::fromLatin1(QCryptographicHash::hash(r.bytes, QCryptographicHash::Sha256).toHex());
        // Signs the file as it now stands on disk, the same content that r.bytes and r.sha were
        // read from. Signing before the patch step would make the release fail its signature check
        // instead of reaching the unpacker.
        r.sig = key.sign(r.path);
        return r;
    }
    // The smallest layout the checker accepts as an application: program, helper and VERSION sit
    // at the top of the archive, not inside a folder. VERSION ends in a newline, so the genuine
    // row of apply() also covers trimming. Callers append further entries to the returned list.
    static QList<uptest::ZipEntry> appEntries(const QByteArray& version)
    {
        return {{"Lumenor", "#!/bin/sh\n"}, {"lumenor.sh", "#!/bin/sh\n"}, {"lu-updater", "#!/bin/sh\n"},
                {"lumenor.rcc", "rcc"},     {"VERSION", version + "\n"},   {"lib/", {}, true}};
    }

    // Rewrites the uncompressed size that the local and the central header of entry `name` declare
    // (zip format: offset 22 after "PK\3\4", offset 24 after "PK\1\2", little-endian 32 bits).
    static void declareSize(QByteArray& zip, const QByteArray& name, quint32 size)
    {
        const QList<QPair<QByteArray, int>> headers{{QByteArray("PK\x03\x04", 4), 22},
                                                    {QByteArray("PK\x01\x02", 4), 24}};
        for (const auto& [signature, sizeAt] : headers) {
            // The third signature byte tells the two headers apart: 3 marks the local header,
            // whose fixed part is 30 bytes long, otherwise it is the central one with 46. The
            // entry's name follows directly after that fixed part.
            const int nameAt = signature.at(2) == 3 ? 30 : 46;
            // Compressed data can contain the signature bytes by chance, so a hit counts only if
            // the entry's name follows at the right distance. The comparison covers just
            // name.size() bytes: asking for "lib/blob" would also change an entry called
            // "lib/blob2", so the name must not be the beginning of another one.
            for (qsizetype at = zip.indexOf(signature); at >= 0; at = zip.indexOf(signature, at + 1)) {
                if (zip.mid(at + nameAt, name.size()) != name)
                    continue;
                // Lowest byte first: a size of 100 is stored as 100, 0, 0, 0. Only the declared
                // size changes; the compressed data and its length stay, so the archive can still
                // be read up to the point where the lie is noticed.
                for (int i = 0; i < 4; ++i)
                    zip[at + sizeAt + i] = char((size >> (8 * i)) & 0xff);
            }
        }
    }

    // Builds the manifest with a single platform. The extra fields are copied first and version
    // and platforms are written over them, so extra can add "rollout" or "min_version" but cannot
    // replace those two. An empty entry still produces the platform key, with an empty object
    // behind it.
    static QByteArray manifest(const QString& version, const QJsonObject& entry, const QJsonObject& extra = {})
    {
        QJsonObject m = extra;
        m["version"] = version;
        QJsonObject platforms;
        platforms["linux-x86_64"] = entry;
        m["platforms"] = platforms;
        return QJsonDocument(m).toJson();
    }
    static QJsonObject entry(const QString& url, const Release& r)
    {
        // The size becomes a JSON number, which is a double and exact for whole numbers up to
        // 2^53. Tests that need a wrong field change the returned object, so the remaining fields
        // keep matching the release.
        return QJsonObject{{"url", url},
                           {"sha256", r.sha},
                           {"size", double(r.bytes.size())},
                           {"signature", QString::fromLatin1(r.sig.toBase64())}};
    }

    // Returns a checker that is configured but not started, so a test can still change the key,
    // the executable path or the download mode before start(). Default limits apply unless the
    // test passes its own, in the order manifest request, silence between data, whole download, in
    // milliseconds.
    std::unique_ptr<UpdateChecker> makeChecker(const QString& base, const UpdateTransfer::Limits& limits = {},
                                               const QList<QSslCertificate>& alsoTrusted = {})
    {
        auto* transfer = new UpdateTransfer;
        transfer->addTrustedCertificates(m_cert.certificates());
        transfer->addTrustedCertificates(alsoTrusted);
        // Shrinks the waits between attempts to a twentieth: 1000 ms become 50 ms. The log still
        // names the unscaled delays, which is why the retry tests look for "retry 1 in 1000ms"
        // although far less time passes.
        transfer->setRetryTimeScale(0.05);
        transfer->setLimits(limits);
        auto c = std::make_unique<UpdateChecker>(transfer, nullptr);
        c->setBaseUrl(base);
        c->setSigningPublicKeyHex(m_key.publicHex());
        // The program has to appear to run from inside versions/1.2.1 of this row's tree. With a
        // path outside the tree installable() is false and download() refuses, as
        // applyOutsideTheTreeDefersToInstaller() shows.
        c->setExecutablePath(lu::versionDir(m_root, "1.2.1") + "/Lumenor");
        // With automatic download off, a check that finds a release stops in UpdateAvailable and
        // the test decides when download() and apply() happen. Tests of the automatic path switch
        // it back on.
        c->setAutoDownload(false);
        return c;
    }
    // Returns true as soon as the condition holds, also when it holds at once, and false when it
    // still fails after ms milliseconds. A caller that needs a change to happen must therefore
    // make sure that the condition is false beforehand.
    static bool waitFor(const std::function<bool()>& cond, int ms = 15000)
    {
        QElapsedTimer t;
        t.start();
        while (!cond()) {
            if (t.elapsed() > ms)
                return false;
            // qWait() runs the event loop, and that is what moves both sides along: the checker's
            // network code and the scripted server live on this thread. A plain sleep here would
            // stop the very thing being waited for.
            QTest::qWait(10);
        }
        return true;
    }
    // Applying, with the archive still being unpacked on the worker.
    static bool unpacking(const UpdateChecker& c)
    {
        // The state is Applying both while unpacking and after the hand-over to the helper; only
        // the status line separates the two. The match is on the English text, so it works only
        // while no translator is installed.
        return c.state() == State::Applying && c.statusText().startsWith("Unpacking update");
    }
    // True when the checker has come to rest: UpToDate, UpdateAvailable, ReadyToApply, Error, or
    // Applying once unpacking is over. Idle does not count, so a wait after setChannel() lasts
    // until the check it triggers has ended. Waiting on this after a second start() or download()
    // relies on the call itself leaving the old resting state before it returns, otherwise the
    // wait would end on the earlier result.
    static bool settled(const UpdateChecker& c)
    {
        const State s = c.state();
        return s != State::Idle && s != State::Checking && s != State::Downloading && s != State::Verifying &&
               !unpacking(c);
    }
    // Gives failure messages the enumerator's name instead of a number. valueToKey() returns null
    // for a value that is not in the enum.
    static const char* name(State s) { return QMetaEnum::fromType<State>().valueToKey(int(s)); }
    // Three names below this directory matter to the tests: "1.3.0.part" while bytes arrive,
    // "1.3.0" for the complete archive and "_extract-1.3.0" during unpacking.
    QString staging() const { return m_root + "/staging"; }
    static void writeFile(const QString& path, const QByteArray& data)
    {
        // Creates missing parent directories, so tests can write straight into staging/ or a
        // version directory that does not exist yet. Since the file is truncated, writing ""
        // leaves an existing empty file, which loopGuard() needs for its empty marker.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(data);
    }
    // A missing or unreadable file gives an empty array. Comparing the result with non-empty
    // content thus also proves that the file exists, while an empty result cannot tell a missing
    // file from an empty one.
    static QByteArray readFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Serves one manifest and the archive bytes at /a.zip.
    struct Site {
        uptest::ScriptedHttpsServer server;
        QByteArray manifestBody;
        QByteArray archive;
        explicit Site(const uptest::TestCertificate& cert)
            : server(cert)
        {
            // Listening comes before anything else because baseUrl() needs the port. That is also
            // why a test builds the Site first and fills in the manifest afterwards: the archive's
            // address inside the manifest contains this port.
            server.listen();
            // The handler reads manifestBody and archive when a request arrives, not when it is
            // installed. A test may replace the manifest between two checks, as the rollout test
            // does. Tests with faulty replies install their own handler over this one.
            server.setHandler([this](const HttpRequest& r) {
                // Matching only the end of the path answers for each channel and base path;
                // whether the client asked for the right one is checked by the tests on
                // server.requests.
                if (r.path.endsWith("manifest.json"))
                    return HttpResponse{200, manifestBody};
                if (r.path == "/a.zip")
                    return HttpResponse{200, archive};
                return HttpResponse{404, "no"};
            });
        }
        QString url(const char* p) const { return server.baseUrl() + p; }
        // Counts requests for exactly this path, retries included. This is how the tests tell
        // "gave up at once" (1) from "first attempt and three retries" (4).
        int count(const QByteArray& path) const
        {
            int n = 0;
            for (const auto& r : server.requests)
                n += r.path == path;
            return n;
        }
    };

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("LumenorUpdateTest");
        QCoreApplication::setApplicationName("tst_updatechecker");
        // Sends QSettings into the temporary directory, so that clear() in init() empties the
        // test's settings and not those of the user running it. It has to happen before the first
        // QSettings object, which init() creates.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_tmp.path() + "/config"));
        m_log = lu::test::captureLog();
        QVERIFY(m_cert.generate(m_tmp.path()));
        QVERIFY(m_key.generate(m_tmp.path(), "publisher"));
        QVERIFY(m_otherKey.generate(m_tmp.path(), "stranger"));
        // These releases are shared by many tests and must come after m_key.generate(), since
        // makeRelease() signs with it. They are not changed later: tests that need a damaged
        // archive build their own or alter a copy of the bytes.
        m_r130 = makeRelease("1.3.0", appEntries("1.3.0"), m_key);
        m_r120 = makeRelease("1.2.0", appEntries("1.2.0"), m_key);
        // An Ed25519 signature is 64 bytes long. The manifest rows derive their signatures of 63
        // and 65 bytes from this one, so they would test nothing if the length were off here.
        QCOMPARE(m_r130.sig.size(), 64);
    }

    // Qt Test calls this before every test function and, for tests with data, before each row. The
    // result is an installation in which 1.2.1 is unpacked and active, with nothing staged, no
    // helper, no install id and no stored channel. Tests that hand over to the helper have to
    // write lu-updater themselves.
    void init()
    {
        QSettings().clear();
        QSettings().sync();
        const QString data = m_tmp.path() + "/data-" + QString::number(++m_case);
        qputenv("XDG_DATA_HOME", QFile::encodeName(data));
        m_root = data + "/Lumenor";
        QDir().mkpath(lu::versionDir(m_root, "1.2.1"));
        writeFile(lu::versionDir(m_root, "1.2.1") + "/Lumenor", "#!/bin/sh\n");
        writeFile(lu::versionDir(m_root, "1.2.1") + "/VERSION", "1.2.1\n");
        // Makes 1.2.1 the active version, which resolveCurrent() reports later. The directory and
        // its files must be there first, since this is the version that "current" leads to.
        QVERIFY(lu::activateVersion(m_root, "1.2.1"));
        m_log->clear();
    }

    // A data function runs after initTestCase() but before init() of its first row. It may use
    // m_r130, but m_root still belongs to the test before, so rows here and below carry no path of
    // the install tree.
    void manifestRules_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("logText");
        // No row downloads anything, because makeChecker() turns automatic download off. The
        // address only has to look right; nothing needs to answer there.
        const QString url = "https://127.0.0.1:9/a.zip";
        const QJsonObject good = entry(url, m_r130);
        // Both helpers work on a copy of the valid entry, so a row differs from a good manifest in
        // exactly one field and a refusal can only come from that field.
        auto with = [&](const char* k, const QJsonValue& v) {
            QJsonObject e = good;
            e[k] = v;
            return e;
        };
        auto without = [&](const char* k) {
            QJsonObject e = good;
            e.remove(k);
            return e;
        };
        const QString visit = "Update 1.3.0 available — visit quillon.software";
        const QString bad = "Could not check for updates — bad manifest";
        const QString upToDate = "Lumenor is up to date";
        QTest::newRow("same version") << manifest("1.2.1", good) << int(State::UpToDate) << upToDate
                                      << "Up to date (local=1.2.1, remote=1.2.1)";
        QTest::newRow("older version") << manifest("1.2.0", good) << int(State::UpToDate) << upToDate << "remote=1.2.0";
        // The manifest offers 1.2.1, the version already running, so there is nothing to install
        // even though min_version asks for 1.3.0. The contradiction ends as "up to date", and only
        // the log mentions it.
        QTest::newRow("min_version above current")
            << manifest("1.2.1", good, {{"min_version", "1.3.0"}}) << int(State::UpToDate) << upToDate
            << "Current version 1.2.1 is below manifest min_version 1.3.0 — update required";
        // The gate admits an installation when its fraction is below the rollout value. Fractions
        // lie in 0 to just under 1, so 0 admits nobody and 1 admits everybody. Values outside are
        // treated like the nearest end: the -1 row expects "rollout=0.0000" in the log, and 2
        // behaves like 1.
        QTest::newRow("rollout 0") << manifest("1.3.0", good, {{"rollout", 0}}) << int(State::UpToDate) << upToDate
                                   << "Rollout gate: 1.3.0 held back";
        QTest::newRow("rollout negative")
            << manifest("1.3.0", good, {{"rollout", -1}}) << int(State::UpToDate) << upToDate << "rollout=0.0000";
        QTest::newRow("rollout 1") << manifest("1.3.0", good, {{"rollout", 1}}) << int(State::UpdateAvailable)
                                   << "Update 1.3.0 is available"
                                   << "Update available: 1.2.1 -> 1.3.0 (linux-x86_64";
        QTest::newRow("rollout 2") << manifest("1.3.0", good, {{"rollout", 2}}) << int(State::UpdateAvailable)
                                   << "Update 1.3.0 is available"
                                   << "";
        // A rollout that is not a number does not hold the update back; the release is offered as
        // if the field were missing.
        QTest::newRow("rollout text") << manifest("1.3.0", good, {{"rollout", "half"}}) << int(State::UpdateAvailable)
                                      << "Update 1.3.0 is available"
                                      << "";
        QTest::newRow("upper-case hash") << manifest("1.3.0", with("sha256", m_r130.sha.toUpper()))
                                         << int(State::UpdateAvailable) << "Update 1.3.0 is available"
                                         << "";
        // A size written as text is accepted if it is a whole number. The rows further down show
        // the limits: true, 1.5, "1.5" and -5 all end up as size 0, which makes the entry
        // incomplete.
        QTest::newRow("size as text") << manifest("1.3.0", with("size", QString::number(m_r130.bytes.size())))
                                      << int(State::UpdateAvailable) << "Update 1.3.0 is available"
                                      << "";
        // The signature's length is checked when the manifest is read, before an archive is
        // fetched. The log line spells out which parts of the entry were usable, here url, hash
        // and the real size, with sigLen=63 as the odd one.
        QTest::newRow("63-byte signature")
            << manifest("1.3.0", with("signature", QString::fromLatin1(m_r130.sig.left(63).toBase64())))
            << int(State::Error) << visit
            << QString("incomplete platform entry (url=set sha=set size=%1 sigLen=63)").arg(m_r130.bytes.size());
        QTest::newRow("65-byte signature")
            << manifest("1.3.0", with("signature", QString::fromLatin1((m_r130.sig + "x").toBase64())))
            << int(State::Error) << visit << "sigLen=65)";
        QTest::newRow("size 0") << manifest("1.3.0", with("size", 0)) << int(State::Error) << visit
                                << "(url=set sha=set size=0 sigLen=64)";
        QTest::newRow("no sha256") << manifest("1.3.0", without("sha256")) << int(State::Error) << visit
                                   << "(url=set sha=∅ size=";
        QTest::newRow("no url") << manifest("1.3.0", without("url")) << int(State::Error) << visit << "(url=∅ sha=set";
        QTest::newRow("size true") << manifest("1.3.0", with("size", true)) << int(State::Error) << visit
                                   << "(url=set sha=set size=0 sigLen=64)";
        QTest::newRow("size 1.5") << manifest("1.3.0", with("size", 1.5)) << int(State::Error) << visit
                                  << "size=0 sigLen=64)";
        QTest::newRow("size \"1.5\"") << manifest("1.3.0", with("size", "1.5")) << int(State::Error) << visit
                                      << "size=0 sigLen=64)";
        QTest::newRow("size -5") << manifest("1.3.0", with("size", -5)) << int(State::Error) << visit
                                 << "size=0 sigLen=64)";
        // Only https is accepted for the archive, even though its hash and signature are checked
        // later as well. The file: and data: rows make sure the rule is "https or nothing" and not
        // merely "no http".
        QTest::newRow("http archive") << manifest("1.3.0", with("url", "http://127.0.0.1:9/a.zip")) << int(State::Error)
                                      << visit << "archive URL is not https: http://127.0.0.1:9/a.zip";
        QTest::newRow("file archive") << manifest("1.3.0", with("url", "file:///etc/passwd")) << int(State::Error)
                                      << visit << "archive URL is not https: file:///etc/passwd";
        QTest::newRow("data archive") << manifest("1.3.0",
                                                  with("url",
                                                       "data:application/zip;base64,UEsFBgAAAAAAAAAAAAAAAAAAAAAAAA=="))
                                      << int(State::Error) << visit << "archive URL is not https: data:";
        // The padding alone is 1100 * 1024 = 1126400 bytes, more than the limit of 1048576. The
        // JSON is valid and the entry is good, so the refusal can come only from the size.
        QTest::newRow("manifest over 1 MiB") << manifest("1.3.0", good, {{"padding", QString(1100 * 1024, 'p')}})
                                             << int(State::Error) << bad << "manifest is larger than 1048576 bytes";
        // The platform key exists here, but with an empty object behind it, and the checker
        // reports that in the same way as a missing entry.
        QTest::newRow("no platform entry")
            << manifest("1.3.0", {}) << int(State::Error) << visit << "no platform entry for linux-x86_64";
        QTest::newRow("not json") << QByteArray("<html>") << int(State::Error) << bad
                                  << "manifest is not a JSON object";
        QTest::newRow("no version") << manifest("", good) << int(State::Error) << bad
                                    << "manifest missing version field";
        // The version becomes a file name in staging/ and a directory name in versions/. A slash
        // or a name made of dots would lead out of those directories, so such a version is refused
        // before it is used for a path.
        QTest::newRow("version with slash")
            << manifest("9.0/../../x", good) << int(State::Error) << bad << "not a plain version";
        QTest::newRow("version ..") << manifest("..", good) << int(State::Error) << bad << "not a plain version";
        QTest::newRow("version dots only")
            << manifest("...", good) << int(State::Error) << bad << "not a plain version";
    }
    void manifestRules()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, state);
        QFETCH(QString, status);
        QFETCH(QString, logText);
        Site site(m_cert);
        site.manifestBody = body;
        // The base URL carries a path here, so the request must be base, then channel, then
        // manifest.json: "/lumenor/stable/manifest.json". The channel is "stable" because init()
        // has cleared the settings.
        auto c = makeChecker(site.url("/lumenor"));
        c->start();
        QVERIFY(waitFor([&] { return settled(*c); }));
        QVERIFY2(c->state() == State(state),
                 qPrintable(
                     QString("ended in %1 (%2), want %3").arg(name(c->state()), c->statusText(), name(State(state)))));
        QCOMPARE(c->statusText(), status);
        if (!logText.isEmpty())
            QVERIFY2(m_log->contains(logText), qPrintable("log lacks: " + logText + "\n" + m_log->lines().join('\n')));
        // value(0) yields an empty request if none arrived, so a checker that sent nothing fails
        // the comparison instead of reading past the end of the list.
        QCOMPARE(site.server.requests.value(0).path, QByteArray("/lumenor/stable/manifest.json"));
        // Nothing is ever requested with a version that is not a plain name.
        QCOMPARE(site.server.requests.size(), 1);
        // latestVersion() is filled only for an update that can really be offered. It stays empty
        // for releases held back by the rollout and also for incomplete entries, although their
        // status line names 1.3.0.
        if (State(state) != State::UpdateAvailable)
            QVERIFY(c->latestVersion().isEmpty());
        // The gate may be logged only in rows whose expected text mentions the rollout. This also
        // covers the rows with rollout 1, 2 and "half": there the gate must stay silent, because
        // it does not take part in the decision.
        QVERIFY(!m_log->contains("Rollout gate") || logText.contains("Rollout") || logText.contains("rollout"));
    }

    // A status line already on screen follows a language switch, arguments and all.
    void statusFollowsLanguage()
    {
        Site site(m_cert);
        // The empty platform entry leads to a status line with the version as an argument, which
        // is the case to test: after the switch the new text must contain 1.3.0 again, not a bare
        // placeholder.
        site.manifestBody = manifest("1.3.0", {});
        auto c = makeChecker(site.url("/lumenor"));
        c->start();
        QVERIFY(waitFor([&] { return settled(*c); }));
        QCOMPARE(c->statusText(), QStringLiteral("Update 1.3.0 available — visit quillon.software"));
        // The spy is attached after the check has come to rest, so it counts only the changes
        // caused by switching the language.
        QSignalSpy changed(c.get(), &UpdateChecker::statusTextChanged);
        // The translations live inside lumenor.rcc. Until it is registered the path :/i18n does
        // not lead to them and loading the German file would fail.
        QVERIFY2(QResource::registerResource(lu::test::binDir() + QStringLiteral("/lumenor.rcc")),
                 "lumenor.rcc is missing next to the programs");
        QTranslator german;
        QVERIFY(german.load(QStringLiteral("lumenor_de"), QStringLiteral(":/i18n")));
        // Qt delivers the language change to the application object within this call. That is why
        // the signal count can be compared right away, without running the event loop.
        QCoreApplication::installTranslator(&german);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(c->statusText(), QStringLiteral("Update 1.3.0 verfügbar — besuchen Sie quillon.software"));
        // Back to English before the test ends, because other tests compare English status lines.
        // Removing the translator is itself a language change, hence the second signal.
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(c->statusText(), QStringLiteral("Update 1.3.0 available — visit quillon.software"));
    }

    void rolloutHalfIsStablePerInstall()
    {
        // A fixed id gives a fixed fraction, so the result does not vary from one test run to the
        // next. The id is stored before the checker is built, and installId() must return it
        // unchanged instead of making a new one.
        QSettings().setValue("updates/install_id", "3f2504e0-4f89-11d3-9a0c-0305e82c3301");
        Site site(m_cert);
        auto c = makeChecker(site.url(""));
        const double f = c->rolloutFraction();
        QVERIFY(f >= 0 && f < 1);
        QCOMPARE(c->installId(), QString("3f2504e0-4f89-11d3-9a0c-0305e82c3301"));
        const QJsonObject e = entry(site.url("/a.zip"), m_r130);
        // Two checks with the same manifest have to give the same answer: the fraction belongs to
        // the installation and is not drawn again for each check. Which answer is right depends on
        // the id, so the test computes it from f.
        for (int round = 0; round < 2; ++round) {
            site.manifestBody = manifest("1.3.0", e, {{"rollout", 0.5}});
            c->start();
            QVERIFY(waitFor([&] { return settled(*c); }));
            QCOMPARE(c->state(), f < 0.5 ? State::UpdateAvailable : State::UpToDate);
        }
        // An installation exactly at the rollout fraction is held back; just above it, admitted.
        site.manifestBody = manifest("1.3.0", e, {{"rollout", f}});
        c->start();
        QVERIFY(waitFor([&] { return settled(*c); }));
        QCOMPARE(c->state(), State::UpToDate);
        site.manifestBody = manifest("1.3.0", e, {{"rollout", f + 1e-9}});
        c->start();
        QVERIFY(waitFor([&] { return settled(*c); }));
        QCOMPARE(c->state(), State::UpdateAvailable);
        QVERIFY(m_log->contains("Rollout gate: 1.3.0 admitted (frac="));

        // A fresh installation gets an id once, keeps it, and logs it.
        QSettings().remove("updates/install_id");
        const QString id = c->installId();
        QCOMPARE(id.size(), 36);
        QCOMPARE(id, id.toLower());
        QCOMPARE(c->installId(), id);
        QCOMPARE(m_log->count("Generated sticky update install id"), 1);
    }

    void loopGuard()
    {
        Site site(m_cert);
        site.manifestBody = manifest("1.3.0", entry(site.url("/a.zip"), m_r130));
        site.archive = m_r130.bytes;
        auto c = makeChecker(site.url(""));
        // With automatic download on, start() alone would go on to fetch the archive. The count of
        // zero requests below therefore shows that the marker stopped it and not merely that
        // nobody asked.
        c->setAutoDownload(true);
        // The marker names the version that failed to start. It blocks only that version, and only
        // the automatic path: the release stays on offer, with the advice to install it by hand.
        writeFile(m_root + "/.failed-launch", "1.3.0\n");
        c->start();
        QVERIFY(waitFor([&] { return settled(*c); }));
        QCOMPARE(c->state(), State::UpdateAvailable);
        QCOMPARE(c->statusText(), QString("Update 1.3.0 needs a manual install"));
        QVERIFY(m_log->contains("Skipping auto-update to 1.3.0 — it failed to relaunch on a prior attempt (loop "
                                "guard); install manually from quillon.software"));
        QCOMPARE(site.count("/a.zip"), 0);

        // A marker naming another version is dropped and the update proceeds.
        writeFile(m_root + "/.failed-launch", "1.2.9");
        c->start();
        // UpdateAvailable has to be excluded because it is where the previous check ended and also
        // a possible stop on the way to the download. How the update ends is not checked here:
        // what counts is that the outdated marker is gone and the archive was asked for once.
        QVERIFY(waitFor([&] { return settled(*c) && c->state() != State::UpdateAvailable; }));
        QVERIFY(!QFileInfo::exists(m_root + "/.failed-launch"));
        QCOMPARE(site.count("/a.zip"), 1);

        // A marker left empty by a full disk still guards: the log says which version failed, and
        // when nothing says, the offered version is not installed automatically either.
        for (const QByteArray& logged :
             {QByteArray("new version 1.3.0 failed to start after 3 attempts\n"), QByteArray()}) {
            writeFile(m_root + "/.failed-launch", "");
            writeFile(m_root + "/update.log",
                      "2026-01-01T00:00:00Z  [lu-updater] new version 1.2.9 failed to start after 3 attempts\n"
                      "2026-01-02T00:00:00Z  [lu-updater] " +
                          logged);
            if (logged.isEmpty())
                writeFile(m_root + "/update.log", "");
            m_log->clear();
            c->start();
            QVERIFY(waitFor([&] { return settled(*c); }));
            QCOMPARE(c->statusText(), QString("Update 1.3.0 needs a manual install"));
            // An empty marker is not removed, unlike one that names another version. Otherwise the
            // next check would find no marker and install the release automatically.
            QVERIFY(QFileInfo::exists(m_root + "/.failed-launch"));
        }
        QCOMPARE(site.count("/a.zip"), 1);
    }

    void manifestRetries_data()
    {
        QTest::addColumn<int>("httpStatus"); // 0: nobody listens on the port
        QTest::addColumn<int>("requests");
        // Four requests are the first attempt and three retries. A busy server or a refused
        // connection may recover, so both are tried again; 404 is an answer, and asking again
        // would not change it.
        QTest::newRow("503 is retried") << 503 << 4;
        QTest::newRow("refused connection is retried") << 0 << 4;
        QTest::newRow("404 is final") << 404 << 1;
    }
    void manifestRetries()
    {
        QFETCH(int, httpStatus);
        QFETCH(int, requests);
        Site site(m_cert);
        site.server.setHandler([&](const HttpRequest&) { return HttpResponse{httpStatus, "busy"}; });
        // For status 0 the checker is pointed at a port where nobody listens; the Site still
        // exists but plays no part.
        const QString base = httpStatus ? site.url("") : QString("https://127.0.0.1:%1").arg(uptest::freePort());
        auto c = makeChecker(base);
        QElapsedTimer t;
        t.start();
        c->start();
        QVERIFY(waitFor([&] { return settled(*c); }));
        QCOMPARE(c->state(), State::Error);
        QCOMPARE(c->statusText(), QString("Could not check for updates — network error"));
        // The attempts are counted in the log because a refused connection leaves no trace at a
        // server. Where a server does answer, its own count has to agree.
        QCOMPARE(m_log->count("Update check: GET"), requests);
        if (httpStatus)
            QCOMPARE(site.server.requests.size(), requests);
        if (requests == 4) {
            for (const char* d : {"retry 1 in 1000ms", "retry 2 in 2000ms", "retry 3 in 4000ms"})
                QVERIFY2(m_log->contains(d), d);
            // The waits add up to 1 + 2 + 4 = 7 s, which the scale of 0.05 turns into 350 ms. Only
            // a lower bound is checked, so a slow machine cannot fail the test, while retries
            // without a pause do.
            QVERIFY2(t.elapsed() >= 7000 * 0.05, "retries must wait 1, 2 and 4 s (scaled)");
        }
        QVERIFY(m_log->contains("Update: manifest fetch failed: "));
    }

    void httpsToHttpRedirectIsRefused()
    {
        // This server only listens; nothing accepts its connections. If the client followed the
        // redirect, its connection would stay waiting here, and hasPendingConnections() would show
        // it.
        QTcpServer plain;
        QVERIFY(plain.listen(QHostAddress::LocalHost, 0));
        Site site(m_cert);
        site.server.setHandler([&](const HttpRequest&) {
            return HttpResponse{
                302, "", {{"Location", QString("http://127.0.0.1:%1/m.json").arg(plain.serverPort()).toLatin1()}}};
        });
        auto c = makeChecker(site.url(""));
        c->start();
        QVERIFY(waitFor([&] { return settled(*c); }));
        QCOMPARE(c->state(), State::Error);
        QCOMPARE(c->statusText(), QString("Could not check for updates — network error"));
        QVERIFY2(!plain.hasPendingConnections(), "the client followed an HTTPS to HTTP redirect");
        // The refused redirect is final: one request and no retries, unlike a connection that
        // fails.
        QCOMPARE(site.server.requests.size(), 1);
    }

    // TLS is what makes the manifest trustworthy: a certificate nobody vouches for, or one made out
    // to another host, ends the check before a single request reaches the server.
    void tlsRefusals_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("untrusted certificate") << "untrusted";
        QTest::newRow("certificate for another host") << "wronghost";
    }
    void tlsRefusals()
    {
        QFETCH(QString, fault);
        uptest::TestCertificate cert;
        if (fault == "untrusted")
            QVERIFY(cert.generate(m_tmp.path(), "untrusted"));
        else
            QVERIFY(cert.generate(m_tmp.path(), "otherhost", "DNS:updates.example.invalid"));
        uptest::ScriptedHttpsServer server(cert);
        QVERIFY(server.listen());
        // The handler would serve a perfectly good manifest. If the certificate check let the
        // connection through, the test would end in UpdateAvailable and the failure message would
        // say so.
        server.setHandler([&](const HttpRequest&) {
            return HttpResponse{200, manifest("1.3.0", entry(server.baseUrl() + "/a.zip", m_r130))};
        });
        // The certificate for another host is trusted, but not for 127.0.0.1.
        auto c =
            makeChecker(server.baseUrl(), {}, fault == "wronghost" ? cert.certificates() : QList<QSslCertificate>());
        c->start();
        QVERIFY(waitFor([&] { return settled(*c); }));
        QVERIFY2(c->state() == State::Error,
                 qPrintable(QString("a %1 was accepted: %2").arg(QTest::currentDataTag(), c->statusText())));
        QCOMPARE(c->statusText(), QString("Could not check for updates — network error"));
        QVERIFY(m_log->contains("Update: manifest fetch failed: "));
        // The connection fails during the TLS handshake, before HTTP begins, so the server has no
        // request to record.
        QCOMPARE(server.requests.size(), 0);
        QVERIFY(c->latestVersion().isEmpty());
    }

    // A hostile or broken server: the client never reads past the announced size, never waits for
    // ever, never fills the disk, and keeps its progress within 0–100.
    void hostileBodies_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("endState");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("logText");
        // Counts requests for /a.zip: 4 are one attempt and three retries, 0 means that the
        // manifest already ended the check.
        QTest::addColumn<int>("archiveRequests");
        const QString failed = "Download failed — visit quillon.software";
        const QString more = QString("server sent more than the expected %1 bytes").arg(m_r130.bytes.size());
        QTest::newRow("endless archive") << "endless" << int(State::Error) << failed << more << 4;
        QTest::newRow("archive with 50 MB extra") << "oversized" << int(State::Error) << failed << more << 4;
        // The .part file holds 400 bytes and the server labels its reply as the rest, but sends
        // the archive from its first byte. Appending it would give 400 bytes too many, so the
        // client stops. The second request must go out without a Range header, because the server
        // then answers properly with 200 and the update succeeds.
        QTest::newRow("206 carrying the whole archive")
            << "whole206" << int(State::ReadyToApply) << "Update 1.3.0 verified and ready" << more << 2;
        QTest::newRow("dripping archive")
            << "drip" << int(State::Error) << failed << "download took longer than 1500 ms" << 4;
        QTest::newRow("stalled archive") << "stall" << int(State::Error) << failed << "no data for 700 ms" << 4;
        QTest::newRow("dripping manifest")
            << "dripmanifest" << int(State::Error) << "Could not check for updates — network error"
            << "manifest fetch failed: manifest request took longer than 1000 ms" << 0;
        QTest::newRow("endless manifest")
            << "endlessmanifest" << int(State::Error) << "Could not check for updates — bad manifest"
            << "manifest is larger than 1048576 bytes" << 0;
    }
    void hostileBodies()
    {
        QFETCH(QString, fault);
        QFETCH(int, endState);
        QFETCH(QString, status);
        QFETCH(QString, logText);
        QFETCH(int, archiveRequests);
        // On a small file system the endless bodies would show as a full disk.
        const bool small = uptest::privateMountsUnavailable().isEmpty() && fault.startsWith("endless");
        if (small)
            QVERIFY(uptest::mountTmpfs(m_root, "size=16m"));
        Site site(m_cert);
        site.manifestBody = manifest("1.3.0", entry(site.url("/a.zip"), m_r130));
        site.server.setHandler([&](const HttpRequest& r) {
            if (r.path.endsWith("manifest.json")) {
                HttpResponse m{200, site.manifestBody};
                m.dripMs = fault == "dripmanifest" ? 100 : 0;
                m.endless = fault == "endlessmanifest";
                return m;
            }
            HttpResponse a{200, m_r130.bytes};
            if (fault == "endless")
                a.endless = true;
            if (fault == "oversized")
                a.body += QByteArray(50 * 1024 * 1024, 'x');
            // A drip every 100 ms keeps data coming well within the stall limit of 8000 ms, so
            // only the limit for the whole download, 1500 ms, can end it. The stall row does the
            // opposite: its pause of ten minutes is far beyond the 700 ms allowed without data.
            if (fault == "drip")
                a.dripMs = 100;
            if (fault == "stall")
                a.dripMs = 600000;
            if (fault == "whole206" && r.headers.contains("range")) {
                a.status = 206;
                a.headers = {{"Content-Range", "bytes 400-" + QByteArray::number(m_r130.bytes.size() - 1) + "/" +
                                                   QByteArray::number(m_r130.bytes.size())}};
            }
            return a;
        });
        if (fault == "whole206")
            writeFile(staging() + "/1.3.0.part", m_r130.bytes.left(400));
        // The scripted server shares this thread: keep the stall limit well above its own pauses,
        // except where the stall itself is the case.
        auto c = makeChecker(site.url(""), {1000, fault == "stall" ? 700 : 8000, 1500});
        QList<int> progress;
        connect(c.get(), &UpdateChecker::progressChanged, this, [&] { progress << c->progress(); });
        c->start();
        QVERIFY(waitFor([&] { return settled(*c); }, 30000));
        // Faults in the manifest have already ended in Error here, so download() is called only if
        // there is something to fetch. This lets one body serve both groups of rows.
        if (c->state() == State::UpdateAvailable) {
            c->download();
            QVERIFY2(waitFor([&] { return settled(*c); }, 30000), "the download never ended");
        }
        QVERIFY2(c->state() == State(endState),
                 qPrintable(QString("ended in %1 (%2)").arg(name(c->state()), c->statusText())));
        QCOMPARE(c->statusText(), status);
        QVERIFY2(m_log->contains(logText), qPrintable(logText + "\n" + m_log->lines().join('\n')));
        QCOMPARE(site.count("/a.zip"), archiveRequests);
        QVERIFY2(!m_log->contains("disk full"), "the body filled the disk");
        QVERIFY(!QFileInfo::exists(staging() + "/1.3.0.part"));
        // Progress is recorded from the start of the check. A body longer than announced would
        // push a plain quotient over 100, so each reported value is checked and not just the last.
        for (int p : progress)
            QVERIFY2(p >= 0 && p <= 100, qPrintable(QString("progress went to %1%").arg(p)));
        if (small)
            uptest::unmount(m_root);
    }

    // The process's peak resident memory since the last reset (Linux: VmHWM, reset through clear_refs).
    static qint64 peakRssKiB(bool reset)
    {
        // The reset sets the peak back to the memory in use now, so a later call without reset
        // shows the highest point since then. The server and the client share this process, so the
        // figure includes the server's buffers as well.
        if (reset) {
            QFile refs("/proc/self/clear_refs");
            if (refs.open(QIODevice::WriteOnly))
                refs.write("5");
        }
        QFile status("/proc/self/status");
        status.open(QIODevice::ReadOnly);
        // A line such as "VmHWM:   12345 kB" loses its six-character label, is trimmed and split
        // at the blank, which leaves 12345. If the line is missing the result is -1.
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').value(0).toLongLong();
        }
        return -1;
    }

    // Response headers past 64 KiB, at once or dripping, with an end or without: the reply is cut as
    // soon as they pass the bound (not at the deadline), and not asked for again.
    void hostileHeaders_data()
    {
        QTest::addColumn<QString>("target"); // "manifest" or "archive"
        QTest::addColumn<qint64>("pad");     // bytes of header lines; -1: without end
        QTest::addColumn<int>("lineBytes");
        QTest::addColumn<int>("dripMs");
        QTest::addColumn<QString>("logText"); // empty: the headers pass
        // Two different endings are expected: the byte count passes 65536, or Qt's parser has
        // already thrown the headers away and the client finds none. Both must fail the request,
        // and the rows fix which of them applies to which shape of header.
        const QString unending = "response headers exceed 65536 bytes (";
        const QString refused = "response headers refused: none left after parsing";
        QTest::newRow("manifest headers without end, at once") << "manifest" << qint64(-1) << 1024 << 0 << unending;
        // 100 * 1024 = 102400 bytes in 10 lines. The expected text ends in "(102" because the
        // reported count includes some bytes besides the padding, so only its leading digits are
        // certain.
        QTest::newRow("manifest headers of 100 KiB in 10 lines, at once")
            << "manifest" << qint64(100 * 1024) << 10240 << 0 << "response headers exceed 65536 bytes (102";
        QTest::newRow("manifest headers of 200 KiB in 200 lines, at once")
            << "manifest" << qint64(200 * 1024) << 1024 << 0 << refused;
        QTest::newRow("manifest headers without end, dripping") << "manifest" << qint64(-1) << 8192 << 1 << unending;
        QTest::newRow("archive headers without end, at once") << "archive" << qint64(-1) << 1024 << 0 << unending;
        QTest::newRow("archive headers of 200 KiB in 200 lines, dripping")
            << "archive" << qint64(200 * 1024) << 1024 << 1 << refused;
        QTest::newRow("archive headers of 100 KiB in 10 lines, dripping")
            << "archive" << qint64(100 * 1024) << 10240 << 20 << "response headers exceed 65536 bytes (102";
        // The counter-check: 60 * 1024 = 61440 bytes stay below 65536, with room for the ordinary
        // headers. The download has to succeed, so the bound does not hit replies that are merely
        // large.
        QTest::newRow("headers of 60 KiB pass") << "archive" << qint64(60 * 1024) << 1024 << 0 << QString();
    }
    void hostileHeaders()
    {
        QFETCH(QString, target);
        QFETCH(qint64, pad);
        QFETCH(int, lineBytes);
        QFETCH(int, dripMs);
        QFETCH(QString, logText);
        Site site(m_cert);
        site.manifestBody = manifest("1.3.0", entry(site.url("/a.zip"), m_r130));
        site.server.setHandler([&](const HttpRequest& r) {
            const bool isManifest = r.path.endsWith("manifest.json");
            HttpResponse a{200, isManifest ? site.manifestBody : m_r130.bytes};
            // Only the request under test gets the padded headers. For "archive" the manifest has
            // to arrive normally, otherwise the check would fail before the download begins.
            if (isManifest == (target == "manifest")) {
                a.headerPad = pad;
                a.headerLineBytes = lineBytes;
                a.headerDripMs = dripMs;
            }
            return a;
        });
        // Deadlines far above the time the bound takes: the headers' bound must be what ends it.
        auto c = makeChecker(site.url(""), {60000, 60000, 60000});
        // Resets the peak right before the check starts, so the memory used earlier by other
        // tests, some with bodies of 50 MB, does not count.
        const qint64 rssBefore = peakRssKiB(true);
        c->start();
        QVERIFY(waitFor([&] { return settled(*c); }, 90000));
        if (target == "archive") {
            QCOMPARE(c->state(), State::UpdateAvailable);
            c->download();
            QVERIFY(waitFor([&] { return settled(*c); }, 90000));
        }
        const qint64 rssGrowthMiB = (peakRssKiB(false) - rssBefore) / 1024;
        if (logText.isEmpty()) {
            QCOMPARE(c->state(), State::ReadyToApply);
            // In the passing row the server must have delivered every padded byte, which proves
            // that the large headers were really sent and accepted. The checks after this block
            // concern refused replies only, hence the early return.
            QCOMPARE(site.server.headerBytesSent, pad);
            return;
        }
        QCOMPARE(c->state(), State::Error);
        QCOMPARE(c->statusText(), target == "manifest" ? QString("Could not check for updates — network error")
                                                       : QString("Download failed — visit quillon.software"));
        QVERIFY2(m_log->contains(logText), qPrintable(logText + "\n" + m_log->lines().join('\n')));
        // One request only: a reply cut off because of its headers is not retried, in contrast to
        // the oversized bodies in hostileBodies().
        QCOMPARE(site.count(target == "manifest" ? "/stable/manifest.json" : "/a.zip"), 1);
        // What the server could hand over before the client stopped reading: the bound, the kernel's
        // socket buffers and one poll's worth; far below what an unbounded read takes in a minute.
        QVERIFY2(site.server.headerBytesSent < 64 << 20,
                 qPrintable(QString("the server sent %1 bytes of headers").arg(site.server.headerBytesSent)));
        QVERIFY2(rssGrowthMiB < 64, qPrintable(QString("peak memory grew by %1 MiB").arg(rssGrowthMiB)));
        QVERIFY(!QFileInfo::exists(staging() + "/1.3.0.part"));
    }

    // A disk that fills during the download: one clear failure, no retries into the full disk,
    // and the partial file is gone so the space comes back.
    void fullDiskDuringDownload()
    {
        if (!uptest::privateMountsUnavailable().isEmpty())
            QSKIP(qPrintable("cannot mount a small file system: " + uptest::privateMountsUnavailable()));
        QByteArray noise(3 * 1024 * 1024, Qt::Uninitialized);
        // Every four-byte word gets a different value; the product wraps around at 2^32, which is
        // well defined for unsigned numbers. Compression can hardly shrink this, and the check for
        // more than 2 MiB below confirms that the archive stays larger than the 1 MiB disk. The
        // buffer's size is a multiple of 4, so the last copy ends exactly at its end.
        for (qsizetype i = 0; i < noise.size(); i += 4) {
            const quint32 v = quint32(i) * 2654435761u;
            memcpy(noise.data() + i, &v, 4);
        }
        QList<uptest::ZipEntry> entries = appEntries("1.3.0");
        entries.append({"lib/libbig.so", noise});
        const Release big = makeRelease("1.3.0", entries, m_key);
        QVERIFY(big.bytes.size() > 2 * 1024 * 1024);
        // The archive was built before this mount and lies outside m_root, so it does not take up
        // room on the small disk. Only what the checker writes can fill it.
        QVERIFY(uptest::mountTmpfs(m_root, "size=1m"));
        Site site(m_cert);
        site.manifestBody = manifest("1.3.0", entry(site.url("/a.zip"), big));
        site.archive = big.bytes;
        auto c = makeChecker(site.url(""));
        c->start();
        QVERIFY(waitFor([&] { return settled(*c); }));
        c->download();
        QVERIFY(waitFor([&] { return settled(*c); }, 30000));
        // The .part file has to be looked for before unmounting, because the contents of the small
        // file system vanish with it. The comparisons come after the unmount, since a failing one
        // leaves the function at once and would skip it.
        const bool partLeft = QFileInfo::exists(staging() + "/1.3.0.part");
        uptest::unmount(m_root);
        QCOMPARE(c->state(), State::Error);
        QCOMPARE(c->statusText(), QString("Install failed — cannot write to disk"));
        QVERIFY2(m_log->contains("Update: download failed: cannot write " + staging() + "/1.3.0.part: disk full"),
                 qPrintable(m_log->lines().join('\n')));
        QCOMPARE(site.count("/a.zip"), 1);
        QVERIFY2(!partLeft, "the partial download must not keep the disk full");
    }

    void channel()
    {
        Site site(m_cert);
        // Offers the version that is already running, so each check ends in UpToDate and the test
        // can concentrate on when a check happens and which path it asks for.
        site.manifestBody = manifest("1.2.1", {});
        auto c = makeChecker(site.url(""));
        QCOMPARE(c->channel(), QString("stable"));
        QSignalSpy spy(c.get(), &UpdateChecker::channelChanged);
        // Neither call may have an effect: "nightly" is not a known channel, and "Stable" is the
        // current one once its case is ignored. If one of them started a check, the first recorded
        // request below would not be the one for /beta/.
        c->setChannel("nightly");
        c->setChannel("Stable");
        QCOMPARE(spy.count(), 0);
        // Blanks and capitals are removed before comparing and storing, so "Beta " becomes "beta".
        // The change is written to the settings and starts a new check by itself; the test never
        // calls start().
        c->setChannel("Beta ");
        QCOMPARE(c->channel(), QString("beta"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(QSettings().value("updates/channel").toString(), QString("beta"));
        QVERIFY(m_log->contains("Update channel changed to 'beta' — re-checking"));
        QVERIFY(waitFor([&] { return settled(*c); }));
        QCOMPARE(site.server.requests.value(0).path, QByteArray("/beta/manifest.json"));
        // The stored value may have been edited by hand, so settingsChannel() cleans it up in the
        // same way, and an unknown name falls back to "stable".
        QSettings().setValue("updates/channel", " BETA");
        QCOMPARE(UpdateChecker::settingsChannel(), QString("beta"));
        QSettings().setValue("updates/channel", "nightly");
        QCOMPARE(UpdateChecker::settingsChannel(), QString("stable"));
    }

    // ---- download ----------------------------------------------------------------------------

    void resumeWithNginxRange()
    {
        const QString docRoot = m_tmp.path() + "/www-" + QString::number(++m_case);
        writeFile(docRoot + "/lumenor/stable/a.zip", m_r130.bytes);
        uptest::Nginx nginx;
        if (!nginx.start(m_tmp.path() + "/nginx-" + QString::number(m_case), docRoot, m_cert))
            QFAIL("nginx did not start on loopback");
        // The manifest is written after nginx has started because it contains the server's address
        // with its port. The archive could be placed beforehand.
        writeFile(docRoot + "/lumenor/stable/manifest.json",
                  manifest("1.3.0", entry(nginx.baseUrl() + "/lumenor/stable/a.zip", m_r130)));
        // Two fifths of the archive count as already downloaded. They are the true first bytes, so
        // the finished file matches the hash only if the rest is appended at exactly this offset.
        const qint64 half = m_r130.bytes.size() * 4 / 10;
        writeFile(staging() + "/1.3.0.part", m_r130.bytes.left(half));
        auto c = makeChecker(nginx.baseUrl() + "/lumenor");
        QList<int> progress;
        connect(c.get(), &UpdateChecker::progressChanged, this, [&] {
            // Progress values from other phases are left out, since only those of the transfer
            // should begin at 40 and end at 100.
            if (c->state() == State::Downloading)
                progress << c->progress();
        });
        // Automatic download together with a deferred apply lets start() run through check,
        // download and verification by itself and then stop. The update is marked for the time of
        // quitting without a call to installOnQuit().
        c->setAutoDownload(true);
        c->setApplyDeferred(true); // stops before installing
        c->start();
        QVERIFY(waitFor([&] { return settled(*c); }));
        QCOMPARE(c->statusText(), QString("Update 1.3.0 verified and ready"));
        QVERIFY2(c->isApplyPendingOnQuit(), "a deferred automatic update is not applied at quit");
        QVERIFY(m_log->contains(QString("resumeFrom=%1)").arg(half)));
        QVERIFY(!m_log->contains("server ignored Range"));
        QVERIFY(m_log->contains("size+SHA-256+Ed25519 all OK"));
        QCOMPARE(readFile(staging() + "/1.3.0"), m_r130.bytes);
        QVERIFY(!QFileInfo::exists(staging() + "/1.3.0.part"));
        // Progress counts the bytes kept from the earlier attempt, so it starts at about 40 and
        // not at 0. value(0) gives 0 for an empty list, which keeps the failure message usable
        // even if no progress was reported.
        QVERIFY2(!progress.isEmpty() && progress.first() >= 40 && progress.last() == 100,
                 qPrintable(QString("progress of a resumed download should start at 40%, went %1")
                                .arg(QString::number(progress.value(0)))));
        // In the access log the status follows the quoted request line, so this pattern finds a
        // 206 reply and not a 206 in some other number. It shows that nginx really served a part.
        QVERIFY(readFile(m_tmp.path() + "/nginx-" + QString::number(m_case) + "/logs/access.log").contains("\" 206 "));
    }

    void rangeHandling_data()
    {
        QTest::addColumn<int>("partSize"); // bytes already in the .part file
        QTest::addColumn<bool>("honourRange");
        QTest::addColumn<QByteArray>("rangeHeader");
        QTest::addColumn<QString>("logText");
        QTest::newRow("206 resume") << 400 << true << QByteArray("bytes=400-") << "";
        QTest::newRow("200 to a range request")
            << 400 << false << QByteArray("bytes=400-") << "server ignored Range (HTTP 200); restarting download clean";
        // A .part file larger than the announced archive cannot be its beginning. It is dropped
        // and the request goes out without a Range header, which the empty expected value stands
        // for.
        QTest::newRow("oversized part") << 100000 << true << QByteArray() << "resumeFrom=0)";
    }
    void rangeHandling()
    {
        QFETCH(int, partSize);
        QFETCH(bool, honourRange);
        QFETCH(QByteArray, rangeHeader);
        QFETCH(QString, logText);
        Site site(m_cert);
        site.manifestBody = manifest("1.3.0", entry(site.url("/a.zip"), m_r130));
        site.server.setHandler([&](const HttpRequest& r) {
            if (r.path.endsWith("manifest.json"))
                return HttpResponse{200, site.manifestBody};
            const QByteArray range = r.headers.value("range");
            if (honourRange && range.startsWith("bytes=")) {
                // "bytes=400-" loses its first six characters and the final hyphen, which leaves
                // 400. The reply then starts at that offset, and Content-Range names the last byte
                // by its index, hence size - 1.
                const qint64 from = range.mid(6).chopped(1).toLongLong();
                return HttpResponse{206,
                                    m_r130.bytes.mid(from),
                                    {{"Content-Range", "bytes " + QByteArray::number(from) + "-" +
                                                           QByteArray::number(m_r130.bytes.size() - 1) + "/" +
                                                           QByteArray::number(m_r130.bytes.size())}}};
            }
            return HttpResponse{200, m_r130.bytes};
        });
        writeFile(staging() + "/1.3.0.part",
                  partSize > m_r130.bytes.size() ? QByteArray(partSize, 'z') : m_r130.bytes.left(partSize));
        auto c = makeChecker(site.url(""));
        c->start();
        QVERIFY(waitFor([&] { return settled(*c); }));
        c->download();
        QVERIFY(waitFor([&] { return settled(*c); }));
        QVERIFY2(c->state() == State::ReadyToApply, qPrintable(c->statusText()));
        QCOMPARE(c->statusText(), QString("Update 1.3.0 verified and ready"));
        // In the row where the server answers 200 to a range request, the last request still
        // carries the Range header. So the client does not ask again: it starts its file anew and
        // takes the body of the same reply.
        QCOMPARE(site.server.requests.last().headers.value("range"), rangeHeader);
        if (!logText.isEmpty())
            QVERIFY2(m_log->contains(logText), qPrintable(logText));
        QCOMPARE(readFile(staging() + "/1.3.0"), m_r130.bytes);
    }

    void downloadFailures_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("archiveRequests");
        QTest::addColumn<QString>("logText");
        // What is retried and what is not: a body that ends short and a 503 get four attempts,
        // while 404 and a connection cut in the middle of the body are final after one.
        QTest::newRow("one byte short, every time") << "short" << 4 << "download size mismatch after retries";
        QTest::newRow("503 every time") << "503" << 4 << "Update: download failed: ";
        QTest::newRow("404") << "404" << 1 << "Update: download failed: ";
        QTest::newRow("reset mid-body") << "reset" << 1 << "Update: download failed: ";
        // 300 s + size / 32 KiB/s for this size is 2^32 + 50 ms: wrapped to an int it would cut every
        // attempt after 50 ms.
        QTest::newRow("advertised size past the timer's range")
            << "huge" << 4 << "download size mismatch after retries";
    }
    void downloadFailures()
    {
        QFETCH(QString, fault);
        QFETCH(int, archiveRequests);
        QFETCH(QString, logText);
        Site site(m_cert);
        QJsonObject advertised = entry(site.url("/a.zip"), m_r130);
        if (fault == "huge")
            advertised["size"] = 140727659594.0;
        site.manifestBody = manifest("1.3.0", advertised);
        site.server.setHandler([&](const HttpRequest& r) {
            if (r.path.endsWith("manifest.json"))
                return HttpResponse{200, site.manifestBody};
            if (fault == "huge") {
                // The 60 bytes are dripped and not sent at once, so that a deadline wrapped to 50
                // ms would have a running transfer to cut. With the right deadline the body simply
                // ends far too short, which is the size mismatch this row expects.
                HttpResponse slow{200, QByteArray(60, 'x')};
                slow.dripMs = 2;
                return slow;
            }
            if (fault == "short")
                return HttpResponse{200, m_r130.bytes.chopped(1)};
            if (fault == "503")
                return HttpResponse{503, "busy"};
            if (fault == "404")
                return HttpResponse{404, "gone"};
            // What remains is the "reset" row: the reply announces the whole archive, but the
            // connection ends after 300 bytes.
            HttpResponse cut{200, m_r130.bytes};
            cut.cutAfter = 300;
            return cut;
        });
        auto c = makeChecker(site.url(""));
        c->start();
        QVERIFY(waitFor([&] { return settled(*c); }));
        c->download();
        QVERIFY(waitFor([&] { return settled(*c); }, 30000));
        QCOMPARE(c->state(), State::Error);
        QCOMPARE(c->statusText(), QString("Download failed — visit quillon.software"));
        QCOMPARE(site.count("/a.zip"), archiveRequests);
        QVERIFY2(m_log->contains(logText), qPrintable(logText + "\n" + m_log->lines().join('\n')));
        // After a final failure neither the partial file nor a finished one may remain, otherwise
        // the next download() would resume from it or take it for the staged archive.
        QVERIFY(!QFileInfo::exists(staging() + "/1.3.0.part"));
        QVERIFY(!QFileInfo::exists(staging() + "/1.3.0"));
        QVERIFY2(!m_log->contains("download took longer than"), "the whole-download deadline cut the request");
        if (fault == "503")
            for (const char* d : {"retry 1 in 1000ms", "retry 2 in 2000ms", "retry 3 in 4000ms"})
                QVERIFY2(m_log->contains(d), d);
        // Each of the four attempts notices the missing byte and discards its file, so the next
        // one begins at zero instead of asking for the single byte that is missing.
        if (fault == "short")
            QCOMPARE(m_log->count("expected " + QString::number(m_r130.bytes.size()) + " — discarding partial"), 4);
    }

    void verification_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("status");
        QTest::newRow("wrong hash") << "hash"
                                    << "Update verification failed — checksum mismatch";
        QTest::newRow("signed with another key") << "key"
                                                 << "Update verification failed — invalid signature";
        QTest::newRow("build key not 32 bytes") << "pubkey"
                                                << "Update verification failed — bad signing key";
    }
    void verification()
    {
        QFETCH(QString, fault);
        QFETCH(QString, status);
        Site site(m_cert);
        QJsonObject e = entry(site.url("/a.zip"), m_r130);
        // 64 hex digits are a well-formed hash, so the manifest is accepted and the download runs;
        // only the comparison with the real content fails.
        if (fault == "hash")
            e["sha256"] = QString(64, 'a');
        // A valid signature over the very same file, but made with the other key. Size and hash
        // are right, so the signature alone has to stop it.
        if (fault == "key")
            e["signature"] = QString::fromLatin1(m_otherKey.sign(m_r130.path).toBase64());
        site.manifestBody = manifest("1.3.0", e);
        site.archive = m_r130.bytes;
        auto c = makeChecker(site.url(""));
        if (fault == "pubkey")
            c->setSigningPublicKeyHex(m_key.publicHex().left(62));
        c->start();
        QVERIFY(waitFor([&] { return settled(*c); }));
        c->download();
        QVERIFY(waitFor([&] { return settled(*c); }));
        QCOMPARE(c->state(), State::Error);
        QCOMPARE(c->statusText(), status);
        QVERIFY(!QFileInfo::exists(staging() + "/1.3.0"));
        // The archive is verified under its final name in staging/ and removed from there when
        // rejected. Left in place, it would be picked up as already staged by the next download().
        QVERIFY(m_log->contains("Removed rejected staged file: " + staging() + "/1.3.0"));
    }

    void alreadyStagedIsVerifiedWithoutRequest()
    {
        Site site(m_cert);
        site.manifestBody = manifest("1.3.0", entry(site.url("/a.zip"), m_r130));
        writeFile(staging() + "/1.3.0", m_r130.bytes);
        auto c = makeChecker(site.url(""));
        c->start();
        QVERIFY(waitFor([&] { return settled(*c); }));
        c->download();
        // There is no wait between download() and this line: an archive that is already staged is
        // verified within the call. Size, hash and signature still have to match the manifest,
        // only the transfer is skipped.
        QCOMPARE(c->state(), State::ReadyToApply);
        QCOMPARE(site.count("/a.zip"), 0);
        QVERIFY(m_log->contains(
            QString("Artifact already staged (%1 bytes) — skipping download").arg(m_r130.bytes.size())));
        // A second call in ReadyToApply, which is the 5 in the log line, must change nothing. The
        // numbers in these messages are the values of the State enum, so reordering it would break
        // this check and those for state 2.
        c->download(); // not UpdateAvailable any more
        QVERIFY(m_log->contains("download() called in state 5 — ignoring"));
    }

    // ---- apply -------------------------------------------------------------------------------

    void apply_data()
    {
        QTest::addColumn<QString>("archive");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("logText");
        QTest::addColumn<bool>("archiveKept"); // a refused package leaves staging/, one that may work later stays
        QTest::newRow("genuine 1.3.0") << "genuine"
                                       << "Installing update 1.3.0…"
                                       << "Launching lu-updater: " << true;
        // The archive is genuinely signed, just older than the manifest claims. The signature
        // covers the archive and not the manifest's version, so the VERSION file inside is what
        // ties the two together and keeps an old release from being installed as a new one.
        QTest::newRow("signed 1.2.0 offered as 1.3.0")
            << "older"
            << "Install failed — update package is malformed"
            << "archive VERSION '1.2.0' does not match offered version '1.3.0'" << false;
        // Only the first line of VERSION counts. The second line does name the offered version,
        // but must not make up for the wrong first one. A blank inside the line makes the whole
        // version empty, as the next row shows.
        QTest::newRow("VERSION of two lines")
            << "twolines"
            << "Install failed — update package is malformed"
            << "archive VERSION '1.2.0' does not match offered version '1.3.0'" << false;
        QTest::newRow("VERSION with inner blank")
            << "blank"
            << "Install failed — update package is malformed"
            << "archive VERSION '' does not match offered version '1.3.0'" << false;
        QTest::newRow("no VERSION file") << "noversion"
                                         << "Install failed — update package is malformed"
                                         << "extracted archive has no VERSION file" << false;
        QTest::newRow("folder at the top") << "folder"
                                           << "Install failed — update package is malformed"
                                           << "extracted archive has no Lumenor" << false;
        // Failures while unpacking leave the archive in staging/, whereas a package that unpacks
        // but has the wrong content is removed.
        QTest::newRow("escaping entry") << "evil"
                                        << "Install failed — could not unpack update"
                                        << "extraction failed: zip entry escapes dest: ../x" << true;
        // Bounds of a validly signed archive: unpacked bytes (16 per archive byte, counted as written)
        // and entries.
        QTest::newRow("over the size bound") << "huge"
                                             << "Install failed — could not unpack update"
                                             << "extraction failed: archive unpacks to more than %bound bytes" << true;
        QTest::newRow("over the count bound")
            << "many"
            << "Install failed — could not unpack update"
            << "extraction failed: archive holds 20001 entries, more than 20000" << true;
        QTest::newRow("entry lying about its size")
            << "liar"
            << "Install failed — could not unpack update"
            << "extraction failed: zip entry lib/blob holds more than its declared 100 bytes" << true;
        // The archive itself contains a lu-updater, but the checker starts the one at the install
        // root. Without it the update stops, and the verified archive stays for a later attempt.
        QTest::newRow("no helper at the root") << "nohelper"
                                               << "Install failed — updater helper not found"
                                               << "lu-updater helper missing at " << true;
    }
    void apply()
    {
        QFETCH(QString, archive);
        QFETCH(QString, status);
        QFETCH(QString, logText);
        QFETCH(bool, archiveKept);
        Release r = m_r130;
        if (archive == "older")
            r = m_r120;
        if (archive == "twolines")
            r = makeRelease("1.3.0", {{"Lumenor", "x"}, {"VERSION", "1.2.0\n1.3.0\n"}}, m_key);
        if (archive == "blank")
            r = makeRelease("1.3.0", {{"Lumenor", "x"}, {"VERSION", "1. 3.0\n"}}, m_key);
        if (archive == "noversion")
            r = makeRelease("1.3.0", {{"Lumenor", "x"}}, m_key);
        if (archive == "folder")
            r = makeRelease("1.3.0", {{"Lumenor-1.3.0/Lumenor", "x"}, {"Lumenor-1.3.0/VERSION", "1.3.0"}}, m_key);
        if (archive == "evil")
            r = makeRelease("1.3.0", {{"Lumenor", "x"}, {"../x", "x"}}, m_key);
        // 64 MiB of zeros shrink to a tiny fraction in the archive, since deflate reaches at most
        // about 1000 to 1. Sixteen times the archive's size is then around one MiB, far less than
        // what the entry unpacks to.
        if (archive == "huge")
            r = makeRelease("1.3.0", appEntries("1.3.0") << uptest::ZipEntry{"lib/blob", QByteArray(64 << 20, '\0')},
                            m_key);
        // The list begins with the six normal entries and is filled up with empty files until it
        // holds 20001, one more than allowed. Using the current size as the number keeps the names
        // distinct.
        if (archive == "many") {
            QList<uptest::ZipEntry> entries = appEntries("1.3.0");
            while (entries.size() < 20001)
                entries.append({QString("lib/f%1").arg(entries.size()), {}});
            r = makeRelease("1.3.0", entries, m_key);
        }
        // The entry really holds 8 MiB but declares 100 bytes in both headers. The patch runs
        // before signing, so the archive is validly signed and the unpacker has to notice the
        // difference by counting what it writes.
        if (archive == "liar")
            r = makeRelease("1.3.0", appEntries("1.3.0") << uptest::ZipEntry{"lib/blob", QByteArray(8 << 20, '\0')},
                            m_key, [](QByteArray& zip) { declareSize(zip, "lib/blob", 100); });
        // The bound depends on the size of the archive built just above, which the data function
        // could not know, so its text carries a placeholder. Rows without it are left unchanged.
        logText.replace("%bound", QString::number(r.bytes.size() * 16));
        // A stand-in helper that records the hand-over's arguments.
        if (archive != "nohelper")
            writeFile(m_root + "/lu-updater",
                      "#!/bin/sh\nd=\"$(dirname \"$0\")\"\nprintf '%s\\n' \"$@\" > \"$d/helper-args.tmp\" && mv "
                      "\"$d/helper-args.tmp\" \"$d/helper-args\"\n");
        QFile::setPermissions(m_root + "/lu-updater",
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        Site site(m_cert);
        site.manifestBody = manifest("1.3.0", entry(site.url("/a.zip"), r));
        site.archive = r.bytes;
        auto c = makeChecker(site.url(""));
        c->start();
        QVERIFY(waitFor([&] { return settled(*c); }));
        // The checker is in UpdateAvailable, number 2 in the log line. The early call must not
        // disturb the download and the real apply() that follow.
        c->apply(); // not ReadyToApply yet: only a warning
        QVERIFY(m_log->contains("applyStaged() called in state 2 — ignoring"));
        c->download();
        QVERIFY(waitFor([&] { return settled(*c); }));
        QCOMPARE(c->state(), State::ReadyToApply);
        c->apply();
        QVERIFY(waitFor([&] { return settled(*c); }));
        QCOMPARE(c->statusText(), status);
        QVERIFY2(m_log->contains(logText), qPrintable(logText + "\n" + m_log->lines().join('\n')));
        QVERIFY(!QFileInfo::exists(staging() + "/_extract-1.3.0"));
        QVERIFY2(QFileInfo::exists(staging() + "/1.3.0") == archiveKept,
                 archiveKept ? "the staged archive must be kept" : "a refused archive must leave staging/");
        // True for each row, the successful one included: the checker unpacks the new version
        // beside the old one but leaves "current" alone. Switching over is left to the helper,
        // which this script does not do.
        QCOMPARE(lu::resolveCurrent(m_root), lu::versionDir(m_root, "1.2.1"));
        if (archive == "genuine") {
            QCOMPARE(c->state(), State::Applying);
            QCOMPARE(readFile(lu::versionDir(m_root, "1.3.0") + "/VERSION"), QByteArray("1.3.0\n"));
            // The helper is a separate process, so its file can appear some time after the checker
            // has reported "Installing".
            QVERIFY(waitFor([&] { return QFileInfo::exists(m_root + "/helper-args"); }, 15000));
            const QStringList args = QString::fromUtf8(readFile(m_root + "/helper-args")).split('\n');
            // The hand-over has a fixed order: directory of the old version, directory of the new
            // one, install root, process id of this program, and the program to start afterwards.
            // Only the first five are compared, because splitting at the final newline leaves an
            // empty sixth element.
            QCOMPARE(args.mid(0, 5), QStringList({lu::versionDir(m_root, "1.2.1"), lu::versionDir(m_root, "1.3.0"),
                                                  m_root, QString::number(QCoreApplication::applicationPid()),
                                                  lu::versionDir(m_root, "1.3.0") + "/Lumenor"}));
        } else if (archive != "nohelper") {
            QCOMPARE(c->state(), State::Error);
            // A refused update must leave nothing in versions/, hidden entries included. The row
            // without a helper is left out, because there the package itself is good.
            QCOMPARE(QDir(lu::versionsDir(m_root)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                     QStringList{"1.2.1"});
        }
    }

    void applyReusesMatchingVersionDirectory()
    {
        writeFile(m_root + "/lu-updater", "#!/bin/sh\nd=\"$(dirname \"$0\")\"\nprintf '%s\\n' \"$@\" > "
                                          "\"$d/helper-args.tmp\" && mv \"$d/helper-args.tmp\" \"$d/helper-args\"\n");
        QFile::setPermissions(m_root + "/lu-updater", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // The content "kept" differs from the archive's program, so finding it again after apply()
        // proves that the directory was reused and not unpacked once more. VERSION has no final
        // newline here and must match all the same.
        writeFile(lu::versionDir(m_root, "1.3.0") + "/Lumenor", "kept");
        writeFile(lu::versionDir(m_root, "1.3.0") + "/VERSION", "1.3.0");
        QFile::remove(lu::currentLink(m_root)); // no current: no rollback possible later
        Site site(m_cert);
        site.manifestBody = manifest("1.3.0", entry(site.url("/a.zip"), m_r130));
        site.archive = m_r130.bytes;
        auto c = makeChecker(site.url(""));
        c->start();
        QVERIFY(waitFor([&] { return settled(*c); }));
        c->download();
        QVERIFY(waitFor([&] { return settled(*c); }));
        c->apply();
        QVERIFY(waitFor([&] { return settled(*c); }));
        QCOMPARE(c->state(), State::Applying);
        QVERIFY(m_log->contains("Version 1.3.0 already extracted — reusing"));
        QCOMPARE(readFile(lu::versionDir(m_root, "1.3.0") + "/Lumenor"), QByteArray("kept"));
        QVERIFY(waitFor([&] { return QFileInfo::exists(m_root + "/helper-args"); }, 15000));
        // Without a "current" link there is no old version to return to, so the helper's first
        // argument is empty. It must still be passed, otherwise the following arguments would move
        // up by one place.
        QCOMPARE(QString::fromUtf8(readFile(m_root + "/helper-args")).split('\n').value(0), QString());
    }

    void applyOutsideTheTreeDefersToInstaller()
    {
        Site site(m_cert);
        site.manifestBody = manifest("1.3.0", entry(site.url("/a.zip"), m_r130));
        site.archive = m_r130.bytes;
        auto c = makeChecker(site.url(""));
        c->setExecutablePath(m_tmp.path() + "/unpacked/Lumenor");
        QVERIFY(!c->installable());
        // Asking for installation on quit before anything is downloaded is allowed. It only takes
        // effect if a verified archive exists later, which cannot happen here;
        // applyPendingOnQuit() then logs that and leaves the status line as it was.
        c->installOnQuit();
        // Neither the automatic download nor the user's fetches what this install cannot apply.
        c->setAutoDownload(true);
        c->start();
        QVERIFY(waitFor([&] { return settled(*c); }));
        QCOMPARE(c->state(), State::UpdateAvailable);
        QCOMPARE(c->statusText(), QString("Update 1.3.0 is available — install it from quillon.software"));
        c->download();
        QCOMPARE(c->state(), State::UpdateAvailable);
        QVERIFY(m_log->contains("download() refused: this install cannot apply an update"));
        // Both ways were tried, the automatic one through start() and the explicit download(), and
        // neither may transfer bytes or leave a file behind that this program could not install.
        QCOMPARE(site.count("/a.zip"), 0);
        QVERIFY(!QFileInfo::exists(staging() + "/1.3.0"));
        QVERIFY(!QFileInfo::exists(staging() + "/1.3.0.part"));
        c->applyPendingOnQuit();
        QVERIFY(m_log->contains("applyPendingOnQuit: nothing verified to apply (state 2)"));
        QCOMPARE(c->statusText(), QString("Update 1.3.0 is available — install it from quillon.software"));
        c->cancelInstallOnQuit();
        QVERIFY(!c->isApplyPendingOnQuit());
    }

    // A download that stalls is the user's to stop: Cancel ends it at once, with no further attempt,
    // keeps the offer, and a later download resumes from what had arrived.
    void cancelStopsAStalledDownload()
    {
        Site site(m_cert);
        site.manifestBody = manifest("1.3.0", entry(site.url("/a.zip"), m_r130));
        // The handler reads this flag at each request, so setting it to false later makes the same
        // server fast for the second download.
        bool slow = true;
        site.server.setHandler([&](const HttpRequest& r) {
            if (r.path.endsWith("manifest.json"))
                return HttpResponse{200, site.manifestBody};
            HttpResponse a{200, m_r130.bytes};
            if (slow)
                a.dripMs = 50; // a line so slow that the archive would take minutes
            return a;
        });
        // The stall limit of 700 ms is short on purpose: a transfer that lived on after the cancel
        // would trip over it during the wait below. The limit for the whole download is ten
        // minutes, so it cannot be what ends the slow one.
        auto c = makeChecker(site.url(""), {1000, 700, 600000});
        c->start();
        QVERIFY(waitFor([&] { return settled(*c); }));
        c->download();
        QCOMPARE(c->state(), State::Downloading);
        const QString part = staging() + "/1.3.0.part";
        // Waits until some bytes have really reached the disk. Cancelling earlier could leave an
        // empty file, and the later resume would have no offset to prove.
        QVERIFY(waitFor([&] { return QFileInfo(part).size() >= 3; }));
        c->cancelDownload();
        // Checked without waiting: cancelDownload() must bring the offer back and reset the
        // progress before it returns.
        QCOMPARE(c->state(), State::UpdateAvailable);
        QCOMPARE(c->statusText(), QString("Update 1.3.0 is available"));
        QCOMPARE(c->progress(), 0);
        QVERIFY(m_log->contains("cancelled"));
        const qint64 kept = QFileInfo(part).size();
        // Past the stall limit and the retry delays: nothing more is asked for, written or reported.
        QTest::qWait(2000);
        QCOMPARE(site.count("/a.zip"), 1);
        QCOMPARE(c->state(), State::UpdateAvailable);
        QCOMPARE(QFileInfo(part).size(), kept);
        slow = false;
        c->download();
        QVERIFY(waitFor([&] { return settled(*c); }));
        QVERIFY2(c->state() == State::ReadyToApply, qPrintable(c->statusText()));
        // The resumed request starts exactly at the size that was on disk after the cancel. That
        // the finished file equals the archive shows that the kept bytes and the new ones fit
        // together.
        QCOMPARE(site.server.requests.last().headers.value("range"), "bytes=" + QByteArray::number(kept) + "-");
        QCOMPARE(readFile(staging() + "/1.3.0"), m_r130.bytes);
    }

    // Links planted where a directory or file of the install tree should be: each is refused with a
    // log line (a link inside a version directory is removed as a link), and the user's files it
    // points to stay exactly as they were.
    void plantedLinks_data()
    {
        QTest::addColumn<QString>("link"); // below the install root
        QTest::addColumn<bool>("toFile");  // to the user's notes.txt, else to the Pictures folder
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("logText");
        const QString cannot = "Install failed — cannot write to disk";
        const QString installing = "Installing update 1.3.0…";
        QTest::newRow("versions/1.3.0") << "versions/1.3.0" << false << cannot
                                        << "/versions/1.3.0 is a symbolic link (to ";
        QTest::newRow("staging/_extract-1.3.0")
            << "staging/_extract-1.3.0" << false << cannot << "/staging/_extract-1.3.0 is a symbolic link (to ";
        QTest::newRow("staging/1.3.0.part") << "staging/1.3.0.part" << true << "Install failed — cannot write to disk"
                                            << "/staging/1.3.0.part is a symbolic link (to ";
        QTest::newRow("staging") << "staging" << false << cannot << "/staging is a symbolic link (to ";
        QTest::newRow("versions") << "versions" << false << cannot << "/versions is a symbolic link (to ";
        // In this row versions/1.3.0 exists only because the link's parent is created; it has no
        // VERSION file, so it is not reused but cleared and replaced. The clearing must remove the
        // link itself and not descend into the folder it points to.
        QTest::newRow("inside a stale version directory")
            << "versions/1.3.0/lib" << false << installing << "Launching lu-updater: ";
        // Here VERSION is present and right, so the directory would qualify for reuse. Since the
        // program in it is a link, the version has to be unpacked afresh, which the expected
        // "Extracting " confirms.
        QTest::newRow("the program of an unpacked version")
            << "versions/1.3.0/Lumenor" << true << installing << "Extracting ";
        QTest::newRow("the install root's write probe")
            << ".write-probe" << true << installing << "Launching lu-updater: ";
    }
    void plantedLinks()
    {
        QFETCH(QString, link);
        QFETCH(bool, toFile);
        QFETCH(QString, status);
        QFETCH(QString, logText);
        // init() has already raised the counter for this row, so reading it gives each row its own
        // home directory. It lies outside m_root, as a user's files would.
        const QString home = m_tmp.path() + "/home-" + QString::number(m_case);
        const QMap<QString, QByteArray> pictures{{"a.jpg", "jpeg a"}, {"b.jpg", "jpeg bb"}, {"c.jpg", "jpeg ccc"}};
        for (auto it = pictures.begin(); it != pictures.end(); ++it)
            writeFile(home + "/Pictures/" + it.key(), it.value());
        writeFile(home + "/notes.txt", "my notes\n");
        writeFile(m_root + "/lu-updater", "#!/bin/sh\n");
        QFile::setPermissions(m_root + "/lu-updater", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // Creates the directory the link goes into, but not the link's own name, because creating
        // a link fails where something exists already.
        QDir().mkpath(QFileInfo(m_root + "/" + link).absolutePath());
        if (link == "versions/1.3.0/Lumenor")
            writeFile(lu::versionDir(m_root, "1.3.0") + "/VERSION", "1.3.0\n");
        // init() has filled versions/ with 1.2.1, so it has to be moved out of the way before a
        // link can take its name. The other rows use names that are still free.
        if (link == "versions")
            QVERIFY(QDir(lu::versionsDir(m_root)).removeRecursively());
        QVERIFY(QFile::link(toFile ? home + "/notes.txt" : home + "/Pictures", m_root + "/" + link));

        Site site(m_cert);
        site.manifestBody = manifest("1.3.0", entry(site.url("/a.zip"), m_r130));
        site.archive = m_r130.bytes;
        auto c = makeChecker(site.url(""));
        c->start();
        QVERIFY(waitFor([&] { return settled(*c); }));
        c->download();
        QVERIFY(waitFor([&] { return settled(*c); }));
        // Links at staging/ and the .part file already end the download with an error, so apply()
        // is reached only in the other rows. The status line compared below is therefore the
        // download's or the installation's, depending on the row.
        if (c->state() == State::ReadyToApply) {
            c->apply();
            QVERIFY(waitFor([&] { return settled(*c); }));
        }
        QCOMPARE(c->statusText(), status);
        QVERIFY2(m_log->contains(logText), qPrintable(logText + "\n" + m_log->lines().join('\n')));
        // The user's files, untouched; nothing added beside them.
        QCOMPARE(readFile(home + "/notes.txt"), QByteArray("my notes\n"));
        // Names first, then contents. Both lists are sorted by name, so they are equal only if no
        // picture is missing and nothing was unpacked or written beside them.
        QCOMPARE(QDir(home + "/Pictures").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 pictures.keys());
        for (auto it = pictures.begin(); it != pictures.end(); ++it)
            QCOMPARE(readFile(home + "/Pictures/" + it.key()), it.value());
        if (status == QString("Installing update 1.3.0…")) {
            // The link is gone (removed as a link); the version holds the archive's own files.
            QVERIFY(!QFileInfo(m_root + "/" + link).isSymLink());
            QCOMPARE(readFile(lu::versionDir(m_root, "1.3.0") + "/Lumenor"), QByteArray("#!/bin/sh\n"));
        } else {
            QVERIFY2(QFileInfo(m_root + "/" + link).isSymLink(), "a refused link is left as it is");
        }
    }

    // Unpacking runs off the GUI thread: the main thread's timer keeps firing while it goes on, and
    // its progress reaches the checker by signal.
    void unpackingKeepsTheWindowLive()
    {
        QByteArray noise(24 << 20, Qt::Uninitialized);
        quint64 x = 0x9e3779b97f4a7c15ull;
        // A xorshift generator with a fixed start value gives the same noise on each run. Noise
        // hardly compresses, so the archive stays large, unpacking takes long enough to be
        // observed, and the bound of 16 bytes per archive byte is far away.
        for (char& b : noise) {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            b = char(x);
        }
        const Release r = makeRelease("1.3.0", appEntries("1.3.0") << uptest::ZipEntry{"lib/libbig.so", noise}, m_key);
        writeFile(m_root + "/lu-updater", "#!/bin/sh\n");
        QFile::setPermissions(m_root + "/lu-updater", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        writeFile(staging() + "/1.3.0", r.bytes); // staged already: no transfer in the way
        Site site(m_cert);
        site.manifestBody = manifest("1.3.0", entry(site.url("/a.zip"), r));
        auto c = makeChecker(site.url(""));
        c->start();
        QVERIFY(waitFor([&] { return settled(*c); }));
        c->download();
        QCOMPARE(c->state(), State::ReadyToApply);

        int ticksWhileUnpacking = 0;
        QList<int> progress;
        QTimer tick;
        // The expression is true or false and adds 1 or 0, so only timer events during the
        // unpacking are counted. With an interval of 0 the timer fires on each pass of the event
        // loop, which makes it a direct measure of whether this thread is free.
        connect(&tick, &QTimer::timeout, this, [&] { ticksWhileUnpacking += unpacking(*c); });
        connect(c.get(), &UpdateChecker::progressChanged, this, [&] {
            if (unpacking(*c))
                progress << c->progress();
        });
        tick.start(0);
        c->apply();
        // Right after the call the unpacking must still be going on. If apply() did the work
        // itself, it would return with the unpacking finished and the timer would have had no
        // turn.
        QVERIFY2(unpacking(*c),
                 qPrintable("apply() returned in " + QString(name(c->state())) + ": " + c->statusText()));
        QVERIFY(waitFor([&] { return settled(*c); }, 60000));
        tick.stop();
        QCOMPARE(c->statusText(), QString("Installing update 1.3.0…"));
        QVERIFY2(
            ticksWhileUnpacking >= 3,
            qPrintable(QString("the GUI thread ran %1 timer events during the unpacking").arg(ticksWhileUnpacking)));
        QStringList seen;
        for (int p : progress)
            seen << QString::number(p);
        // At least one value strictly between 0 and 100 is needed; a jump from 0 to 100 at the end
        // would not tell the user that anything is moving.
        QVERIFY2(std::any_of(progress.begin(), progress.end(), [](int p) { return p > 0 && p < 100; }),
                 qPrintable("no progress between 0 and 100 while unpacking: " + seen.join(',')));
        QCOMPARE(readFile(lu::versionDir(m_root, "1.3.0") + "/lib/libbig.so").size(), noise.size());
    }

    void clearPendingVerify_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("cleared");
        QTest::addColumn<QString>("logText");
        QTest::addColumn<QString>("exe"); // where the program runs from: "current", "version" or elsewhere
        QTest::newRow("with version") << QStringList{"Lumenor", "--just-updated", "1.3.0"} << true
                                      << "Started with --just-updated 1.3.0 — clearing post-update sentinel"
                                      << "";
        // A flag without a version behind it still confirms the start. The log shows an empty
        // version, hence the two blanks in the expected text.
        QTest::newRow("flag last") << QStringList{"Lumenor", "--just-updated"} << true
                                   << "Started with --just-updated  — clearing"
                                   << "";
        QTest::newRow("no flag, elsewhere") << QStringList{"Lumenor", "1.3.0"} << false << ""
                                            << "";
        // A start by the user after the helper was stopped: the active version came up, which is
        // the proof of life the sentinel waits for.
        QTest::newRow("no flag, through current")
            << QStringList{"Lumenor"} << true << "Started 1.2.1 with an unconfirmed update switch — confirming it"
            << "current";
        QTest::newRow("no flag, in the version folder") << QStringList{"Lumenor"} << true << "confirming it"
                                                        << "version";
        // A version that is not the active one says nothing about whether the active one starts,
        // so both marker files stay.
        QTest::newRow("no flag, another version") << QStringList{"Lumenor"} << false << ""
                                                  << "other";
    }
    void clearPendingVerify()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, cleared);
        QFETCH(QString, logText);
        QFETCH(QString, exe);
        const QString dir = lu::versionDir(m_root, "1.2.1");
        writeFile(dir + "/.pending-verify", "1");
        writeFile(dir + "/.launch-attempts", "1");
        // An empty value means a program outside the install tree, as if run from an unpacked
        // archive. "current" and "version" lead to the same program, once through the link and
        // once directly, and both must be recognised as the active version.
        const QString runningExe = exe == "current"   ? m_root + "/current/Lumenor"
                                   : exe == "version" ? dir + "/Lumenor"
                                   : exe == "other"   ? lu::versionDir(m_root, "1.1.0") + "/Lumenor"
                                                      : m_tmp.path() + "/unpacked/Lumenor";
        UpdateChecker::clearPendingVerifyIfJustUpdated(args, runningExe);
        // The sentinel and the attempt counter belong together: both are removed or both stay. A
        // counter left behind would count against a version that has already proved itself.
        QCOMPARE(QFileInfo::exists(dir + "/.pending-verify"), !cleared);
        QCOMPARE(QFileInfo::exists(dir + "/.launch-attempts"), !cleared);
        if (!logText.isEmpty())
            QVERIFY(m_log->contains(logText));
    }

    void backoff()
    {
        QList<int> got;
        for (int i = 0; i < 7; ++i)
            got << UpdateTransfer::backoffMs(i);
        // The delay doubles from 1000 ms and is capped at 30000: index 4 gives 16000, index 5
        // would give 32000 and is cut. The second 30000 shows that it stays there.
        QCOMPARE(got, QList<int>({1000, 2000, 4000, 8000, 16000, 30000, 30000}));
        // With no reply at all there is nothing to judge, so the answer must be "not transient"
        // and no crash.
        QVERIFY(!UpdateTransfer::isTransient(nullptr));
    }
};

// Written out instead of using QTEST_MAIN, because the mount namespace has to be entered before
// QCoreApplication exists. On Linux such a step moves only the calling thread; threads and child
// processes created afterwards inherit it, so the worker, nginx and the helper script all see the
// small file systems that the tests mount.
int main(int argc, char** argv)
{
    uptest::enterPrivateMountNamespace(); // before any thread exists
    QCoreApplication app(argc, argv);
    TestUpdateChecker test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_updatechecker.moc"
