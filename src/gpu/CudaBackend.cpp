/*
 * Picks the most capable CUDA device, makes it current and keeps its name for display.
 * initialize() must succeed first: the proof, the device name and the reset at destruction all
 * depend on it. Without CUDA support in the build, the same methods report failure or empty text,
 * so callers need no conditional code.
 */
#include "gpu/CudaBackend.h"

#include "base/Logger.h"
#include "gpu/PassthroughFilter.h"

#ifdef LU_GPU_HAVE_CUDA
#include "gpu/CudaProof.h"

#include <cuda_runtime_api.h>
#endif

CudaBackend::~CudaBackend()
{
#ifdef LU_GPU_HAVE_CUDA
    // A backend that never became available leaves the device alone.
    if (m_available)
        cudaDeviceReset();
#endif
}

const char* CudaBackend::name() const
{
    return "CUDA";
}

QString CudaBackend::device() const
{
    return m_deviceName;
}

bool CudaBackend::isAvailable() const
{
    return m_available;
}

std::unique_ptr<GpuFrameFilter> CudaBackend::createPassthroughFilter()
{
    return std::make_unique<PassthroughFilter>();
}

int CudaBackend::bestDeviceIndex(const QList<int>& scores)
{
    int best = -1;
    for (int i = 0; i < scores.size(); ++i) {
        // Failed queries are skipped, so they never become the first candidate. With -1, 86, 86
        // the result is 1: the strict comparison keeps the earlier of two equals.
        if (scores[i] < 0)
            continue;
        if (best < 0 || scores[i] > scores[best])
            best = i;
    }
    return best;
}

QString CudaBackend::formatRuntimeVersion(int version)
{
    if (version < 1)
        return {};
    // 12040 gives "12.4": 12040 / 1000 is 12, and the remaining 40 / 10 is 4.
    return QStringLiteral("%1.%2").arg(version / 1000).arg((version % 1000) / 10);
}

#ifdef LU_GPU_HAVE_CUDA

bool CudaBackend::initialize()
{
    // The runtime leaves the count untouched on error (e.g. no driver), so start from 0.
    int count = 0;
    const cudaError_t err = cudaGetDeviceCount(&count);
    if (err != cudaSuccess) {
        LU_WARN("CUDA: no usable device ({})", cudaGetErrorString(err));
        return false;
    }
    if (count == 0) {
        LU_WARN("CUDA: no usable device ({})", "0 devices");
        return false;
    }

    QList<int> scores;
    QList<cudaDeviceProp> props(count);
    for (int i = 0; i < count; ++i) {
        // A failed query still adds an entry, because the position in the list is used as the
        // device number below.
        if (cudaGetDeviceProperties(&props[i], i) != cudaSuccess)
            scores.append(-1);
        else
            scores.append(props[i].major * 10 + props[i].minor);
    }
    const int index = bestDeviceIndex(scores);
    if (index < 0) {
        LU_WARN("CUDA: no usable device ({})", "no device could be queried");
        return false;
    }
    if (cudaSetDevice(index) != cudaSuccess)
        return false;
    // Creates the context now rather than inside the first real call.
    cudaFree(nullptr);

    const cudaDeviceProp& p = props[index];
    m_deviceName = QString::fromUtf8(p.name);
    // Set last, so an earlier return leaves the backend unavailable.
    m_available = true;
    LU_INFO("CUDA device: {}, CC {}.{}, {:.1f} GB", m_deviceName, p.major, p.minor,
            double(p.totalGlobalMem) / double(1ull << 30));
    return true;
}

bool CudaBackend::runProofOfLife()
{
    // The proof runs on the current device, which initialize() has chosen; without that it is not
    // called.
    return m_available && lu_cuda_run_proof_of_life();
}

bool CudaBackend::nvidiaDevicePresent()
{
    int count = 0;
    return cudaGetDeviceCount(&count) == cudaSuccess && count > 0;
}

QString CudaBackend::runtimeVersionString()
{
    int version = 0;
    if (cudaRuntimeGetVersion(&version) != cudaSuccess)
        return {};
    return formatRuntimeVersion(version);
}

#else // built without a CUDA compiler

bool CudaBackend::initialize()
{
    LU_WARN("CUDA: no usable device ({})", "built without CUDA support");
    return false;
}

bool CudaBackend::runProofOfLife()
{
    return false;
}

bool CudaBackend::nvidiaDevicePresent()
{
    return false;
}

QString CudaBackend::runtimeVersionString()
{
    return {};
}

#endif
