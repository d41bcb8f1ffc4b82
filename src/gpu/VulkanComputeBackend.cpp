/*
 * Brings up a Vulkan compute device and then proves that it computes. initialize() builds the
 * instance, device, storage buffer, descriptor set, pipeline and command pool in dependency order,
 * and runProofOfLife() fills the buffer, dispatches the shader over it and checks what comes back.
 * Both share the handles in State. A failing step returns false and leaves the objects built so
 * far to the destructor. m_available turns true only after the last step, and the proof refuses to
 * run until then.
 */
#include "gpu/VulkanComputeBackend.h"

#include "base/Logger.h"
#include "gpu/PassthroughFilter.h"

#include <QCoreApplication>
#include <cstdint>
// Generated from ProofShader.comp at build time (or the prebuilt copy in spv/).
#include "ProofShaderSpv.h"

#include <vulkan/vulkan.h>

// A null handle means "not created", and the destructor decides by that what to destroy. Vulkan
// does not promise a usable output handle after a failed create call, so the failure branches in
// initialize() put the null back. The physical device, the queue and the descriptor set have no
// destroy call of their own: they belong to the instance, the device and the pool.
struct VulkanComputeBackend::State {
    VkInstance instance = VK_NULL_HANDLE;
    VkPhysicalDevice physicalDevice = VK_NULL_HANDLE;
    VkDevice device = VK_NULL_HANDLE;
    VkQueue queue = VK_NULL_HANDLE;
    uint32_t queueFamily = 0;
    VkBuffer buffer = VK_NULL_HANDLE;
    VkDeviceMemory memory = VK_NULL_HANDLE;
    VkDescriptorSetLayout setLayout = VK_NULL_HANDLE;
    VkDescriptorPool descriptorPool = VK_NULL_HANDLE;
    VkDescriptorSet descriptorSet = VK_NULL_HANDLE;
    VkShaderModule shader = VK_NULL_HANDLE;
    VkPipelineLayout pipelineLayout = VK_NULL_HANDLE;
    VkPipeline pipeline = VK_NULL_HANDLE;
    VkCommandPool commandPool = VK_NULL_HANDLE;
};

VulkanComputeBackend::VulkanComputeBackend()
    : VulkanComputeBackend(InstanceExtras{})
{}

// Allocates State but makes no Vulkan call, so an object that was never initialised can be
// destroyed. The layer and extension lists hold bare pointers: the strings behind them, and the
// `next` chain, must stay valid until initialize() has created the instance.
VulkanComputeBackend::VulkanComputeBackend(InstanceExtras extras)
    : m_extras(std::move(extras))
    , m_vk(std::make_unique<State>())
{}

// Copes with an initialize() that stopped halfway, since each handle is tested first. Vulkan
// requires children to go before their parent, hence the objects made from the device, then the
// device, then the instance. No submitted work may still be running here; runProofOfLife() waits
// for its own before it returns.
VulkanComputeBackend::~VulkanComputeBackend()
{
    State& s = *m_vk;
    if (s.device) {
        if (s.pipeline)
            vkDestroyPipeline(s.device, s.pipeline, nullptr);
        if (s.pipelineLayout)
            vkDestroyPipelineLayout(s.device, s.pipelineLayout, nullptr);
        if (s.shader)
            vkDestroyShaderModule(s.device, s.shader, nullptr);
        // Destroying the pool frees its set.
        if (s.descriptorPool)
            vkDestroyDescriptorPool(s.device, s.descriptorPool, nullptr);
        if (s.setLayout)
            vkDestroyDescriptorSetLayout(s.device, s.setLayout, nullptr);
        if (s.buffer)
            vkDestroyBuffer(s.device, s.buffer, nullptr);
        if (s.memory)
            vkFreeMemory(s.device, s.memory, nullptr);
        if (s.commandPool)
            vkDestroyCommandPool(s.device, s.commandPool, nullptr);
        vkDestroyDevice(s.device, nullptr);
    }
    if (s.instance) {
        // Last moment at which objects made from the instance in `created`, such as a debug
        // messenger, can be destroyed; after the next call their parent is gone.
        if (m_extras.destroying)
            m_extras.destroying(s.instance);
        vkDestroyInstance(s.instance, nullptr);
    }
}

