#include "gpu/GpuBackend.h"

// Out of line so the vtable has one home.
GpuBackend::~GpuBackend() = default;
