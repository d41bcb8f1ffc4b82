/*
 * Gives tests a log to assert on and an environment of their own. captureLog adds a LogCapture to
 * the process logger; messages then reach sink_it_, which stores text and time at the same index
 * of two lists, and the query methods read those under m_linesMutex. isolateUserEnvironment
 * rewrites environment variables, so it must run before anything reads them.
 */
#include "TestSupport.h"

#include "base/Logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>

namespace lu::test {

QStringList LogCapture::lines() const
{
    std::lock_guard<std::mutex> lock(m_linesMutex);
    return m_lines;
}

int LogCapture::count(const QString& text) const
{
    std::lock_guard<std::mutex> lock(m_linesMutex);
    int n = 0;
    for (const QString& l : m_lines)
        n += l.contains(text) ? 1 : 0;
    return n;
}

// Relies on both lists growing and being cleared together: the time of line i is m_timesMs[i].
QList<qint64> LogCapture::timesMs(const QString& text) const
{
    std::lock_guard<std::mutex> lock(m_linesMutex);
    QList<qint64> r;
    for (qsizetype i = 0; i < m_lines.size(); ++i)
        if (m_lines.at(i).contains(text))
            r.append(m_timesMs.at(i));
    return r;
}

void LogCapture::clear()
{
    std::lock_guard<std::mutex> lock(m_linesMutex);
    m_lines.clear();
    m_timesMs.clear();
}

void LogCapture::sink_it_(const spdlog::details::log_msg& msg)
{
    const auto level = spdlog::level::to_string_view(msg.level);
    const QString line = QStringLiteral("[%1] %2").arg(QString::fromUtf8(level.data(), int(level.size())),
                                                       QString::fromUtf8(msg.payload.data(), int(msg.payload.size())));
    const qint64 ms = std::chrono::duration_cast<std::chrono::milliseconds>(msg.time.time_since_epoch()).count();
    // base_sink holds its own mutex here, but the readers do not take that one, hence the second
    // lock.
    std::lock_guard<std::mutex> lock(m_linesMutex);
    m_lines.append(line);
    m_timesMs.append(ms);
}

std::shared_ptr<LogCapture> captureLog(int level)
{
    Logger::init(static_cast<Logger::Level>(level));
    auto sink = std::make_shared<LogCapture>();
    Logger::get()->sinks().push_back(sink);
    return sink;
}

QString isolateUserEnvironment()
{
    // Static, so the directory outlasts the call and is removed at process exit; a second call
    // gets the same one.
    static QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    QDir().mkpath(home.path() + "/bin");
    for (const char* tool : {"modinfo", "pkexec"}) {
        QFile f(home.path() + "/bin/" + tool);
        if (f.open(QIODevice::WriteOnly)) {
            f.write("#!/bin/sh\nexit 1\n");
            f.close();
        }
        f.setPermissions(QFile::ReadOwner | QFile::ExeOwner | QFile::WriteOwner);
    }
    qputenv("PATH", (home.path() + "/bin:").toUtf8() + qgetenv("PATH"));
    return home.path();
}

QString binDir()
{
    return qEnvironmentVariable("LU_BIN_DIR");
}

QString sourceDir()
{
    return qEnvironmentVariable("LU_SOURCE_DIR");
}

} // namespace lu::test
