#pragma once
// Lives on GpuProbe's pooled thread for one proof; owned there through std::unique_ptr (made by GpuBackendFactory).

#include "gpu/GpuFrameFilter.h"

#include <QString>
#include <memory>

// One compute backend: set up once, proven once by its self-test, kept until replaced.
class GpuBackend {
public:
    // Releases every device resource of the backend.
    virtual ~GpuBackend();
    virtual const char* name() const = 0;
    virtual QString device() const = 0;
    virtual bool initialize() = 0;
    virtual bool isAvailable() const = 0;
    // Runs a small computation on the device and checks it on the host; blocks until the device is done.
    virtual bool runProofOfLife() = 0;
    virtual std::unique_ptr<GpuFrameFilter> createPassthroughFilter() = 0;

protected:
    GpuBackend() = default;
    GpuBackend(const GpuBackend&) = delete;
    GpuBackend& operator=(const GpuBackend&) = delete;
};
