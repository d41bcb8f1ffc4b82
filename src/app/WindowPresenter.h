// Lives on the GUI thread; owned by main.
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

class QQmlApplicationEngine;
class QQuickWindow;
class QSystemTrayIcon;

// Shows the main window, or keeps it out of the way for a start at login: then a tray icon brings it
// back where the desktop has a tray, and the window opens minimised where it has none. The window opens
// at its own size where the screen has room, otherwise at the screen's free area, centred on it.
class WindowPresenter : public QObject {
    Q_OBJECT

public:
    WindowPresenter(QQmlApplicationEngine* engine, bool background, QObject* parent = nullptr);
    ~WindowPresenter() override;

    // Before the engine loads the window.
    void prepare();
    // After it has loaded: applies the background start.
    void attach();
    // Brings the window to the front and gives it the focus (a later start asked for it).
    void raise();

    // A window of size `wanted`, no smaller than `minimum`, on a screen whose free area (without panels
    // and docks) is `available`: at most that area, centred on it; where even the minimum is larger, from
    // the area's top-left corner.
    static QRect fittedGeometry(QSize wanted, QSize minimum, const QRect& available);

private:
    void showTrayIcon();

    QQmlApplicationEngine* m_engine;
    QPointer<QQuickWindow> m_window;
    QSystemTrayIcon* m_tray = nullptr;
    bool m_background;
};
