/*
 * Forwards each call to a child QTimer and passes its timeout on as the class's own signal, so
 * listeners never deal with the QTimer.
 */
#include "viewmodels/LifecycleTimer.h"

#include <QTimer>

LifecycleTimer::LifecycleTimer(QObject* parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &LifecycleTimer::timeout);
}

void LifecycleTimer::start(int ms)
{
    m_timer->start(ms);
}

void LifecycleTimer::stop()
{
    m_timer->stop();
}

bool LifecycleTimer::isActive() const
{
    return m_timer->isActive();
}

int LifecycleTimer::interval() const
{
    return m_timer->interval();
}
