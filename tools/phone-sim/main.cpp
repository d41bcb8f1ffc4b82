// lumenor-phone-sim: a command-line phone for trying Lumenor without a phone and for end-to-end tests.

#include "BeaconSender.h"
#include "PhoneServer.h"
#include "RecordedStream.h"
#include "SimOptions.h"
#include "app/LumenorConfig.h"
#include "base/Logger.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QTimer>

extern "C" {
#include <libavutil/log.h>
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lumenor-phone-sim"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LUMENOR_VERSION_STRING));
    const SimOptions opts = SimOptions::fromCommandLine(app);
    Logger::init(static_cast<Logger::Level>(opts.logLevel));
    av_log_set_level(AV_LOG_WARNING); // keep x264's banner and statistics off the console

    QString error;
    QList<RecordedStream> recordings;
    for (const QString& path : opts.replayPaths) {
        RecordedStream& recording = recordings.emplace_back();
        // The first recording sets the format for the rest. The assignment in the last operand
        // only fills in the message: its text is never empty, so the operand is always true and a
        // mismatch always lands in the error branch.
        if (!recording.load(path, &error) ||
            (recordings.size() > 1 && recording.format() != recordings.first().format() &&
             !(error = QStringLiteral("%1 is not of the first recording's format").arg(path)).isEmpty())) {
            LU_CRITICAL("cannot replay: {}", error);
            Logger::shutdown();
            return 1;
        }
        LU_INFO("replaying {} pictures of {}x{} from {}", recording.count(), recording.size().width(),
                recording.size().height(), path);
    }
    // The server gets a pointer to the local list, which is declared earlier and therefore
    // destroyed after it; null stands for no replay.
    PhoneServer server(opts, recordings.isEmpty() ? nullptr : &recordings);
    if (!server.listen(&error)) {
        LU_CRITICAL("cannot listen on {}:{}: {}", opts.listenHost, opts.port, error);
        Logger::shutdown();
        return 1;
    }
    // Tests and scripts read the real port from this line when they pass --port 0.
    LU_INFO("listening on port {}", server.port());

    // Comes after listen because the beacon is given server.port(), and with port 0 the real
    // number is known only once the server is listening.
    BeaconSender beacon(QHostAddress(opts.beaconHost), opts.beaconPort, opts.beaconIntervalMs);
    if (opts.beacon)
        beacon.start(opts.name, server.port(), opts.deviceId);

    // Queued, because quit has no effect while no event loop runs: a finished signal raised before
    // exec waits in the queue and still ends the program.
    QObject::connect(&server, &PhoneServer::finished, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    if (opts.durationMs > 0)
        QTimer::singleShot(opts.durationMs, &server, [&server, &opts] {
            LU_INFO("ran for {} ms", opts.durationMs);
            server.shutdown();
        });

    const int rc = app.exec();
    beacon.stop();
    LU_INFO("phone simulator stopped");
    Logger::shutdown();
    return rc;
}
