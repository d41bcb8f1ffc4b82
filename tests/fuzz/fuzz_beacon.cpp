// Discovery beacons: any datagram; a reported phone must have a port in range and a device id.
#include "DeviceDiscovery.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    DeviceDiscovery discovery;
    QObject::connect(&discovery, &DeviceDiscovery::deviceFound,
                     [](const QString& id, const QString&, const QString&, int port) {
                         if (id.isEmpty() || port < 1 || port > 65535)
                             std::abort();
                     });
    discovery.handleBeacon(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)),
                           QStringLiteral("::ffff:127.0.0.1"));
    return 0;
}
