#pragma once
// Called on GpuProbe's pooled thread; stateless, no owner.

#include "gpu/GpuBackend.h"
#include "gpu/GpuBackendKind.h"

#include <memory>

// Chooses and sets up the compute backend: CUDA when an NVIDIA device is usable, else Vulkan compute,
// else the CPU. LUMENOR_GPU_BACKEND ("cpu", "cuda", "vulkan") forces a choice for diagnostics.
class GpuBackendFactory {
public:
    // Never null: the CPU backend is the last resort. Reads the environment on every call.
    static std::unique_ptr<GpuBackend> select(GpuBackendKind kind);

private:
    // A set-up, available backend, or null (the failed one is already destroyed).
    static std::unique_ptr<GpuBackend> makeCuda();
    static std::unique_ptr<GpuBackend> makeVulkan();
    static std::unique_ptr<GpuBackend> makeCpu();
};
