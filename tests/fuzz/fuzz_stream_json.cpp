// HELLO and STATUS JSON: the input is the payload of a HELLO and of a STATUS frame, read by the
// receiver's own decoding (battery rule, codec list, lens), and the control-state object it carries
// taken in by the camera controls as the controller wires it.
#include "network/FrameHeader.h"
#include "network/StreamReceiver.h"
#include "viewmodels/CameraControlViewModel.h"

#include <QJsonObject>
#include <cstdint>
#include <cstdlib>

namespace {
QByteArray frame(lu::FrameFormat format, const QByteArray& payload)
{
    FrameHeader h;
    h.payloadLen = uint32_t(payload.size());
    h.format = uint8_t(format);
    return h.toBytes() + payload;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray payload(reinterpret_cast<const char*>(data), qsizetype(size));
    StreamReceiver rx;
    int hellos = 0;
    QObject::connect(&rx, &StreamReceiver::helloReceived,
                     [&](const QString&, const QString&, int, int, int battery, bool, const QString&) {
                         if (battery < -1 || battery > 100)
                             std::abort();
                         ++hellos;
                     });
    QObject::connect(&rx, &StreamReceiver::statusReceived, [](int battery, bool) {
        if (battery < -1 || battery > 100)
            std::abort();
    });
    QObject::connect(&rx, &StreamReceiver::phoneCodecsReceived, [](const QList<QString>& codecs) {
        if (codecs.isEmpty() || codecs.first() != QLatin1String("mjpeg"))
            std::abort();
        for (qsizetype i = 0; i < codecs.size(); ++i)
            if (codecs.at(i).isEmpty() || codecs.indexOf(codecs.at(i)) != i)
                std::abort();
    });
    CameraControlViewModel camera;
    QObject::connect(&rx, &StreamReceiver::controlStateReceived, &camera, &CameraControlViewModel::applyControls);
    QObject::connect(&rx, &StreamReceiver::controlStateReceived, [&camera] {
        if (camera.zoom() < 1 || camera.zoomMax() < 1)
            std::abort();
    });
    rx.consume(frame(lu::FrameFormat::Hello, payload) + frame(lu::FrameFormat::Status, payload));
    // Every HELLO counts, whatever its payload.
    if (hellos != 1)
        std::abort();
    return 0;
}
