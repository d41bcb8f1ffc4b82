/*
 * Builds the simulator's settings from the command line. Each switch is registered first, with its
 * default taken from a fresh SimOptions or written as text; Qt then parses the arguments, and the
 * values are read back by name through accessors that check type and range. That order matters,
 * because the defaults must be read before the same fields are overwritten, and no value can be
 * read before parsing. A value that fails a check ends the process with a message, so there is no
 * error result for the caller to handle.
 */
#include "SimOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QHostAddress>
#include <cstdio>
#include <cstdlib>

namespace {

// Being noreturn, it lets the accessors below go straight on to their return statement after a
// failed check. The exit code is 1 and the message goes to stderr.
[[noreturn]] void fail(const QString& message)
{
    std::fprintf(stderr, "lumenor-phone-sim: %s\nTry --help.\n", qPrintable(message));
    std::exit(1);
}

// A thin layer over the parser that ties registering and reading together by option name. The same
// name must be used in both places, since the parser knows only registered options. It keeps a
// reference, so the parser has to outlive it.
class Options {
public:
    explicit Options(QCommandLineParser& p)
        : m_parser(p)
    {}

    // Registers a switch without a value; only its presence can be asked for, through isSet().
    void flag(const QString& name, const QString& help) { m_parser.addOption(QCommandLineOption(name, help)); }

    // The default is used twice: shown in the help text and handed to the parser, which returns it
    // when the option is not given. A help text of "Number of garbage bursts; 0: no limit" with
    // default "0" is shown as "Number of garbage bursts; 0: no limit (default 0).", so texts
    // passed here carry no closing full stop.
    void value(const QString& name, const QString& valueName, const QString& help, const QString& def)
    {
        m_parser.addOption(QCommandLineOption(name, QStringLiteral("%1 (default %2).").arg(help, def), valueName, def));
    }

    // True only when the option was typed. A default does not count, which is how the code below
    // tells an explicit choice from a default one.
    bool isSet(const QString& name) const { return m_parser.isSet(name); }
    QString text(const QString& name) const { return m_parser.value(name); }

    // Both bounds are inclusive. Text such as "12x", "1.5" or a number too big for 64 bits fails
    // the conversion and is refused like one out of range. Defaults pass through the same check.
    // Callers cast the result to narrower types, so the bounds they pass must fit the target type.
    int64_t integer(const QString& name, int64_t lo, int64_t hi) const
    {
        bool ok = false;
        const qlonglong v = m_parser.value(name).toLongLong(&ok);
        if (!ok || v < lo || v > hi)
            fail(QStringLiteral("--%1 wants a whole number from %2 to %3, got \"%4\"")
                     .arg(name)
                     .arg(lo)
                     .arg(hi)
                     .arg(m_parser.value(name)));
        return v;
    }

    // Like integer(), but fractions such as 29.97 are accepted. The decimal separator is a point
    // whatever the system locale.
    double real(const QString& name, double lo, double hi) const
    {
        bool ok = false;
        const double v = m_parser.value(name).toDouble(&ok);
        if (!ok || v < lo || v > hi)
            fail(QStringLiteral("--%1 wants a number from %2 to %3, got \"%4\"")
                     .arg(name)
                     .arg(lo)
                     .arg(hi)
                     .arg(m_parser.value(name)));
        return v;
    }

    // Only a literal IP address is accepted; a host name such as "localhost" gives a null
    // QHostAddress and is refused, as no name lookup is done. The text is returned as typed.
    QString address(const QString& name) const
    {
        const QString v = m_parser.value(name);
        if (QHostAddress(v).isNull())
            fail(QStringLiteral("--%1 wants an IP address, got \"%2\"").arg(name, v));
        return v;
    }

private:
    QCommandLineParser& m_parser;
};

} // namespace

