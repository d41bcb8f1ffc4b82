#pragma once
// Lives on GpuProbe's pooled thread for one proof; owned there through std::unique_ptr (made by GpuBackendFactory).

#include "gpu/GpuBackend.h"

#include <QList>
#include <QString>

// NVIDIA devices through the CUDA runtime (linked statically, so the program starts without CUDA).
// Without a CUDA compiler at build time it compiles to a backend that never becomes available.
class CudaBackend final : public GpuBackend {
public:
    CudaBackend() = default;
    // Resets the device when the backend was set up.
    ~CudaBackend() override;

    const char* name() const override;
    QString device() const override;
    bool initialize() override;
    bool isAvailable() const override;
    bool runProofOfLife() override;
    std::unique_ptr<GpuFrameFilter> createPassthroughFilter() override;

    // True when the runtime reports at least one device.
    static bool nvidiaDevicePresent();
    // "13.0" for runtime 13000; empty without a runtime.
    static QString runtimeVersionString();
    // The text for a cudaRuntimeGetVersion value: major "." (minor / 10); below 1 gives an empty string.
    static QString formatRuntimeVersion(int version);
    // Index of the highest compute capability (major * 10 + minor; negative: query failed, skipped),
    // the lower index on a tie; -1 when none qualifies.
    static int bestDeviceIndex(const QList<int>& scores);

private:
    bool m_available = false;
    QString m_deviceName;
};
