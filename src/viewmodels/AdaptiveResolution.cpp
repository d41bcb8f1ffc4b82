/*
 * Keeps two indexes into the size lists, the user's choice and the size now asked for, and moves
 * the second between 0 and the first. Reports from the pipeline step it down through fellBehind(),
 * the timer steps it up through check(), and both go through moveTo(), which asks the phone.
 * reset() goes back silently instead.
 */
#include "viewmodels/AdaptiveResolution.h"

#include "base/Logger.h"

#include <QTimer>

#include <algorithm>

AdaptiveResolution::AdaptiveResolution(QList<int> widths, QList<int> heights, Clock clock, QObject* parent)
    : QObject(parent)
    , m_widths(std::move(widths))
    , m_heights(std::move(heights))
    , m_clock(std::move(clock))
    , m_checkTimer(new QTimer(this))
{
    Q_ASSERT(!m_widths.isEmpty() && m_widths.size() == m_heights.size());
    m_chosen = m_current = int(m_widths.size()) - 1;
    m_checkTimer->setInterval(CHECK_INTERVAL_MS);
    connect(m_checkTimer, &QTimer::timeout, this, &AdaptiveResolution::check);
}

void AdaptiveResolution::setEnabled(bool on)
{
    if (m_enabled == on)
        return;
    m_enabled = on;
    m_events.clear();
    // Switched off while lowered: the user's choice again, as without this feature.
    if (!on && lowered())
        moveTo(m_chosen);
}

void AdaptiveResolution::setChosenIndex(int index)
{
    m_chosen = std::clamp(index, 0, int(m_widths.size()) - 1);
    reset();
}

void AdaptiveResolution::reset()
{
    m_events.clear();
    m_checkTimer->stop();
    if (m_current != m_chosen) {
        m_current = m_chosen;
        emit noticeChanged();
    }
}

QString AdaptiveResolution::loweredTo() const
{
    return lowered() ? label(m_heights[m_current]) : QString();
}

QString AdaptiveResolution::tooLarge() const
{
    // The size one step above the present one: lowered from 1080p to 720p, this gives "1080p" and
    // loweredTo() "720p".
    return lowered() ? label(m_heights[m_current + 1]) : QString();
}

QString AdaptiveResolution::label(int height)
{
    if (height >= 2160)
        return QStringLiteral("4K");
    return QStringLiteral("%1p").arg(height);
}

void AdaptiveResolution::fellBehind()
{
    if (!m_enabled)
        return;
    const qint64 now = m_clock();
    m_lastChangeOrEvent = now;
    m_events.append(now);
    // The report just added has age 0, so the list never runs empty here. Reports at 0, 4000 and
    // 10000 ms all count and step down; with the third at 11000 the first is dropped and two
    // remain.
    while (now - m_events.first() > FELL_BEHIND_WINDOW_MS)
        m_events.removeFirst();
    if (m_events.size() < FELL_BEHIND_EVENTS || m_current == 0)
        return;
    // The reports that led here are spent: the smaller size gets its own count.
    m_events.clear();
    moveTo(m_current - 1);
}

void AdaptiveResolution::check()
{
    if (!m_enabled || !lowered())
        return;
    const qint64 now = m_clock();
    // The quiet time runs from the last report or the last move, so climbing two sizes takes at
    // least two quiet minutes.
    if (now - m_lastChangeOrEvent < QUIET_STEP_UP_MS)
        return;
    m_events.clear();
    moveTo(m_current + 1);
}

void AdaptiveResolution::moveTo(int index)
{
    m_current = index;
    m_lastChangeOrEvent = m_clock();
    const int w = m_widths[index], h = m_heights[index];
    LU_INFO("adaptive resolution: asking the phone for {}x{} (chosen {}x{})", w, h, m_widths[m_chosen],
            m_heights[m_chosen]);
    // The timer runs while there is a step to climb; start() on a running timer begins its
    // interval anew.
    if (lowered())
        m_checkTimer->start();
    else
        m_checkTimer->stop();
    emit resolutionRequested(w, h);
    emit noticeChanged();
}