const char* VulkanComputeBackend::name() const
{
    return "Vulkan compute";
}

QString VulkanComputeBackend::device() const
{
    return m_description;
}

bool VulkanComputeBackend::isAvailable() const
{
    return m_available;
}

// Needs no device, so it works whether or not initialize() succeeded.
std::unique_ptr<GpuFrameFilter> VulkanComputeBackend::createPassthroughFilter()
{
    return std::make_unique<PassthroughFilter>();
}

// Vulkan reports the PCI vendor id for these makers. The names are string literals, so the
// returned pointer stays valid for the whole run.
const char* VulkanComputeBackend::vendorName(uint32_t vendorId)
{
    switch (vendorId) {
    case 0x1002:
        return "AMD";
    case 0x10DE:
        return "NVIDIA";
    case 0x13B5:
        return "ARM";
    case 0x5143:
        return "Qualcomm";
    case 0x8086:
        return "Intel";
    default:
        return "Unknown vendor";
    }
}

// Two passes over the list, with enumeration order deciding inside each; the device type plays no
// part. Take {0x10DE, family 0}, {0x8086, family -1}, {0x1002, family 1}: the first pass skips
// index 0 for its vendor and index 1 for lack of compute, and returns 2. Without the last entry
// the second pass returns 0. An empty list gives -1.
int VulkanComputeBackend::chooseDevice(const QList<Candidate>& devices)
{
    // NVIDIA devices are meant for CUDA; Vulkan takes them only when nothing else can compute.
    for (int i = 0; i < devices.size(); ++i) {
        if (devices[i].vendorId != NVIDIA_VENDOR_ID && devices[i].computeFamily >= 0)
            return i;
    }
    for (int i = 0; i < devices.size(); ++i) {
        if (devices[i].computeFamily >= 0)
            return i;
    }
    return -1;
}

