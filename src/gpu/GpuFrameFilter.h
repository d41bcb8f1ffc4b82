#pragma once
// Used on the GUI thread; owned through std::unique_ptr by whoever asked a GpuBackend for it.

#include <QImage>

// A picture filter running on a compute backend.
class GpuFrameFilter {
public:
    virtual ~GpuFrameFilter();
    virtual QImage apply(const QImage& image) = 0;
    virtual const char* name() const = 0;

protected:
    GpuFrameFilter() = default;
    GpuFrameFilter(const GpuFrameFilter&) = delete;
    GpuFrameFilter& operator=(const GpuFrameFilter&) = delete;
};
