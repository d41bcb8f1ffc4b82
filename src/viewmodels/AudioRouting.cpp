/*
 * Sound passes through here in both directions, and each direction is open only as long as its
 * conditions hold. The event handlers first bring the view model up to date and then call
 * updateMicSink or updateSpeakerCapture, which work out the wanted state afresh, so calling them
 * again does no harm. Microphone chunks take two paths: pushMicrophone depends only on an atomic
 * gain, while feedMicrophone reads the view models directly. Speaker chunks get their gain first
 * and then leave as Opus or PCM, by the last choice chooseSpeakerCodec recorded.
 */
#include "viewmodels/AudioRouting.h"

#include "audio/AudioEncoder.h"
#include "audio/AudioGain.h"
#include "audio/AudioServerWatch.h"
#include "audio/SystemAudioCapture.h"
#include "audio/VirtualMicSink.h"
#include "base/Logger.h"
#include "network/StreamReceiver.h"
#include "viewmodels/AudioViewModel.h"
#include "viewmodels/ConnectionViewModel.h"
#include "viewmodels/SettingsViewModel.h"

#include <QTimer>
#include <QtEndian>
#include <algorithm>
#include <cmath>

AudioRouting::AudioRouting(const Parts& parts, QObject* parent)
    : QObject(parent)
    , m_settingsStore(parts.settingsStore)
    , m_settings(parts.settings)
    , m_connection(parts.connection)
    , m_audio(parts.audio)
    , m_receiver(parts.receiver)
    , m_micSink(parts.micSink)
    , m_systemAudio(parts.systemAudio)
    , m_speakerEncoder(parts.speakerEncoder)
    , m_audioWatch(parts.audioWatch)
{}

bool AudioRouting::isConnected() const
{
    return m_connection->state() == ConnectionViewModel::Connected;
}

void AudioRouting::repairAtStart()
{
    SystemAudioCapture::recoverStaleRouting(m_settingsStore);
    m_micSink->unloadOurModules();
}

void AudioRouting::updateMicSink()
{
    if (isConnected() && m_audio->phoneAudioCapable() && m_audio->micEnabled()) {
        // A sink that is already open stays as it is, so a repeated call neither reopens it nor
        // touches the view model.
        if (!m_micSink->isOpen()) {
            const bool ok = m_micSink->open(48000, 1);
            m_audio->setVirtualMicReady(ok);
            m_audio->setMicSinkDevice(ok ? QStringLiteral("Lumenor Microphone") : QString());
            if (!ok && m_audioWatch)
                m_audioWatch->waitForServer();
        }
        return;
    }
    if (m_micSink->isOpen()) {
        m_micSink->close();
        m_audio->setVirtualMicReady(false);
        m_audio->setMicSinkDevice(QString());
    }
}

void AudioRouting::updateSpeakerCapture()
{
    if (isConnected() && m_audio->phoneAudioCapable() && m_audio->speakerEnabled()) {
        // The last argument is true when local playback is off, which asks for exclusive capture.
        // It is read only when capture starts, so a changed setting needs a stop first, as
        // onLocalPlaybackChanged does.
        if (!m_systemAudio->isRunning() && !m_systemAudio->start(48000, 2, !m_settings->localPlayback()) &&
            m_audioWatch)
            m_audioWatch->waitForServer();
        m_audio->setSpeakerCaptureRunning(m_systemAudio->isRunning());
        return;
    }
    if (m_systemAudio->isRunning()) {
        m_systemAudio->stop();
        m_speakerEncoder->close();
    }
    // Reports what capture says of itself after the stop, not what was asked for.
    m_audio->setSpeakerCaptureRunning(m_systemAudio->isRunning());
}

void AudioRouting::restore()
{
    updateMicSink();
    updateSpeakerCapture();
}

void AudioRouting::pushMicrophone(const QByteArray& pcm)
{
    // A gain of 0 still pushes a chunk; only the negative value drops it. Relaxed ordering is
    // enough because no other data is published through this number.
    const int gain = m_micGainPercent.load(std::memory_order_relaxed);
    if (gain >= 0)
        m_micSink->pushFromAnyThread(lu::applyGainPercent(pcm, gain));
}

void AudioRouting::feedMicrophone(const QByteArray& pcm)
{
    if (!m_audio->micEnabled())
        return;
    const QByteArray gained = lu::applyGainPercent(pcm, m_settings->micVolume());
    // The native node had the chunk on "lu-net" already; the pipe source is written from here.
    if (!m_micSink->isNative())
        m_micSink->writeAudio(gained);
    m_audio->reportMicChunk(gained);
}

void AudioRouting::updateMicGain()
{
    // pushMicrophone learns of a new volume or switch position only through this copy, so this has
    // to run after either changes. feedMicrophone reads both at the source.
    m_micGainPercent.store(m_audio->micEnabled() ? m_settings->micVolume() : -1);
}

void AudioRouting::onPhoneAudioCapable(bool capable)
{
    m_audio->setPhoneAudioCapable(capable);
    updateMicSink();
}

void AudioRouting::onMicSwitched()
{
    if (!m_audio->micEnabled())
        m_audio->resetLevel();
    if (isConnected() && m_audio->phoneAudioCapable())
        m_receiver->sendControl(QJsonObject{{QStringLiteral("micEnabled"), m_audio->micEnabled()}});
    updateMicSink();
}

