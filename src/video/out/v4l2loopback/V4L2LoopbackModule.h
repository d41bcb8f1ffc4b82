// Constants only; read on any thread (by the writer on "lu-pipeline", by the doctor on its own).
#pragma once

#include <QString>
#include <QStringList>

// The v4l2loopback kernel module as Lumenor loads it and as the doctor tells the user to load it. Both
// option sets live here, side by side, so that a change to one is made looking at the other.
class V4L2LoopbackModule {
public:
    static QString name() { return QStringLiteral("v4l2loopback"); }

    // What the writer passes to `pkexec modprobe` when no device exists: one argument each, no shell
    // between (so the label carries no space), and a fixed node, /dev/video10, above the numbers real
    // cameras take, so that the device it made is the one it then finds.
    static QStringList writerOptions()
    {
        return {QStringLiteral("video_nr=10"), QStringLiteral("card_label=Lumenor"),
                QStringLiteral("exclusive_caps=1")};
    }

    // What the doctor recommends for a command line and for /etc/modprobe.d: one device, named as the
    // README and the call programs show the camera, the node left to the kernel. exclusive_caps=1 in
    // both sets: browsers list only devices that announce capture alone.
    static QString recommendedOptions()
    {
        return QStringLiteral("devices=1 exclusive_caps=1 card_label=\"Lumenor Camera\"");
    }
};
