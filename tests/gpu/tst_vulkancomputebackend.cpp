// The Vulkan compute backend on the machine's real driver (Mesa lavapipe here), under the validation layer.

#include "TestSupport.h"
#include "gpu/VulkanComputeBackend.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <vulkan/vulkan.h>

// Runs the Vulkan backend on a real driver, feeds its device and vendor rules from tables, and
// compares the checked-in shader with its source. For the validation run, a message collector is
// hooked into the instance through the backend's creation and destruction callbacks, and its list
// must stay empty. A companion test makes one invalid call through the same collector to show that
// it does hear errors. For the shader, both headers are read into words and reduced to an
// instruction list that ignores the order of decorations. The collector writes through a plain
// pointer, so its list has to outlive the instance.
Q_DECLARE_METATYPE(QList<VulkanComputeBackend::Candidate>)

namespace {

// The same text is used to look for the layer and to enable it, so the check and the use cannot
// drift apart.
constexpr char kValidationLayer[] = "VK_LAYER_KHRONOS_validation";

// The last argument is the pUserData set in messengerInfo and must point to a QStringList.
// Returning VK_FALSE lets the Vulkan call that caused the message go on as usual; VK_TRUE would
// ask the layer to abort it.
VKAPI_ATTR VkBool32 VKAPI_CALL collectMessage(VkDebugUtilsMessageSeverityFlagBitsEXT, VkDebugUtilsMessageTypeFlagsEXT,
                                              const VkDebugUtilsMessengerCallbackDataEXT* data, void* user)
{
    static_cast<QStringList*>(user)->append(QString::fromUtf8(data->pMessage));
    return VK_FALSE;
}

VkDebugUtilsMessengerCreateInfoEXT messengerInfo(QStringList* sink)
{
    // The empty braces zero the fields not set below, among them pNext and flags, which Vulkan
    // reads as well.
    VkDebugUtilsMessengerCreateInfoEXT info{};
    info.sType = VK_STRUCTURE_TYPE_DEBUG_UTILS_MESSENGER_CREATE_INFO_EXT;
    // Info and verbose messages are left out, so only a warning or an error can spoil a silent
    // run.
    info.messageSeverity =
        VK_DEBUG_UTILS_MESSAGE_SEVERITY_WARNING_BIT_EXT | VK_DEBUG_UTILS_MESSAGE_SEVERITY_ERROR_BIT_EXT;
    info.messageType = VK_DEBUG_UTILS_MESSAGE_TYPE_GENERAL_BIT_EXT | VK_DEBUG_UTILS_MESSAGE_TYPE_VALIDATION_BIT_EXT |
                       VK_DEBUG_UTILS_MESSAGE_TYPE_PERFORMANCE_BIT_EXT;
    info.pfnUserCallback = collectMessage;
    info.pUserData = sink;
    return info;
}

// A messenger on a live instance: the create-info in pNext alone only hears instance creation and destruction.
class Messenger {
public:
    // The create-info is built once and kept as a member. Instance creation and attach therefore
    // use the same settings and the same sink.
    explicit Messenger(QStringList* sink)
        : m_info(messengerInfo(sink))
    {}
    void attach(VkInstance instance)
    {
        // This is an extension function, so its address must be asked of the instance. The lookup
        // gives null if the extension was not enabled, and then attached() stays false.
        auto create = reinterpret_cast<PFN_vkCreateDebugUtilsMessengerEXT>(
            vkGetInstanceProcAddr(instance, "vkCreateDebugUtilsMessengerEXT"));
        m_attached = create && create(instance, &m_info, nullptr, &m_messenger) == VK_SUCCESS;
    }
    // Call this before the instance is destroyed, since the messenger is its child object. The
    // handle is reset, so a second call does nothing.
    void detach(VkInstance instance)
    {
        auto destroy = reinterpret_cast<PFN_vkDestroyDebugUtilsMessengerEXT>(
            vkGetInstanceProcAddr(instance, "vkDestroyDebugUtilsMessengerEXT"));
        if (m_messenger && destroy)
            destroy(instance, m_messenger, nullptr);
        m_messenger = VK_NULL_HANDLE;
    }
    bool attached() const { return m_attached; }
    // The pointer refers to a member, so it is valid only as long as this object lives.
    const VkDebugUtilsMessengerCreateInfoEXT* createInfo() const { return &m_info; }

private:
    VkDebugUtilsMessengerCreateInfoEXT m_info;
    VkDebugUtilsMessengerEXT m_messenger = VK_NULL_HANDLE;
    bool m_attached = false;
};

// The 32-bit words of a glslangValidator --vn header, comments ignored.
QList<quint32> spirvWords(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(f.readAll());
    // Comments may contain hexadecimal numbers, such as a generator's version, which would
    // otherwise be taken for words.
    text.remove(QRegularExpression(QStringLiteral("//[^\n]*")));
    QList<quint32> words;
    // Eight digits are required, the full width of a 32-bit word, so shorter constants do not
    // match.
    const QRegularExpression hex(QStringLiteral("0x([0-9a-fA-F]{8})"));
    for (auto it = hex.globalMatch(text); it.hasNext();)
        words.append(it.next().captured(1).toUInt(nullptr, 16));
    return words;
}

// The module's instructions after the 5-word header, with the decorations in a fixed order: glslang
// releases emit the same decorations in different orders (11.12 and 15.2 swap Binding and
// DescriptorSet, and members' offsets), which changes no meaning. A malformed stream gives {}.
QList<QList<quint32>> spirvInstructions(const QList<quint32>& words)
{
    QList<QList<quint32>> instructions;
    QList<QList<quint32>> decorations;
    // Stays -1 while no decoration has been seen; afterwards it is the place in the kept list
    // where the first one stood.
    qsizetype decorationsAt = -1;
    for (qsizetype i = 5; i < words.size();) {
        // The upper half of an instruction's first word is its length in words, counting that word
        // itself, and the lower half is the opcode. 0x00040047, for example, is four words long
        // with opcode 71, an OpDecorate.
        const qsizetype count = words[i] >> 16;
        const quint32 opcode = words[i] & 0xffff;
        // A length of 0 would keep the loop in place forever, and one past the end would cut the
        // instruction short.
        if (count == 0 || i + count > words.size())
            return {};
        const QList<quint32> instruction = words.mid(i, count);
        // OpDecorate, OpMemberDecorate, OpDecorateId, OpDecorateString, OpMemberDecorateString.
        if (opcode == 71 || opcode == 72 || opcode == 332 || opcode == 5632 || opcode == 5633) {
            if (decorationsAt < 0)
                decorationsAt = instructions.size();
            decorations.append(instruction);
        } else {
            instructions.append(instruction);
        }
        i += count;
    }
    // Lists compare word by word, so two modules with the same decorations end up with the same
    // sequence.
    std::sort(decorations.begin(), decorations.end());
    // The sorted block goes back where the first decoration was. From A, D2, D1, B the loop keeps
    // A and B with position 1, and the result is A, D1, D2, B.
    if (decorationsAt >= 0)
        for (qsizetype k = 0; k < decorations.size(); ++k)
            instructions.insert(decorationsAt + k, decorations[k]);
    return instructions;
}

bool validationLayerInstalled()
{
    uint32_t count = 0;
    // The first call only asks for the number of layers; the second fills an array of that size.
    vkEnumerateInstanceLayerProperties(&count, nullptr);
    std::vector<VkLayerProperties> layers(count);
    vkEnumerateInstanceLayerProperties(&count, layers.data());
    for (const VkLayerProperties& l : layers) {
        if (std::strcmp(l.layerName, kValidationLayer) == 0)
            return true;
    }
    return false;
}

} // namespace

