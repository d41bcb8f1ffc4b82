// Plain functions; run on the thread that runs Doctor.
#pragma once

#include "doctor/CheckContext.h"
#include "doctor/DoctorReport.h"

#include <QCoreApplication>

// The desktop media server: Lumenor's PipeWire camera node, a reachable PipeWire or PulseAudio
// server, pactl, the Lumenor microphone and the default input.
class MediaServerChecks {
    Q_DECLARE_TR_FUNCTIONS(MediaServerChecks)
public:
    static constexpr const char* CAMERA_NODE = "lumenor_camera";
    static constexpr const char* MIC_NODE = "lumenor_mic";

    static void run(CheckContext& ctx, DoctorReport& report);

private:
    static void cameraNode(const CheckContext& ctx, DoctorReport& report);
    static bool server(const CheckContext& ctx, DoctorReport& report);
    static void microphone(const CheckContext& ctx, DoctorReport& report);
};
