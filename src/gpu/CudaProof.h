#pragma once
// Called on GpuProbe's pooled thread by CudaBackend; a free function, no owner.

// Adds two 256-float vectors on the current CUDA device and checks every sum on the host.
// Only present when the build has a CUDA compiler (LU_GPU_HAVE_CUDA).
extern "C" bool lu_cuda_run_proof_of_life(void);