// Call it at most once per object: the handles are stored without looking for earlier ones. The
// create-info structs are locals that point at each other, so each must stay in scope until the
// call that reads it.
bool VulkanComputeBackend::initialize()
{
    State& s = *m_vk;

    VkApplicationInfo app{};
    app.sType = VK_STRUCTURE_TYPE_APPLICATION_INFO;
    app.pApplicationName = "Lumenor";
    // A Vulkan 1.0 implementation may refuse this version; that ends in the failure branch below
    // like other creation errors.
    app.apiVersion = VK_API_VERSION_1_1;
    VkInstanceCreateInfo ici{};
    ici.sType = VK_STRUCTURE_TYPE_INSTANCE_CREATE_INFO;
    ici.pNext = m_extras.next;
    ici.pApplicationInfo = &app;
    ici.enabledLayerCount = uint32_t(m_extras.layers.size());
    ici.ppEnabledLayerNames = m_extras.layers.data();
    ici.enabledExtensionCount = uint32_t(m_extras.extensions.size());
    ici.ppEnabledExtensionNames = m_extras.extensions.data();
    if (vkCreateInstance(&ici, nullptr, &s.instance) != VK_SUCCESS) {
        s.instance = VK_NULL_HANDLE;
        LU_WARN("Vulkan: vkCreateInstance failed");
        return false;
    }
    // An empty std::function throws when called, hence the test.
    if (m_extras.created)
        m_extras.created(s.instance);

    // Some loaders fail the enumeration outright when no driver is installed; that is "none" too.
    uint32_t count = 0;
    std::vector<VkPhysicalDevice> physical;
    // The usual two calls: the first asks for the number of devices, the second fills the array.
    if (vkEnumeratePhysicalDevices(s.instance, &count, nullptr) == VK_SUCCESS && count > 0) {
        physical.resize(count);
        // VK_INCOMPLETE is a positive code, so this comparison catches real errors only; a list
        // cut short is still usable.
        if (vkEnumeratePhysicalDevices(s.instance, &count, physical.data()) < VK_SUCCESS)
            count = 0;
        // The second call may report fewer devices than the first. If 3 became 2, the unused null
        // entry is cut off; after an error the count is 0 and the list ends up empty, which the
        // next test handles.
        physical.resize(count);
    }
    if (physical.empty()) {
        LU_WARN("Vulkan: no physical devices");
        return false;
    }

    // candidates, props and physical run in parallel: index i is the same device in all three, so
    // the index from chooseDevice() serves for each of them.
    QList<Candidate> candidates;
    std::vector<VkPhysicalDeviceProperties> props(physical.size());
    for (size_t i = 0; i < physical.size(); ++i) {
        vkGetPhysicalDeviceProperties(physical[i], &props[i]);
        uint32_t familyCount = 0;
        vkGetPhysicalDeviceQueueFamilyProperties(physical[i], &familyCount, nullptr);
        std::vector<VkQueueFamilyProperties> families(familyCount);
        vkGetPhysicalDeviceQueueFamilyProperties(physical[i], &familyCount, families.data());
        Candidate c;
        c.vendorId = props[i].vendorID;
        // Stops at the first family with the compute bit, which may offer graphics too. Without a
        // match computeFamily keeps its default of -1 and chooseDevice() passes the device over.
        for (uint32_t f = 0; f < familyCount; ++f) {
            if (families[f].queueFlags & VK_QUEUE_COMPUTE_BIT) {
                c.computeFamily = int(f);
                break;
            }
        }
        candidates.append(c);
    }
    const int chosen = chooseDevice(candidates);
    if (chosen < 0) {
        LU_WARN("Vulkan: no compute-capable device");
        return false;
    }
    s.physicalDevice = physical[size_t(chosen)];
    s.queueFamily = uint32_t(candidates[chosen].computeFamily);
    // A CPU-type device (lavapipe, SwiftShader) is a software rasteriser: it must not read as a GPU.
    m_description =
        props[size_t(chosen)].deviceType == VK_PHYSICAL_DEVICE_TYPE_CPU
            ? QStringLiteral("%1 — %2").arg(
                  QString::fromUtf8(props[size_t(chosen)].deviceName),
                  // Translated where it is shown, so that it follows the window's language.
                  QString::fromLatin1(QT_TRANSLATE_NOOP("VulkanComputeBackend", "software (no GPU found)")))
            : QStringLiteral("%1 (%2)").arg(QString::fromUtf8(props[size_t(chosen)].deviceName),
                                            QString::fromLatin1(vendorName(props[size_t(chosen)].vendorID)));

    // Vulkan wants one priority between 0 and 1 per requested queue. With a single queue the value
    // has nothing to compete with.
    const float priority = 1.0f;
    VkDeviceQueueCreateInfo qci{};
    qci.sType = VK_STRUCTURE_TYPE_DEVICE_QUEUE_CREATE_INFO;
    qci.queueFamilyIndex = s.queueFamily;
    qci.queueCount = 1;
    qci.pQueuePriorities = &priority;
    VkDeviceCreateInfo dci{};
    dci.sType = VK_STRUCTURE_TYPE_DEVICE_CREATE_INFO;
    dci.queueCreateInfoCount = 1;
    dci.pQueueCreateInfos = &qci;
    if (vkCreateDevice(s.physicalDevice, &dci, nullptr, &s.device) != VK_SUCCESS) {
        s.device = VK_NULL_HANDLE;
        LU_WARN("Vulkan: vkCreateDevice failed");
        return false;
    }
    // Index 0 is the one queue requested above.
    vkGetDeviceQueue(s.device, s.queueFamily, 0, &s.queue);

    VkBufferCreateInfo bci{};
    bci.sType = VK_STRUCTURE_TYPE_BUFFER_CREATE_INFO;
    bci.size = BUFFER_BYTES;
    bci.usage = VK_BUFFER_USAGE_STORAGE_BUFFER_BIT;
    bci.sharingMode = VK_SHARING_MODE_EXCLUSIVE;
    if (vkCreateBuffer(s.device, &bci, nullptr, &s.buffer) != VK_SUCCESS) {
        s.buffer = VK_NULL_HANDLE;
        return false;
    }
    VkMemoryRequirements req{};
    vkGetBufferMemoryRequirements(s.device, s.buffer, &req);
    VkPhysicalDeviceMemoryProperties mem{};
    vkGetPhysicalDeviceMemoryProperties(s.physicalDevice, &mem);
    // Host-visible memory can be mapped. Host-coherent memory spares the proof explicit flush and
    // invalidate calls around its mapped reads and writes.
    const VkMemoryPropertyFlags wanted = VK_MEMORY_PROPERTY_HOST_VISIBLE_BIT | VK_MEMORY_PROPERTY_HOST_COHERENT_BIT;
    int memoryType = -1;
    for (uint32_t t = 0; t < mem.memoryTypeCount; ++t) {
        // Bit t of memoryTypeBits says whether the buffer may live in type t, and the flags must
        // contain both wanted bits. With memoryTypeBits 0b0110 and both flags on types 0 and 2
        // only, type 0 fails the first test, type 1 the second, and 2 is taken.
        if ((req.memoryTypeBits & (1u << t)) && (mem.memoryTypes[t].propertyFlags & wanted) == wanted) {
            memoryType = int(t);
            break;
        }
    }
    if (memoryType < 0) {
        LU_WARN("Vulkan: no host-visible memory type");
        return false;
    }
    VkMemoryAllocateInfo mai{};
    mai.sType = VK_STRUCTURE_TYPE_MEMORY_ALLOCATE_INFO;
    // The driver may need more than BUFFER_BYTES for alignment, so the size comes from the
    // requirements.
    mai.allocationSize = req.size;
    mai.memoryTypeIndex = uint32_t(memoryType);
    if (vkAllocateMemory(s.device, &mai, nullptr, &s.memory) != VK_SUCCESS) {
        s.memory = VK_NULL_HANDLE;
        return false;
    }
    if (vkBindBufferMemory(s.device, s.buffer, s.memory, 0) != VK_SUCCESS)
        return false;

    // One storage buffer at binding 0, visible to the compute stage. The descriptor write below
    // has to use the same binding number and type.
    VkDescriptorSetLayoutBinding binding{};
    binding.binding = 0;
    binding.descriptorType = VK_DESCRIPTOR_TYPE_STORAGE_BUFFER;
    binding.descriptorCount = 1;
    binding.stageFlags = VK_SHADER_STAGE_COMPUTE_BIT;
    VkDescriptorSetLayoutCreateInfo lci{};
    lci.sType = VK_STRUCTURE_TYPE_DESCRIPTOR_SET_LAYOUT_CREATE_INFO;
    lci.bindingCount = 1;
    lci.pBindings = &binding;
    if (vkCreateDescriptorSetLayout(s.device, &lci, nullptr, &s.setLayout) != VK_SUCCESS) {
        s.setLayout = VK_NULL_HANDLE;
        return false;
    }
    // Room for exactly one set with one storage buffer; a second allocation would need larger
    // limits here.
    VkDescriptorPoolSize poolSize{};
    poolSize.type = VK_DESCRIPTOR_TYPE_STORAGE_BUFFER;
    poolSize.descriptorCount = 1;
    VkDescriptorPoolCreateInfo pci{};
    pci.sType = VK_STRUCTURE_TYPE_DESCRIPTOR_POOL_CREATE_INFO;
    pci.maxSets = 1;
    pci.poolSizeCount = 1;
    pci.pPoolSizes = &poolSize;
    if (vkCreateDescriptorPool(s.device, &pci, nullptr, &s.descriptorPool) != VK_SUCCESS) {
        s.descriptorPool = VK_NULL_HANDLE;
        return false;
    }
    VkDescriptorSetAllocateInfo dsai{};
    dsai.sType = VK_STRUCTURE_TYPE_DESCRIPTOR_SET_ALLOCATE_INFO;
    dsai.descriptorPool = s.descriptorPool;
    dsai.descriptorSetCount = 1;
    dsai.pSetLayouts = &s.setLayout;
    if (vkAllocateDescriptorSets(s.device, &dsai, &s.descriptorSet) != VK_SUCCESS) {
        s.descriptorSet = VK_NULL_HANDLE;
        return false;
    }
    VkDescriptorBufferInfo bufferInfo{};
    bufferInfo.buffer = s.buffer;
    bufferInfo.offset = 0;
    bufferInfo.range = BUFFER_BYTES;
    VkWriteDescriptorSet write{};
    write.sType = VK_STRUCTURE_TYPE_WRITE_DESCRIPTOR_SET;
    write.dstSet = s.descriptorSet;
    write.dstBinding = 0;
    write.descriptorCount = 1;
    write.descriptorType = VK_DESCRIPTOR_TYPE_STORAGE_BUFFER;
    write.pBufferInfo = &bufferInfo;
    // Written once, after the buffer has its memory. The set keeps pointing at that buffer, so
    // each proof run only has to bind it.
    vkUpdateDescriptorSets(s.device, 1, &write, 0, nullptr);

    VkShaderModuleCreateInfo smci{};
    smci.sType = VK_STRUCTURE_TYPE_SHADER_MODULE_CREATE_INFO;
    // codeSize counts bytes while pCode points to 32-bit words. sizeof gives the full length only
    // as long as kProofCompSpv is an array and not a pointer.
    smci.codeSize = sizeof(kProofCompSpv);
    smci.pCode = kProofCompSpv;
    if (vkCreateShaderModule(s.device, &smci, nullptr, &s.shader) != VK_SUCCESS) {
        s.shader = VK_NULL_HANDLE;
        return false;
    }
    // Space for the single uint32_t that the proof pushes as its element count. Stage, offset and
    // size must agree with the vkCmdPushConstants call there.
    VkPushConstantRange push{};
    push.stageFlags = VK_SHADER_STAGE_COMPUTE_BIT;
    push.offset = 0;
    push.size = sizeof(uint32_t);
    VkPipelineLayoutCreateInfo plci{};
    plci.sType = VK_STRUCTURE_TYPE_PIPELINE_LAYOUT_CREATE_INFO;
    plci.setLayoutCount = 1;
    plci.pSetLayouts = &s.setLayout;
    plci.pushConstantRangeCount = 1;
    plci.pPushConstantRanges = &push;
    if (vkCreatePipelineLayout(s.device, &plci, nullptr, &s.pipelineLayout) != VK_SUCCESS) {
        s.pipelineLayout = VK_NULL_HANDLE;
        return false;
    }
    VkComputePipelineCreateInfo cpci{};
    cpci.sType = VK_STRUCTURE_TYPE_COMPUTE_PIPELINE_CREATE_INFO;
    cpci.stage.sType = VK_STRUCTURE_TYPE_PIPELINE_SHADER_STAGE_CREATE_INFO;
    cpci.stage.stage = VK_SHADER_STAGE_COMPUTE_BIT;
    cpci.stage.module = s.shader;
    cpci.stage.pName = "main";
    cpci.layout = s.pipelineLayout;
    if (vkCreateComputePipelines(s.device, VK_NULL_HANDLE, 1, &cpci, nullptr, &s.pipeline) != VK_SUCCESS) {
        s.pipeline = VK_NULL_HANDLE;
        return false;
    }

    VkCommandPoolCreateInfo cpi{};
    cpi.sType = VK_STRUCTURE_TYPE_COMMAND_POOL_CREATE_INFO;
    cpi.flags = VK_COMMAND_POOL_CREATE_RESET_COMMAND_BUFFER_BIT;
    // Command buffers from this pool may be submitted only to queues of this family, so it must be
    // the family of s.queue.
    cpi.queueFamilyIndex = s.queueFamily;
    if (vkCreateCommandPool(s.device, &cpi, nullptr, &s.commandPool) != VK_SUCCESS) {
        s.commandPool = VK_NULL_HANDLE;
        return false;
    }

    m_available = true;
    LU_INFO("Vulkan compute device: {}", m_description);
    return true;
}

