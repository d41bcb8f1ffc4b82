#pragma once
// Plain value passed from GpuProbe to GpuBackendFactory::select; no owner.

// What the caller wants: any usable backend, or the CPU only. Values other than Cpu count as Auto.
enum class GpuBackendKind : int {
    Auto = 0,
    Cpu = 3,
};
