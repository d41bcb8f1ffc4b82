#include "app/WindowPresenter.h"

#include "base/Logger.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSystemTrayIcon>

WindowPresenter::WindowPresenter(QQmlApplicationEngine* engine, bool background, QObject* parent)
    : QObject(parent)
    , m_engine(engine)
    , m_background(background)
{}

WindowPresenter::~WindowPresenter()
{
    delete m_tray;
}

void WindowPresenter::prepare()
{
    // The window declares itself visible; a start at login must not map it even for a moment.
    if (m_background)
        m_engine->setInitialProperties({{QStringLiteral("visible"), false}});
}

void WindowPresenter::attach()
{
    const QList<QObject*> roots = m_engine->rootObjects();
    m_window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
    if (!m_window || !m_background)
        return;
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
    connect(m_tray, &QObject::destroyed, menu, &QObject::deleteLater);
    m_tray->show();
}

void WindowPresenter::raise()
{
    if (!m_window)
        return;
    if (m_window->windowStates() & Qt::WindowMinimized)
        m_window->showNormal();
    else
        m_window->show();
    m_window->raise();
    m_window->requestActivate();
    LU_INFO("Window raised");
}
