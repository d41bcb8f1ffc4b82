#include "viewmodels/CameraControlViewModel.h"

#include <QJsonValue>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// Stores `v` in `field` and emits `changed` only on a real change.
template <typename T, typename Signal>
bool assign(CameraControlViewModel* self, T& field, const T& v, Signal changed)
{
    if (field == v)
        return false;
    field = v;
    emit(self->*changed)();
    return true;
}

// The comparison is relative and would not work near zero. It holds here because the zoom and its
// limit are kept at 1 or above by the callers.
bool assignFuzzy(CameraControlViewModel* self, double& field, double v, void (CameraControlViewModel::*changed)())
{
    if (qFuzzyCompare(field, v))
        return false;
    field = v;
    emit(self->*changed)();
    return true;
}

// A zoom factor as a phone may report it: a finite number within 1..MAX_ZOOM.
bool isZoom(const QJsonValue& v)
{
    const double z = v.toDouble(0);
    return v.isDouble() && std::isfinite(z) && z >= 1 && z <= CameraControlViewModel::MAX_ZOOM;
}

} // namespace

bool CameraControlViewModel::isKnownAspect(const QString& ratio)
{
    if (ratio.size() > MAX_ASPECT_CHARS)
        return false;
    return std::any_of(std::begin(ASPECT_RATIOS), std::end(ASPECT_RATIOS),
                       [&](const char* known) { return ratio == QLatin1String(known); });
}

CameraControlViewModel::CameraControlViewModel(QObject* parent)
    : QObject(parent)
{}

void CameraControlViewModel::setTorch(bool v)
{
    // The patch depends on a real change, so setting the value already held sends nothing. The
    // other switches below follow the same pattern.
    if (assign(this, m_torch, v, &CameraControlViewModel::torchChanged))
        emit controlPatch({{QStringLiteral("torch"), v}});
}

void CameraControlViewModel::setFocusLock(bool v)
{
    if (assign(this, m_focusLock, v, &CameraControlViewModel::focusLockChanged))
        emit controlPatch({{QStringLiteral("focusLock"), v}});
}

void CameraControlViewModel::setExposureLock(bool v)
{
    if (assign(this, m_exposureLock, v, &CameraControlViewModel::exposureLockChanged))
        emit controlPatch({{QStringLiteral("exposureLock"), v}});
}

void CameraControlViewModel::setHdr(bool v)
{
    if (assign(this, m_hdr, v, &CameraControlViewModel::hdrChanged))
        emit controlPatch({{QStringLiteral("hdr"), v}});
}

void CameraControlViewModel::setResolution(int index)
{
    if (index < 0 || index > 2)
        return;
    if (assign(this, m_resolutionIndex, index, &CameraControlViewModel::resolutionIndexChanged))
        emit controlPatch(
            {{QStringLiteral("resWidth"), RES_WIDTHS[index]}, {QStringLiteral("resHeight"), RES_HEIGHTS[index]}});
}

void CameraControlViewModel::setAspectRatio(const QString& ratio)
{
    if (!isKnownAspect(ratio))
        return;
    if (assign(this, m_aspectRatio, ratio, &CameraControlViewModel::aspectRatioChanged))
        emit controlPatch({{QStringLiteral("aspect"), ratio}});
}

void CameraControlViewModel::flipLens()
{
    // Always sent: the phone may not have confirmed the previous flip yet.
    m_lensFront = !m_lensFront;
    emit lensFrontChanged();
    // The patch names the wanted lens instead of asking for a toggle, so two quick flips from the
    // back lens send "front" and then "back".
    emit controlPatch({{QStringLiteral("lens"), m_lensFront ? QStringLiteral("front") : QStringLiteral("back")}});
}

void CameraControlViewModel::triggerFocus()
{
    // A one-time command with no field behind it, so repeated taps are each sent.
    emit controlPatch({{QStringLiteral("focusTap"), true}});
}

void CameraControlViewModel::zoomBy(double factor)
{
    // Written as a negated test so that NaN is refused along with zero and negative factors.
    if (!(factor > 0))
        return;
    // With a limit of 4, a zoom of 2 times 1.5 gives 3, while 2 times 3 is cut to 4. At either end
    // the value stops changing, and the return below then leaves a running timer as it is.
    const double z = std::max(std::min(m_zoomMax, m_zoom * factor), 1.0);
    if (!assignFuzzy(this, m_zoom, z, &CameraControlViewModel::zoomChanged))
        return;
    if (!m_zoomDebounce) {
        m_zoomDebounce = new QTimer(this);
        m_zoomDebounce->setSingleShot(true);
        m_zoomDebounce->setInterval(ZOOM_DEBOUNCE_MS);
        connect(m_zoomDebounce, &QTimer::timeout, this, &CameraControlViewModel::sendZoom);
    }
    // Starting a running timer begins its interval again, so steps 20 ms apart lead to a single
    // patch. sendZoom reads the zoom when the timer fires and therefore sends the last value.
    m_zoomDebounce->start();
}

