// Lives on the main thread; owned by PhoneSession.
#pragma once

#include "SimOptions.h"

#include <QByteArray>
#include <cstdint>

// The byte-level faults a test can ask for: garbage and bogus over-cap headers between frames, and
// damaged H.264 packets. Counts run per connection (one injector per session).
class FaultInjector {
public:
    explicit FaultInjector(const SimOptions& options);

    // What goes on the wire right before video frame `n` (1-based); usually nothing.
    QByteArray beforeVideoFrame(int64_t n);
    // Damages H.264 packet `n` (1-based) when asked to; true when it did.
    bool damageH264(QByteArray& packet, int64_t n);

    static QByteArray garbage(int size);

private:
    const SimOptions& m_opts;
    int m_garbageSent = 0;
    int m_overcapSent = 0;
};
