// Lives on the GUI thread (its checks run on a short-lived worker thread); owned by AppController.
#pragma once

#include "doctor/DoctorEnvironment.h"
#include "doctor/DoctorReport.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class AudioViewModel;
class ConnectionViewModel;
class QThread;
class Settings;
class SettingsViewModel;

// The window's "Check set-up": the same report as `Lumenor --doctor`, as a list for QML, as text for
// the clipboard, and the one-line reason why the virtual camera is unavailable.
class SetupCheckViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by AppController")
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(QVariantList checks READ checks NOTIFY reportChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY reportChanged)
    Q_PROPERTY(QString reportText READ reportText NOTIFY reportChanged)
    Q_PROPERTY(QString cameraProblem READ cameraProblem NOTIFY reportChanged)

public:
    // The models are not owned; `audio` and `connection` may be null (command line).
    SetupCheckViewModel(Settings* settings, SettingsViewModel* settingsModel, AudioViewModel* audio,
                        ConnectionViewModel* connection, QObject* parent);
    ~SetupCheckViewModel() override;

    // The real machine, compared against the user's settings.
    static DoctorEnvironment environmentFor(Settings* settings, const SettingsViewModel* settingsModel);

    bool running() const { return m_worker != nullptr; }
    QVariantList checks() const;
    bool failed() const { return m_report.failed(); }
    QString reportText() const { return m_report.toText(); }
    // "<found> — <fix>" of the first camera check that is not ok; empty when they all are.
    QString cameraProblem() const;

    // Runs the checks again (a run in progress is left to finish, and its report is the answer).
    Q_INVOKABLE void run();
    Q_INVOKABLE void copyReport() const;

signals:
    void runningChanged();
    void reportChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Settings* m_settings;
    SettingsViewModel* m_settingsModel;
    AudioViewModel* m_audio;
    ConnectionViewModel* m_connection;
    QThread* m_worker = nullptr;
    bool m_runAgain = false;
    DoctorReport m_report;
};
