// Lives on the GUI thread; owned by AppController.
#pragma once

#include <QObject>
#include <QString>

class ConnectionViewModel;
class DeviceListModel;
class LifecycleTimer;
class Settings;
class SettingsViewModel;
class StreamReceiver;

// The one connection to a phone: connecting, the data watchdog that drops a silent phone, and the
// reconnect policy (back-off, attempt cap, the lost phone's beacon as a shortcut). The state the window
// shows lives in the connection view model; the controller wires the receiver's reports to the handlers.
class ConnectionLifecycle : public QObject {
    Q_OBJECT

public:
    static constexpr int RECEIVE_TIMEOUT_MS = 5000;
    static constexpr int RECONNECT_MAX_ATTEMPTS = 40;

    struct Parts {
        StreamReceiver* receiver;
        Settings* settingsStore;
        SettingsViewModel* settings;
        ConnectionViewModel* connection;
        DeviceListModel* devices;
    };

    // Takes both timers as children; a null one is replaced by a real LifecycleTimer.
    ConnectionLifecycle(const Parts& parts, LifecycleTimer* reconnectTimer, LifecycleTimer* dataWatchdog,
                        QObject* parent);

    void connectToDevice(const QString& name, const QString& host, int port, const QString& deviceId);
    void connectManual(const QString& ip);
    void disconnectDevice();
    // The planned reconnect attempt starts at once; stopReconnecting gives up on the lost phone.
    void retryNow();
    void stopReconnecting();
    // A phone that connects to this computer (a browser phone) takes over: nothing here redials it.
    void acceptIncoming();
    void scheduleReconnect();

    // The phone's HELLO: the connection counts as up and the phone as found again.
    void onHello(const QString& name, const QString& os, int battery, bool charging, const QString& lens);
    void onStreamConnected();
    void onStreamDisconnected();
    void onStreamError(const QString& error);
    void onConnectTimedOut();
    void onDeviceFound(const QString& deviceId, const QString& name, const QString& host, int port);
    // Any sign of life from the phone; the close stops the watchdog.
    void restartWatchdog();
    void stopWatchdog();

    int reconnectAttempts() const { return m_reconnectAttempts; }
    bool awaitingLostPhone() const { return m_awaitingLostPhone; }
    LifecycleTimer* reconnectTimer() const { return m_reconnectTimer; }
    LifecycleTimer* dataWatchdog() const { return m_dataWatchdog; }

signals:
    // A new connection starts or the user ends one: the pipeline forgets the old stream.
    void streamResetNeeded();
    // After the user ended the connection.
    void disconnectedByUser();
    // The stream closed, before the connection is marked disconnected: the phone's audio is gone.
    void streamClosed();

private:
    void onDataTimeout();
    void onReconnectTimer();

    StreamReceiver* m_receiver;
    Settings* m_settingsStore;
    SettingsViewModel* m_settings;
    ConnectionViewModel* m_connection;
    DeviceListModel* m_devices;
    LifecycleTimer* m_reconnectTimer;
    LifecycleTimer* m_dataWatchdog;
    bool m_userDisconnected = false;
    bool m_awaitingLostPhone = false;
    int m_reconnectAttempts = 0;
};
