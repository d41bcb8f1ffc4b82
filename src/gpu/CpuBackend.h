#pragma once
// Lives on GpuProbe's pooled thread for one proof; owned there through std::unique_ptr (made by GpuBackendFactory).

#include "gpu/GpuBackend.h"

// The last resort: always usable once initialised, nothing to prove.
class CpuBackend final : public GpuBackend {
public:
    CpuBackend() = default;
    const char* name() const override;
    QString device() const override;
    bool initialize() override;
    bool isAvailable() const override;
    bool runProofOfLife() override;
    std::unique_ptr<GpuFrameFilter> createPassthroughFilter() override;

private:
    bool m_available = false;
};
