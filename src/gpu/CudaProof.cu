#include "gpu/CudaProof.h"

#include <cuda_runtime.h>

namespace {

constexpr int kCount = 256;

__global__ void vecAdd(const float* a, const float* b, float* c, int n)
{
    const int i = blockIdx.x * blockDim.x + threadIdx.x;
    if (i < n)
        c[i] = a[i] + b[i];
}

} // namespace

extern "C" bool lu_cuda_run_proof_of_life(void)
{
    float a[kCount];
    float b[kCount];
    float c[kCount];
    for (int i = 0; i < kCount; ++i) {
        a[i] = float(i);
        b[i] = 2.0f * float(i);
        c[i] = 0.0f;
    }

    constexpr size_t bytes = sizeof(float) * kCount;
    float* dA = nullptr;
    float* dB = nullptr;
    float* dC = nullptr;
    bool launched = false;
    if (cudaMalloc(&dA, bytes) == cudaSuccess && cudaMalloc(&dB, bytes) == cudaSuccess &&
        cudaMalloc(&dC, bytes) == cudaSuccess) {
        // A failed copy leaves garbage inputs; the launch still runs and the host check catches it.
        const bool copied = cudaMemcpy(dA, a, bytes, cudaMemcpyHostToDevice) == cudaSuccess &&
                            cudaMemcpy(dB, b, bytes, cudaMemcpyHostToDevice) == cudaSuccess;
        vecAdd<<<dim3(1, 1, 1), dim3(kCount, 1, 1)>>>(dA, dB, dC, kCount);
        launched = copied && cudaGetLastError() == cudaSuccess && cudaDeviceSynchronize() == cudaSuccess;
        if (cudaMemcpy(c, dC, bytes, cudaMemcpyDeviceToHost) != cudaSuccess)
            launched = false;
    }
    // cudaFree(nullptr) is a no-op, so buffers that were never allocated are fine here.
    cudaFree(dA);
    cudaFree(dB);
    cudaFree(dC);
    if (!launched)
        return false;

    for (int i = 0; i < kCount; ++i) {
        // Exact comparison on purpose: i + 2i is exactly representable; a NaN fails too.
        if (!(c[i] == a[i] + b[i]))
            return false;
    }
    return true;
}
