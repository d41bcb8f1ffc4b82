#pragma once
// Real consumers of the PipeWire camera for the tests: GStreamer's pipewiresrc through gst-launch-1.0,
// and a reader of the phone simulator's picture (its frame number and how well the rest matches).

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QRgb>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

namespace camtest {

// One picture as a consumer received it: raw bytes in a named format (I420, YUY2, NV12, or RGB for a
// picture decoded from a file), read back to RGB with BT.601 limited range and GStreamer's default
// plane layout (strides rounded up to 4 bytes, planes back to back).
struct Frame {
    QString format;
    QSize size;
    QByteArray bytes;
    QImage image; // for format "RGB"
    QRgb pixel(int x, int y) const;
};

// gst-launch-1.0 pipewiresrc target-object=lumenor_camera num-buffers=N ... as a child process.
class GstConsumer {
public:
    enum class Sink { RawFile, JpegFiles };
    ~GstConsumer();

    // `format` empty: whatever the node offers first. RawFile keeps one size (the first caps);
    // JpegFiles writes each picture to its own file through videoconvert, so sizes may change.
    bool start(int frames, const QString& format, Sink sink = Sink::RawFile);
    // Waits for the process to end; true when it ended by itself with status 0.
    bool finish(int timeoutMs);
    void kill();
    bool running() const { return m_proc.state() != QProcess::NotRunning; }
    // Pictures written so far (JpegFiles) or complete frames in the file (RawFile).
    int framesSoFar() const;
    QList<Frame> frames() const;
    // Every caps line gst-launch printed for the source's pad, in order.
    QStringList sourceCaps() const;
    QString output() const { return QString::fromUtf8(m_out); }

private:
    QProcess m_proc;
    QByteArray m_out;
    QTemporaryDir m_dir;
    Sink m_sink = Sink::RawFile;
};

// Frame number the phone simulator drew into the picture (16 cells along the top).
int64_t patternIndex(int w, int h, const std::function<QRgb(int, int)>& pixel);
// Share (0..1) of sample points away from edges and the moving box whose colour matches the
// simulator's bars for the frame number read from the picture.
double patternMatch(int w, int h, const std::function<QRgb(int, int)>& pixel);

// Properties and EnumFormat of the node `name` from pw-dump; empty objects when absent.
struct NodeDump {
    bool found = false;
    QVariantMap props;
    QString enumFormats; // the EnumFormat params as compact JSON
};
NodeDump dumpNode(const QString& name);

// Debian's xdg-desktop-portal with its GTK backend (the Access implementation the Camera portal needs)
// on the session bus of the test services, started by the test and stopped with it. The backend is
// started here rather than activated by the bus, whose environment has no display.
class PortalSession {
public:
    ~PortalSession();
    // Empty on success, otherwise what went wrong.
    QString start();
    void stop();
    QString output() const;
    // org.freedesktop.portal.Camera's IsCameraPresent as gdbus prints it: "(<true>,)".
    static QString isCameraPresent();
    // What the user's one "Allow" in the portal's camera dialog stores: access for programs that run
    // outside a sandbox (app id "").
    static bool allowCameraForHostPrograms();

private:
    QProcess m_backend;
    QProcess m_portal;
};

} // namespace camtest
