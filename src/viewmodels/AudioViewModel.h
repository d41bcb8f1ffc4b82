// Lives on the GUI thread; owned by AppController.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Settings;

// Both audio directions for the window: the user's switches, what the phone reports, what runs here,
// and the microphone level meter.
class AudioViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by AppController")
    Q_PROPERTY(bool micEnabled READ micEnabled WRITE setMicEnabled NOTIFY micEnabledChanged)
    Q_PROPERTY(bool speakerEnabled READ speakerEnabled WRITE setSpeakerEnabled NOTIFY speakerEnabledChanged)
    Q_PROPERTY(bool micActive READ micActive NOTIFY micActiveChanged)
    Q_PROPERTY(bool speakerActive READ speakerActive NOTIFY speakerActiveChanged)
    Q_PROPERTY(bool micPermission READ micPermission NOTIFY micPermissionChanged)
    Q_PROPERTY(bool phoneAudioCapable READ phoneAudioCapable NOTIFY phoneAudioCapableChanged)
    Q_PROPERTY(bool virtualMicReady READ virtualMicReady NOTIFY virtualMicReadyChanged)
    Q_PROPERTY(QString micSinkDevice READ micSinkDevice NOTIFY micSinkDeviceChanged)
    Q_PROPERTY(bool speakerCaptureRunning READ speakerCaptureRunning NOTIFY speakerCaptureRunningChanged)
    Q_PROPERTY(double micLevel READ micLevel NOTIFY micLevelChanged)

public:
    // The meter is signalled at most this often (about 30 times a second).
    static constexpr int LEVEL_EMIT_INTERVAL_MS = 32;

    AudioViewModel(Settings* settings, QObject* parent);

    bool micEnabled() const { return m_micEnabled; }
    bool speakerEnabled() const { return m_speakerEnabled; }
    bool micActive() const { return m_micActive; }
    bool speakerActive() const { return m_speakerActive; }
    bool micPermission() const { return m_micPermission; }
    bool phoneAudioCapable() const { return m_phoneAudioCapable; }
    bool virtualMicReady() const { return m_virtualMicReady; }
    QString micSinkDevice() const { return m_micSinkDevice; }
    bool speakerCaptureRunning() const { return m_speakerCaptureRunning; }
    double micLevel() const { return m_micLevel; }

    void setMicEnabled(bool enabled);     // persisted in "sources/micEnabled"
    void setSpeakerEnabled(bool enabled); // follows the captureSystemAudio setting; not persisted here

    void setPhoneAudioCapable(bool capable);
    void setVirtualMicReady(bool ready);
    void setMicSinkDevice(const QString& device);
    void setSpeakerCaptureRunning(bool running);

    // One chunk of 16-bit microphone PCM as written to the virtual microphone (after gain).
    void reportMicChunk(const QByteArray& pcm);
    void resetLevel();
    // The audio keys ("mic", "speaker", "micPermission") of the phone's control state.
    void applyControlEcho(const QJsonObject& controls);

signals:
    void micEnabledChanged();
    void speakerEnabledChanged();
    void micActiveChanged();
    void speakerActiveChanged();
    void micPermissionChanged();
    void phoneAudioCapableChanged();
    void virtualMicReadyChanged();
    void micSinkDeviceChanged();
    void speakerCaptureRunningChanged();
    void micLevelChanged();

private:
    Settings* m_settings; // not owned
    bool m_micEnabled;
    bool m_speakerEnabled = false;
    bool m_micActive = false;
    bool m_speakerActive = false;
    bool m_micPermission = true;
    bool m_phoneAudioCapable = false;
    bool m_virtualMicReady = false;
    QString m_micSinkDevice;
    bool m_speakerCaptureRunning = false;
    double m_micLevel = 0.0;
    QElapsedTimer m_levelEmitClock;
};