// Writes 0, 1, 2, ... into the buffer, runs the shader and expects 1, 3, 5, ... in place, up to
// 2047 for element 1023. The 1024 floats of 4 bytes fill the 4096-byte buffer exactly, so
// PROOF_COUNT and BUFFER_BYTES change together. The input is rewritten on each call. A false
// result does not clear m_available, so callers must look at the return value.
bool VulkanComputeBackend::runProofOfLife()
{
    if (!m_available)
        return false;
    State& s = *m_vk;

    void* mapped = nullptr;
    if (vkMapMemory(s.device, s.memory, 0, BUFFER_BYTES, 0, &mapped) != VK_SUCCESS)
        return false;
    auto* data = static_cast<float*>(mapped);
    for (uint32_t i = 0; i < PROOF_COUNT; ++i)
        data[i] = float(i);
    // Memory may not be mapped twice at once, and the results are read through a second mapping
    // further down.
    vkUnmapMemory(s.device, s.memory);

    VkCommandBufferAllocateInfo cbai{};
    cbai.sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_ALLOCATE_INFO;
    cbai.commandPool = s.commandPool;
    cbai.level = VK_COMMAND_BUFFER_LEVEL_PRIMARY;
    cbai.commandBufferCount = 1;
    VkCommandBuffer cmd = VK_NULL_HANDLE;
    if (vkAllocateCommandBuffers(s.device, &cbai, &cmd) != VK_SUCCESS)
        return false;

    VkCommandBufferBeginInfo begin{};
    begin.sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_BEGIN_INFO;
    begin.flags = VK_COMMAND_BUFFER_USAGE_ONE_TIME_SUBMIT_BIT;
    bool recorded = vkBeginCommandBuffer(cmd, &begin) == VK_SUCCESS;
    if (recorded) {
        // 1024 / 64 gives 16 workgroups. PROOF_COUNT must stay a multiple of 64: the integer
        // division would drop a remainder, those elements would keep their input values and the
        // comparison would fail.
        const uint32_t count = PROOF_COUNT;
        vkCmdBindPipeline(cmd, VK_PIPELINE_BIND_POINT_COMPUTE, s.pipeline);
        vkCmdBindDescriptorSets(cmd, VK_PIPELINE_BIND_POINT_COMPUTE, s.pipelineLayout, 0, 1, &s.descriptorSet, 0,
                                nullptr);
        vkCmdPushConstants(cmd, s.pipelineLayout, VK_SHADER_STAGE_COMPUTE_BIT, 0, sizeof(count), &count);
        // 64 invocations per workgroup (the shader's local size).
        vkCmdDispatch(cmd, PROOF_COUNT / 64, 1, 1);
        // The vkCmd calls return nothing; errors met while recording surface here.
        recorded = vkEndCommandBuffer(cmd) == VK_SUCCESS;
    }
    if (!recorded) {
        vkFreeCommandBuffers(s.device, s.commandPool, 1, &cmd);
        return false;
    }

    VkFenceCreateInfo fci{};
    fci.sType = VK_STRUCTURE_TYPE_FENCE_CREATE_INFO;
    VkFence fence = VK_NULL_HANDLE;
    if (vkCreateFence(s.device, &fci, nullptr, &fence) != VK_SUCCESS) {
        vkFreeCommandBuffers(s.device, s.commandPool, 1, &cmd);
        return false;
    }
    VkSubmitInfo submit{};
    submit.sType = VK_STRUCTURE_TYPE_SUBMIT_INFO;
    submit.commandBufferCount = 1;
    submit.pCommandBuffers = &cmd;
    // The fence is waited for only if the submission went through. The limit is 2,000,000,000 ns,
    // or two seconds, and a timeout counts as failure because VK_TIMEOUT differs from VK_SUCCESS.
    const bool done = vkQueueSubmit(s.queue, 1, &submit, fence) == VK_SUCCESS &&
                      vkWaitForFences(s.device, 1, &fence, VK_TRUE, PROOF_TIMEOUT_NS) == VK_SUCCESS;
    if (!done) {
        // The command buffer may still be in flight; it must not be freed under the device.
        vkDeviceWaitIdle(s.device);
        vkDestroyFence(s.device, fence, nullptr);
        vkFreeCommandBuffers(s.device, s.commandPool, 1, &cmd);
        return false;
    }
    // The signalled fence shows that the device is done with both objects.
    vkDestroyFence(s.device, fence, nullptr);
    vkFreeCommandBuffers(s.device, s.commandPool, 1, &cmd);

    if (vkMapMemory(s.device, s.memory, 0, BUFFER_BYTES, 0, &mapped) != VK_SUCCESS)
        return false;
    data = static_cast<float*>(mapped);
    bool ok = true;
    // Asking for "not equal to the expected value" through a negated == also rejects NaN, which
    // compares unequal to everything.
    for (uint32_t i = 0; i < PROOF_COUNT; ++i) {
        // Exact on purpose: 2i + 1 is exactly representable for these i.
        if (!(data[i] == 2.0f * float(i) + 1.0f)) {
            ok = false;
            break;
        }
    }
    // A mismatch leaves the loop by break and passes here too, so the memory does not stay mapped
    // for the next run.
    vkUnmapMemory(s.device, s.memory);
    return ok;
}
