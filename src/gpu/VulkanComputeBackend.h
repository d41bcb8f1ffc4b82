#pragma once
// Lives on GpuProbe's pooled thread for one proof; owned there through std::unique_ptr (made by GpuBackendFactory).

#include "gpu/GpuBackend.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct VkInstance_T;

// Vulkan compute on the first non-NVIDIA device with a compute queue (NVIDIA only when nothing else has one).
class VulkanComputeBackend final : public GpuBackend {
public:
    // Additions to the instance for diagnostics (e.g. a validation layer with a debug-utils messenger);
    // the program itself creates the instance with none.
    struct InstanceExtras {
        std::vector<const char*> layers;
        std::vector<const char*> extensions;
        // pNext chain of the instance create-info (covers instance creation and destruction only).
        const void* next = nullptr;
        // Right after the instance exists and right before it goes (after the device is destroyed).
        std::function<void(VkInstance_T*)> created;
        std::function<void(VkInstance_T*)> destroying;
    };

    // One enumerated physical device as the choice sees it.
    struct Candidate {
        uint32_t vendorId = 0;
        // Index of the first queue family with compute; negative: none.
        int computeFamily = -1;
    };

    static constexpr uint32_t NVIDIA_VENDOR_ID = 0x10DE;
    static constexpr uint32_t BUFFER_BYTES = 4096;
    static constexpr uint32_t PROOF_COUNT = 1024;
    static constexpr uint64_t PROOF_TIMEOUT_NS = 2'000'000'000ull;

    VulkanComputeBackend();
    explicit VulkanComputeBackend(InstanceExtras extras);
    // Destroys every Vulkan object that exists, device before instance.
    ~VulkanComputeBackend() override;

    const char* name() const override;
    QString device() const override;
    bool initialize() override;
    bool isAvailable() const override;
    bool runProofOfLife() override;
    std::unique_ptr<GpuFrameFilter> createPassthroughFilter() override;

    // Index into `devices` of the device to use, or -1.
    static int chooseDevice(const QList<Candidate>& devices);
    // "AMD", "NVIDIA", "ARM", "Qualcomm", "Intel", else "Unknown vendor".
    static const char* vendorName(uint32_t vendorId);

private:
    struct State;
    InstanceExtras m_extras;
    std::unique_ptr<State> m_vk;
    bool m_available = false;
    QString m_description;
};
