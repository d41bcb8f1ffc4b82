/*
 * Sizes the main window to its screen and decides how it first appears: shown, hidden behind a
 * tray icon, or minimised. prepare() has to run before the engine loads, so that the window starts
 * hidden; attach() then finds it among the root objects, fits it and applies the start mode. The
 * tray icon and later starts both bring it back through raise().
 */
#include "app/WindowPresenter.h"

#include "base/Logger.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QSystemTrayIcon>

WindowPresenter::WindowPresenter(QQmlApplicationEngine* engine, bool background, QObject* parent)
    : QObject(parent)
    , m_engine(engine)
    , m_background(background)
{}

WindowPresenter::~WindowPresenter()
{
    // The tray icon has no parent to delete it; null when none was shown.
    delete m_tray;
}

QRect WindowPresenter::fittedGeometry(QSize wanted, QSize minimum, const QRect& available)
{
    // The minimum is applied last, so it wins over the screen. With 1024x700 free, a wanted
    // 1280x800 and a minimum of 960x600 give 1024x700; a minimum of 1100x600 gives 1100x700, wider
    // than the screen, so the left edge is aligned instead of centred.
    const QSize size = wanted.boundedTo(available.size()).expandedTo(minimum);
    QRect geometry(QPoint(), size);
    geometry.moveCenter(available.center());
    if (size.width() > available.width())
        geometry.moveLeft(available.left());
    if (size.height() > available.height())
        geometry.moveTop(available.top());
    return geometry;
}

void WindowPresenter::prepare()
{
    // The window declares itself visible; it is shown once it fits its screen, and a start at login must
    // not map it even for a moment.
    m_engine->setInitialProperties({{QStringLiteral("visible"), false}});
}

void WindowPresenter::attach()
{
    const QList<QObject*> roots = m_engine->rootObjects();
    m_window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
    if (!m_window)
        return;
    if (QScreen* screen = m_window->screen()) {
        const QRect available = screen->availableGeometry();
        const QRect geometry = fittedGeometry(m_window->size(), m_window->minimumSize(), available);
        if (geometry.size() != m_window->size())
            LU_INFO("Window opens at {}x{}: the screen has {}x{} free", geometry.width(), geometry.height(),
                    available.width(), available.height());
        m_window->setGeometry(geometry);
    }
    if (!m_background) {
        m_window->show();
        return;
    }
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        showTrayIcon();
        LU_INFO("Started in the background: window hidden, tray icon shown");
    } else {
        m_window->showMinimized();
        LU_INFO("Started in the background: window minimised (no system tray)");
    }
}

void WindowPresenter::showTrayIcon()
{
    m_tray = new QSystemTrayIcon(QGuiApplication::windowIcon());
    m_tray->setToolTip(QGuiApplication::applicationDisplayName());
    auto* menu = new QMenu;
    menu->addAction(tr("Show Lumenor"), this, &WindowPresenter::raise);
    menu->addAction(tr("Quit"), qApp, &QCoreApplication::quit);
    m_tray->setContextMenu(menu);
    connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            raise();
    });
    // setContextMenu() does not take ownership, so the menu's life is tied to the icon's here.
    connect(m_tray, &QObject::destroyed, menu, &QObject::deleteLater);
    m_tray->show();
}

void WindowPresenter::raise()
{
    // Null before attach(), when loading gave no window, and once the window is destroyed.
    if (!m_window)
        return;
    // A minimised window needs showNormal() to be restored; show() serves the hidden one.
    if (m_window->windowStates() & Qt::WindowMinimized)
        m_window->showNormal();
    else
        m_window->show();
    m_window->raise();
    m_window->requestActivate();
    LU_INFO("Window raised");
}
