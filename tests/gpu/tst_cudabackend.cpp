// The CUDA backend: version text, device choice, behaviour without a driver, and what the build put in.

#include "TestSupport.h"
#include "gpu/CudaBackend.h"

#ifdef LU_GPU_HAVE_CUDA
#include "gpu/CudaProof.h"
#endif

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>

namespace {

// Runs a binutils tool; false when it cannot run or fails.
bool runTool(const QString& program, const QStringList& args, QByteArray* out = nullptr)
{
    QProcess p;
    p.start(program, args);
    // A program that cannot start makes waitForFinished return false just like one that runs past
    // 30 seconds. The exit code means something only after a normal exit, so the exit status is
    // tested before it.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return false;
    // The output is copied only after success, so the caller's array stays untouched on failure.
    if (out)
        *out = p.readAllStandardOutput();
    return true;
}

} // namespace

// The cases fall into three kinds. Tables feed the backend's static helpers, which need no
// hardware. One case runs a whole backend object on a machine without a device. The rest inspect
// what the build produced, partly through preprocessor switches and partly by running binutils on
// the finished executables, so they judge the binary and not the source.
class TstCudaBackend : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void formatRuntimeVersion_data();
    void formatRuntimeVersion();
    void runtimeVersionOfThisBuild();
    void bestDeviceIndex_data();
    void bestDeviceIndex();
    void withoutDevice();
    void buildHasCudaWhereNvccExists();
    void selfTestCodeForEveryArchitecture();
    void noDynamicCudaLibraries();

private:
    std::shared_ptr<lu::test::LogCapture> m_log;
};

void TstCudaBackend::initTestCase()
{
    // One capture serves the whole run; init only empties it.
    m_log = lu::test::captureLog(0);
}

void TstCudaBackend::init()
{
    // Qt Test calls init before each test function and again for each data row, so a log line
    // found by a check was written by that row.
    m_log->clear();
}

void TstCudaBackend::formatRuntimeVersion_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("text");
    // The number is major * 1000 + minor * 10: 13000 / 1000 gives 13 and the remainder 0 gives
    // minor 0.
    QTest::newRow("13000") << 13000 << "13.0";
    QTest::newRow("12040") << 12040 << "12.4";
    QTest::newRow("11080") << 11080 << "11.8";
    // The remainder 65 divided by 10 gives 6; the last digit, 5, does not appear in the text.
    QTest::newRow("12065: minor digit only") << 12065 << "12.6";
    QTest::newRow("0: no runtime") << 0 << "";
    QTest::newRow("negative") << -1 << "";
}

void TstCudaBackend::formatRuntimeVersion()
{
    QFETCH(int, version);
    QFETCH(QString, text);
    QCOMPARE(CudaBackend::formatRuntimeVersion(version), text);
}

void TstCudaBackend::runtimeVersionOfThisBuild()
{
#ifdef LU_GPU_HAVE_CUDA
    // The statically linked runtime answers without a driver; it is the toolkit the build used.
    QCOMPARE(CudaBackend::runtimeVersionString(), QStringLiteral(LU_TEST_CUDA_TOOLKIT_VERSION));
#else
    QCOMPARE(CudaBackend::runtimeVersionString(), QString());
#endif
}

void TstCudaBackend::bestDeviceIndex_data()
{
    QTest::addColumn<QList<int>>("scores");
    QTest::addColumn<int>("index");
    // A score is the compute capability without its point, so 8.6 is 86. The result is a position
    // in the list, not a score: 89 stands at index 1.
    QTest::newRow("8.6 and 8.9: the 8.9 device") << QList<int>{86, 89} << 1;
    QTest::newRow("8.9 and 8.6: the 8.9 device") << QList<int>{89, 86} << 0;
    QTest::newRow("two 8.6: the lower index") << QList<int>{86, 86} << 0;
    // A negative score marks a device whose query failed. It keeps its place in the list, so the
    // answer here is 1 and not 0.
    QTest::newRow("failed query skipped") << QList<int>{-1, 75} << 1;
    QTest::newRow("every query failed") << QList<int>{-1, -1} << -1;
    // An empty list gives the same -1 as a list of failures, so a caller has one value to test
    // for.
    QTest::newRow("no devices") << QList<int>{} << -1;
}

void TstCudaBackend::bestDeviceIndex()
{
    QFETCH(QList<int>, scores);
    QFETCH(int, index);
    QCOMPARE(CudaBackend::bestDeviceIndex(scores), index);
}

void TstCudaBackend::withoutDevice()
{
    // Each check below expects failure, so a machine with a device has to leave here.
    if (CudaBackend::nvidiaDevicePresent())
        QSKIP("an NVIDIA device is present");
    CudaBackend cuda;
    QVERIFY2(!cuda.initialize(), "CUDA set-up claimed success without a device");
    QVERIFY(!cuda.isAvailable());
    QVERIFY(cuda.device().isEmpty());
    // The text ends at the opening bracket, so the reason that follows may differ between a build
    // with CUDA and one without.
    QVERIFY2(m_log->contains("[warning] CUDA: no usable device ("), qPrintable(m_log->lines().join('\n')));
    QVERIFY2(!cuda.runProofOfLife(), "the self-test passed on an unavailable backend");
    QCOMPARE(QString::fromUtf8(cuda.name()), QStringLiteral("CUDA"));
    // The passthrough filter must be available even though set-up failed.
    QVERIFY(cuda.createPassthroughFilter());
#ifdef LU_GPU_HAVE_CUDA
    // Called directly, the kernel's host side must report the failure instead of crashing.
    QVERIFY2(!lu_cuda_run_proof_of_life(), "the CUDA self-test reported success without a device");
#endif
}

