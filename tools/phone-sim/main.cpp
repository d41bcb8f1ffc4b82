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
    RecordedStream recording;
    if (!opts.replayPath.isEmpty()) {
        if (!recording.load(opts.replayPath, &error)) {
            LU_CRITICAL("cannot replay: {}", error);
            Logger::shutdown();
            return 1;
        }
        LU_INFO("replaying {} pictures of {}x{} from {}", recording.count(), recording.size().width(),
                recording.size().height(), opts.replayPath);
    }
    PhoneServer server(opts, opts.replayPath.isEmpty() ? nullptr : &recording);
    if (!server.listen(&error)) {
        LU_CRITICAL("cannot listen on {}:{}: {}", opts.listenHost, opts.port, error);
        Logger::shutdown();
        return 1;
    }
    // Tests and scripts read the real port from this line when they pass --port 0.
    LU_INFO("listening on port {}", server.port());

    BeaconSender beacon(QHostAddress(opts.beaconHost), opts.beaconPort, opts.beaconIntervalMs);
    if (opts.beacon)
        beacon.start(opts.name, server.port(), opts.deviceId);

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
