/*
 * Provides the fallback backend, which touches no device: setting it up only sets a flag, and its
 * proof succeeds without computing anything, even before initialize().
 */
#include "gpu/CpuBackend.h"

#include "gpu/PassthroughFilter.h"

const char* CpuBackend::name() const
{
    return "CPU";
}

QString CpuBackend::device() const
{
    return QStringLiteral("CPU (software)");
}

bool CpuBackend::initialize()
{
    m_available = true;
    return true;
}

bool CpuBackend::isAvailable() const
{
    return m_available;
}

bool CpuBackend::runProofOfLife()
{
    return true;
}

std::unique_ptr<GpuFrameFilter> CpuBackend::createPassthroughFilter()
{
    return std::make_unique<PassthroughFilter>();
}
