/*
 * Tries backends in order of preference and returns the first that sets itself up. The setting and
 * the environment variable are looked at before the automatic order, and a forced choice that
 * fails continues into that order instead of ending the search.
 */
#include "gpu/GpuBackendFactory.h"

#include "base/Logger.h"
#include "gpu/CpuBackend.h"
#include "gpu/CudaBackend.h"
#include "gpu/VulkanComputeBackend.h"

#include <QByteArray>
#include <QtGlobal>

namespace {

// Takes ownership, so a backend that fails is destroyed on return, before the next one is tried.
std::unique_ptr<GpuBackend> ready(std::unique_ptr<GpuBackend> backend)
{
    if (!backend->initialize() || !backend->isAvailable())
        return nullptr;
    return backend;
}

} // namespace

std::unique_ptr<GpuBackend> GpuBackendFactory::makeCuda()
{
    return ready(std::make_unique<CudaBackend>());
}

std::unique_ptr<GpuBackend> GpuBackendFactory::makeVulkan()
{
    return ready(std::make_unique<VulkanComputeBackend>());
}

std::unique_ptr<GpuBackend> GpuBackendFactory::makeCpu()
{
    // Does not go through ready(), which could return null; select() relies on getting a backend
    // here.
    auto cpu = std::make_unique<CpuBackend>();
    cpu->initialize();
    return cpu;
}

std::unique_ptr<GpuBackend> GpuBackendFactory::select(GpuBackendKind kind)
{
    // With GPU processing off the diagnostics variable is deliberately not consulted.
    if (kind == GpuBackendKind::Cpu) {
        LU_INFO("GPU backend: CPU (GPU processing disabled)");
        return makeCpu();
    }

    // Compared exactly, so "CUDA" in capitals is unknown: it is logged and ignored.
    const QByteArray forced = qgetenv("LUMENOR_GPU_BACKEND");
    if (forced == "cpu") {
        LU_INFO("GPU backend: CPU (forced via LUMENOR_GPU_BACKEND=cpu)");
        return makeCpu();
    }
    if (forced == "cuda") {
        if (auto cuda = makeCuda()) {
            LU_INFO("GPU backend: CUDA ({}) [forced via LUMENOR_GPU_BACKEND]", cuda->device());
            return cuda;
        }
        LU_WARN("LUMENOR_GPU_BACKEND=cuda requested but CUDA unavailable; falling back");
    } else if (forced == "vulkan") {
        if (auto vulkan = makeVulkan()) {
            LU_INFO("GPU backend: Vulkan compute ({}) [forced via LUMENOR_GPU_BACKEND]", vulkan->device());
            return vulkan;
        }
        LU_WARN("LUMENOR_GPU_BACKEND=vulkan requested but Vulkan unavailable; falling back");
    } else if (!forced.isEmpty()) {
        LU_WARN("Ignoring unknown LUMENOR_GPU_BACKEND='{}'", forced);
    }

    // Asking for a device first avoids a failed CUDA setup on computers without one. After a
    // failed forced "cuda", setup is tried once more if a device is present.
    if (CudaBackend::nvidiaDevicePresent()) {
        if (auto cuda = makeCuda()) {
            LU_INFO("GPU backend: CUDA ({}) — NVIDIA device present", cuda->device());
            return cuda;
        }
        LU_WARN("NVIDIA present but CUDA init failed; trying Vulkan");
    }
    if (auto vulkan = makeVulkan()) {
        LU_INFO("GPU backend: Vulkan compute ({}) — no NVIDIA/CUDA path", vulkan->device());
        return vulkan;
    }
    LU_INFO("GPU backend: CPU — no usable GPU compute backend");
    return makeCpu();
}
