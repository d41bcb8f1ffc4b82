#pragma once
// Helpers shared by the tests.

#include <QString>
#include <QStringList>
#include <memory>
#include <mutex>
#include <spdlog/sinks/base_sink.h>
#include <string>
#include <vector>

namespace lu::test {

// Collects formatted log lines ("[level] message") for assertions; thread-safe.
class LogCapture : public spdlog::sinks::base_sink<std::mutex> {
public:
    QStringList lines() const;
    // Lines containing `text`.
    int count(const QString& text) const;
    bool contains(const QString& text) const { return count(text) > 0; }
    // When each line containing `text` was logged: wall clock, milliseconds since the epoch.
    QList<qint64> timesMs(const QString& text) const;
    void clear();

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override;
    void flush_() override {}

private:
    mutable std::mutex m_linesMutex;
    QStringList m_lines;
    QList<qint64> m_timesMs;
};

// Initialises the process logger at `level` and attaches a capture sink to it.
std::shared_ptr<LogCapture> captureLog(int level = 0);

// Points HOME and the XDG config and data homes into a private temporary directory, and puts
// failing stand-ins for `modinfo` and `pkexec` first on PATH, so that a test never touches the user's
// settings, pictures or kernel modules. Call before the application object exists. Returns the
// private home directory.
QString isolateUserEnvironment();

// Directory of the built programs (Lumenor, lu-updater, tools), from LU_BIN_DIR.
QString binDir();
// The source tree, from LU_SOURCE_DIR.
QString sourceDir();

} // namespace lu::test
