/*
 * Runs command-line programs and turns what they print or write into values that tests can
 * compare. A started consumer gathers gst-launch's output as the event loop runs; the caps found
 * in that text tell how to cut the raw file into pictures, and the pattern functions then judge
 * those pictures through a pixel callback. Node and portal queries instead block on short-lived
 * pw-dump and gdbus processes. The portal session needs its GTK backend on the bus before the
 * portal itself starts.
 */
#include "CameraConsumer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <algorithm>

namespace camtest {

namespace {

// Adding 3 and clearing the low two bits gives the next multiple of 4: 5 becomes 8, while 8 stays
// 8.
int roundUp4(int x)
{
    return (x + 3) & ~3;
}

// Limited-range luma 16 maps to 0 and 235 to 254 (254.9 cut down). Strong chroma can push a
// channel outside 0..255, and qRgb would wrap it without the clamp.
QRgb yuvToRgb(int y, int u, int v)
{
    const double c = 1.164 * (y - 16), d = u - 128.0, e = v - 128.0;
    const auto clamp = [](double x) { return int(std::clamp(x, 0.0, 255.0)); };
    return qRgb(clamp(c + 1.596 * e), clamp(c - 0.392 * d - 0.813 * e), clamp(c + 2.017 * d));
}

// Must agree with the plane layout that Frame::pixel reads. At 640x360, YUY2 takes 1280 * 360 =
// 460800 bytes and I420 takes 230400 + 2 * 57600 = 345600. The 0 for an unknown format tells
// frames() to give up.
qsizetype frameBytes(const QString& format, QSize s)
{
    const int w = s.width(), h = s.height();
    if (format == "YUY2")
        return qsizetype(roundUp4(2 * w)) * h;
    if (format == "I420")
        return qsizetype(roundUp4(w)) * h + 2 * qsizetype(roundUp4(w / 2)) * (h / 2);
    if (format == "NV12")
        return qsizetype(roundUp4(w)) * h + qsizetype(roundUp4(w)) * (h / 2);
    return 0;
}

// Position of something moving back and forth between 0 and range, for t from 0 up. With range 10
// the period is 20, so t = 13 gives 7 on the way back. The early return also avoids a modulo by
// zero.
int64_t bounce(int64_t t, int range)
{
    if (range <= 0)
        return 0;
    const int64_t period = 2 * int64_t(range);
    const int64_t p = t % period;
    return p < range ? p : period - p;
}

} // namespace

// The raw formats are indexed without a bounds check, so x and y must lie inside size.
QRgb Frame::pixel(int x, int y) const
{
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
    const int w = size.width(), h = size.height();
    if (format == "RGB")
        return image.pixel(x, y);
    if (format == "YUY2") {
        // Two neighbouring pixels share four bytes: Y0 U Y1 V. For x = 5 the group starts at byte
        // 8 of the row, and the odd x picks Y1.
        const uchar* q = p + qsizetype(y) * roundUp4(2 * w) + (x & ~1) * 2;
        return yuvToRgb((x & 1) ? q[2] : q[0], q[1], q[3]);
    }
    const int ys = roundUp4(w);
    const int luma = p[qsizetype(y) * ys + x];
    if (format == "I420") {
        const int cs = roundUp4(w / 2);
        const qsizetype u = qsizetype(ys) * h, v = u + qsizetype(cs) * (h / 2);
        // One chroma sample serves a 2x2 block, so pixel (5, 3) reads row 1, column 2 of both
        // planes.
        const qsizetype at = qsizetype(y / 2) * cs + x / 2;
        return yuvToRgb(luma, p[u + at], p[v + at]);
    }
    // What remains is NV12: U and V alternate in one plane after the luma, with the luma's stride,
    // so clearing the low bit of x lands on U.
    const qsizetype uv = qsizetype(ys) * h + qsizetype(y / 2) * ys + (x & ~1);
    return yuvToRgb(luma, p[uv], p[uv + 1]);
}

// Members go in reverse order, m_dir before m_proc, so the child has to be ended here while its
// output directory still exists.
GstConsumer::~GstConsumer()
{
    kill();
}

bool GstConsumer::start(int frames, const QString& format, Sink sink)
{
    m_sink = sink;
    QStringList args{"-v", "pipewiresrc", "target-object=lumenor_camera", QString("num-buffers=%1").arg(frames)};
    // pipewiresrc connects only once downstream names what it takes: any raw video at the least.
    args << "!" << (format.isEmpty() ? QString("video/x-raw") : QString("video/x-raw,format=%1").arg(format));
    // arg() fills only the lowest-numbered marker, %1, so %05d reaches multifilesink untouched; a
    // second arg() would replace it. The zero padding lets frames() sort by name.
    if (sink == Sink::RawFile)
        args << "!"
             << "filesink" << QString("location=%1/frames.raw").arg(m_dir.path());
    else
        args << "!"
             << "videoconvert"
             << "!"
             << "jpegenc"
             << "quality=95"
             << "!"
             << "multifilesink" << QString("location=%1/%05d.jpg").arg(m_dir.path());
    // Only standard output is watched, so the channels are merged to catch errors too. The -v
    // option makes gst-launch print the caps that sourceCaps() looks for.
    QObject::connect(&m_proc, &QProcess::readyReadStandardOutput, [this] { m_out += m_proc.readAllStandardOutput(); });
    m_proc.setProcessChannelMode(QProcess::MergedChannels);
    m_proc.start("gst-launch-1.0", args);
    return m_proc.waitForStarted(5000);
}

// qWait keeps the event loop turning, so the child's output is collected while it runs. A child
// still running at the deadline is killed and counts as failure.
bool GstConsumer::finish(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (running() && !deadline.hasExpired())
        QTest::qWait(20);
    if (running()) {
        kill();
        return false;
    }
    m_out += m_proc.readAllStandardOutput();
    return m_proc.exitStatus() == QProcess::NormalExit && m_proc.exitCode() == 0;
}

void GstConsumer::kill()
{
    if (running()) {
        m_proc.kill();
        m_proc.waitForFinished(5000);
    }
}

// A renegotiation prints another caps line, so the list can hold several entries. The pattern
// relies on pipewiresrc0, the name GStreamer gives the first unnamed source.
QStringList GstConsumer::sourceCaps() const
{
    QStringList caps;
    static const QRegularExpression re("GstPipeWireSrc:pipewiresrc0\\.GstPad:src: caps = (.*)");
    for (const QString& line : output().split('\n')) {
        const auto m = re.match(line);
        if (m.hasMatch())
            caps << m.captured(1).trimmed();
    }
    return caps;
}

// JPEG files are counted by name without decoding, so the count can exceed what frames() returns.
// For the raw sink each call reads the whole file again.
int GstConsumer::framesSoFar() const
{
    if (m_sink == Sink::JpegFiles)
        return int(QDir(m_dir.path()).entryList({"*.jpg"}, QDir::Files).size());
    const QStringList caps = sourceCaps();
    if (caps.isEmpty())
        return 0;
    const QList<Frame> f = frames();
    return int(f.size());
}

QList<Frame> GstConsumer::frames() const
{
    QList<Frame> out;
    if (m_sink == Sink::JpegFiles) {
        const QStringList names = QDir(m_dir.path()).entryList({"*.jpg"}, QDir::Files, QDir::Name);
        for (const QString& n : names) {
            Frame f;
            f.format = "RGB";
            f.image = QImage(m_dir.filePath(n));
            f.size = f.image.size();
            // A file that does not decode, such as one still being written, is left out.
            if (!f.image.isNull())
                out << f;
        }
        return out;
    }
    const QStringList caps = sourceCaps();
    if (caps.isEmpty())
        return out;
    static const QRegularExpression fmt("format=\\(string\\)(\\w+)"), wd("width=\\(int\\)(\\d+)"),
        ht("height=\\(int\\)(\\d+)");
    const QString c = caps.first();
    Frame proto;
    proto.format = fmt.match(c).captured(1);
    proto.size = QSize(wd.match(c).captured(1).toInt(), ht.match(c).captured(1).toInt());
    const qsizetype n = frameBytes(proto.format, proto.size);
    QFile file(m_dir.path() + "/frames.raw");
    // A size of 0, from an unknown format or caps without dimensions, must stop here: the loop
    // below would never advance.
    if (n <= 0 || !file.open(QIODevice::ReadOnly))
        return out;
    const QByteArray all = file.readAll();
    // An incomplete last frame is dropped: 1000000 bytes at 460800 each give two frames and leave
    // 78400 bytes unused.
    for (qsizetype at = 0; at + n <= all.size(); at += n) {
        Frame f = proto;
        f.bytes = all.mid(at, n);
        out << f;
    }
    return out;
}

// Reads 16 cells, most significant bit first, so the result is 0..65535. At 1280x720 a cell is
// min(71, 60) = 60 pixels and the first sample is at (90, 60). With the minimum cell of 4, the
// last sample is at x = 66, so the picture must be wider than that.
int64_t patternIndex(int w, int h, const std::function<QRgb(int, int)>& pixel)
{
    const int cell = std::max(4, std::min(w / 18, h / 12));
    int64_t index = 0;
    for (int bit = 0; bit < 16; ++bit)
        index = (index << 1) | (qGray(pixel(cell + bit * cell + cell / 2, cell)) > 128 ? 1 : 0);
    return index;
}

// The expected picture is computed from the frame number read out of the same picture, so a
// misread number also lowers the score.
double patternMatch(int w, int h, const std::function<QRgb(int, int)>& pixel)
{
    static constexpr QRgb kBars[8] = {0xbfbfbf, 0xbfbf00, 0x00bfbf, 0x00bf00, 0xbf00bf, 0xbf0000, 0x0000bf, 0x101010};
    const int cell = std::max(4, std::min(w / 18, h / 12));
    const int64_t index = patternIndex(w, h, pixel);
    const int offset = int((index * std::max(1, w / 160)) % w);
    const int rampTop = h - h / 8;
    const int box = std::max(8, h / 6);
    // For frame 200 at 1280x720 the box is 120 wide. Across, 1400 in a range of 1160 turns back to
    // 920; down, 1000 in a range of 510 turns back to 20.
    const int64_t bx = bounce(index * 7, w - box), by = bounce(index * 5, rampTop - box);
    const auto barAt = [&](int x) { return kBars[((x + offset) % w) * 8 / w]; };
    int total = 0, good = 0;
    // Samples stay below the rows holding the number cells and above the bottom eighth of the
    // picture.
    for (int y = 2 * cell + 4; y < rampTop - 4; y += 23) {
        for (int x = 4; x < w - 4; x += 31) {
            if (x > bx - 8 && x < bx + box + 8 && y > by - 8 && y < by + box + 8)
                continue;
            if (barAt(x - 8) != barAt(x + 8))
                continue; // bar edges blur under compression
            const QRgb want = barAt(x), got = pixel(x, y);
            ++total;
            // Any two bars differ by at least 175 in some channel, so a tolerance of 40 cannot
            // accept a neighbouring bar's colour.
            if (std::abs(qRed(want) - qRed(got)) <= 40 && std::abs(qGreen(want) - qGreen(got)) <= 40 &&
                std::abs(qBlue(want) - qBlue(got)) <= 40)
                ++good;
        }
    }
    return total ? double(good) / total : 0.0;
}

// If all five attempts fail, the result has found == false, just as for an absent node; only the
// warnings tell them apart. When several nodes share the name, the last one wins.
NodeDump dumpNode(const QString& name)
{
    NodeDump d;
    // pw-dump walks a registry that changes under it (a consumer leaving, a node renegotiating) and
    // then can exit with an error or print a document that does not parse; that says nothing about
    // the node, so such a dump is taken again.
    QJsonArray objects;
    for (int attempt = 0; attempt < 5; ++attempt) {
        QProcess p;
        p.start("pw-dump", QStringList{});
        QJsonParseError error{};
        if (p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0) {
            const QJsonDocument doc = QJsonDocument::fromJson(p.readAllStandardOutput(), &error);
            if (error.error == QJsonParseError::NoError && doc.isArray()) {
                objects = doc.array();
                break;
            }
        }
        qWarning("pw-dump attempt %d failed (exit %d, %s)", attempt + 1, p.exitCode(), qPrintable(error.errorString()));
        QThread::msleep(100);
    }
    for (const QJsonValue& v : objects) {
        const QJsonObject o = v.toObject();
        if (o.value("type").toString() != "PipeWire:Interface:Node")
            continue;
        const QJsonObject info = o.value("info").toObject();
        const QJsonObject props = info.value("props").toObject();
        if (props.value("node.name").toString() != name)
            continue;
        d.found = true;
        d.props = props.toVariantMap();
        d.enumFormats = QString::fromUtf8(QJsonDocument(info.value("params").toObject().value("EnumFormat").toArray())
                                              .toJson(QJsonDocument::Compact));
    }
    return d;
}

namespace {

// Error text is returned along with normal output, so callers must look for the exact reply they
// expect. A program that cannot start or overruns ten seconds gives an empty string.
QString gdbus(const QStringList& args)
{
    QProcess p;
    p.start("gdbus", args);
    if (!p.waitForFinished(10000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
}

bool portalHasCamera()
{
    return gdbus({"introspect", "--session", "--dest", "org.freedesktop.portal.Desktop", "--object-path",
                  "/org/freedesktop/portal/desktop"})
        .contains("interface org.freedesktop.portal.Camera");
}

} // namespace

PortalSession::~PortalSession()
{
    stop();
}

QString PortalSession::start()
{
    for (const char* program : {"/usr/libexec/xdg-desktop-portal", "/usr/libexec/xdg-desktop-portal-gtk"})
        if (!QFileInfo::exists(program))
            return QString("%1 is not installed (scripts/packages.txt)").arg(program);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The GTK backend serves the desktops named GNOME.
    env.insert("XDG_CURRENT_DESKTOP", "GNOME");
    // No accessibility bus here: GTK would wait for its activation on the session bus.
    env.insert("NO_AT_BRIDGE", "1");
    env.insert("GTK_A11Y", "none");
    for (QProcess* p : {&m_backend, &m_portal}) {
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
    }
    // Settings in memory (no dconf service to activate), X11 only (the test display).
    env.insert("GSETTINGS_BACKEND", "memory");
    env.insert("GDK_BACKEND", "x11");
    // A process keeps the environment as it was when set, so this second call is what gives the
    // backend the two later entries; the portal runs without them.
    m_backend.setProcessEnvironment(env);
    const auto backendUp = [] {
        return gdbus({"introspect", "--session", "--dest", "org.freedesktop.impl.portal.desktop.gtk", "--object-path",
                      "/org/freedesktop/portal/desktop"})
            .contains("org.freedesktop.impl.portal.Access");
    };
    // Now and then the backend, started under load, never takes its bus name; a second start does.
    for (int attempt = 0; attempt < 3 && !backendUp(); ++attempt) {
        // QProcess refuses to start while its previous child runs, so a silent backend is ended
        // before the next attempt.
        if (m_backend.state() != QProcess::NotRunning) {
            m_backend.kill();
            m_backend.waitForFinished(5000);
        }
        m_backend.start("/usr/libexec/xdg-desktop-portal-gtk", {"--replace"});
        QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired() && !backendUp())
            QTest::qWait(50);
    }
    if (!backendUp())
        return QString("the portal's GTK backend did not come up (%1):\n%2\nnames on the bus: %3")
            .arg(m_backend.state() == QProcess::Running ? "running" : "exited")
            .arg(output(), gdbus({"call", "--session", "--dest", "org.freedesktop.DBus", "--object-path",
                                  "/org/freedesktop/DBus", "--method", "org.freedesktop.DBus.ListNames"}));
    m_portal.start("/usr/libexec/xdg-desktop-portal", {"--replace"});
    QDeadlineTimer portalUp(30000);
    while (!portalUp.hasExpired() && !portalHasCamera())
        QTest::qWait(50);
    if (!portalHasCamera())
        return "the portal offers no Camera interface:\n" + output();
    return QString();
}

// Also called by the destructor; processes that are not running are skipped, so repeated calls do
// no harm.
void PortalSession::stop()
{
    for (QProcess* p : {&m_portal, &m_backend}) {
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished(5000);
        }
    }
}

// Reading drains the processes' buffers, hence the const_cast; a later call returns only what was
// printed since.
QString PortalSession::output() const
{
    return QString::fromUtf8(const_cast<QProcess&>(m_backend).readAll() + const_cast<QProcess&>(m_portal).readAll());
}

QString PortalSession::isCameraPresent()
{
    return gdbus({"call", "--session", "--dest", "org.freedesktop.portal.Desktop", "--object-path",
                  "/org/freedesktop/portal/desktop", "--method", "org.freedesktop.DBus.Properties.Get",
                  "org.freedesktop.portal.Camera", "IsCameraPresent"});
}

// gdbus prints an empty tuple for a method that succeeds without a return value; an error message
// or a timeout compares unequal.
bool PortalSession::allowCameraForHostPrograms()
{
    return gdbus({"call", "--session", "--dest", "org.freedesktop.impl.portal.PermissionStore", "--object-path",
                  "/org/freedesktop/impl/portal/PermissionStore", "--method",
                  "org.freedesktop.impl.portal.PermissionStore.SetPermission", "devices", "true", "camera", "",
                  "['yes']"}) == "()";
}

} // namespace camtest
