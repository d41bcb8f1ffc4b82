/*
 * Keeps hot reload switched off: active() answers false, sourceDir() returns an empty string, and
 * installing, watching and reloading do nothing.
 */
#include "app/QmlDevMode.h"

QmlDevMode::QmlDevMode(QObject* parent)
    : QObject(parent)
{}

bool QmlDevMode::active()
{
    return false;
}
QString QmlDevMode::sourceDir()
{
    return {};
}
void QmlDevMode::install(QQmlApplicationEngine*) {}
void QmlDevMode::onFileChanged(const QString&) {}
void QmlDevMode::onDirectoryChanged(const QString&) {}
void QmlDevMode::doReload() {}
void QmlDevMode::watchRecursive(const QString&) {}
