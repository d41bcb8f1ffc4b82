// Lives on the GUI thread; owned by AppController.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

class QTimer;

// Chooses the capture size the phone is asked for when this computer cannot decode the stream in real
// time: the pipeline reports each time it fell behind (a dropped H.264 backlog, MJPEG pictures replaced
// before they were decoded); FELL_BEHIND_EVENTS of them within FELL_BEHIND_WINDOW_MS step one size down,
// QUIET_STEP_UP_MS without one steps one size up again, never above the user's choice. Switched off, it
// asks for nothing and leaves the user's choice in place.
class AdaptiveResolution : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by AppController")
    // True while the phone is asked for less than the user chose; the two labels ("720p", "4K") then
    // name the size asked for and the one this computer could not keep up with.
    Q_PROPERTY(bool lowered READ lowered NOTIFY noticeChanged)
    Q_PROPERTY(QString loweredTo READ loweredTo NOTIFY noticeChanged)
    Q_PROPERTY(QString tooLarge READ tooLarge NOTIFY noticeChanged)

public:
    static constexpr int FELL_BEHIND_EVENTS = 3;
    static constexpr qint64 FELL_BEHIND_WINDOW_MS = 10000;
    static constexpr qint64 QUIET_STEP_UP_MS = 60000;
    static constexpr int CHECK_INTERVAL_MS = 1000;

    // Milliseconds on a monotonic clock; tests put in their own.
    using Clock = std::function<qint64()>;

    // `widths` and `heights`: the sizes the phone may be asked for, smallest first.
    AdaptiveResolution(QList<int> widths, QList<int> heights, Clock clock, QObject* parent);

    void setEnabled(bool on);
    // The user's choice (an index into the sizes): the ceiling, and where a new choice starts over.
    void setChosenIndex(int index);
    // Back to the user's choice without asking the phone: a new connection starts from it.
    void reset();

    int currentIndex() const { return m_current; }
    bool lowered() const { return m_current < m_chosen; }
    QString loweredTo() const;
    QString tooLarge() const;
    // "480p", "1080p", "4K".
    static QString label(int height);

public slots:
    // The pipeline could not keep up (queued from its thread).
    void fellBehind();
    // Steps up after a quiet minute; its timer calls it while lowered.
    void check();

signals:
    // Ask the phone for this capture size.
    void resolutionRequested(int width, int height);
    void noticeChanged();

private:
    void moveTo(int index);

    QList<int> m_widths;
    QList<int> m_heights;
    Clock m_clock;
    QTimer* m_checkTimer;
    QList<qint64> m_events; // times of the recent fell-behind reports, oldest first
    qint64 m_lastChangeOrEvent = 0;
    bool m_enabled = true;
    int m_chosen = 0;
    int m_current = 0;
};