void CameraControlViewModel::sendZoom()
{
    emit controlPatch({{QStringLiteral("zoom"), m_zoom}});
}

void CameraControlViewModel::resetZoom()
{
    if (!assignFuzzy(this, m_zoom, 1.0, &CameraControlViewModel::zoomChanged))
        return;
    // The reset is sent at once below; a timer left running would send the zoom a second time and
    // keep the phone's reports blocked until it fired.
    if (m_zoomDebounce)
        m_zoomDebounce->stop();
    emit controlPatch({{QStringLiteral("zoom"), 1}});
}

QJsonObject CameraControlViewModel::snapshot() const
{
    // The resolution travels as pixels looked up from the index; the initial index 1 gives 1280 by
    // 720.
    return {
        {QStringLiteral("torch"), m_torch},
        {QStringLiteral("focusLock"), m_focusLock},
        {QStringLiteral("exposureLock"), m_exposureLock},
        {QStringLiteral("hdr"), m_hdr},
        {QStringLiteral("aspect"), m_aspectRatio},
        {QStringLiteral("resWidth"), RES_WIDTHS[m_resolutionIndex]},
        {QStringLiteral("resHeight"), RES_HEIGHTS[m_resolutionIndex]},
    };
}

void CameraControlViewModel::applyControls(const QJsonObject& controls)
{
    const auto boolKey = [&](const char* key, bool& field, void (CameraControlViewModel::*changed)()) {
        const auto it = controls.constFind(QLatin1String(key));
        if (it != controls.constEnd() && it->isBool())
            assign(this, field, it->toBool(), changed);
    };
    boolKey("torch", m_torch, &CameraControlViewModel::torchChanged);
    boolKey("focusLock", m_focusLock, &CameraControlViewModel::focusLockChanged);
    boolKey("exposureLock", m_exposureLock, &CameraControlViewModel::exposureLockChanged);
    boolKey("hdr", m_hdr, &CameraControlViewModel::hdrChanged);
    boolKey("hdrSupported", m_hdrSupported, &CameraControlViewModel::hdrSupportedChanged);
    boolKey("torchAvailable", m_torchAvailable, &CameraControlViewModel::torchAvailableChanged);

    if (const auto it = controls.constFind(QLatin1String("lens")); it != controls.constEnd()) {
        const QString lens = it->toString();
        if (lens == QLatin1String("front") || lens == QLatin1String("back"))
            assign(this, m_lensFront, lens == QLatin1String("front"), &CameraControlViewModel::lensFrontChanged);
    }

    if (const auto it = controls.constFind(QLatin1String("aspect")); it != controls.constEnd()) {
        const QString aspect = it->toString();
        if (isKnownAspect(aspect))
            assign(this, m_aspectRatio, aspect, &CameraControlViewModel::aspectRatioChanged);
    }

    if (const auto it = controls.constFind(QLatin1String("zoomMax")); it != controls.constEnd() && isZoom(*it))
        assignFuzzy(this, m_zoomMax, it->toDouble(), &CameraControlViewModel::zoomMaxChanged);

    // While a user zoom waits to be sent, the phone's older value would make the slider jump back.
    const bool userZoomPending = m_zoomDebounce && m_zoomDebounce->isActive();
    if (const auto it = controls.constFind(QLatin1String("zoom"));
        it != controls.constEnd() && !userZoomPending && isZoom(*it))
        assignFuzzy(this, m_zoom, it->toDouble(), &CameraControlViewModel::zoomChanged);
}

void CameraControlViewModel::reset()
{
    // Stopped first, or the timer would still emit a zoom patch after the reset.
    if (m_zoomDebounce)
        m_zoomDebounce->stop();
    // These values repeat the member initialisers in the header and must be changed together with
    // them. Fields already at their initial value give no signal.
    assign(this, m_torch, false, &CameraControlViewModel::torchChanged);
    assign(this, m_focusLock, false, &CameraControlViewModel::focusLockChanged);
    assign(this, m_exposureLock, true, &CameraControlViewModel::exposureLockChanged);
    assign(this, m_hdr, true, &CameraControlViewModel::hdrChanged);
    assign(this, m_hdrSupported, true, &CameraControlViewModel::hdrSupportedChanged);
    assign(this, m_torchAvailable, true, &CameraControlViewModel::torchAvailableChanged);
    assign(this, m_resolutionIndex, 1, &CameraControlViewModel::resolutionIndexChanged);
    assign(this, m_lensFront, false, &CameraControlViewModel::lensFrontChanged);
    assign(this, m_aspectRatio, QStringLiteral("full"), &CameraControlViewModel::aspectRatioChanged);
    assignFuzzy(this, m_zoom, 1.0, &CameraControlViewModel::zoomChanged);
    assignFuzzy(this, m_zoomMax, 4.0, &CameraControlViewModel::zoomMaxChanged);
}