// Does not return in every case: --help, --version, a parse error or a refused value ends the
// process. The application object must exist first, since it supplies the arguments.
SimOptions SimOptions::fromCommandLine(const QCoreApplication& app)
{
    // Holds the built-in defaults until parsing is done; the registrations below read them for the
    // help text.
    SimOptions o;
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "A command-line phone: announces itself with UDP beacons, serves one desktop connection on TCP and\n"
        "streams a moving test pattern (MJPEG, or H.264 when the desktop asks for it), heartbeats, STATUS\n"
        "with the applied controls and a microphone tone. Logs every CONTROL and AUDIO frame it receives.\n"
        "Fault switches let tests break the stream on purpose."));
    parser.addHelpOption();
    parser.addVersionOption();
    Options opt(parser);

    // Discovery.
    opt.flag("no-beacon", "Send no discovery beacons.");
    opt.value("beacon-host", "ip", "Where beacons go; only this address is ever sent to", o.beaconHost);
    opt.value("beacon-port", "port", "UDP port of the beacons", QString::number(o.beaconPort));
    opt.value("beacon-interval", "ms", "Time between beacons", QString::number(o.beaconIntervalMs));
    // The default here is only wording for the help. The id is computed further down when the
    // option is absent, so this text never becomes an id.
    opt.value("device-id", "id", "Device id in the beacon", "derived from --name");
    // Server.
    opt.value("listen", "ip", "Address the stream server listens on (0.0.0.0 for the whole network)", o.listenHost);
    opt.value("port", "port", "TCP port of the stream server; 0 picks a free one", QString::number(o.port));
    opt.flag("once", "Exit when the first connection ends.");
    // HELLO.
    opt.value("name", "text", "Phone name", o.name);
    opt.value("os", "text", "Operating system text", o.os);
    opt.value("max-width", "px", "Widest capture width offered", QString::number(o.maxWidth));
    opt.value("max-height", "px", "Tallest capture height offered", QString::number(o.maxHeight));
    opt.value("battery", "percent", "Battery charge; -1 leaves it out", QString::number(o.battery));
    opt.flag("charging", "Report the phone as charging.");
    opt.value("lens", "text", "Active lens (\"front\" makes the torch unavailable)", o.lens);
    opt.flag("no-audio", "Announce no audio capability (no microphone, no speaker).");
    // Joined with the same comma that the list is split at below, so the default survives the
    // round trip.
    opt.value("codecs", "list", "Video codecs announced, comma separated", o.codecs.join(','));
    // Camera.
    opt.flag("no-video", "Send no video frames.");
    opt.value("width", "px", "Picture width", QString::number(o.width));
    opt.value("height", "px", "Picture height", QString::number(o.height));
    opt.value("fps", "n", "Frames per second", QString::number(o.fps));
    opt.value("jpeg-quality", "1-100", "JPEG quality until the desktop sets one", QString::number(o.jpegQuality));
    opt.value("rotation", "deg", "Rotation flag of the video frames: 0, 90, 180 or 270", QString::number(o.rotation));
    opt.flag("mirror", "Set the mirror flag of the video frames.");
    opt.value("keyframe-interval", "frames", "Frames between periodic H.264 key frames",
              QString::number(o.keyframeInterval));
    opt.value("h264-bitrate", "kbit/s", "H.264 bit rate", QString::number(o.h264BitrateKbps));
    opt.value("zoom-max", "x", "Largest zoom factor", QString::number(o.zoomMax));
    opt.flag(
        "camera-like",
        "Load like a phone camera: sensor noise on every picture, JPEG quality 92, H.264 in one slice per picture at "
        "8/16/40 Mbit/s for 720p/1080p/2160p (unless --h264-bitrate is given).");
    opt.value("replay", "file[,file...]",
              "Send this recorded stream at --fps, looping: MJPEG, H.264 (.h264) recorded with "
              "access-unit delimiters (-x264-params aud=1), or a frame dump (.frames: frames in the stream's "
              "own layout, e.g. a browser phone's, whose payloads go out unchanged). A key-frame request jumps to the "
              "recording's next "
              "key frame. Several recordings of one format, comma-separated: the first is sent first, and a "
              "resolution request (resWidth/resHeight) switches to the one of that size (or the largest below "
              "it) at its next key frame, as a phone would",
              "");
    // Other traffic.
    opt.value("heartbeat-ms", "ms", "Time between heartbeats", QString::number(o.heartbeatMs));
    opt.value("status-ms", "ms", "Time between periodic STATUS messages; 0: only after CONTROL",
              QString::number(o.statusMs));
    opt.value("tone-hz", "Hz", "Pitch of the microphone tone", QString::number(o.toneHz));
    opt.value("tone-burst", "ms",
              "Microphone tone in bursts: on this long, then silent as long, each onset logged; 0: continuous",
              QString::number(o.toneBurstMs));
    opt.flag("audio-onset", "Log the arrival time and pitch of each sound that follows silence in the desktop audio.");
    opt.flag("no-mic-permission", "Report microphone permission denied (no microphone audio).");
    opt.value("speaker-codec", "opus|pcm", "Speaker codec the phone asks for", o.speakerCodec);
    opt.value("speaker-bitrate", "bit/s", "Speaker Opus bit rate the phone asks for",
              QString::number(o.speakerBitrate));
    // Stopping.
    opt.value("frames", "n", "Close and exit after this many video frames; 0: no limit", "0");
    opt.value("duration", "ms", "Exit after this long; 0: no limit", "0");
    // Faults.
    opt.value("garbage-every", "n", "Garbage bytes before every nth video frame; 0: off", "0");
    opt.value("garbage-bytes", "n", "Size of each garbage burst (never holds an \"L\")",
              QString::number(o.garbageBytes));
    opt.value("garbage-times", "n", "Number of garbage bursts; 0: no limit", "0");
    opt.value("overcap-every", "n", "A header with a payloadLen above the cap before every nth video frame; 0: off",
              "0");
    opt.value("overcap-times", "n", "Number of bogus headers; 1: once; 0: no limit", "0");
    opt.value("overcap-len", "bytes", "payloadLen of the bogus header", QString::number(o.overcapLen));
    opt.value("silent-after", "ms", "Go silent this long after a connection starts; 0: off", "0");
    opt.value("silent-for", "ms", "How long to stay silent (socket stays open)", QString::number(o.silentForMs));
    opt.value("close-after-frames", "n", "Reset the connection after this many video frames; 0: off", "0");
    opt.value("close-after-ms", "ms", "Reset the connection this long after it starts; 0: off", "0");
    opt.value("corrupt-h264-every", "n", "Damage every nth H.264 packet; 0: off", "0");
    opt.value("corrupt-mode", "flip|truncate", "How H.264 packets are damaged", o.corruptMode);
    opt.value("log-level", "0-5", "trace, debug, info, warning, error, critical", QString::number(o.logLevel));

    // Prints and exits for --help, --version, unknown options and missing values. All options must
    // be registered before this call, and values may be read only after it.
    parser.process(app.arguments());
    // No option takes a bare word, so a leftover one is most likely a switch without its dashes;
    // stopping is better than running with a setting ignored.
    if (!parser.positionalArguments().isEmpty())
        fail(QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first()));

    // The switch is negative but the field is positive, so leaving it out means beacons are sent.
    // The audio, video and microphone permission switches are inverted in the same way.
    o.beacon = !opt.isSet("no-beacon");
    o.beaconHost = opt.address("beacon-host");
    // Port 0 is refused here because a datagram needs a real destination port, while the listening
    // port below allows 0 to let the system pick.
    o.beaconPort = uint16_t(opt.integer("beacon-port", 1, 65535));
    o.beaconIntervalMs = int(opt.integer("beacon-interval", 50, 60000));
    o.listenHost = opt.address("listen");
    o.port = uint16_t(opt.integer("port", 0, 65535));
    o.once = opt.isSet("once");

    // The beacon is "|"-separated text, so a bar in the name or id would shift its fields.
    o.name = opt.text("name");
    if (o.name.contains('|'))
        fail(QStringLiteral("--name must not contain \"|\""));
    // Hashing the name gives the same id on each run with that name, so restarting does not look
    // like a new phone. Twelve hex digits are kept, which makes the id 16 characters long with its
    // prefix.
    o.deviceId = opt.isSet("device-id")
                     ? opt.text("device-id")
                     : QStringLiteral("sim-") +
                           QString::fromLatin1(
                               QCryptographicHash::hash(o.name.toUtf8(), QCryptographicHash::Sha1).toHex().left(12));
    // A derived id passes by construction, so this test matters for one that was typed.
    if (o.deviceId.isEmpty() || o.deviceId.contains('|'))
        fail(QStringLiteral("--device-id must be non-empty and must not contain \"|\""));

    o.os = opt.text("os");
    o.maxWidth = int(opt.integer("max-width", 16, 8192));
    o.maxHeight = int(opt.integer("max-height", 16, 8192));
    o.battery = int(opt.integer("battery", -1, 100));
    o.charging = opt.isSet("charging");
    o.lens = opt.text("lens");
    o.audio = !opt.isSet("no-audio");
    // The defaults must go first, or the chosen codecs would be added to them. Entries are
    // trimmed, lower-cased and kept once in order of first mention: "H264, mjpeg,h264" becomes
    // h264, mjpeg.
    o.codecs.clear();
    for (const QString& c : opt.text("codecs").split(',', Qt::SkipEmptyParts))
        if (!o.codecs.contains(c.trimmed().toLower()))
            o.codecs.append(c.trimmed().toLower());

    o.video = !opt.isSet("no-video");
    // Even sizes: H.264 with 4:2:0 chroma needs them.
    o.width = int(opt.integer("width", 16, 4096)) & ~1;
    o.height = int(opt.integer("height", 16, 4096)) & ~1;
    o.fps = opt.real("fps", 1, 240);
    o.jpegQuality = int(opt.integer("jpeg-quality", 1, 100));
    // The range stops values such as 360 and the remainder test stops those in between, such as
    // 45, leaving the four right-angle turns.
    o.rotation = int(opt.integer("rotation", 0, 270));
    if (o.rotation % 90 != 0)
        fail(QStringLiteral("--rotation must be 0, 90, 180 or 270"));
    o.mirror = opt.isSet("mirror");
    o.keyframeInterval = int(opt.integer("keyframe-interval", 1, 100000));
    o.h264BitrateKbps = int(opt.integer("h264-bitrate", 100, 100000));
    o.cameraLike = opt.isSet("camera-like");
    // A quality typed by the user wins over the camera preset. This has to follow the plain
    // assignment above, which would otherwise overwrite the preset.
    if (o.cameraLike && !opt.isSet("jpeg-quality"))
        o.jpegQuality = CAMERA_JPEG_QUALITY;
    // Only the height counts, after it was rounded to even: 720 gives 8000 kbit/s, 1080 gives
    // 16000 and 2160 gives 40000. It must therefore stay below the line that sets o.height.
    if (o.cameraLike && !opt.isSet("h264-bitrate"))
        o.h264BitrateKbps = o.height > 1080 ? 40000 : (o.height > 720 ? 16000 : 8000);
    // The order is kept because the first recording is sent first. A comma always separates, so a
    // path cannot contain one. Whether the files exist is not checked here.
    o.replayPaths = opt.text("replay").split(QLatin1Char(','), Qt::SkipEmptyParts);
    o.zoomMax = opt.real("zoom-max", 1, 100);

    o.heartbeatMs = int(opt.integer("heartbeat-ms", 10, 60000));
    // Zero is allowed because it turns the periodic messages off, whereas the heartbeat above has
    // no off value and starts at 10 ms.
    o.statusMs = int(opt.integer("status-ms", 0, 600000));
    o.toneHz = opt.real("tone-hz", 20, 20000);
    o.toneBurstMs = int(opt.integer("tone-burst", 0, 600000));
    o.audioOnset = opt.isSet("audio-onset");
    o.micPermission = !opt.isSet("no-mic-permission");
    o.speakerCodec = opt.text("speaker-codec");
    o.speakerBitrate = int(opt.integer("speaker-bitrate", 6000, 512000));

    o.frames = opt.integer("frames", 0, INT64_MAX);
    // The limit keeps the value within an int; it is 2147483647 ms, a little under 25 days. The
    // frame count above is read with the full 64-bit range.
    o.durationMs = int(opt.integer("duration", 0, INT32_MAX));

    // For the options that count every nth frame or packet, 0 means off, so it has to be within
    // the range.
    o.garbageEvery = int(opt.integer("garbage-every", 0, INT32_MAX));
    o.garbageBytes = int(opt.integer("garbage-bytes", 1, 16 << 20));
    o.garbageTimes = int(opt.integer("garbage-times", 0, INT32_MAX));
    o.overcapEvery = int(opt.integer("overcap-every", 0, INT32_MAX));
    o.overcapTimes = int(opt.integer("overcap-times", 0, INT32_MAX));
    // The smallest accepted value is one more than 16777216, and the largest is what a 32-bit
    // length field can hold.
    o.overcapLen = uint32_t(opt.integer("overcap-len", 16777217, UINT32_MAX));
    o.silentAfterMs = int(opt.integer("silent-after", 0, INT32_MAX));
    o.silentForMs = int(opt.integer("silent-for", 1, INT32_MAX));
    o.closeAfterFrames = int(opt.integer("close-after-frames", 0, INT32_MAX));
    o.closeAfterMs = int(opt.integer("close-after-ms", 0, INT32_MAX));
    o.corruptH264Every = int(opt.integer("corrupt-h264-every", 0, INT32_MAX));
    // Checked even when no packet is to be damaged, so a misspelt mode shows up at once. The
    // comparison is case-sensitive: "Flip" is refused.
    o.corruptMode = opt.text("corrupt-mode");
    if (o.corruptMode != QLatin1String("flip") && o.corruptMode != QLatin1String("truncate"))
        fail(QStringLiteral("--corrupt-mode must be flip or truncate"));
    // The number is a position in the list shown by the help, from 0 for trace to 5 for critical,
    // so a higher value logs less.
    o.logLevel = int(opt.integer("log-level", 0, 5));
    return o;
}
