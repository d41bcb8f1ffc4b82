#pragma once
// A real headless browser for the browser phone's tests: Debian's Chromium or Firefox ESR with fake
// camera and microphone, a fresh profile, and no way off loopback (every host name but 127.0.0.1 fails
// to resolve, every proxy points at a closed port). Lives on the test's thread; owned by the test.

#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

namespace browsertest {

class BrowserRunner {
public:
    enum class Kind { Chromium, Firefox };
    static QString nameOf(Kind kind)
    {
        return kind == Kind::Chromium ? QStringLiteral("chromium") : QStringLiteral("firefox");
    }
    // Empty when the browser is installed, otherwise why it cannot run.
    static QString missing(Kind kind);

    explicit BrowserRunner(Kind kind);
    ~BrowserRunner();

    // Fake devices: a y4m file for the camera (Chromium; Firefox's draws its own picture, see
    // setCameraNamed) and a WAV file for the microphone (Chromium).
    void setFakeVideo(const QString& y4m) { m_video = y4m; }
    void setFakeAudio(const QString& wav) { m_audio = wav; }
    // Firefox: the PipeWire camera (through the Camera portal) whose name is `name` instead of its own
    // fake one, which draws a pattern of its own; the microphone stays the fake one.
    void setCameraNamed(const QString& name) { m_cameraName = name; }
    // Chromium: off renders the page's sound into a fake output instead of the audio server's default
    // sink, where Lumenor would capture it again (a phone is another device; the test browser is not).
    void setAudioOutput(bool on) { m_audioOutput = on; }
    // The server certificate Firefox accepts for the page's host and port, as a user accepts it once
    // (Chromium ignores certificate errors).
    void setTrustedCertificate(const QString& pemFile) { m_certificate = pemFile; }
    // The cores the browser and its children run on (a phone has a processor of its own); empty: the
    // caller's.
    void setCpus(const QList<int>& cpus) { m_cpus = cpus; }

    bool open(const QString& url);
    // Chromium only: loads `url`, waits up to `budgetMs` of the page's time, prints the DOM.
    static QString dumpDom(const QString& url, int budgetMs);
    void close();
    QString output() const { return QString::fromUtf8(m_out.right(8000)); }
    qint64 pid() const { return m_proc.processId(); }

private:
    QStringList chromiumArgs() const;
    bool prepareFirefoxProfile();
    bool addFirefoxException(const QUrl& url);

    Kind m_kind;
    QString m_video;
    QString m_audio;
    QString m_certificate;
    QString m_cameraName;
    QList<int> m_cpus;
    bool m_audioOutput = true;
    QTemporaryDir m_profile;
    QProcess m_proc;
    QByteArray m_out;
};

} // namespace browsertest
