#pragma once
// Used on the GUI thread; owned through std::unique_ptr by whoever asked a GpuBackend for it.

#include "gpu/GpuFrameFilter.h"

// Returns the picture unchanged: a shared copy, no pixels are touched.
class PassthroughFilter final : public GpuFrameFilter {
public:
    PassthroughFilter() = default;
    QImage apply(const QImage& image) override;
    const char* name() const override;
};
