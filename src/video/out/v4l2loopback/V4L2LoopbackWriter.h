// Lives on "lu-pipeline" (destroyed on the GUI thread after that thread stops); owned by AppController.
#pragma once

#include "video/FrameSink.h"
#include "video/convert/PlanesToBgra.h"
#include "video/convert/YuyvPacker.h"

#include <QImage>
#include <QObject>
#include <cstdint>
#include <string>
#include <vector>

struct v4l2_format;

// Feeds processed pictures to a v4l2loopback output device as packed YUYV, one write per frame.
class V4L2LoopbackWriter : public QObject, public FrameSink {
    Q_OBJECT
public:
    static constexpr int MODINFO_TIMEOUT_MS = 5000;
    static constexpr int PKEXEC_TIMEOUT_MS = 30000;
    static constexpr int DEVICE_SETTLE_MS = 500;
    static constexpr int MAX_VIDEO_NODES = 64;

    explicit V4L2LoopbackWriter(QObject* parent);
    ~V4L2LoopbackWriter() override;

    QString name() const override;
    // Detects (and if needed creates, through pkexec) a device and opens it; see FrameSink::open.
    bool open() override;
    // Opens `path`, or detects a device as open() does when it is empty; emits opened either way.
    bool open(const std::string& path);
    // Writes the same frames into a plain file, pipe or /dev/null instead of a device: no format is
    // negotiated and every frame goes out at its own size. For benchmarks and tools that compare the
    // path with other programs writing to the same kind of sink.
    bool openPlainOutput(const std::string& path);
    void close() override;
    std::string devicePath() const { return m_devicePath; }

    // Writes the picture (nothing while the device is closed). When it goes out unscaled and
    // uncropped and carries its decoded planes, the YUYV bytes are made from those directly, which
    // skips the BGRA -> YUYV pass.
    void consumeFrame(const Picture& picture) override;

signals:
    // After every open: the device's path when it opened, empty when not.
    void opened(bool ok, const QString& devicePath);

public slots:
    // A picture without planes.
    void writeFrame(const QImage& image);

private:
    bool openDevice(const std::string& path);
    void closeDevice();
    // Opens `path` for writing and resets the negotiation state; the callers log what it is.
    bool openOutput(const std::string& path);
    bool detectDevice(std::string& path);
    bool isModuleLoaded();
    bool ensureModuleLoaded();
    bool setFormat(int width, int height);
    bool adoptDriverFormat(const v4l2_format& fmt);

    int m_fd = -1;
    std::string m_devicePath;
    int m_deviceWidth = 0;
    int m_deviceHeight = 0;
    int m_requestedWidth = 0;
    int m_requestedHeight = 0;
    bool m_formatAdopted = false;
    bool m_setupFailed = false;
    bool m_plainOutput = false;
    std::vector<uint8_t> m_frameBuffer;
    YuyvPacker m_packer;
    PlanesToBgra m_toBgra; // the planes as a full-size BGRA picture, for the routes that need one
};
