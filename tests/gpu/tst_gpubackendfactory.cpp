// Backend choice: the LUMENOR_GPU_BACKEND rules, the automatic order and the CPU fallback without Vulkan.

#include "TestSupport.h"
#include "gpu/CudaBackend.h"
#include "gpu/GpuBackendFactory.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

namespace {

// Checks which backend the selection returns and which log lines account for it, under different
// values of one environment variable. A row sets the variable through a scoped guard, calls select
// once, then compares the backend's name, its availability and the captured log. The case without
// a Vulkan driver needs a fresh process, so a test starts this same executable again with the
// marker below in its environment and names the one function to run. In an ordinary run that
// function finds no marker and skips itself. The log capture is shared and emptied before each
// row, so the lines belong to a single selection.
constexpr char kChildMarker[] = "LU_GPU_TEST_NO_VULKAN_CHILD";

// Sets or clears LUMENOR_GPU_BACKEND for one row and restores the previous state afterwards.
class ScopedBackendEnv {
public:
    // The old state is saved in the initialiser list, before the body changes the variable. The
    // flag is separate from the value because a variable set to an empty text and one that is not
    // set are different cases here.
    ScopedBackendEnv(bool set, const QByteArray& value)
        : m_hadValue(qEnvironmentVariableIsSet("LUMENOR_GPU_BACKEND"))
        , m_old(qgetenv("LUMENOR_GPU_BACKEND"))
    {
        if (set)
            qputenv("LUMENOR_GPU_BACKEND", value);
        else
            qunsetenv("LUMENOR_GPU_BACKEND");
    }
    // QVERIFY and QSKIP leave a test function by returning, so the destructor restores the
    // variable after a failed row too, and the next row starts from the original state.
    ~ScopedBackendEnv()
    {
        if (m_hadValue)
            qputenv("LUMENOR_GPU_BACKEND", m_old);
        else
            qunsetenv("LUMENOR_GPU_BACKEND");
    }

private:
    // qgetenv returns an empty array both for an unset and for an empty variable; only this flag
    // tells them apart when restoring.
    bool m_hadValue;
    QByteArray m_old;
};

} // namespace

class TstGpuBackendFactory : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void environmentRules_data();
    void environmentRules();
    void cpuKindIgnoresEnvironment_data();
    void cpuKindIgnoresEnvironment();
    void noVulkanDriverFallsBackToCpu();
    void noVulkanDriverChild_data();
    void noVulkanDriverChild();

private:
    std::shared_ptr<lu::test::LogCapture> m_log;
};

void TstGpuBackendFactory::initTestCase()
{
    m_log = lu::test::captureLog(0);
}

void TstGpuBackendFactory::init()
{
    // Without this, a warning from an earlier row would break the rows that expect none.
    m_log->clear();
}

