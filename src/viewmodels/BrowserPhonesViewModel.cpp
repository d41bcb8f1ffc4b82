/*
 * Phones join through their browser by opening a URL that carries a pairing token, shown as text
 * and as a QR code. The server lives on the network thread and reports back through signals, which
 * update the state here. m_enabled is the saved wish, while m_running is what the server last
 * reported, and tokens are issued only while it is true. Starting is therefore asynchronous:
 * callers who want a URL wait in m_waiting until onStarted answers them.
 */
#include "viewmodels/BrowserPhonesViewModel.h"

#include "base/Logger.h"
#include "network/PairedDevices.h"
#include "network/PairingTokens.h"
#include "network/PhoneServer.h"
#include "network/QrCode.h"
#include "viewmodels/Settings.h"

#include <QBuffer>
#include <QHostAddress>
#include <QImage>
#include <QNetworkInterface>
#include <QPainter>
#include <QSslConfiguration>
#include <QThread>
#include <QTimer>

namespace {

const QString kEnabledKey = QStringLiteral("browserPhones/enabled");
const QString kPortKey = QStringLiteral("browserPhones/port");
const QString kAddressKey = QStringLiteral("browserPhones/address");

QStringList lanAddresses()
{
    QStringList out;
    for (const QNetworkInterface& nif : QNetworkInterface::allInterfaces()) {
        if (!(nif.flags() & QNetworkInterface::IsUp) || (nif.flags() & QNetworkInterface::IsLoopBack))
            continue;
        // Keeps IPv4 only, so each address fits into the URL as it is, without the brackets IPv6
        // needs.
        for (const QNetworkAddressEntry& e : nif.addressEntries())
            if (e.ip().protocol() == QAbstractSocket::IPv4Protocol)
                out.append(e.ip().toString());
    }
    // Without a network the phone cannot reach this computer, but a browser on it still can.
    if (out.isEmpty())
        out.append(QStringLiteral("127.0.0.1"));
    return out;
}

QString qrDataUrl(const QString& text)
{
    // An empty code means that the text could not be encoded; the image URL is then empty too.
    const QrCode code = QrCode::encode(text);
    if (code.size() == 0)
        return QString();
    const int m = BrowserPhonesViewModel::QR_MODULE_PIXELS;
    const int side = (code.size() + 2 * QrCode::QUIET_ZONE) * m;
    QImage img(side, side, QImage::Format_Grayscale8);
    img.fill(255);
    for (int y = 0; y < code.size(); ++y)
        for (int x = 0; x < code.size(); ++x)
            if (code.isDark(x, y))
                for (int dy = 0; dy < m; ++dy)
                    std::memset(img.scanLine((y + QrCode::QUIET_ZONE) * m + dy) + (x + QrCode::QUIET_ZONE) * m, 0,
                                size_t(m));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

} // namespace

// The server gets no parent, since Qt refuses to move an object with a parent to another thread;
// the destructor deletes it instead. It also holds plain pointers to the tokens and devices, so
// both have to outlive it.
BrowserPhonesViewModel::BrowserPhonesViewModel(Settings* settings, const QString& configFolder, QThread* netThread,
                                               QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_tokens(std::make_unique<PairingTokens>())
    , m_devices(std::make_unique<PairedDevices>(configFolder + QStringLiteral("/browser-phones.json")))
    , m_certificate(PhoneCertificate::loadOrCreate(configFolder))
    , m_server(new PhoneServer(m_tokens.get(), m_devices.get()))
    , m_tokenTimer(new QTimer(this))
{
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setLocalCertificate(m_certificate.certificate());
    ssl.setPrivateKey(m_certificate.key());
    ssl.setPeerVerifyMode(QSslSocket::VerifyNone);
    ssl.setProtocol(QSsl::TlsV1_2OrLater);
    m_server->setSslConfiguration(ssl);
    m_server->moveToThread(netThread);
    // The server emits from the network thread, and having this object as receiver brings the
    // slots and lambdas over to its own thread.
    connect(m_server, &PhoneServer::started, this, &BrowserPhonesViewModel::onStarted);
    connect(m_server, &PhoneServer::stopped, this, [this] {
        m_running = false;
        emit runningChanged();
    });
    connect(m_server, &PhoneServer::paired, this, [this](const QString& id, const QString& name) {
        m_noticeDeviceId = id;
        m_noticeName = name;
        emit noticeChanged();
        // The spent token's address is no use any more: show a fresh one for the next phone.
        rebuildPairing();
    });
    connect(m_server, &PhoneServer::admitted, this, &BrowserPhonesViewModel::phoneArriving);
    // Queued, so listeners read the list only after the call that changed it has returned.
    connect(m_devices.get(), &PairedDevices::changed, this, &BrowserPhonesViewModel::pairedPhonesChanged,
            Qt::QueuedConnection);
    // A token lives ten minutes: the QR code is renewed before the one on screen stops working.
    m_tokenTimer->setInterval(int(PairingTokens::TOKEN_LIFETIME_MS - 60000));
    connect(m_tokenTimer, &QTimer::timeout, this, &BrowserPhonesViewModel::rebuildPairing);

    m_addresses = lanAddresses();
    m_address = m_settings->value(kAddressKey).toString();
    // Falls back without saving, so the stored address is used again at a later start if its
    // network has returned.
    if (!m_addresses.contains(m_address))
        m_address = m_addresses.value(0);
    m_enabled = m_settings->value(kEnabledKey).toBool();
    // Runs from the event loop, after the constructor, which leaves the owner time to set the
    // hooks and connect signals.
    if (m_enabled)
        QTimer::singleShot(0, this, &BrowserPhonesViewModel::applyEnabled);
}

BrowserPhonesViewModel::~BrowserPhonesViewModel()
{
    QThread* t = m_server->thread();
    // The server is deleted on its own thread, and blocking until then keeps the tokens and
    // devices alive for it. From that same thread the blocking call would deadlock, and on a
    // stopped thread it would never run, so both cases delete directly.
    if (t != QThread::currentThread() && t->isRunning())
        QMetaObject::invokeMethod(
            m_server, [s = m_server] { delete s; }, Qt::BlockingQueuedConnection);
    else
        delete m_server;
}

void BrowserPhonesViewModel::setAdmitHook(std::function<bool(PhoneLink*)> admit, std::function<bool()> isFree)
{
    m_server->setAdmitHook(std::move(admit));
    m_server->setFreeHook(std::move(isFree));
}

void BrowserPhonesViewModel::setRestrictToLocalSubnet(bool on)
{
    m_server->setRestrictToLocalSubnet(on);
}

void BrowserPhonesViewModel::setEnabled(bool on)
{
    if (on == m_enabled)
        return;
    m_enabled = on;
    m_settings->setValue(kEnabledKey, on);
    emit enabledChanged();
    applyEnabled();
}

void BrowserPhonesViewModel::applyEnabled()
{
    if (m_enabled) {
        if (!m_certificate.isValid()) {
            // Takes the same path as a failed start, so the error is shown and waiting callers get
            // their answer.
            onStarted(false, 0, tr("The certificate could not be made"));
            return;
        }
        const int port = m_settings->value(kPortKey).toInt();
        // Clamped before the narrowing cast: 70000 would otherwise wrap to 4464 instead of ending
        // at 65535.
        m_server->start(QHostAddress::Any, quint16(std::clamp(port, 0, 65535)));
        return;
    }
    m_tokenTimer->stop();
    m_tokens->clear();
    // The URL and image vanish right away, while m_running follows when the server reports that it
    // has stopped.
    m_server->stop();
    m_url.clear();
    m_qrImage.clear();
    emit pairingChanged();
}

void BrowserPhonesViewModel::onStarted(bool ok, quint16 port, const QString& error)
{
    m_running = ok;
    m_port = ok ? port : 0;
    m_error = ok ? QString() : error;
    emit runningChanged();
    if (ok) {
        // Needs m_running and m_port from above, and has to come before the answer below, which
        // reads the new URL and expiry.
        rebuildPairing();
        m_tokenTimer->start();
    }
    const QJsonObject answer = ok ? QJsonObject{{QStringLiteral("url"), m_url},
                                                {QStringLiteral("expires"), m_expires.toString(Qt::ISODate)},
                                                {QStringLiteral("fingerprint"), fingerprint()}}
                                  : QJsonObject{{QStringLiteral("error"), error}};
    // The list is emptied before the callbacks run, so one that asks for another pairing adds to a
    // fresh list and not to the one being walked.
    const auto waiting = std::exchange(m_waiting, {});
    for (const auto& w : waiting)
        w(answer);
}

void BrowserPhonesViewModel::rebuildPairing()
{
    if (!m_running)
        return;
    const PairingTokens::Token t = m_tokens->issue();
    m_token = t.text;
    m_expires = t.expires;
    // The token stands behind the #, in the fragment, which browsers do not send with the HTTP
    // request.
    m_url = QStringLiteral("https://%1:%2/#%3").arg(m_address).arg(m_port).arg(m_token);
    m_qrImage = qrDataUrl(m_url);
    emit pairingChanged();
}

void BrowserPhonesViewModel::newPairing()
{
    rebuildPairing();
    // Starting a running timer begins its interval anew, so the new token gets its full time on
    // screen.
    if (m_running)
        m_tokenTimer->start();
}

void BrowserPhonesViewModel::setAddress(const QString& address)
{
    if (address == m_address || !m_addresses.contains(address))
        return;
    m_address = address;
    m_settings->setValue(kAddressKey, address);
    if (m_running) {
        // Only the host changes; the token and its expiry stay the same.
        m_url = QStringLiteral("https://%1:%2/#%3").arg(m_address).arg(m_port).arg(m_token);
        m_qrImage = qrDataUrl(m_url);
    }
    emit pairingChanged();
}

void BrowserPhonesViewModel::refreshAddresses()
{
    const QStringList now = lanAddresses();
    if (now == m_addresses)
        return;
    m_addresses = now;
    emit addressesChanged();
    // setAddress accepts only listed addresses, so the list has to be replaced first. Unlike the
    // fallback in the constructor, this choice is saved.
    if (!m_addresses.contains(m_address))
        setAddress(m_addresses.value(0));
}

QVariantList BrowserPhonesViewModel::pairedPhones() const
{
    QVariantList out;
    for (const PairedDevices::Device& d : m_devices->devices())
        out.append(QVariantMap{{QStringLiteral("deviceId"), d.id},
                               {QStringLiteral("name"), d.name},
                               {QStringLiteral("pairedAt"), QDateTime::fromMSecsSinceEpoch(d.pairedAtMs)}});
    return out;
}

void BrowserPhonesViewModel::forget(const QString& deviceId)
{
    // An unknown id ends here, with no log line and no signal.
    if (!m_devices->forget(deviceId))
        return;
    LU_INFO("Browser phone {} forgotten", deviceId);
    if (deviceId == m_noticeDeviceId)
        dismissNotice();
    emit forgotten(deviceId);
}

void BrowserPhonesViewModel::dismissNotice()
{
    m_noticeDeviceId.clear();
    m_noticeName.clear();
    emit noticeChanged();
}

void BrowserPhonesViewModel::pairForCommandLine(std::function<void(const QJsonObject&)> answer)
{
    if (m_running) {
        // The command line and the window share one URL, so this also renews the code on screen.
        rebuildPairing();
        answer(QJsonObject{{QStringLiteral("url"), m_url},
                           {QStringLiteral("expires"), m_expires.toString(Qt::ISODate)},
                           {QStringLiteral("fingerprint"), fingerprint()}});
        return;
    }
    // Queued before the start because an invalid certificate makes applyEnabled call onStarted at
    // once; added later, the callback would miss that answer. If the feature was off, asking for a
    // pairing switches it on and saves that. If it was on but not running, the start is tried
    // again.
    m_waiting.append(std::move(answer));
    if (!m_enabled)
        setEnabled(true);
    else
        applyEnabled();
}
