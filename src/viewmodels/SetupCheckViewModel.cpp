/*
 * Runs the set-up checks on a worker thread and keeps the last report for the window. run()
 * collects the settings on the GUI thread, the worker fills a shared report, and the finished
 * handler, back on the GUI thread, takes it over and signals. A non-null m_worker means a run is
 * in progress, so two never overlap. A language change during a run is remembered in m_runAgain
 * and answered by another run.
 */
#include "viewmodels/SetupCheckViewModel.h"

#include "base/Logger.h"
#include "doctor/Doctor.h"
#include "viewmodels/AudioViewModel.h"
#include "viewmodels/ConnectionViewModel.h"
#include "viewmodels/Settings.h"
#include "viewmodels/SettingsViewModel.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QThread>
#include <QVariantMap>
#include <algorithm>
#include <memory>

namespace {
// The size cap of the "Max resolution" setting, as the pipeline applies it.
constexpr int kResW[] = {1280, 1920, 3840};
// Paired with kResW by index, so both tables need the same length, and the clamp in
// environmentFor() has to end at their last index.
constexpr int kResH[] = {720, 1080, 2160};
} // namespace

SetupCheckViewModel::SetupCheckViewModel(Settings* settings, SettingsViewModel* settingsModel, AudioViewModel* audio,
                                         ConnectionViewModel* connection, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_settingsModel(settingsModel)
    , m_audio(audio)
    , m_connection(connection)
{
    // The report's texts are written in the language of the run: a language change runs it again.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

bool SetupCheckViewModel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange) {
        if (m_worker)
            m_runAgain = true; // that run may have started in the old language
        else if (!m_report.checks().isEmpty())
            run();
    }
    return QObject::eventFilter(watched, event);
}

SetupCheckViewModel::~SetupCheckViewModel()
{
    // The finished handler cannot run any more once this object is going, so the thread is deleted
    // here. The wait comes first because destroying a running QThread aborts the program.
    if (m_worker) {
        m_worker->wait();
        delete m_worker;
    }
}

DoctorEnvironment SetupCheckViewModel::environmentFor(Settings* settings, const SettingsViewModel* settingsModel)
{
    DoctorEnvironment env = DoctorEnvironment::system();
    // Keeps the table lookup in bounds whatever is stored: 5 becomes 2.
    const int index = std::clamp(settingsModel->maxResolution(), 0, 2);
    env.writeSize = QSize(kResW[index], kResH[index]);
    env.listenPort = settingsModel->listenPort();
    if (settings->value(QStringLiteral("browserPhones/enabled")).toBool())
        env.phoneServerPort = settings->value(QStringLiteral("browserPhones/port")).toInt();
    env.lastPhoneHost = settings->lastHost();
    return env;
}

QVariantList SetupCheckViewModel::checks() const
{
    QVariantList out;
    for (const CheckResult& c : m_report.checks()) {
        out.append(QVariantMap{{QStringLiteral("id"), c.id},
                               {QStringLiteral("status"), CheckResult::statusName(c.status)},
                               {QStringLiteral("found"), c.found},
                               {QStringLiteral("fix"), c.fix}});
    }
    return out;
}

QString SetupCheckViewModel::cameraProblem() const
{
    return m_report.firstProblem({QStringLiteral("v4l2loopback."), QStringLiteral("camera.")});
}

void SetupCheckViewModel::run()
{
    if (m_worker)
        return;
    // Settings and models are read before the thread starts; the worker gets its own copy and
    // never touches these GUI-thread objects.
    DoctorEnvironment env = environmentFor(m_settings, m_settingsModel);
    env.runByWindow = true;
    env.micExpected =
        m_audio && m_connection && m_connection->connected() && m_audio->phoneAudioCapable() && m_audio->micEnabled();
    // Shared by both lambdas, so the report outlives the worker's function until the handler has
    // copied it.
    auto result = std::make_shared<DoctorReport>();
    m_worker = QThread::create([env, result] { *result = Doctor(env).run(); });
    m_worker->setObjectName(QStringLiteral("lu-doctor"));
    connect(m_worker, &QThread::finished, this, [this, result] {
        m_worker->deleteLater();
        // Cleared before the signals, so their handlers see running() as false, and before run(),
        // which would otherwise return at once.
        m_worker = nullptr;
        m_report = *result;
        LU_INFO("Set-up check: {} checks, {}", m_report.checks().size(),
                m_report.failed() ? "some failed" : "none failed");
        emit reportChanged();
        emit runningChanged();
        if (m_runAgain) {
            m_runAgain = false;
            run();
        }
    });
    m_worker->start();
    emit runningChanged();
}

void SetupCheckViewModel::copyReport() const
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(m_report.toText());
}
