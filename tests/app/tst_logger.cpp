// The log line format, level gating and flushing, seen from outside on standard output.

#include "Logger.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <atomic>

namespace {

// Only the child's copy counts. The parent is a separate process and never formats a Probe, so the
// child has to report the number in its last line.
std::atomic<int> g_formatted{0};

// Counts how often it is formatted: a message below the level must never be.
struct Probe {
};

} // namespace

template <>
struct fmt::formatter<Probe> : fmt::formatter<std::string_view> {
    template <typename Ctx>
    auto format(const Probe&, Ctx& ctx) const -> decltype(ctx.out())
    {
        // The count goes up as a side effect of formatting, so a message whose arguments are
        // evaluated but not formatted leaves it at 0. The method is const, which is why the
        // counter lives outside the type.
        ++g_formatted;
        return fmt::formatter<std::string_view>::format("probe", ctx);
    }
};

// The child writes its lines and then blocks without exiting, so only flushed lines reach the parent.
static int childMain()
{
    Logger::init(static_cast<Logger::Level>(qEnvironmentVariableIntValue("LU_CHILD_LEVEL")));
    LU_TRACE("trace {}", Probe{});
    // A number and a QString go through the same format string; lineFormat expects "debug 1 and
    // zwei" from it.
    LU_DEBUG("debug {} and {}", 1, QStringLiteral("zwei"));
    LU_INFO("info line");
    LU_WARN("warning line");
    LU_ERROR("error line");
    LU_CRITICAL("critical line");
    // This must stay the last line: runChild stops reading when it sees "formatted". It is written
    // at info, so it appears at each of the tested levels, with 1 when the trace line was
    // formatted and 0 otherwise.
    LU_INFO("formatted {}", g_formatted.load());
    // Sleeps longer than the parent's deadline of 10 seconds, so the child cannot exit, and flush
    // on exit, while the parent is still reading.
    QThread::sleep(30);
    return 0;
}

// Each test row starts this same binary again with LU_LOGGER_CHILD set, which sends main() into
// childMain() instead of the test run. The checks then work on the lines that came through the
// pipe.
class TestLogger : public QObject {
    Q_OBJECT

    QStringList runChild(int level)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LU_LOGGER_CHILD", "1");
        env.insert("LU_CHILD_LEVEL", QString::number(level));
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationFilePath(), {});
        QByteArray out;
        // Every written line must arrive while the child still runs: the logger flushes each line.
        QDeadlineTimer deadline(10000);
        // The search covers all output so far, because the marker may arrive split over two reads.
        while (!out.contains("formatted") && !deadline.hasExpired()) {
            p.waitForReadyRead(100);
            out += p.readAllStandardOutput();
        }
        // The child is still asleep here. Nothing is read after the kill, so lines that had not
        // been flushed stay missing.
        p.kill();
        p.waitForFinished();
        // Dropping empty parts removes the one after the final newline, so the list size is the
        // number of lines.
        return QString::fromUtf8(out).split('\n', Qt::SkipEmptyParts);
    }

private slots:
    void lineFormat()
    {
        const QStringList lines = runChild(Logger::Debug);
        QVERIFY2(lines.size() == 6, qPrintable(lines.join("\n")));
        // A line such as "[12:34:56.789] [info] info line" gives the captures "info" and "info
        // line".
        const QRegularExpression re(R"(^\[\d\d:\d\d:\d\d\.\d\d\d\] \[(\w+)\] (.*)$)");
        const QStringList levels{"debug", "info", "warning", "error", "critical", "info"};
        const QStringList messages{"debug 1 and zwei", "info line", "warning line", "error line", "critical line",
                                   "formatted 0"};
        for (int i = 0; i < 6; ++i) {
            const auto m = re.match(lines.at(i));
            QVERIFY2(m.hasMatch(), qPrintable("unexpected line format: " + lines.at(i)));
            QCOMPARE(m.captured(1), levels.at(i));
            QCOMPARE(m.captured(2), messages.at(i));
        }
    }

    void levelGating_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<QString>("lastFormatted");
        // Six level lines plus the closing count make 7. Debug loses the trace line and has 6,
        // info loses the debug line as well and has 5.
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
};

int main(int argc, char** argv)
{
    // Decided before any application object exists; the child needs none and must not run the
    // tests, or it would start children of its own.
    if (qEnvironmentVariableIsSet("LU_LOGGER_CHILD"))
        return childMain();
    QCoreApplication app(argc, argv);
    TestLogger t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_logger.moc"
