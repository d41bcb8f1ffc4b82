/*
 * Audio state for the window is kept in fields that signal only on a real change, so callers may
 * report the same value repeatedly. Switches come from the user, the echo from the phone, and the
 * remaining flags from whoever runs the devices. The level meter is computed from each reported
 * chunk but signalled at a limited rate.
 */
#include "viewmodels/AudioViewModel.h"

#include "base/Logger.h"
#include "viewmodels/Settings.h"

#include <QJsonValue>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

const QString kMicEnabledKey = QStringLiteral("sources/micEnabled");
constexpr double kLevelGain = 1.35;
constexpr double kLevelFall = 0.82; // per chunk: 20 ms chunks fall by this factor every 20 ms
constexpr double kLevelFloor = 0.004;

// Stores the value before emitting, so a slot that calls the getter already sees the new one. The
// result tells the caller whether anything changed.
template <typename T>
bool assign(AudioViewModel* self, T& field, const T& v, void (AudioViewModel::*changed)())
{
    if (field == v)
        return false;
    field = v;
    emit(self->*changed)();
    return true;
}

} // namespace

AudioViewModel::AudioViewModel(Settings* settings, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_micEnabled(settings->value(kMicEnabledKey).toBool())
{
    m_levelEmitClock.start();
}

void AudioViewModel::setMicEnabled(bool enabled)
{
    if (enabled == m_micEnabled)
        return;
    m_micEnabled = enabled;
    m_settings->setValue(kMicEnabledKey, enabled);
    LU_INFO("Phone microphone {}", enabled ? "enabled" : "muted");
    emit micEnabledChanged();
}

void AudioViewModel::setSpeakerEnabled(bool enabled)
{
    if (enabled == m_speakerEnabled)
        return;
    m_speakerEnabled = enabled;
    LU_INFO("System audio capture {}", enabled ? "enabled" : "disabled");
    emit speakerEnabledChanged();
}

void AudioViewModel::setPhoneAudioCapable(bool capable)
{
    assign(this, m_phoneAudioCapable, capable, &AudioViewModel::phoneAudioCapableChanged);
}

void AudioViewModel::setVirtualMicReady(bool ready)
{
    assign(this, m_virtualMicReady, ready, &AudioViewModel::virtualMicReadyChanged);
}

void AudioViewModel::setMicSinkDevice(const QString& device)
{
    assign(this, m_micSinkDevice, device, &AudioViewModel::micSinkDeviceChanged);
}

void AudioViewModel::setSpeakerCaptureRunning(bool running)
{
    assign(this, m_speakerCaptureRunning, running, &AudioViewModel::speakerCaptureRunningChanged);
}

void AudioViewModel::reportMicChunk(const QByteArray& pcm)
{
    // Integer division ignores an odd byte at the end.
    const qsizetype n = pcm.size() / qsizetype(sizeof(int16_t));
    if (n == 0)
        return;
    double sumSquares = 0;
    const char* bytes = pcm.constData();
    for (qsizetype i = 0; i < n; ++i) {
        int16_t s;
        // Copied out because a byte buffer promises no alignment for int16_t.
        std::memcpy(&s, bytes + i * qsizetype(sizeof(int16_t)), sizeof(s));
        sumSquares += double(s) * double(s);
    }
    const double rms = std::sqrt(sumSquares / double(n));
    // The square root lifts quiet sound: an rms of 2048 is 0.0625 of full scale, its root is 0.25,
    // and the gain makes it 0.3375. From an rms of about 17980 the meter is full.
    const double target = std::min(std::sqrt(rms / 32768.0) * kLevelGain, 1.0);
    // Instant rise, gentle fall, so short peaks stay visible.
    double level = target > m_micLevel ? target : m_micLevel * kLevelFall;
    // Without the floor the level would shrink for a long time without reaching zero. From 1.0,
    // silence takes it to 0 in 28 chunks.
    if (level < kLevelFloor)
        level = 0;
    m_micLevel = level;
    if (m_levelEmitClock.elapsed() > LEVEL_EMIT_INTERVAL_MS) {
        m_levelEmitClock.restart();
        emit micLevelChanged();
    }
}

void AudioViewModel::resetLevel()
{
    if (m_micLevel == 0)
        return;
    m_micLevel = 0;
    // Goes past the rate limit, so the meter empties at once.
    emit micLevelChanged();
}

void AudioViewModel::applyControlEcho(const QJsonObject& controls)
{
    // Keys missing from the message leave their fields alone. The meter is reset only on the
    // change from active to inactive.
    if (const auto it = controls.constFind(QLatin1String("mic")); it != controls.constEnd()) {
        if (assign(this, m_micActive, it->toBool(false), &AudioViewModel::micActiveChanged) && !m_micActive)
            resetLevel();
    }
    if (const auto it = controls.constFind(QLatin1String("speaker")); it != controls.constEnd())
        assign(this, m_speakerActive, it->toBool(false), &AudioViewModel::speakerActiveChanged);
    if (const auto it = controls.constFind(QLatin1String("micPermission")); it != controls.constEnd())
        assign(this, m_micPermission, it->toBool(true), &AudioViewModel::micPermissionChanged);
}
