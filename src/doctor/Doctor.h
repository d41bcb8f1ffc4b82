// Plain function object; runs on any one thread (the command line's main thread, or a worker thread
// started by SetupCheckViewModel), never on two at once.
#pragma once

#include "doctor/DoctorEnvironment.h"
#include "doctor/DoctorReport.h"

// Finds what stops the camera, the microphone or discovery on this machine and says the fix: one
// report shared by `Lumenor --doctor` and the window's "Check set-up".
class Doctor {
public:
    explicit Doctor(const DoctorEnvironment& env)
        : m_env(env)
    {}
    DoctorReport run() const;

private:
    DoctorEnvironment m_env;
};
