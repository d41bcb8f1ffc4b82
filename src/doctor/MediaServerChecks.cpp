/*
 * Reports whether Lumenor's camera and microphone are visible to desktop programs, by running
 * pw-dump and pactl and reading their text output. The camera part stands alone and stays silent
 * when PipeWire's dump cannot be had. The audio part runs in two steps: a server must first answer
 * pactl, and only then are the sources and the default input looked at, since those questions go
 * through pactl too. Nothing here changes the system; remedies are added to the report as text for
 * the user.
 */
#include "doctor/MediaServerChecks.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString kRestartAudio = QStringLiteral("systemctl --user restart pipewire pipewire-pulse wireplumber");

// The PipeWire socket a client of this session would use.
QString pipewireSocket()
{
    // PIPEWIRE_RUNTIME_DIR wins over XDG_RUNTIME_DIR. With only XDG_RUNTIME_DIR=/run/user/1000
    // set, the result is /run/user/1000/pipewire-0.
    QString dir = qEnvironmentVariable("PIPEWIRE_RUNTIME_DIR");
    if (dir.isEmpty())
        dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    QString name = qEnvironmentVariable("PIPEWIRE_REMOTE");
    if (name.isEmpty())
        name = QStringLiteral("pipewire-0");
    // An absolute PIPEWIRE_REMOTE is a complete path, so it works even when neither directory
    // variable is set. A relative name without a directory gives an empty string, which server()
    // takes as no socket.
    if (name.startsWith(QLatin1Char('/')))
        return name;
    return dir.isEmpty() ? QString() : QDir(dir).filePath(name);
}

// Second column of `pactl list short ...`: the names.
QStringList shortNames(const QString& output)
{
    QStringList names;
    // Columns are separated by tabs: a row "52<tab>lumenor_mic<tab>PipeWire" yields "lumenor_mic".
    // Rows without a second column are skipped, and the cap of 4096 rows bounds the work on
    // runaway output.
    for (const QString& line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(0, 4096)) {
        const QStringList cols = line.split(QLatin1Char('\t'));
        if (cols.size() >= 2)
            names.append(cols.at(1).trimmed());
    }
    return names;
}

} // namespace

void MediaServerChecks::run(CheckContext& ctx, DoctorReport& report)
{
    cameraNode(ctx, report);
    if (server(ctx, report))
        microphone(ctx, report);
}

void MediaServerChecks::cameraNode(const CheckContext& ctx, DoctorReport& report)
{
    const QString id = QStringLiteral("pipewire.camera");
    // Without pw-dump the camera's state is unknown, so no line is added rather than a misleading
    // one.
    if (!ctx.has(QStringLiteral("pw-dump")))
        return;
    // pw-dump walks a registry that changes under it (a client leaving, a node renegotiating) and then
    // now and again prints a document that does not parse; that is asked again, and a dump that never
    // parses says nothing about the camera.
    QJsonArray objects;
    bool readable = false;
    // Up to three attempts, but only for output that does not parse as a JSON array. A command
    // that fails ends the check at once.
    for (int attempt = 0; attempt < 3 && !readable; ++attempt) {
        const lu::CommandResult r = ctx.run(QStringLiteral("pw-dump"), {});
        if (!r.ok())
            return; // no PipeWire here: the audio server check says so
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(r.output.toUtf8(), &error);
        readable = error.error == QJsonParseError::NoError && doc.isArray();
        objects = doc.array();
    }
    if (!readable)
        return;
    bool present = false;
    for (const QJsonValue& v : objects) {
        const QJsonObject props =
            v.toObject().value(QStringLiteral("info")).toObject().value(QStringLiteral("props")).toObject();
        // Objects without "info" or "props" pass through as empty JSON objects and compare as an
        // empty name, so they need no separate test.
        if (props.value(QStringLiteral("node.name")).toString() == QLatin1String(CAMERA_NODE)) {
            present = true;
            break;
        }
    }
    const QString node = QLatin1String(CAMERA_NODE);
    // A missing node is a warning only while Lumenor runs; otherwise its absence is the normal
    // state.
    if (present)
        report.add(CheckResult::ok(id, tr("the PipeWire camera %1 is present").arg(node)));
    else if (ctx.lumenorRunning)
        report.add(CheckResult::warn(
            id,
            tr("Lumenor runs, but its PipeWire camera %1 is missing: programs that use the camera portal do not see it")
                .arg(node),
            tr("restart Lumenor")));
    else
        report.add(CheckResult::ok(id, tr("the PipeWire camera %1 appears while Lumenor runs").arg(node)));
}