void TstGpuBackendFactory::environmentRules_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("envSet");
    QTest::addColumn<QByteArray>("envValue");
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QStringList>("expectedLines");
    QTest::addColumn<QStringList>("absentLines");

    // This fragment marks a Vulkan backend reached by the automatic order. The rows that force
    // Vulkan use it the other way round, as text that must be absent.
    const QString autoVulkan = QStringLiteral("— no NVIDIA/CUDA path");
    // Listing the bare level tag as absent forbids a warning of any wording.
    QTest::newRow("unset: automatic order")
        << 0 << false << QByteArray() << "Vulkan compute"
        << QStringList{"[info] GPU backend: Vulkan compute (", autoVulkan} << QStringList{"[warning]"};
    // A variable that is set but empty counts as unset and is not reported as an unknown value.
    QTest::newRow("empty: automatic order")
        << 0 << true << QByteArray("") << "Vulkan compute" << QStringList{autoVulkan} << QStringList{"[warning]"};
    // The absent fragments show that neither GPU backend logged anything, so the forced choice
    // came before any probing.
    QTest::newRow("cpu: forced, no GPU touched")
        << 0 << true << QByteArray("cpu") << "CPU"
        << QStringList{"[info] GPU backend: CPU (forced via LUMENOR_GPU_BACKEND=cpu)"}
        << QStringList{"Vulkan", "CUDA:", "[warning]"};
    // Two warnings are expected, one from the CUDA set-up and one from the selection. The backend
    // that follows is an automatic choice, so the forced tag must not appear.
    QTest::newRow("cuda: no device, falls back")
        << 0 << true << QByteArray("cuda") << "Vulkan compute"
        << QStringList{"[warning] CUDA: no usable device (",
                       "[warning] LUMENOR_GPU_BACKEND=cuda requested but CUDA unavailable; falling back", autoVulkan}
        << QStringList{"[forced via LUMENOR_GPU_BACKEND]"};
    QTest::newRow("vulkan: forced") << 0 << true << QByteArray("vulkan") << "Vulkan compute"
                                    << QStringList{"[info] GPU backend: Vulkan compute (",
                                                   ") [forced via LUMENOR_GPU_BACKEND]"}
                                    << QStringList{"[warning]", autoVulkan};
    // Values are compared with their case. The upper-case word gets the warning about an unknown
    // value, and the absent lines show that CUDA was not treated as requested.
    QTest::newRow("CUDA (upper case): unknown, automatic order")
        << 0 << true << QByteArray("CUDA") << "Vulkan compute"
        << QStringList{"[warning] Ignoring unknown LUMENOR_GPU_BACKEND='CUDA'", autoVulkan}
        << QStringList{"CUDA: no usable device", "requested but"};
    // The variable still decides for this kind: Vulkan comes out as forced, and the line that
    // belongs to the Cpu kind is absent.
    QTest::newRow("a kind other than Cpu counts as Auto")
        << 1 << true << QByteArray("vulkan") << "Vulkan compute" << QStringList{") [forced via LUMENOR_GPU_BACKEND]"}
        << QStringList{"GPU processing disabled"};
}

void TstGpuBackendFactory::environmentRules()
{
    QFETCH(int, kind);
    QFETCH(bool, envSet);
    QFETCH(QByteArray, envValue);
    QFETCH(QString, backend);
    QFETCH(QStringList, expectedLines);
    QFETCH(QStringList, absentLines);
    // The rows also need a working Vulkan device, since most of them expect Vulkan compute as the
    // result.
    if (CudaBackend::nvidiaDevicePresent())
        QSKIP("an NVIDIA device is present; these rows describe a machine without one");

    // The guard has to exist before select reads the variable, and it lives until the row ends.
    ScopedBackendEnv env(envSet, envValue);
    // The kind travels through the table as an int and becomes the enum only here.
    const auto gpu = GpuBackendFactory::select(static_cast<GpuBackendKind>(kind));
    QVERIFY2(gpu, "select returned no backend");
    const QString log = m_log->lines().join('\n');
    QVERIFY2(QString::fromUtf8(gpu->name()) == backend,
             qPrintable(QStringLiteral("got the %1 backend, want %2; log:\n%3").arg(gpu->name(), backend, log)));
    QVERIFY2(gpu->isAvailable(), "the chosen backend is not available");
    // The expected texts are fragments, so they can leave out the device name, which differs
    // between machines.
    for (const QString& line : expectedLines)
        QVERIFY2(m_log->contains(line), qPrintable(QStringLiteral("log lacks \"%1\":\n%2").arg(line, log)));
    for (const QString& line : absentLines)
        QVERIFY2(!m_log->contains(line), qPrintable(QStringLiteral("log has \"%1\":\n%2").arg(line, log)));
}

void TstGpuBackendFactory::cpuKindIgnoresEnvironment_data()
{
    QTest::addColumn<bool>("envSet");
    QTest::addColumn<QByteArray>("envValue");
    QTest::newRow("unset") << false << QByteArray();
    QTest::newRow("vulkan") << true << QByteArray("vulkan");
    QTest::newRow("cuda") << true << QByteArray("cuda");
    QTest::newRow("unknown value") << true << QByteArray("bogus");
}

void TstGpuBackendFactory::cpuKindIgnoresEnvironment()
{
    QFETCH(bool, envSet);
    QFETCH(QByteArray, envValue);
    // Even a forced or unknown value must change nothing for the Cpu kind, neither the backend nor
    // the log.
    ScopedBackendEnv env(envSet, envValue);

    const auto gpu = GpuBackendFactory::select(GpuBackendKind::Cpu);
    QVERIFY(gpu);
    QCOMPARE(QString::fromUtf8(gpu->name()), QStringLiteral("CPU"));
    QCOMPARE(gpu->device(), QStringLiteral("CPU (software)"));
    QVERIFY(gpu->isAvailable());
    QVERIFY(gpu->runProofOfLife());
    // One line and nothing else: no warning about the variable, no device probed.
    QCOMPARE(m_log->lines(), QStringList{QStringLiteral("[info] GPU backend: CPU (GPU processing disabled)")});
}

