#pragma once
// Hot-reload hook for QML development. Inert in release builds: never active, installs nothing.
// Lives on the GUI thread; owned by main.

#include <QObject>
#include <QString>
#include <QTimer>

class QQmlApplicationEngine;
class QFileSystemWatcher;

class QmlDevMode : public QObject {
    Q_OBJECT
public:
    explicit QmlDevMode(QObject* parent = nullptr);

    static bool active();
    static QString sourceDir();
    void install(QQmlApplicationEngine* engine);

public slots:
    void onFileChanged(const QString& path);
    void onDirectoryChanged(const QString& path);
    void doReload();

private:
    void watchRecursive(const QString& dir);

    QQmlApplicationEngine* m_engine = nullptr;
    QFileSystemWatcher* m_watcher = nullptr;
    QTimer m_reloadTimer;
    QString m_sourceDir;
};
