// Lives on the GUI thread; owned by AppController.
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Whether a virtual camera output is there (the kernel device, which one, and the PipeWire camera with
// its consumers), and whether the user wants it fed. The two are independent: an output that goes away
// (an audio-server restart takes the PipeWire camera with it) leaves the user's choice as it was, so
// the feed resumes as soon as an output is back; the window shows the switch on only while one is.
class VirtualCamViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by AppController")
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QString devicePath READ devicePath NOTIFY availableChanged)
    Q_PROPERTY(bool pipeWireAvailable READ pipeWireAvailable NOTIFY availableChanged)
    Q_PROPERTY(int consumers READ consumers NOTIFY consumersChanged)

public:
    explicit VirtualCamViewModel(QObject* parent = nullptr);

    // Either output: the kernel device or the PipeWire camera.
    bool available() const { return m_available || m_pipeWireAvailable; }
    bool enabled() const { return m_enabled; }
    QString devicePath() const { return m_devicePath; }
    bool pipeWireAvailable() const { return m_pipeWireAvailable; }
    int consumers() const { return m_consumers; }

    // Called by the controller when the pipeline has (or has not) opened the device.
    void setAvailable(bool available, const QString& devicePath);
    void setEnabled(bool enabled);
    // Called by the controller when the PipeWire camera node is (or is not) published, and with the
    // number of consumers linked to it.
    void setPipeWireAvailable(bool available);
    void setConsumers(int count);

signals:
    void availableChanged();
    void enabledChanged();
    void consumersChanged();

private:
    bool m_available = false;
    bool m_enabled = true;
    QString m_devicePath;
    bool m_pipeWireAvailable = false;
    int m_consumers = 0;
};
