// The MJPEG decode path of a video frame: the libjpeg decoder, then Qt's reader for what it declines.
#include "network/FrameData.h"
#include "video/decode/FrameDecoder.h"

#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Qt's image reader plug-ins need an application object.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FrameDecoder decoder(nullptr);
    FrameData f;
    f.data = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
    f.format = lu::FrameFormat::Mjpeg;
    f.width = 640;
    f.height = 480;
    // A picture that comes out must be whole.
    const auto c = QObject::connect(&decoder, &FrameDecoder::imageReady, [](const QImage& img) {
        if (img.isNull() || img.width() <= 0 || img.height() <= 0)
            std::abort();
    });
    decoder.decode(f);
    QObject::disconnect(c);
    return 0;
}
