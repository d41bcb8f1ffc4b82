// Lives on the GUI thread (the proof runs on its own pooled thread); owned by AppController.
#pragma once

#include "gpu/GpuBackendKind.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

// Chooses the GPU backend, proves it works and releases it again, keeping only its name for the
// Settings page. Nothing in the video path uses the backend.
class GpuProbe : public QObject {
    Q_OBJECT

public:
    explicit GpuProbe(QObject* parent = nullptr);
    // Waits for a probe under way.
    ~GpuProbe() override;

    // Starts a probe on the pooled thread; backendChanged() follows unless a newer probe started meanwhile.
    void select(GpuBackendKind kind);
    bool hasStarted() const { return m_generation != 0; }
    // "Name · device", empty until the first probe has finished.
    QString backendText() const { return m_backendText; }

signals:
    void backendChanged();

private:
    // One thread that chooses, proves and releases the backend; results come back queued.
    QThreadPool m_pool;
    int m_generation = 0;
    QString m_backendText;
};
