#include "viewmodels/GpuProbe.h"

#include "base/Logger.h"
#include "gpu/GpuBackend.h"
#include "gpu/GpuBackendFactory.h"

#include <malloc.h>
#include <memory>

GpuProbe::GpuProbe(QObject* parent)
    : QObject(parent)
{
    m_pool.setMaxThreadCount(1);
}

GpuProbe::~GpuProbe()
{
    m_pool.waitForDone();
}

void GpuProbe::select(GpuBackendKind kind)
{
    // Chosen when the Settings page first shows (or the setting changes), proved and released on a
    // pooled thread, and only its name stays. Vulkan on a software rasteriser costs 200-250 ms, 32 threads
    // and 60-80 MB, of which its LLVM library (48 MB) stays mapped after release.
    const int generation = ++m_generation;
    m_pool.start([this, kind, generation] {
        std::unique_ptr<GpuBackend> backend = GpuBackendFactory::select(kind);
        const bool ok = backend->runProofOfLife();
        const QString name = QString::fromUtf8(backend->name());
        const QString text = backend->device().isEmpty() ? name : name + QStringLiteral(" · ") + backend->device();
        backend.reset();
        // The driver frees its heap on release; hand those pages back instead of keeping them mapped.
        malloc_trim(0);
        QMetaObject::invokeMethod(
            this,
            [this, ok, name, text, generation] {
                if (generation != m_generation)
                    return; // a newer choice is on its way
                LU_INFO("GPU proof-of-life ({}): {}", name, ok ? "OK" : "FAILED");
                m_backendText = text;
                emit backendChanged();
            },
            Qt::QueuedConnection);
    });
}
