// Lives on the test's thread; owned by the ConnectionLifecycle it is given to.
#pragma once

#include "viewmodels/LifecycleTimer.h"

// A lifecycle timer that runs on the test's word instead of the clock: start() only records the delay,
// fire() ends the wait as the real single-shot timer would.
class ManualTimer : public LifecycleTimer {
public:
    void start(int ms) override
    {
        m_interval = ms;
        m_active = true;
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }
    int interval() const override { return m_interval; }

    // Fires the pending wait now; returns its delay.
    int fire()
    {
        Q_ASSERT(m_active);
        m_active = false;
        emit timeout();
        return m_interval;
    }

private:
    int m_interval = 0;
    bool m_active = false;
};
