// Lives on the GUI thread; owned by ConnectionLifecycle.
#pragma once

#include <QObject>

class QTimer;

// A single-shot timer of the connection lifecycle, backed by a QTimer. Its operations are virtual so that
// a test can put in a timer it fires by hand: the back-off reaches 15 s and the watchdog 5 s of wall clock.
class LifecycleTimer : public QObject {
    Q_OBJECT

public:
    explicit LifecycleTimer(QObject* parent = nullptr);

    // (Re)arms the timer to fire once after `ms`.
    virtual void start(int ms);
    virtual void stop();
    virtual bool isActive() const;
    // The delay of the last start.
    virtual int interval() const;

signals:
    void timeout();

private:
    QTimer* m_timer;
};
