#include "viewmodels/ConnectionLifecycle.h"

#include "base/Logger.h"
#include "network/HostPort.h"
#include "network/StreamReceiver.h"
#include "viewmodels/ConnectionViewModel.h"
#include "viewmodels/DeviceListModel.h"
#include "viewmodels/LifecycleTimer.h"
#include "viewmodels/Settings.h"
#include "viewmodels/SettingsViewModel.h"

#include <QCoreApplication>

#include <algorithm>

ConnectionLifecycle::ConnectionLifecycle(const Parts& parts, LifecycleTimer* reconnectTimer,
                                         LifecycleTimer* dataWatchdog, QObject* parent)
    : QObject(parent)
    , m_receiver(parts.receiver)
    , m_settingsStore(parts.settingsStore)
    , m_settings(parts.settings)
    , m_connection(parts.connection)
    , m_devices(parts.devices)
    , m_reconnectTimer(reconnectTimer ? reconnectTimer : new LifecycleTimer())
    , m_dataWatchdog(dataWatchdog ? dataWatchdog : new LifecycleTimer())
{
    m_reconnectTimer->setParent(this);
    m_dataWatchdog->setParent(this);
    connect(m_dataWatchdog, &LifecycleTimer::timeout, this, &ConnectionLifecycle::onDataTimeout);
    connect(m_reconnectTimer, &LifecycleTimer::timeout, this, &ConnectionLifecycle::onReconnectTimer);
}

void ConnectionLifecycle::connectToDevice(const QString& name, const QString& host, int port, const QString& deviceId)
{
    // A row without a TCP port is a browser phone, live already and coming back by itself: nothing to dial.
    if (port <= 0) {
        LU_DEBUG("Not dialling {}: it has no TCP port", name);
        return;
    }
    LU_INFO("Connecting to {} at {}:{}", name, host, port);
    m_reconnectAttempts = 0;
    m_userDisconnected = false;
    m_awaitingLostPhone = false;
    m_reconnectTimer->stop();
    emit streamResetNeeded();
    m_settingsStore->setLastHost(host);
    m_settingsStore->setPort(port);
    m_connection->beginConnecting(name, host, port, deviceId);
    m_receiver->connectToHost(host, port);
}

void ConnectionLifecycle::connectManual(const QString& ip)
{
    if (ip.trimmed().isEmpty())
        return;
    const lu::HostPort target = lu::parseHostPort(ip, m_settings->listenPort());
    if (!target.valid) {
        LU_WARN("Not an address: \"{}\"", ip.trimmed().left(64).toHtmlEscaped());
        m_connection->markBadAddress(ip);
        return;
    }
    // Until its HELLO names it, the phone is called by the address it was typed as.
    connectToDevice(lu::formatHostPort(target.host, target.port), target.host, target.port, QString());
}

void ConnectionLifecycle::retryNow()
{
    if (m_connection->host().isEmpty() || m_connection->state() != ConnectionViewModel::Disconnected)
        return;
    m_reconnectTimer->stop();
    m_userDisconnected = false;
    m_reconnectAttempts = std::max(m_reconnectAttempts, 1);
    onReconnectTimer();
}

void ConnectionLifecycle::stopReconnecting()
{
    LU_INFO("Reconnecting stopped by user");
    m_userDisconnected = true;
    m_awaitingLostPhone = false;
    m_reconnectAttempts = 0;
    m_reconnectTimer->stop();
    m_receiver->disconnect();
    m_connection->markDisconnected();
    m_connection->clearRetry();
}

void ConnectionLifecycle::acceptIncoming()
{
    m_reconnectTimer->stop();
    m_reconnectAttempts = 0;
    m_awaitingLostPhone = false;
    m_userDisconnected = true;
}

void ConnectionLifecycle::disconnectDevice()
{
    LU_INFO("Disconnect requested by user");
    m_userDisconnected = true;
    m_reconnectTimer->stop();
    m_receiver->disconnect();
    emit streamResetNeeded();
    m_connection->markDisconnected();
    m_connection->clearRetry();
    emit disconnectedByUser();
}

void ConnectionLifecycle::onHello(const QString& name, const QString& os, int battery, bool charging,
                                  const QString& lens)
{
    m_reconnectAttempts = 0;
    m_awaitingLostPhone = false;
    m_connection->setHelloInfo(name, os);
    m_connection->setPowerStatus(battery, charging);
    m_connection->setLens(lens);
    m_connection->markConnected();
}

void ConnectionLifecycle::onStreamConnected()
{
    LU_INFO("TCP socket up, awaiting HELLO");
    restartWatchdog();
}

