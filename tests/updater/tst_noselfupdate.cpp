// The update client as a distribution package builds it (self-update compiled out): it never asks
// the update server, offers nothing, and says where updates come from instead.

#include "TestSupport.h"
#include "UpdaterFixtures.h"
#include "updater/UpdateChecker.h"
#include "updater/UpdateTransfer.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class TestNoSelfUpdate : public QObject {
    Q_OBJECT

private slots:
    void neverChecksAndSaysWhy()
    {
        QTemporaryDir tmp;
        QCoreApplication::setOrganizationName("LumenorUpdateTest");
        QCoreApplication::setApplicationName("tst_noselfupdate");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(tmp.path() + "/config"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(tmp.path() + "/data"));
        auto log = lu::test::captureLog();
        uptest::TestCertificate cert;
        QVERIFY(cert.generate(tmp.path()));
        uptest::ScriptedHttpsServer server(cert);
        QVERIFY(server.listen());
        server.setHandler([](const uptest::HttpRequest&) {
            return uptest::HttpResponse{200, "{\"version\": \"9.0.0\"}"};
        });

        auto* transfer = new UpdateTransfer;
        transfer->addTrustedCertificates(cert.certificates());
        UpdateChecker c(transfer, nullptr);
        c.setBaseUrl(server.baseUrl());
        QVERIFY(!UpdateChecker::selfUpdateEnabled());
        QCOMPARE(c.property("selfUpdateEnabled").toBool(), false);
        QCOMPARE(c.statusText(), QString("Updates are provided by your distribution"));
        QVERIFY(!c.installable());
        // start() issues its request at once when self-update is built in (the log line comes first).
        c.start();
        c.checkNow();
        c.setChannel("beta");
        c.download();
        c.apply();
        QCOMPARE(c.state(), UpdateChecker::State::Idle);
        QVERIFY2(!log->contains("Update check: GET"), "a distribution build fetched the vendor's manifest");
        QCOMPARE(server.requests.size(), 0);
        QCOMPARE(c.statusText(), QString("Updates are provided by your distribution"));
    }
};

QTEST_GUILESS_MAIN(TestNoSelfUpdate)
#include "tst_noselfupdate.moc"
