/*
 * Starts from the default roots and adds the kernel release, left empty if uname fails, and the
 * pid.
 */
#include "doctor/DoctorEnvironment.h"

#include <QCoreApplication>
#include <sys/utsname.h>
#include <unistd.h>

DoctorEnvironment DoctorEnvironment::system()
{
    DoctorEnvironment env;
    struct utsname u {};
    if (::uname(&u) == 0)
        env.kernelRelease = QString::fromLocal8Bit(u.release);
    env.selfPid = ::getpid();
    return env;
}
