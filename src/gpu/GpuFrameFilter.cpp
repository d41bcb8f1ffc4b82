#include "gpu/GpuFrameFilter.h"

// Out of line so the vtable has one home.
GpuFrameFilter::~GpuFrameFilter() = default;
