// Plain functions; callable from any thread.
#pragma once

#include <QString>

namespace lu {

// An address as the user types it: "host", "host:port", "[v6]", "[v6]:port" or a bare IPv6 address.
struct HostPort {
    QString host; // without brackets
    int port = 0;
    bool valid = false;
};

// Reads a typed address; the port is `defaultPort` when none is given. Invalid: empty host, a port that
// is not a whole number from 1 to 65535, unbalanced brackets, or characters no host name or address has.
HostPort parseHostPort(const QString& text, int defaultPort);

// "192.168.1.45:8080", "[::1]:8080": the form the user can type back in.
QString formatHostPort(const QString& host, int port);

} // namespace lu