void TstCudaBackend::buildHasCudaWhereNvccExists()
{
#if !LU_TEST_CUDA_ENABLED
    // QSKIP returns from the function, so a build that left CUDA out on purpose never reaches the
    // failure below.
    QSKIP("the build was configured with LUMENOR_WITH_CUDA=OFF");
#endif
    // This looks at the machine at run time, while the switch below was settled when the test was
    // compiled. Installing nvcc after the build therefore makes this case fail until the project
    // is configured and built again.
    if (!QFile::exists("/usr/local/cuda/bin/nvcc"))
        QSKIP("no nvcc on this machine");
#ifndef LU_GPU_HAVE_CUDA
    QFAIL("nvcc is installed but the default build compiled the CUDA backend out");
#endif
}

// The fat binary in this executable must carry SASS and PTX for 7.5, 8.6 and 8.9.
void TstCudaBackend::selfTestCodeForEveryArchitecture()
{
#ifndef LU_GPU_HAVE_CUDA
    QSKIP("built without CUDA");
#else
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString section = dir.filePath("fatbin");
    // With -O binary and a single section, objcopy writes the bare section contents without ELF
    // headers, so offset 0 of the file is the first fat binary header.
    QVERIFY2(runTool("objcopy",
                     {"-O", "binary", "--only-section=.nv_fatbin", QCoreApplication::applicationFilePath(), section}),
             "objcopy could not extract the .nv_fatbin section");
    QFile f(section);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray d = f.readAll();
    QVERIFY2(!d.isEmpty(), "the executable has no CUDA fat binary: the self-test kernel is missing");

    // Fat binary: a 16-byte header (magic, version, header size, payload size), then entries each with
    // kind (1 PTX, 2 ELF), header size, payload size and the target architecture.
    auto u16 = [&](qsizetype o) {
        quint16 v;
        std::memcpy(&v, d.constData() + o, 2);
        return v;
    };
    // Like its two siblings, this reads in the host's byte order and checks no bounds; the loop
    // conditions below do that. The memcpy allows offsets that are not aligned for the type.
    auto u32 = [&](qsizetype o) {
        quint32 v;
        std::memcpy(&v, d.constData() + o, 4);
        return v;
    };
    auto u64 = [&](qsizetype o) {
        quint64 v;
        std::memcpy(&v, d.constData() + o, 8);
        return v;
    };
    QSet<uint> ptx, sass;
    qsizetype off = 0;
    // Fat binaries are walked end to end. The first place that lacks the magic number, or has
    // fewer than 16 bytes left, ends the walk.
    while (off + 16 <= d.size() && u32(off) == 0xBA55ED50u) {
        // The payload size does not include the header. With a 16-byte header at offset 0 and a
        // payload of 1000, the first entry starts at 16 and the next fat binary at 1016.
        const qsizetype end = off + u16(off + 6) + qsizetype(u64(off + 8));
        qsizetype e = off + u16(off + 6);
        // The architecture is the last field read; it sits at byte 28 and takes four bytes, hence
        // the 32. The test against the file size also covers a payload size that points past the
        // end.
        while (e + 32 <= end && e + 32 <= d.size()) {
            const quint16 kind = u16(e);
            const quint32 headerSize = u32(e + 4);
            const quint64 size = u64(e + 8);
            // Kind 1 is filed under ptx and any other kind under sass.
            const quint32 arch = u32(e + 28);
            (kind == 1 ? ptx : sass).insert(arch);
            e += qsizetype(headerSize) + qsizetype(size);
        }
        off = end;
    }
    // The check below is a subset test: further architectures may be present, but none of these
    // three may be missing.
    const QSet<uint> want{75, 86, 89};
    auto list = [](const QSet<uint>& s) {
        // QSet has no defined order, so the values are sorted to keep the failure message stable.
        QList<uint> l(s.begin(), s.end());
        std::sort(l.begin(), l.end());
        QStringList t;
        for (uint a : l)
            t << QString::number(a);
        return t.join(',');
    };
    QVERIFY2(sass.contains(want), qPrintable("device code (SASS) for sm " + list(sass) + ", want 75,86,89"));
    QVERIFY2(ptx.contains(want), qPrintable("PTX for compute " + list(ptx) + ", want 75,86,89"));
#endif
}

// The program must start on machines without CUDA: neither the runtime nor the driver may be a
// load-time dependency.
void TstCudaBackend::noDynamicCudaLibraries()
{
    // This test's own executable is examined in any case; the application joins it only if it has
    // been built.
    QStringList binaries{QCoreApplication::applicationFilePath()};
    const QString lumenor = lu::test::binDir() + "/Lumenor";
    if (QFile::exists(lumenor))
        binaries << lumenor;
    for (const QString& bin : binaries) {
        QByteArray dyn;
        QVERIFY2(runTool("readelf", {"-d", bin}, &dyn), qPrintable("readelf failed on " + bin));
        for (const QByteArray& line : dyn.split('\n')) {
            // NEEDED entries name the libraries the loader must find before main runs. A library
            // opened later with dlopen has no such entry and so passes.
            if (!line.contains("(NEEDED)"))
                continue;
            // Searching for a part of the name also catches versioned names such as libcuda.so.1.
            QVERIFY2(!line.contains("libcuda.so") && !line.contains("libcudart.so"),
                     qPrintable(bin + " needs a CUDA library at load time: " + QString::fromUtf8(line.trimmed())));
        }
    }
}

QTEST_GUILESS_MAIN(TstCudaBackend)
#include "tst_cudabackend.moc"
