// Plain value; made by the caller of Doctor and copied into the thread that runs the checks.
#pragma once

#include <QSize>
#include <QString>

// Where the checks look and what they compare against. The roots are the real ones by default; tests
// point them at fixture trees. Commands are found through PATH.
struct DoctorEnvironment {
    QString sysRoot = QStringLiteral("/sys");
    QString procRoot = QStringLiteral("/proc");
    QString etcRoot = QStringLiteral("/etc");
    QString devRoot = QStringLiteral("/dev");
    QString modulesRoot = QStringLiteral("/lib/modules");
    QString kernelRelease;       // `uname -r`
    qint64 selfPid = 0;          // this process: never counted as another holder or another Lumenor
    bool runByWindow = false;    // true: this process is a running Lumenor with its window
    QSize writeSize{1920, 1080}; // the largest picture Lumenor writes to the camera
    quint16 discoveryPort = 8081;
    int listenPort = 8080;
    int phoneServerPort = 0;     // the TLS port of the page for phones' browsers; 0 while that server is off
    bool micExpected = false;    // a phone with its microphone on is connected: lumenor_mic should exist
    QString lastPhoneHost;       // the phone connected last, for the subnet comparison
    int commandTimeoutMs = 1500; // per external command; the whole run stays under 3 s

    // The real roots, the running kernel and this process.
    static DoctorEnvironment system();
};
