#pragma once
// Command-line settings of the phone simulator; built once in main, read by every part of it.

#include <QString>
#include <QStringList>
#include <cstdint>

class QCoreApplication;

struct SimOptions {
    // Discovery beacons.
    bool beacon = true;
    QString beaconHost = QStringLiteral("127.0.0.1");
    uint16_t beaconPort = 8081;
    int beaconIntervalMs = 1000;
    QString deviceId; // derived from the name when not given

    // Stream server.
    QString listenHost = QStringLiteral("127.0.0.1");
    uint16_t port = 8080; // 0: any free port
    bool once = false;

    // What the HELLO announces.
    QString name = QStringLiteral("Lumenor Phone Sim");
    QString os = QStringLiteral("Android 14 (simulated)");
    int maxWidth = 1920;
    int maxHeight = 1080;
    int battery = 80;
    bool charging = false;
    QString lens = QStringLiteral("back");
    bool audio = true;
    QStringList codecs{QStringLiteral("mjpeg"), QStringLiteral("h264")};

    // Camera.
    bool video = true;
    int width = 1280;
    int height = 720;
    double fps = 30.0;
    int jpegQuality = 85;
    int rotation = 0; // clockwise degrees: 0, 90, 180, 270
    bool mirror = false;
    int keyframeInterval = 60; // frames between periodic H.264 key frames
    int h264BitrateKbps = 4000;
    // A phone camera's load instead of a clean test card: sensor noise on every picture, H.264 in one
    // slice per picture at a phone's bit rate (unless --h264-bitrate is given).
    bool cameraLike = false;
    static constexpr int CAMERA_JPEG_QUALITY = 92;
    // Recordings to replay instead of the test pattern, the first sent first; others of other sizes are
    // sent when the desktop asks for their size.
    QStringList replayPaths;
    double zoomMax = 8.0;

    // Other traffic.
    int heartbeatMs = 1000;
    int statusMs = 5000; // periodic STATUS besides the one after each CONTROL; 0: off
    double toneHz = 440.0;
    int toneBurstMs = 0;     // microphone tone on this long, then silent as long; 0: continuous
    bool audioOnset = false; // log when received desktop audio turns from silence to sound
    bool micPermission = true;
    QString speakerCodec = QStringLiteral("opus");
    int speakerBitrate = 64000;

    // Stopping.
    int64_t frames = 0; // close and exit after this many video frames; 0: no limit
    int durationMs = 0; // exit after this long; 0: no limit

    // Fault injection (all off by default).
    int garbageEvery = 0; // garbage before every Nth video frame
    int garbageBytes = 37;
    int garbageTimes = 0; // 0: no limit
    int overcapEvery = 0; // a header above the payload cap before every Nth video frame
    int overcapTimes = 0;
    uint32_t overcapLen = 16777217;
    int silentAfterMs = 0; // stop sending anything this long after the connection starts
    int silentForMs = 7000;
    int closeAfterFrames = 0; // reset the connection after this many video frames
    int closeAfterMs = 0;
    int corruptH264Every = 0;                     // damage every Nth H.264 packet
    QString corruptMode = QStringLiteral("flip"); // flip or truncate

    int logLevel = 2; // Logger::Info

    // Parses the process arguments; prints help, version or an error and exits the process where
    // the command line asks for it or is wrong.
    static SimOptions fromCommandLine(const QCoreApplication& app);
};
