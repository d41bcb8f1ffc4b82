/*
 * Wires a TLS phone server, with its certificate and paired phones kept in a temporary folder, to
 * one receiver through two hooks; start() must come before pageUrl(), which reads the port bound
 * there.
 */
#include "BrowserPhoneHarness.h"

#include "TestSupport.h"

#include <QSignalSpy>
#include <QSslConfiguration>

namespace browsertest {

BrowserPhoneHarness::BrowserPhoneHarness(const QString& webRoot)
    : certificate(PhoneCertificate::loadOrCreate(folder.path()))
    , devices(std::make_unique<PairedDevices>(folder.filePath(QStringLiteral("paired.json"))))
    , receiver(std::make_unique<StreamReceiver>())
    , server(std::make_unique<PhoneServer>(&tokens, devices.get()))
{
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setLocalCertificate(certificate.certificate());
    ssl.setPrivateKey(certificate.key());
    ssl.setPeerVerifyMode(QSslSocket::VerifyNone);
    server->setSslConfiguration(ssl);
    server->setWebRoot(webRoot.isEmpty() ? lu::test::sourceDir() + QStringLiteral("/web/phone") : webRoot);
    server->setAdmitHook([this](PhoneLink* link) { return receiver->adopt(link); });
    server->setFreeHook([this] { return !receiver->isConnected(); });
}

bool BrowserPhoneHarness::start()
{
    // The spy has to exist before start(), and its record is read with no event loop in between,
    // so no emission during the call counts as failure.
    QSignalSpy started(server.get(), &PhoneServer::started);
    server->start(QHostAddress::LocalHost, 0);
    return !started.isEmpty() && started.first().at(0).toBool();
}

QString BrowserPhoneHarness::pageUrl(const QString& query, const QString& token) const
{
    QString url = QStringLiteral("https://127.0.0.1:%1/").arg(server->port());
    if (!query.isEmpty())
        url += QLatin1Char('?') + query;
    // A fragment stays in the browser and is not part of the HTTP request; it has to follow the
    // query, as in /?a=1#token.
    if (!token.isEmpty())
        url += QLatin1Char('#') + token;
    return url;
}

} // namespace browsertest
