// Lives on the GUI thread; owned by AppController.
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QTimer;

// The phone camera's controls: user actions become small JSON patches, the phone's reports are taken back in.
class CameraControlViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by AppController")
    Q_PROPERTY(bool torch READ torch NOTIFY torchChanged)
    Q_PROPERTY(bool focusLock READ focusLock NOTIFY focusLockChanged)
    Q_PROPERTY(bool exposureLock READ exposureLock NOTIFY exposureLockChanged)
    Q_PROPERTY(bool hdr READ hdr NOTIFY hdrChanged)
    Q_PROPERTY(bool hdrSupported READ hdrSupported NOTIFY hdrSupportedChanged)
    Q_PROPERTY(bool torchAvailable READ torchAvailable NOTIFY torchAvailableChanged)
    Q_PROPERTY(int resolutionIndex READ resolutionIndex NOTIFY resolutionIndexChanged)
    Q_PROPERTY(bool lensFront READ lensFront NOTIFY lensFrontChanged)
    Q_PROPERTY(QString aspectRatio READ aspectRatio NOTIFY aspectRatioChanged)
    Q_PROPERTY(double zoom READ zoom NOTIFY zoomChanged)
    Q_PROPERTY(double zoomMax READ zoomMax NOTIFY zoomMaxChanged)

public:
    static constexpr int RES_WIDTHS[3] = {640, 1280, 1920};
    static constexpr int RES_HEIGHTS[3] = {480, 720, 1080};
    // A burst of wheel steps is sent as one zoom patch this long after the last step.
    static constexpr int ZOOM_DEBOUNCE_MS = 70;
    // The crops the picture shaping knows (the aspect control's segments); a phone's report of any other
    // value is ignored, so that nothing it sends can grow the answer to a later HELLO.
    static constexpr const char* ASPECT_RATIOS[] = {"full", "16:9", "4:3", "1:1", "9:16"};
    static constexpr int MAX_ASPECT_CHARS = 4;
    // No phone lens zooms further; a larger report is not a zoom.
    static constexpr double MAX_ZOOM = 100.0;

    explicit CameraControlViewModel(QObject* parent = nullptr);

    bool torch() const { return m_torch; }
    bool focusLock() const { return m_focusLock; }
    bool exposureLock() const { return m_exposureLock; }
    bool hdr() const { return m_hdr; }
    bool hdrSupported() const { return m_hdrSupported; }
    bool torchAvailable() const { return m_torchAvailable; }
    int resolutionIndex() const { return m_resolutionIndex; }
    bool lensFront() const { return m_lensFront; }
    QString aspectRatio() const { return m_aspectRatio; }
    double zoom() const { return m_zoom; }
    double zoomMax() const { return m_zoomMax; }

    Q_INVOKABLE void setTorch(bool v);
    Q_INVOKABLE void setFocusLock(bool v);
    Q_INVOKABLE void setExposureLock(bool v);
    Q_INVOKABLE void setHdr(bool v);
    Q_INVOKABLE void setResolution(int index);
    Q_INVOKABLE void setAspectRatio(const QString& ratio);
    Q_INVOKABLE void flipLens();
    Q_INVOKABLE void triggerFocus();
    Q_INVOKABLE void zoomBy(double factor);
    Q_INVOKABLE void resetZoom();

    // The full camera state for the first CONTROL message after HELLO (lens and zoom are not part of it).
    QJsonObject snapshot() const;
    // The phone's reported control state (the "controls" object of STATUS). Only known values are taken:
    // booleans as JSON booleans, the lens as "front" or "back", an aspect of ASPECT_RATIOS, zooms within
    // 1..MAX_ZOOM; resolution and quality stay the desktop's choice and are not taken back.
    void applyControls(const QJsonObject& controls);
    static bool isKnownAspect(const QString& ratio);
    // Back to the initial values on a user disconnect; sends nothing and drops a pending zoom.
    void reset();

signals:
    void torchChanged();
    void focusLockChanged();
    void exposureLockChanged();
    void hdrChanged();
    void hdrSupportedChanged();
    void torchAvailableChanged();
    void resolutionIndexChanged();
    void lensFrontChanged();
    void aspectRatioChanged();
    void zoomChanged();
    void zoomMaxChanged();
    void controlPatch(const QJsonObject& patch);

private:
    void sendZoom();

    bool m_torch = false;
    bool m_focusLock = false;
    bool m_exposureLock = true;
    bool m_hdr = true;
    bool m_hdrSupported = true;
    bool m_torchAvailable = true;
    int m_resolutionIndex = 1;
    bool m_lensFront = false;
    QString m_aspectRatio = QStringLiteral("full");
    double m_zoom = 1.0;
    double m_zoomMax = 4.0;
    QTimer* m_zoomDebounce = nullptr; // created on first zoom
};
