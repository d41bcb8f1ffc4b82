#include "BrowserRunner.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSslCertificate>
#include <QStandardPaths>
#include <QUrl>
#include <sched.h>

namespace browsertest {

namespace {

QString chromiumBinary()
{
    return QStandardPaths::findExecutable(QStringLiteral("chromium"));
}

QString firefoxBinary()
{
    return QStandardPaths::findExecutable(QStringLiteral("firefox-esr"));
}

// Nothing but loopback: names other than 127.0.0.1 do not resolve, proxies lead nowhere.
QStringList chromiumCommonArgs(const QString& profile)
{
    return {QStringLiteral("--headless=new"),
            QStringLiteral("--no-sandbox"),
            QStringLiteral("--user-data-dir=") + profile,
            QStringLiteral("--no-first-run"),
            QStringLiteral("--no-default-browser-check"),
            QStringLiteral("--disable-background-networking"),
            QStringLiteral("--disable-component-update"),
            QStringLiteral("--disable-sync"),
            QStringLiteral("--disable-default-apps"),
            QStringLiteral("--disable-gpu"),
            QStringLiteral("--host-resolver-rules=MAP * ~NOTFOUND , EXCLUDE 127.0.0.1"),
            QStringLiteral("--proxy-server=127.0.0.1:9"),
            QStringLiteral("--proxy-bypass-list=127.0.0.1"),
            QStringLiteral("--ignore-certificate-errors"),
            QStringLiteral("--autoplay-policy=no-user-gesture-required")};
}

} // namespace

QString BrowserRunner::missing(Kind kind)
{
    if (kind == Kind::Chromium)
        return chromiumBinary().isEmpty() ? QStringLiteral("chromium is not installed") : QString();
    return firefoxBinary().isEmpty() ? QStringLiteral("firefox-esr is not installed") : QString();
}

BrowserRunner::BrowserRunner(Kind kind)
    : m_kind(kind)
{
    m_proc.setProcessChannelMode(QProcess::MergedChannels);
    QObject::connect(&m_proc, &QProcess::readyReadStandardOutput, [this] {
        m_out += m_proc.readAllStandardOutput();
        if (m_out.size() > 1 << 20)
            m_out = m_out.right(1 << 19);
    });
}

BrowserRunner::~BrowserRunner()
{
    close();
}

QStringList BrowserRunner::chromiumArgs() const
{
    QStringList args = chromiumCommonArgs(m_profile.path());
    args << QStringLiteral("--use-fake-device-for-media-stream=fps=30")
         << QStringLiteral("--use-fake-ui-for-media-stream");
    if (!m_video.isEmpty())
        args << QStringLiteral("--use-file-for-fake-video-capture=") + m_video;
    if (!m_audio.isEmpty())
        args << QStringLiteral("--use-file-for-fake-audio-capture=") + m_audio;
    if (!m_audioOutput)
        args << QStringLiteral("--disable-audio-output");
    return args;
}

bool BrowserRunner::prepareFirefoxProfile()
{
    QFile prefs(m_profile.filePath(QStringLiteral("user.js")));
    if (!prefs.open(QIODevice::WriteOnly))
        return false;
    prefs.write(R"(user_pref("media.navigator.streams.fake", true);
user_pref("media.navigator.permission.disabled", true);
user_pref("media.autoplay.default", 0);
user_pref("devtools.console.stdout.content", true);
user_pref("network.proxy.type", 1);
user_pref("network.proxy.http", "127.0.0.1");
user_pref("network.proxy.http_port", 9);
user_pref("network.proxy.ssl", "127.0.0.1");
user_pref("network.proxy.ssl_port", 9);
user_pref("network.proxy.no_proxies_on", "127.0.0.1");
user_pref("network.proxy.allow_hijacking_localhost", false);
user_pref("network.dns.disableIPv6", true);
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("toolkit.telemetry.enabled", false);
user_pref("app.update.enabled", false);
user_pref("extensions.update.enabled", false);
user_pref("browser.safebrowsing.malware.enabled", false);
user_pref("browser.safebrowsing.phishing.enabled", false);
user_pref("network.captive-portal-service.enabled", false);
user_pref("network.connectivity-service.enabled", false);
user_pref("network.manage-offline-status", false);
user_pref("network.offline-mirrors-connectivity", false);
user_pref("network.trr.mode", 5);
user_pref("security.OCSP.enabled", 0);
user_pref("network.http.http3.enable", false);
)");
    // A "loopback" device name makes the fake-devices pref leave the camera to the real backend, and
    // that backend lists only the device of this name: Lumenor's own camera is a PipeWire camera too.
    if (!m_cameraName.isEmpty())
        prefs.write(QStringLiteral("user_pref(\"media.webrtc.camera.allow-pipewire\", true);\n"
                                   "user_pref(\"media.video_loopback_dev\", \"%1\");\n")
                        .arg(m_cameraName)
                        .toUtf8());
    prefs.close();
    return true;
}

// What a user's "Accept the Risk and Continue" leaves in the profile: an exception for this host and
// port and this certificate's SHA-256. (NSS refuses a self-signed server certificate even when it is
// trusted as a peer in cert9.db: MOZILLA_PKIX_ERROR_SELF_SIGNED_CERT.)
bool BrowserRunner::addFirefoxException(const QUrl& url)
{
    if (m_certificate.isEmpty())
        return true;
    QFile pem(m_certificate);
    if (!pem.open(QIODevice::ReadOnly))
        return false;
    const QSslCertificate cert(pem.readAll(), QSsl::Pem);
    const QByteArray fp = cert.digest(QCryptographicHash::Sha256).toHex(':').toUpper();
    QFile f(m_profile.filePath(QStringLiteral("cert_override.txt")));
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write("# PSM Certificate Override Settings file\n# This is a generated file!  Do not edit.\n");
    f.write(QStringLiteral("%1:%2:\tOID.2.16.840.1.101.3.4.2.1\t").arg(url.host()).arg(url.port()).toLatin1() + fp +
            "\t\n");
    return true;
}

bool BrowserRunner::open(const QString& url)
{
    if (!missing(m_kind).isEmpty() || !m_profile.isValid())
        return false;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_profile.path());
    m_proc.setProcessEnvironment(env);
    if (!m_cpus.isEmpty()) {
        cpu_set_t set;
        CPU_ZERO(&set);
        for (const int cpu : std::as_const(m_cpus))
            CPU_SET(cpu, &set);
        m_proc.setChildProcessModifier([set] { sched_setaffinity(0, sizeof set, &set); });
    }
    if (m_kind == Kind::Chromium) {
        m_proc.start(chromiumBinary(), chromiumArgs() << url);
    } else {
        if (!prepareFirefoxProfile() || !addFirefoxException(QUrl(url)))
            return false;
        m_proc.start(firefoxBinary(), {QStringLiteral("--headless"), QStringLiteral("--no-remote"),
                                       QStringLiteral("--profile"), m_profile.path(), url});
    }
    return m_proc.waitForStarted(10000);
}

QString BrowserRunner::dumpDom(const QString& url, int budgetMs)
{
    QTemporaryDir profile;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), profile.path());
    p.setProcessEnvironment(env);
    p.start(chromiumBinary(), chromiumCommonArgs(profile.path())
                                  << QStringLiteral("--virtual-time-budget=") + QString::number(budgetMs)
                                  << QStringLiteral("--dump-dom") << url);
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished(5000);
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

void BrowserRunner::close()
{
    if (m_proc.state() == QProcess::NotRunning)
        return;
    m_proc.terminate();
    if (!m_proc.waitForFinished(5000)) {
        m_proc.kill();
        m_proc.waitForFinished(5000);
    }
}

} // namespace browsertest
