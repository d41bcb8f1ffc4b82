// The log line format (on a terminal and on a pipe or the journal), level gating and flushing, seen
// from outside on standard output.

#include "base/LogBudgetSink.h"
#include "base/Logger.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <atomic>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

namespace {

std::atomic<int> g_formatted{0};

// Counts how often it is formatted: a message below the level must never be.
struct Probe {};

} // namespace

template <>
struct fmt::formatter<Probe> : fmt::formatter<std::string_view> {
    template <typename Ctx>
    auto format(const Probe&, Ctx& ctx) const -> decltype(ctx.out())
    {
        ++g_formatted;
        return fmt::formatter<std::string_view>::format("probe", ctx);
    }
};

// The child writes its lines and then blocks without exiting, so only flushed lines reach the parent.
static int childMain()
{
    Logger::init(static_cast<Logger::Level>(qEnvironmentVariableIntValue("LU_CHILD_LEVEL")));
    LU_TRACE("trace {}", Probe{});
    LU_DEBUG("debug {} and {}", 1, QStringLiteral("zwei"));
    LU_INFO("info line");
    LU_WARN("warning line");
    LU_ERROR("error line");
    LU_CRITICAL("critical line");
    LU_INFO("formatted {}", g_formatted.load());
    QThread::sleep(30);
    return 0;
}

// A flood from many lines (as from many call sites): FLOOD_LINES of about 1 KiB at once, then, once the
// budget's second is surely over, one more line that brings the report of what was held back.
static constexpr int FLOOD_LINES = 2000;
static int floodMain()
{
    Logger::init(Logger::Info);
    const std::string filler(1000, 'f');
    for (int i = 0; i < FLOOD_LINES; ++i)
        LU_INFO("flood {} {}", i, filler);
    QThread::msleep(LogBudgetSink::WINDOW_MS + 200);
    LU_INFO("formatted after the flood");
    QThread::sleep(30);
    return 0;
}

class TestLogger : public QObject {
    Q_OBJECT

    QString m_childMode = QStringLiteral("1");

    // The child's standard output is a pipe, or with `terminal` a pseudo-terminal as in a shell.
    QStringList runChild(int level, bool terminal = false)
    {
        int master = -1;
        int slave = -1;
        if (terminal && ::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0)
            qFatal("openpty failed");
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LU_LOGGER_CHILD", m_childMode);
        env.insert("LU_CHILD_LEVEL", QString::number(level));
        env.insert("TERM", "xterm-256color");
        p.setProcessEnvironment(env);
        if (terminal)
            p.setChildProcessModifier([slave] { ::dup2(slave, STDOUT_FILENO); });
        p.start(QCoreApplication::applicationFilePath(), {});
        if (terminal)
            ::close(slave);
        QByteArray out;
        // Every written line must arrive while the child still runs: the logger flushes each line.
        QDeadlineTimer deadline(10000);
        while (!out.contains("formatted") && !deadline.hasExpired()) {
            if (terminal) {
                pollfd pfd{master, POLLIN, 0};
                char buf[4096];
                if (::poll(&pfd, 1, 100) > 0) {
                    const ssize_t n = ::read(master, buf, sizeof buf);
                    if (n > 0)
                        out.append(buf, n);
                }
            } else {
                p.waitForReadyRead(100);
                out += p.readAllStandardOutput();
            }
        }
        p.kill();
        p.waitForFinished();
        if (terminal)
            ::close(master);
        return QString::fromUtf8(out).remove('\r').split('\n', Qt::SkipEmptyParts);
    }

private slots:
    void lineFormat_data()
    {
        QTest::addColumn<bool>("terminal");
        QTest::addColumn<QStringList>("prefixes");
        // journald's priorities: err 3, warning 4, info 6, debug 7.
        QTest::newRow("pipe or journal: priority first, no colour")
            << false << QStringList{"<7>", "<6>", "<4>", "<3>", "<3>", "<6>"};
        QTest::newRow("terminal: coloured level, no priority") << true << QStringList{"", "", "", "", "", ""};
    }
    void lineFormat()
    {
        QFETCH(bool, terminal);
        QFETCH(QStringList, prefixes);
        QStringList lines = runChild(Logger::Debug, terminal);
        QVERIFY2(lines.size() == 6, qPrintable(lines.join("\n")));
        const QRegularExpression colour("\x1b\\[[0-9;]*m");
        for (QString& line : lines) {
            QCOMPARE(line.contains(colour), terminal);
            line.remove(colour);
        }
        const QRegularExpression re(R"(^(<\d>)?\[\d\d:\d\d:\d\d\.\d\d\d\] \[(\w+)\] (.*)$)");
        const QStringList levels{"debug", "info", "warning", "error", "critical", "info"};
        const QStringList messages{"debug 1 and zwei", "info line",     "warning line",
                                   "error line",       "critical line", "formatted 0"};
        for (int i = 0; i < 6; ++i) {
            const auto m = re.match(lines.at(i));
            QVERIFY2(m.hasMatch(), qPrintable("unexpected line format: " + lines.at(i)));
            QCOMPARE(m.captured(1), prefixes.at(i));
            QCOMPARE(m.captured(2), levels.at(i));
            QCOMPARE(m.captured(3), messages.at(i));
        }
    }

    void levelGating_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<QString>("lastFormatted");
        QTest::newRow("trace writes and formats everything") << int(Logger::Trace) << 7 << "formatted 1";
        QTest::newRow("debug never formats trace") << int(Logger::Debug) << 6 << "formatted 0";
        QTest::newRow("info") << int(Logger::Info) << 5 << "formatted 0";
    }
    void levelGating()
    {
        QFETCH(int, level);
        QFETCH(int, lineCount);
        QFETCH(QString, lastFormatted);
        const QStringList lines = runChild(level);
        QCOMPARE(lines.size(), lineCount);
        QVERIFY2(lines.last().endsWith(lastFormatted), qPrintable(lines.last()));
    }

    // Bound: at most LogBudgetSink::BYTES_PER_SECOND of messages a second reach standard output, and
    // every line left out is counted in a report.
    void totalVolumeIsBounded()
    {
        m_childMode = QStringLiteral("flood");
        const QStringList lines = runChild(Logger::Info);
        m_childMode = QStringLiteral("1");
        QVERIFY2(!lines.isEmpty() && lines.last().endsWith("formatted after the flood"), "the child did not finish");
        const QRegularExpression counts(R"((\d+) lines \((\d+) bytes\) held back)");
        qint64 shownBytes = 0;
        int shown = 0;
        int held = 0;
        int reports = 0;
        for (const QString& line : lines) {
            const int at = line.indexOf(QStringLiteral("flood "));
            if (at >= 0) {
                ++shown;
                shownBytes += line.mid(at).toUtf8().size();
            }
            const auto m = counts.match(line);
            if (m.hasMatch()) {
                ++reports;
                held += m.captured(1).toInt();
            }
        }
        QVERIFY2(reports >= 1, "no report of the lines held back");
        QVERIFY2(shownBytes <= LogBudgetSink::BYTES_PER_SECOND * reports,
                 qPrintable(QStringLiteral("%1 bytes of flood in %2 s").arg(shownBytes).arg(reports)));
        QCOMPARE(shown + held, FLOOD_LINES);
    }
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariable("LU_LOGGER_CHILD") == QLatin1String("flood"))
        return floodMain();
    if (qEnvironmentVariableIsSet("LU_LOGGER_CHILD"))
        return childMain();
    QCoreApplication app(argc, argv);
    TestLogger t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_logger.moc"