void ConnectionLifecycle::restartWatchdog()
{
    m_dataWatchdog->start(RECEIVE_TIMEOUT_MS);
}

void ConnectionLifecycle::stopWatchdog()
{
    m_dataWatchdog->stop();
}

void ConnectionLifecycle::onDataTimeout()
{
    LU_WARN("No data from phone for {}ms — forcing disconnect", RECEIVE_TIMEOUT_MS);
    const bool neverAnswered = m_connection->state() == ConnectionViewModel::Connecting;
    m_receiver->disconnect();
    if (neverAnswered)
        m_connection->markNoAnswer();
}

void ConnectionLifecycle::onStreamDisconnected()
{
    LU_INFO("Stream disconnected");
    emit streamClosed();
    const auto previous = m_connection->state();
    m_connection->markDisconnected();
    if (!m_userDisconnected && previous == ConnectionViewModel::Connected)
        scheduleReconnect();
}

void ConnectionLifecycle::onStreamError(const QString& error)
{
    LU_ERROR("Stream error: {}", error);
    m_connection->markSocketError(error);
    // A name that does not resolve is a wrong address, not a lost phone: trying it again 40 times would
    // only repeat the error. A lost phone is still looked for (its name resolved before).
    if (ConnectionViewModel::isResolveFailure(error) && !m_awaitingLostPhone) {
        LU_WARN("{} does not resolve — not retrying", m_connection->host().left(255));
        m_connection->clearRetry();
        return;
    }
    if (!m_userDisconnected)
        scheduleReconnect();
}

// The receiver gives up on an attempt that is still not connected after its connect time-out. Treat it
// like a refused attempt so that the state never stays Connecting and the next attempt is scheduled.
void ConnectionLifecycle::onConnectTimedOut()
{
    onStreamError(QStringLiteral("Connection timed out"));
}

void ConnectionLifecycle::scheduleReconnect()
{
    static constexpr int kBackoffMs[] = {1000, 2000, 4000, 8000, 15000};
    if (!m_settings->autoReconnect())
        return;
    if (m_connection->host().isEmpty())
        return;
    m_awaitingLostPhone = true;
    if (m_reconnectTimer->isActive())
        return;
    const int n = ++m_reconnectAttempts;
    if (n > RECONNECT_MAX_ATTEMPTS) {
        LU_WARN("Auto-reconnect pausing after {} attempts — will resume the moment the phone's beacon re-appears",
                RECONNECT_MAX_ATTEMPTS);
        m_reconnectAttempts = 0;
        m_connection->setReconnectPlan(0, RECONNECT_MAX_ATTEMPTS, 0);
        return;
    }
    m_reconnectTimer->start(kBackoffMs[std::min(n - 1, 4)]);
    m_connection->setReconnectPlan(n, RECONNECT_MAX_ATTEMPTS, m_reconnectTimer->interval());
}

void ConnectionLifecycle::onReconnectTimer()
{
    if (m_connection->state() != ConnectionViewModel::Disconnected)
        return;
    const QString host = m_connection->host();
    int port = m_connection->port();
    const QString deviceId = m_connection->deviceId();
    // Only the address the phone was connected at is tried again; a beacon elsewhere needs the user's click.
    QString listedHost;
    int listedPort = 0;
    if (m_devices->lookupHost(deviceId, listedHost, listedPort) && listedHost == host)
        port = listedPort;
    LU_INFO("Auto-reconnect attempt {} to {}:{}", m_reconnectAttempts, host, port);
    m_connection->beginConnecting(m_connection->deviceName(), host, port, deviceId);
    m_receiver->connectToHost(host, port);
}

void ConnectionLifecycle::onDeviceFound(const QString& deviceId, const QString& name, const QString& host, int port)
{
    const bool connected = m_connection->state() == ConnectionViewModel::Connected;
    // A beacon of the connected phone from another address is not trusted to move it.
    if (connected && !m_connection->deviceId().isEmpty() && m_connection->deviceId() == deviceId &&
        host != m_connection->host())
        return;
    m_devices->addOrUpdate(deviceId, name, host, port);
    // Anyone can send a beacon with the lost phone's id: the shortcut is taken only from the address the
    // phone was connected at.
    if (m_awaitingLostPhone && m_settings->autoReconnect() &&
        m_connection->state() == ConnectionViewModel::Disconnected && !m_connection->deviceId().isEmpty() &&
        m_connection->deviceId() == deviceId && host == m_connection->host()) {
        LU_INFO("Lost phone re-appeared at {} — reconnecting now", host);
        connectToDevice(name, host, port, deviceId);
    }
}