class TstVulkanComputeBackend : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void runsOnLavapipe();
    void selfTestIsSilentUnderValidation();
    void messengerHearsValidationErrors();
    void chooseDevice_data();
    void chooseDevice();
    void vendorName_data();
    void vendorName();
    void notInitialisedFailsSelfTest();
    void prebuiltShaderMatchesSource();

private:
    std::shared_ptr<lu::test::LogCapture> m_log;
};

void TstVulkanComputeBackend::initTestCase()
{
    m_log = lu::test::captureLog(0);
}

void TstVulkanComputeBackend::init()
{
    m_log->clear();
}

void TstVulkanComputeBackend::runsOnLavapipe()
{
    VulkanComputeBackend vk;
    // This test needs the lavapipe driver to be the device chosen; on another GPU the device text
    // below would not match.
    QVERIFY2(vk.initialize(), qPrintable("Vulkan set-up failed:\n" + m_log->lines().join('\n')));
    QVERIFY(vk.isAvailable());
    QCOMPARE(QString::fromUtf8(vk.name()), QStringLiteral("Vulkan compute"));
    // lavapipe is a CPU-type device: it reads as software, not as a GPU of some vendor.
    QVERIFY2(vk.device().startsWith("llvmpipe") && vk.device().endsWith(" — software (no GPU found)"),
             qPrintable("device text: " + vk.device()));
    QVERIFY2(m_log->contains("[info] Vulkan compute device: " + vk.device()), qPrintable(m_log->lines().join('\n')));
    QVERIFY2(vk.runProofOfLife(), "the compute self-test (data * 2 + 1 over 1024 floats) gave a wrong result");
    // The buffer is rewritten each time, so a second run checks fresh work, not the first run's output.
    QVERIFY2(vk.runProofOfLife(), "a second self-test on the same backend failed");

    const auto filter = vk.createPassthroughFilter();
    QVERIFY(filter);
    QCOMPARE(QString::fromUtf8(filter->name()), QStringLiteral("Passthrough"));
    // The picture has to outlive the pointer comparison below, which looks at its own pixel
    // memory.
    QImage picture(64, 32, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    const QImage out = filter->apply(picture);
    QCOMPARE(out, picture);
    // Equal contents would also hold for a copy, so the addresses are compared. constBits is used
    // because bits would detach the shared image and make the addresses differ.
    QVERIFY2(out.constBits() == picture.constBits(), "the passthrough filter copied the pixels");
}

void TstVulkanComputeBackend::selfTestIsSilentUnderValidation()
{
    // A missing layer is a failure and not a skip, so the validation check cannot drop out
    // unnoticed.
    if (!validationLayerInstalled())
        QFAIL("the Khronos validation layer is not installed (Debian package vulkan-validationlayers)");
    // Declared before the messenger and the backend, so it is still there when the last message
    // arrives during destruction.
    QStringList messages;
    Messenger messenger(&messages);
    {
        VulkanComputeBackend::InstanceExtras extras;
        extras.layers = {kValidationLayer};
        extras.extensions = {VK_EXT_DEBUG_UTILS_EXTENSION_NAME};
        // Chained into the instance's create-info, this covers vkCreateInstance and
        // vkDestroyInstance, where no messenger object can exist.
        extras.next = messenger.createInfo();
        extras.created = [&](VkInstance i) { messenger.attach(i); };
        // The messenger must go while the instance is still valid, so the backend calls this ahead
        // of destroying it.
        extras.destroying = [&](VkInstance i) { messenger.detach(i); };
        VulkanComputeBackend vk(extras);
        QVERIFY2(vk.initialize(), qPrintable("set-up failed under validation:\n" + m_log->lines().join('\n') + "\n" +
                                             messages.join('\n')));
        // Without this check an unattached messenger would also leave the list empty, and the test
        // would prove nothing.
        QVERIFY2(messenger.attached(), "could not attach a debug-utils messenger");
        QVERIFY(vk.runProofOfLife());
    } // the destructor's calls are validated too
    // Checked only after the inner scope has closed, so messages from tearing down the backend
    // count as well.
    QVERIFY2(messages.isEmpty(), qPrintable("validation reported:\n" + messages.join("\n")));
}

// Guards the silence above: the same messenger set-up does report a real mistake.
void TstVulkanComputeBackend::messengerHearsValidationErrors()
{
    if (!validationLayerInstalled())
        QFAIL("the Khronos validation layer is not installed (Debian package vulkan-validationlayers)");
    QStringList messages;
    Messenger messenger(&messages);
    // Vulkan takes an array of string pointers. A local pointer variable serves as an array of one
    // through its address.
    const char* layer = kValidationLayer;
    const char* extension = VK_EXT_DEBUG_UTILS_EXTENSION_NAME;
    VkApplicationInfo app{};
    app.sType = VK_STRUCTURE_TYPE_APPLICATION_INFO;
    app.apiVersion = VK_API_VERSION_1_1;
    VkInstanceCreateInfo ici{};
    ici.sType = VK_STRUCTURE_TYPE_INSTANCE_CREATE_INFO;
    // The same chain as in the silent test, built by hand because this instance does not come from
    // the backend.
    ici.pNext = messenger.createInfo();
    ici.pApplicationInfo = &app;
    ici.enabledLayerCount = 1;
    ici.ppEnabledLayerNames = &layer;
    ici.enabledExtensionCount = 1;
    ici.ppEnabledExtensionNames = &extension;
    VkInstance instance = VK_NULL_HANDLE;
    QCOMPARE(vkCreateInstance(&ici, nullptr, &instance), VK_SUCCESS);
    messenger.attach(instance);
    QVERIFY(messenger.attached());
    // As input the count is the room in the array, here one device; as output it is the number
    // written. A machine with more devices answers VK_INCOMPLETE, which is fine because any device
    // will do.
    uint32_t count = 1;
    VkPhysicalDevice physical = VK_NULL_HANDLE;
    const VkResult r = vkEnumeratePhysicalDevices(instance, &count, &physical);
    QVERIFY(r == VK_SUCCESS || r == VK_INCOMPLETE);
    QVERIFY(count > 0);
    const float priority = 1.0f;
    VkDeviceQueueCreateInfo qci{};
    qci.sType = VK_STRUCTURE_TYPE_DEVICE_QUEUE_CREATE_INFO;
    // Nothing is ever submitted to the queue, so family 0 serves whatever it supports.
    qci.queueFamilyIndex = 0;
    qci.queueCount = 1;
    qci.pQueuePriorities = &priority;
    VkDeviceCreateInfo dci{};
    dci.sType = VK_STRUCTURE_TYPE_DEVICE_CREATE_INFO;
    dci.queueCreateInfoCount = 1;
    dci.pQueueCreateInfos = &qci;
    VkDevice device = VK_NULL_HANDLE;
    if (vkCreateDevice(physical, &dci, nullptr, &device) == VK_SUCCESS) {
        // A zero-sized buffer is invalid usage that drivers survive (the layer reports, then passes it on).
        VkBufferCreateInfo bci{};
        bci.sType = VK_STRUCTURE_TYPE_BUFFER_CREATE_INFO;
        bci.size = 0;
        bci.usage = VK_BUFFER_USAGE_STORAGE_BUFFER_BIT;
        bci.sharingMode = VK_SHARING_MODE_EXCLUSIVE;
        VkBuffer buffer = VK_NULL_HANDLE;
        // The driver may accept or refuse the buffer; the layer has reported it by then in either
        // case. Only an accepted one has to be destroyed.
        if (vkCreateBuffer(device, &bci, nullptr, &buffer) == VK_SUCCESS)
            vkDestroyBuffer(device, buffer, nullptr);
        vkDestroyDevice(device, nullptr);
    }
    // The order matters: the messenger is a child of the instance and has to go first.
    messenger.detach(instance);
    vkDestroyInstance(instance, nullptr);
    QVERIFY2(!messages.isEmpty(), "the validation layer reported nothing for an invalid call");
}

void TstVulkanComputeBackend::chooseDevice_data()
{
    using C = VulkanComputeBackend::Candidate;
    // Each candidate holds a vendor id and the index of a compute queue family, with -1 for none.
    // The result is a position in the list.
    QTest::addColumn<QList<C>>("devices");
    QTest::addColumn<int>("chosen");
    QTest::newRow("lavapipe") << QList<C>{{0x10005, 0}} << 0;
    // NVIDIA's id, 0x10DE, is passed over while another usable device exists, even if it comes
    // first.
    QTest::newRow("NVIDIA first, Intel second: Intel") << QList<C>{{0x10DE, 0}, {0x8086, 0}} << 1;
    QTest::newRow("first non-NVIDIA wins") << QList<C>{{0x1002, 0}, {0x8086, 0}} << 0;
    // The Intel device is dropped for its missing queue, and only then does NVIDIA get its turn.
    // Family 2 is as good as family 0: any index from 0 up counts as usable.
    QTest::newRow("Intel without compute: NVIDIA") << QList<C>{{0x8086, -1}, {0x10DE, 2}} << 1;
    QTest::newRow("only NVIDIA") << QList<C>{{0x10DE, 0}} << 0;
    QTest::newRow("no compute queue anywhere") << QList<C>{{0x1002, -1}, {0x10DE, -1}} << -1;
    QTest::newRow("no devices") << QList<C>{} << -1;
}

void TstVulkanComputeBackend::chooseDevice()
{
    QFETCH(QList<VulkanComputeBackend::Candidate>, devices);
    QFETCH(int, chosen);
    QCOMPARE(VulkanComputeBackend::chooseDevice(devices), chosen);
}

void TstVulkanComputeBackend::vendorName_data()
{
    QTest::addColumn<uint>("vendorId");
    QTest::addColumn<QString>("name");
    QTest::newRow("AMD") << 0x1002u << "AMD";
    QTest::newRow("NVIDIA") << 0x10DEu << "NVIDIA";
    QTest::newRow("ARM") << 0x13B5u << "ARM";
    QTest::newRow("Qualcomm") << 0x5143u << "Qualcomm";
    QTest::newRow("Intel") << 0x8086u << "Intel";
    // This id is larger than 16 bits, so it is not a PCI vendor id like the ones above.
    QTest::newRow("Mesa (lavapipe)") << 0x10005u << "Unknown vendor";
    QTest::newRow("zero") << 0u << "Unknown vendor";
}

void TstVulkanComputeBackend::vendorName()
{
    QFETCH(uint, vendorId);
    QFETCH(QString, name);
    QCOMPARE(QString::fromLatin1(VulkanComputeBackend::vendorName(vendorId)), name);
}

void TstVulkanComputeBackend::notInitialisedFailsSelfTest()
{
    // Nothing is initialised here, so the self-test has to check the state itself and return false
    // before it touches a Vulkan handle.
    VulkanComputeBackend vk;
    QVERIFY(!vk.isAvailable());
    QVERIFY(!vk.runProofOfLife());
}

// Builds without glslangValidator use the checked-in SPIR-V: it must be the build of the current GLSL.
void TstVulkanComputeBackend::prebuiltShaderMatchesSource()
{
    const QString prebuilt = lu::test::sourceDir() + "/src/gpu/spv/ProofShaderSpv.h";
    const QList<quint32> checkedIn = spirvWords(prebuilt);
    // Five words are the header alone, so more than five means that there is at least some code.
    // An unreadable file gives an empty list and fails here too.
    QVERIFY2(checkedIn.size() > 5, qPrintable("no SPIR-V words in " + prebuilt));
    QCOMPARE(checkedIn[0], 0x07230203u); // SPIR-V magic
    QVERIFY2(checkedIn[1] == 0x00010000u, "the prebuilt self-test shader is not SPIR-V 1.0");

    // The checks above need no tool and have already run, so a machine without the compiler still
    // tests the header of the checked-in file.
    const QString glslang = QStandardPaths::findExecutable("glslangValidator");
    if (glslang.isEmpty())
        QSKIP("glslangValidator is not installed");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString out = dir.filePath("ProofShaderSpv.h");
    QProcess p;
    // The --vn option writes the words as a C array, the form spirvWords reads. The output goes to
    // a temporary directory, so the checked-in header is not overwritten.
    p.start(glslang, {"-V", "--target-env", "vulkan1.0", "--vn", "kProofCompSpv", "-o", out,
                      lu::test::sourceDir() + "/src/gpu/ProofShader.comp"});
    QVERIFY(p.waitForFinished(30000));
    QVERIFY2(p.exitCode() == 0, p.readAll().constData());
    const QList<quint32> fresh = spirvWords(out);
    // Reordered decorations keep their lengths, so the word counts must agree even between
    // compiler releases.
    QCOMPARE(fresh.size(), checkedIn.size());
    // Word 2 names the generator and its version, which may differ between glslang releases; so may
    // the order of the decorations.
    QCOMPARE(fresh[1], checkedIn[1]);
    const QList<QList<quint32>> freshCode = spirvInstructions(fresh);
    // A malformed stream gives an empty list, and two empty lists would compare equal below, so
    // this case is caught first.
    QVERIFY2(!freshCode.isEmpty(), "glslangValidator wrote no well-formed SPIR-V");
    QVERIFY2(freshCode == spirvInstructions(checkedIn),
             "src/gpu/spv/ProofShaderSpv.h is out of date with ProofShader.comp; regenerate it");
}

// No GUI application object is created, so the tests run without a display; filling and comparing
// a QImage needs none.
QTEST_GUILESS_MAIN(TstVulkanComputeBackend)
#include "tst_vulkancomputebackend.moc"