void AudioRouting::onSpeakerSwitched()
{
    if (isConnected() && m_audio->phoneAudioCapable())
        m_receiver->sendControl(QJsonObject{{QStringLiteral("speakerEnabled"), m_audio->speakerEnabled()}});
    updateSpeakerCapture();
}

void AudioRouting::onLocalPlaybackChanged()
{
    // Capture restarts in the new mode: exclusive (the desktop goes silent) or alongside local playback.
    if (m_systemAudio->isRunning())
        m_systemAudio->stop();
    updateSpeakerCapture();
}

void AudioRouting::onStreamClosed()
{
    // Clearing the capability first sends both update calls below into their closing branch,
    // whatever the connection state still says.
    m_audio->setPhoneAudioCapable(false);
    // The permission goes back to true, its initial value, so a refusal by the last phone does not
    // linger.
    m_audio->applyControlEcho(QJsonObject{
        {QStringLiteral("mic"), false}, {QStringLiteral("speaker"), false}, {QStringLiteral("micPermission"), true}});
    updateSpeakerCapture();
    updateMicSink();
}

// The audio server can go away under a running session (a crash, a restart): the microphone node and
// capture then stop, the view model says so, and both come back by themselves once the server answers.
void AudioRouting::onMicLost()
{
    LU_WARN("Virtual microphone lost — reopening it when the audio server is back");
    // updateMicSink skips an open sink, so it has to be closed here for restore() to open it
    // again.
    m_micSink->close();
    m_audio->setVirtualMicReady(false);
    m_audio->setMicSinkDevice(QString());
    m_audioWatch->waitForServer();
}

void AudioRouting::onCaptureInterrupted()
{
    m_systemAudio->stop();
    m_speakerEncoder->close();
    m_audio->setSpeakerCaptureRunning(false);
    // Waits for the server only if capture is still wanted.
    if (isConnected() && m_audio->phoneAudioCapable() && m_audio->speakerEnabled())
        m_audioWatch->waitForServer();
}

void AudioRouting::startMicTest()
{
    m_audio->setVirtualMicReady(m_micSink->open(48000, 1));
    auto* timer = new QTimer(this);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(20);
    connect(timer, &QTimer::timeout, this, [this] {
        // The phase carries over from one block to the next, so the sine continues without a jump
        // at block edges.
        static quint32 phase = 0;
        // 20 ms at 48000 Hz is 960 samples; at two bytes each the block takes 1920 bytes.
        QByteArray block(960 * 2, Qt::Uninitialized);
        auto* p = reinterpret_cast<uchar*>(block.data());
        for (int i = 0; i < 960; ++i) {
            const double s = std::sin(double(phase + quint32(i)) * 2.0 * M_PI * 440.0 / 48000.0) * 12000.0;
            qToLittleEndian<int16_t>(int16_t(s), p + 2 * i);
        }
        phase += 960;
        m_micSink->writeAudio(block);
    });
    timer->start();
}

void AudioRouting::chooseSpeakerCodec(const QJsonObject& controls)
{
    // A missing key keeps the earlier choice; a value other than "opus" selects PCM.
    if (controls.contains(QLatin1String("speakerCodec")))
        m_speakerOpusWanted = controls.value(QLatin1String("speakerCodec")).toString() == QLatin1String("opus");
    if (controls.contains(QLatin1String("speakerBitrate"))) {
        // A whole number beyond the int range is still a whole number: it clamps like any other.
        const QJsonValue v = controls.value(QLatin1String("speakerBitrate"));
        // The clamp comes before the cast because converting a double outside the int range is
        // undefined. So 4000 becomes 6000 and 1e12 becomes 512000, while 96000.5 or a string gives
        // 64000.
        const double rate = v.toDouble(0.5);
        m_speakerBitrate = (v.isDouble() && std::isfinite(rate) && rate == std::trunc(rate))
                               ? int(std::clamp(rate, 6000.0, 512000.0))
                               : 64000;
    }
    // Each control-state message allows one more try of an encoder that failed to open.
    m_failedBitrate = 0;
}

void AudioRouting::sendSpeakerChunk(const QByteArray& chunk)
{
    const int rate = m_systemAudio->sampleRate();
    const int channels = m_systemAudio->channels();
    const QByteArray pcm = lu::applyGainPercent(chunk, m_settings->speakerVolume());
    // A bitrate that failed to open is not tried again for each chunk. If 96000 fails, it is
    // remembered, this chunk and the following ones go out as PCM, and the next chooseSpeakerCodec
    // call clears the mark. The cleared value 0 cannot match a real bitrate, since those start at
    // 6000.
    if (m_speakerOpusWanted && m_speakerBitrate != m_failedBitrate) {
        if (!m_speakerEncoder->isOpen() || m_speakerEncoder->bitrate() != m_speakerBitrate) {
            if (!m_speakerEncoder->open(rate, channels, m_speakerBitrate))
                m_failedBitrate = m_speakerBitrate;
        }
        // Returns even when the encoder hands back no packet for this chunk, so the same sound is
        // not sent a second time as PCM.
        if (m_speakerEncoder->isOpen()) {
            for (const QByteArray& packet : m_speakerEncoder->encode(pcm))
                m_receiver->sendAudio(packet, rate, channels, lu::FrameFormat::AudioOpus);
            return;
        }
    }
    if (!m_speakerOpusWanted && m_speakerEncoder->isOpen())
        m_speakerEncoder->close();
    m_receiver->sendAudio(pcm, rate, channels, lu::FrameFormat::AudioPcm);
}
