// Lives on "lu-pipeline" (destroyed on the GUI thread after that thread stops); owned by AppController.
#pragma once

#include "video/FrameSink.h"
#include "video/convert/RowBands.h"

#include <QImage>
#include <QObject>
#include <cstdint>
#include <string>
#include <vector>

struct AVFrame;
struct SwsContext;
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

    // Opens `path`, or detects (and if needed creates, through pkexec) a device when it is empty.
    bool open(const std::string& path);
    // Writes the same frames into a plain file, pipe or /dev/null instead of a device: no format is
    // negotiated and every frame goes out at its own size. For benchmarks and tools that compare the
    // path with other programs writing to the same kind of sink.
    bool openPlainOutput(const std::string& path);
    void close();
    std::string devicePath() const { return m_devicePath; }

    // Writes `image` like writeFrame. `planes`, when given, is the decoded YUV picture `image` was
    // converted from; when the picture goes out unscaled and uncropped, the YUYV bytes are made from
    // those planes directly, which skips the BGRA -> YUYV pass. Planes larger than `image` (a preview
    // made smaller for the window) are the picture: it goes out at their size.
    void writeDecodedFrame(const QImage& image, const AVFrame* planes);
    // As a sink of the pipeline: writeDecodedFrame (nothing while the device is closed).
    void consumeFrame(const QImage& image, const AVFrame* planes) override { writeDecodedFrame(image, planes); }

public slots:
    void writeFrame(const QImage& image);

private:
    // Opens `path` for writing and resets the negotiation state; the callers log what it is.
    bool openOutput(const std::string& path);
    bool detectDevice(std::string& path);
    bool isModuleLoaded();
    bool ensureModuleLoaded();
    bool setFormat(int width, int height);
    bool adoptDriverFormat(const v4l2_format& fmt);
    bool convertToYuyv(const QImage& image);
    bool convertPlanesToYuyv(const AVFrame* planes);
    // The planes as a full-size BGRA picture, for the routes that need one; null on failure.
    QImage bgraOf(const AVFrame* planes);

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
    // Converter from decoded YUV planes, with the geometry and source range it was set up for.
    SwsContext* m_planeConverter = nullptr;
    int m_planeW = 0, m_planeH = 0, m_planeFormat = -1, m_planeFullRange = -1;
    SwsContext* m_bgraConverter = nullptr;
    // The hand-written 4:2:0 repack runs in bands of rows.
    RowBands m_bands;
};
