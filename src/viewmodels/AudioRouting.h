// Lives on the GUI thread (pushMicrophone runs on "lu-net"); owned by AppController.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <atomic>

class AudioEncoder;
class AudioServerWatch;
class AudioViewModel;
class ConnectionViewModel;
class Settings;
class SettingsViewModel;
class StreamReceiver;
class SystemAudioCapture;
class VirtualMicSink;

// Where the phone's and the desktop's audio go: the phone's microphone into the virtual microphone, the
// desktop's sound (exclusively or alongside local playback) to the phone's loudspeaker as Opus or PCM.
// Opens and closes both as the connection, the phone's capability and the switches say, repairs the
// routing a crashed run left behind, and brings both back when the audio server returns.
class AudioRouting : public QObject {
    Q_OBJECT

public:
    struct Parts {
        Settings* settingsStore;
        SettingsViewModel* settings;
        ConnectionViewModel* connection;
        AudioViewModel* audio;
        StreamReceiver* receiver;
        VirtualMicSink* micSink;
        SystemAudioCapture* systemAudio;
        AudioEncoder* speakerEncoder;
        AudioServerWatch* audioWatch;
    };

    AudioRouting(const Parts& parts, QObject* parent);

    // The saved default sink and our modules a crashed run left behind.
    void repairAtStart();
    // LUMENOR_MIC_TEST: a steady 440 Hz tone into the virtual microphone, no phone needed.
    void startMicTest();
    void updateMicSink();
    void updateSpeakerCapture();
    // Both again once the audio server answers.
    void restore();

    // Runs on "lu-net": the chunk goes straight into the native node's queue, past a busy GUI thread.
    void pushMicrophone(const QByteArray& pcm);
    // The chunk on the GUI thread: the pipe source and the level meter.
    void feedMicrophone(const QByteArray& pcm);
    void updateMicGain();

    void onPhoneAudioCapable(bool capable);
    void onMicSwitched();
    void onSpeakerSwitched();
    void onLocalPlaybackChanged();
    // The stream closed: the phone's audio is gone with it.
    void onStreamClosed();
    void onMicLost();
    void onCaptureInterrupted();

    void chooseSpeakerCodec(const QJsonObject& controls);
    void sendSpeakerChunk(const QByteArray& pcm);

private:
    bool isConnected() const;

    Settings* m_settingsStore;
    SettingsViewModel* m_settings;
    ConnectionViewModel* m_connection;
    AudioViewModel* m_audio;
    StreamReceiver* m_receiver;
    VirtualMicSink* m_micSink;
    SystemAudioCapture* m_systemAudio;
    AudioEncoder* m_speakerEncoder;
    AudioServerWatch* m_audioWatch;

    // The microphone's gain in percent as "lu-net" applies it, -1 while the microphone is off.
    std::atomic<int> m_micGainPercent{-1};

    // Speaker state: what the phone asked for.
    bool m_speakerOpusWanted = false;
    int m_speakerBitrate = 64000;
    int m_failedBitrate = 0;
};