// The Vulkan loader reads its driver list from the environment, so the driver-less case runs in a child.
void TstGpuBackendFactory::noVulkanDriverFallsBackToCpu()
{
    QProcess child;
    // The child gets a changed copy, so the driver settings below never reach this process or the
    // tests after this one.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kChildMarker, "1");
    // Older Vulkan loaders read this name and newer ones the next, so both point to a file that
    // does not exist.
    env.insert("VK_ICD_FILENAMES", "/nonexistent/lumenor-no-driver.json");
    env.insert("VK_DRIVER_FILES", "/nonexistent/lumenor-no-driver.json");
    // A value inherited from the caller's shell must not steer the child; its rows set their own.
    env.remove("LUMENOR_GPU_BACKEND");
    child.setProcessEnvironment(env);
    // Merging the channels puts the child's test report and its error output together in the
    // failure message.
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Naming one function keeps the child from running this test again, which would start another
    // child, and so on.
    child.start(QCoreApplication::applicationFilePath(), {"noVulkanDriverChild"});
    QVERIFY2(child.waitForFinished(60000), "the driver-less child did not finish");
    const QString out = QString::fromUtf8(child.readAll());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             qPrintable("without a Vulkan driver the selection went wrong:\n" + out));
    // Qt Test does not count a skip as a failure, so a child that checked nothing would still exit
    // with 0. Its report has to be searched for the word.
    QVERIFY2(!out.contains("SKIP"), qPrintable("the child skipped its checks:\n" + out));
}

void TstGpuBackendFactory::noVulkanDriverChild_data()
{
    QTest::addColumn<QByteArray>("envValue");
    QTest::addColumn<QStringList>("expectedLines");
    // An empty value stands for an unset variable here; the function turns it into the guard's
    // first argument.
    QTest::newRow("automatic") << QByteArray() << QStringList{};
    QTest::newRow("forced vulkan")
        << QByteArray("vulkan")
        << QStringList{"[warning] LUMENOR_GPU_BACKEND=vulkan requested but Vulkan unavailable; falling back"};
}

void TstGpuBackendFactory::noVulkanDriverChild()
{
    // An ordinary run on a machine with a driver would fail the checks below, so only the marker
    // lets them run.
    if (!qEnvironmentVariableIsSet(kChildMarker))
        QSKIP("runs only as the child of noVulkanDriverFallsBackToCpu");
    QFETCH(QByteArray, envValue);
    QFETCH(QStringList, expectedLines);
    ScopedBackendEnv env(!envValue.isEmpty(), envValue);

    const auto gpu = GpuBackendFactory::select(GpuBackendKind::Auto);
    QVERIFY(gpu);
    const QString log = m_log->lines().join('\n');
    QVERIFY2(QString::fromUtf8(gpu->name()) == QStringLiteral("CPU"),
             qPrintable(QStringLiteral("got %1 without a Vulkan driver; log:\n%2").arg(gpu->name(), log)));
    QVERIFY(gpu->isAvailable());
    // Loaders report a missing driver at instance creation or at device enumeration.
    QVERIFY2(m_log->contains("[warning] Vulkan: vkCreateInstance failed") ||
                 m_log->contains("[warning] Vulkan: no physical devices"),
             qPrintable("no Vulkan warning in:\n" + log));
    // This line differs from the one for the Cpu kind: there the GPU was turned off, here nothing
    // usable was found.
    QVERIFY2(m_log->contains("[info] GPU backend: CPU — no usable GPU compute backend"), qPrintable(log));
    for (const QString& line : expectedLines)
        QVERIFY2(m_log->contains(line), qPrintable(QStringLiteral("log lacks \"%1\":\n%2").arg(line, log)));
}

QTEST_GUILESS_MAIN(TstGpuBackendFactory)
#include "tst_gpubackendfactory.moc"