// Returns true only when "pactl info" succeeded, which is what microphone() depends on. It adds
// one line for the tool and one for the server.
bool MediaServerChecks::server(const CheckContext& ctx, DoctorReport& report)
{
    const bool pactl = ctx.has(QStringLiteral("pactl"));
    if (pactl)
        report.add(CheckResult::ok(QStringLiteral("audio.pactl"), tr("pactl is installed")));
    else
        report.add(CheckResult::warn(
            QStringLiteral("audio.pactl"),
            tr("pactl is missing: Lumenor cannot set up its fallback microphone or check the default input"),
            ctx.packages.installStep(PackageManager::Need::Pactl)));

    const QString id = QStringLiteral("audio.server");
    if (pactl) {
        const lu::CommandResult info = ctx.run(QStringLiteral("pactl"), {QStringLiteral("info")});
        if (info.ok()) {
            QString name;
            // Everything after the first colon is kept, so a name that has colons itself survives.
            // If no such line is found the server still counts as reachable, because the command
            // succeeded, and its name is shown as "?".
            for (const QString& line : info.output.split(QLatin1Char('\n')))
                if (line.startsWith(QStringLiteral("Server Name:")))
                    name = line.section(QLatin1Char(':'), 1).trimmed().left(120);
            report.add(CheckResult::ok(id, tr("audio server: %1").arg(name.isEmpty() ? QStringLiteral("?") : name)));
            return true;
        }
    }
    const QString socket = pipewireSocket();
    // The socket file is only looked up, not connected to. It separates a session that has
    // PipeWire but lacks the PulseAudio side from one with no audio server, as the two need
    // different remedies.
    if (!socket.isEmpty() && QFileInfo::exists(socket)) {
        report.add(CheckResult::warn(
            id, tr("PipeWire runs, but its PulseAudio service (pipewire-pulse) does not answer"),
            CheckContext::runStep(QStringLiteral("systemctl --user enable --now pipewire-pulse.socket"))));
        return false;
    }
    // With the pipewire program present the services only need starting; without it a package has
    // to be installed first.
    const QString fix =
        ctx.has(QStringLiteral("pipewire"))
            ? CheckContext::runStep(QStringLiteral("systemctl --user start pipewire pipewire-pulse wireplumber"))
            : ctx.packages.installStep(PackageManager::Need::AudioServer);
    report.add(CheckResult::fail(
        id, tr("no PipeWire or PulseAudio server is reachable: the Lumenor microphone cannot appear"), fix));
    return false;
}

void MediaServerChecks::microphone(const CheckContext& ctx, DoctorReport& report)
{
    const QString mic = QLatin1String(MIC_NODE);
    const QStringList sources = shortNames(
        ctx.run(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sources")})
            .output);
    // The list is searched for the whole name, so "lumenor_mic.monitor" does not count as the
    // microphone.
    const bool present = sources.contains(mic);
    const QString id = QStringLiteral("audio.microphone");
    if (present)
        report.add(CheckResult::ok(id, tr("the Lumenor microphone (%1) is present").arg(mic)));
    else if (ctx.env.micExpected)
        report.add(CheckResult::fail(
            id, tr("the phone's microphone is on, but the Lumenor microphone (%1) is missing").arg(mic),
            tr("turn the microphone off and on again; if it stays missing, run: %1").arg(kRestartAudio)));
    else
        report.add(CheckResult::ok(
            id, tr("the Lumenor microphone (%1) appears while a phone with its microphone on is connected").arg(mic)));

    const QString defId = QStringLiteral("audio.defaultInput");
    const QString def =
        ctx.run(QStringLiteral("pactl"), {QStringLiteral("get-default-source")}).output.trimmed().left(200);
    // Any default other than Lumenor's microphone ends the check here; an empty answer is shown as
    // "?".
    if (def != mic) {
        report.add(
            CheckResult::ok(defId, tr("the default input is %1").arg(def.isEmpty() ? QStringLiteral("?") : def)));
        return;
    }
    const QString modules =
        ctx.run(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("modules")})
            .output;
    // Being the default matters only if the source comes from module-pipe-source, so one module
    // row must hold both that module's name and our source name. A microphone provided in another
    // way is reported as fine below.
    bool pipeSource = false;
    for (const QString& line : modules.split(QLatin1Char('\n')).mid(0, 4096))
        if (line.contains(QStringLiteral("module-pipe-source")) && line.contains(QStringLiteral("source_name=") + mic))
            pipeSource = true;
    if (!pipeSource) {
        report.add(CheckResult::ok(defId, tr("the default input is the Lumenor microphone (%1)").arg(mic)));
        return;
    }
    // Picks the first source that is neither ours nor a monitor, since monitors record what is
    // being played. From "lumenor_mic", "alsa_output.x.monitor", "alsa_input.y" it picks
    // "alsa_input.y". If none is left, the command shows "<source>" for the user to fill in.
    QString other;
    for (const QString& s : sources)
        if (s != mic && !s.endsWith(QStringLiteral(".monitor")) && other.isEmpty())
            other = s;
    const QString command =
        QStringLiteral("pactl set-default-source ") + (other.isEmpty() ? QStringLiteral("<source>") : other);
    report.add(CheckResult::warn(defId,
                                 tr("the default input is the Lumenor pipe source: programs record the phone without "
                                    "being asked, and silence once Lumenor stops"),
                                 tr("choose your own microphone as the default input, or run: %1").arg(command)));
}
