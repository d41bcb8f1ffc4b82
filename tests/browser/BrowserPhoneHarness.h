#pragma once
// The desktop end of a browser phone without the window: the phone server on a free loopback port
// (the page from the source tree), its tokens and paired phones in a private folder, and a
// StreamReceiver that adopts each accepted phone. Lives on the test's thread; owned by the test.

#include "network/PairedDevices.h"
#include "network/PairingTokens.h"
#include "network/PhoneCertificate.h"
#include "network/PhoneServer.h"
#include "network/StreamReceiver.h"

#include <QTemporaryDir>
#include <memory>

namespace browsertest {

class BrowserPhoneHarness {
public:
    // `webRoot` empty: the page from the source tree.
    explicit BrowserPhoneHarness(const QString& webRoot = QString());

    bool start();
    QString pageUrl(const QString& query, const QString& token) const;
    quint16 port() const { return server->port(); }
    QString certificateFile() const { return certificate.certificateFile(); }

    QTemporaryDir folder;
    PhoneCertificate certificate;
    PairingTokens tokens;
    std::unique_ptr<PairedDevices> devices;
    std::unique_ptr<StreamReceiver> receiver;
    std::unique_ptr<PhoneServer> server;
};

} // namespace browsertest
