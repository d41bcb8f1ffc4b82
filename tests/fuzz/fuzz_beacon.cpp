// Discovery beacons: any datagram through the beacon parser; a valid one must carry a port in range
// and a bounded device id.
#include "network/DeviceDiscovery.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    DeviceDiscovery::Beacon beacon;
    const auto result =
        DeviceDiscovery::parseBeacon(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), beacon);
    if (result == DeviceDiscovery::BeaconResult::Valid &&
        (beacon.deviceId.isEmpty() || beacon.deviceId.size() > DeviceDiscovery::MAX_DEVICE_ID_CHARS ||
         beacon.port < 1 || beacon.port > 65535))
        std::abort();
    return 0;
}
