// The instance lock and hand-over socket against another local user: where they live without a
// runtime directory, a directory prepared by someone else refused, and a hand-over from (or to)
// another uid refused. The uid cases fork a child that becomes "nobody", so they need root.

#include "TestSupport.h"
#include "app/SingleInstance.h"
#include "base/Logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Serves as user and group id alike. The expected log text in handOverFromAnotherUser spells the
// number out, so the two must change together.
constexpr uid_t kNobody = 65534;

struct stat statOf(const QString& path)
{
    // Zeroed first, so a path that cannot be read yields mode 0 and fails the comparison with
    // 0700. lstat describes a link itself, not its target.
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st;
}

// In a forked child: becomes `uid` (unless it is ours) and returns a Unix socket connected to `path`.
int connectAs(uid_t uid, const QByteArray& path)
{
    // The group goes first: once the process has given up root it may no longer change its group.
    // _exit skips the exit handlers and buffered test output that the child copied from the
    // parent. Codes 10 to 12 mark a failed setup, apart from the results the tests expect.
    if (uid != ::geteuid() && (::setgid(uid) != 0 || ::setuid(uid) != 0))
        ::_exit(10);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // Copies at most one byte less than the array holds; with addr zeroed above, the path always
    // ends in a null byte.
    std::memcpy(addr.sun_path, path.constData(), std::min<size_t>(path.size(), sizeof addr.sun_path - 1));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
        ::_exit(11);
    return fd;
}

// The child's exit code once it has ended, while this thread's events keep running.
int waitForChild(pid_t pid)
{
    int status = 0;
    // WNOHANG polls instead of blocking. The SingleInstance under test lives in this process and
    // answers from the event loop, so a blocking wait would leave the child without a reply.
    const bool done = QTest::qWaitFor([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, 10000);
    // A child that hangs is killed and then reaped, so it neither outlives the test nor remains as
    // a zombie.
    if (!done) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        return -1;
    }
    // Death by a signal also gives -1, which equals none of the exit codes the tests compare with.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

// The tests share one log capture and one home directory. They set XDG_RUNTIME_DIR and the
// directory modes themselves, because SingleInstance's static path methods depend on them, and the
// cases that loosen modes restore them at their end.
class TestSingleInstance : public QObject {
    Q_OBJECT

    std::shared_ptr<lu::test::LogCapture> log;
    QString home;

    // A runtime directory as a session has it: the user's, mode 0700.
    QString makeRuntimeDir(const QString& name)
    {
        // The mode is set explicitly because what mkpath creates depends on the umask. The call
        // also brings an existing directory back to 0700, since mkpath accepts one that is already
        // there.
        const QString dir = home + QLatin1Char('/') + name;
        QDir().mkpath(dir);
        ::chmod(QFile::encodeName(dir).constData(), 0700);
        return dir;
    }

private slots:
    void initTestCase()
    {
        // Captured once for all tests; init() empties it before each row.
        log = lu::test::captureLog(Logger::Debug);
        home = QDir::homePath();
    }

    void init()
    {
        // Runs before each data row. Without the clearing, a "Refusing" from an earlier row would
        // satisfy the next one, and a leftover cache directory would count as prepared.
        log->clear();
        QDir(home + QStringLiteral("/cache")).removeRecursively();
        qputenv("XDG_CACHE_HOME", QFile::encodeName(home + QStringLiteral("/cache")));
    }

    void location_data()
    {
        QTest::addColumn<QString>("runtime");  // XDG_RUNTIME_DIR: "" unset, "own", "foreign"
        QTest::addColumn<QString>("prepared"); // the cache directory made beforehand: "", "0777", "nobody", "link"
        QTest::addColumn<QString>("where");    // "runtime", "cache", "" (no lock: refused)
        QTest::newRow("runtime directory") << "own"
                                           << ""
                                           << "runtime";
        QTest::newRow("no runtime directory: the user's cache") << ""
                                                                << ""
                                                                << "cache";
        QTest::newRow("runtime directory of another user: the cache") << "foreign"
                                                                      << ""
                                                                      << "cache";
        QTest::newRow("prepared directory open to all: refused") << ""
                                                                 << "0777"
                                                                 << "";
        QTest::newRow("prepared directory of nobody: refused") << ""
                                                               << "nobody"
                                                               << "";
        QTest::newRow("prepared link to a private directory: refused") << ""
                                                                       << "link"
                                                                       << "";
        // The counterpart to the refusals: a directory that already exists is accepted when it has
        // our owner and mode 0700.
        QTest::newRow("own private directory from an earlier run") << ""
                                                                   << "0700"
                                                                   << "cache";
    }

    // Bound: the lock and the socket are only ever made in a directory that this user alone can enter.
    void location()
    {
        QFETCH(QString, runtime);
        QFETCH(QString, prepared);
        QFETCH(QString, where);
        // Giving a directory to another user takes root, so just these rows are skipped for an
        // ordinary user.
        if ((runtime == "foreign" || prepared == "nobody") && ::geteuid() != 0)
            QSKIP("needs root to make a directory of another user");
        const QString runtimeDir = makeRuntimeDir(QStringLiteral("runtime"));
        if (runtime.isEmpty()) {
            qunsetenv("XDG_RUNTIME_DIR");
        } else {
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir));
            // The mode stays 0700, so the owner is the one thing wrong with this directory.
            if (runtime == "foreign")
                QCOMPARE(::chown(QFile::encodeName(runtimeDir).constData(), kNobody, kNobody), 0);
        }
        // Must match the directory SingleInstance picks below XDG_CACHE_HOME; otherwise the
        // prepared rows would prepare a place it never looks at.
        const QString cacheDir = home + QStringLiteral("/cache/lumenor-instance");
        if (!prepared.isEmpty()) {
            QDir().mkpath(home + QStringLiteral("/cache"));
            if (prepared == "link") {
                // The target is private and ours, so a check that followed the link would accept
                // it. The row passes only if the link itself is noticed.
                const QString elsewhere = makeRuntimeDir(QStringLiteral("elsewhere"));
                QVERIFY(QFile::link(elsewhere, cacheDir));
            } else {
                QVERIFY(QDir().mkpath(cacheDir));
                ::chmod(QFile::encodeName(cacheDir).constData(), prepared == "0777" ? 0777 : 0700);
                // Ownership changes after the mode is set to 0700, so this row differs from the
                // accepted "0700" row in its owner alone.
                if (prepared == "nobody")
                    QCOMPARE(::chown(QFile::encodeName(cacheDir).constData(), kNobody, kNobody), 0);
            }
        }

        {
            // The inner scope destroys the instance before its directories are given back and
            // removed below.
            SingleInstance instance;
            QVERIFY(instance.claim()); // refused or not, Lumenor starts
            const QString lock = SingleInstance::lockPath();
            // A refused location shows in four ways: both paths are empty, the log says so, and
            // handOver() reports that nobody took the command line.
            if (where.isEmpty()) {
                QVERIFY2(lock.isEmpty(), qPrintable(lock));
                QVERIFY(SingleInstance::socketPath().isEmpty());
                QVERIFY(log->contains("Refusing"));
                QVERIFY(!instance.handOver({QStringLiteral("Lumenor")}));
                // Nothing may have been created in the refused directory. The link row is left
                // out, as listing that path would show the target's content.
                if (prepared != "link")
                    QCOMPARE(QDir(cacheDir).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
            } else {
                const QString dir = where == "runtime" ? runtimeDir : cacheDir;
                QCOMPARE(QFileInfo(lock).path(), dir);
                QCOMPARE(QFileInfo(SingleInstance::socketPath()).path(), dir);
                // A lock below the temporary directory is accepted only if the expected directory
                // lies there too, as it does when the test home itself is temporary.
                QVERIFY2(!lock.startsWith(QDir::tempPath() + QLatin1Char('/')) || dir.startsWith(QDir::tempPath()),
                         qPrintable(lock));
                QVERIFY(QFile::exists(lock));
                QVERIFY(QFile::exists(SingleInstance::socketPath()));
                const struct stat st = statOf(dir);
                QCOMPARE(st.st_uid, ::geteuid());
                // The mask drops the file type bits, which st_mode carries beside the permissions.
                QCOMPARE(st.st_mode & 0777, 0700u);
            }
        }
        if (runtime == "foreign")
            QCOMPARE(::chown(QFile::encodeName(runtimeDir).constData(), ::geteuid(), ::getegid()), 0);
        QDir(runtimeDir).removeRecursively();
        // On a link this removes the link alone. It has to come before removeRecursively, which
        // would otherwise work through the link on the target's content. On a real directory it
        // fails without effect and the next line does the work.
        QFile::remove(cacheDir);
        QDir(cacheDir).removeRecursively();
        QDir(home + QStringLiteral("/elsewhere")).removeRecursively();
    }

    void handOverFromAnotherUser_data()
    {
        QTest::addColumn<bool>("asNobody");
        QTest::newRow("same user: taken") << false;
        QTest::newRow("another uid: refused") << true;
    }

    // Bound: a message on the socket counts only when its sender runs as this user, even when the file
    // modes would let another user connect.
    void handOverFromAnotherUser()
    {
        QFETCH(bool, asNobody);
        // Stands before the fork and applies to both rows, so the same-user row is skipped without
        // root as well.
        if (::geteuid() != 0)
            QSKIP("needs root to connect as another uid");
        const QString runtimeDir = makeRuntimeDir(QStringLiteral("runtime"));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir));
        SingleInstance instance;
        // Claimed before the fork, so the socket is already listening when the child connects.
        QVERIFY(instance.claim());
        QSignalSpy activated(&instance, &SingleInstance::activationRequested);
        const QByteArray path = QFile::encodeName(SingleInstance::socketPath());
        // Makes sure the modes loosened below belong to the directories on the socket's path.
        // Elsewhere the child would fail to connect, and the credentials check would not be
        // reached.
        QVERIFY(path.startsWith(QFile::encodeName(runtimeDir)));
        // As if the modes had been loosened: only the credentials check stands in the way.
        ::chmod(QFile::encodeName(home).constData(), 0711);
        ::chmod(QFile::encodeName(runtimeDir).constData(), 0711);
        ::chmod(path.constData(), 0777);
        // The child can connect at once: the kernel queues the connection until waitForChild()
        // lets this process handle events.
        const pid_t pid = ::fork();
        if (pid == 0) {
            const int fd = connectAs(asNobody ? kNobody : ::geteuid(), path);
            // The command line travels as one JSON array ended by a newline. The write below takes
            // sizeof minus 1, which leaves out the terminating null byte.
            const char request[] = "[\"Lumenor\",\"--connect\",\"192.0.2.1:4747\"]\n";
            if (::write(fd, request, sizeof request - 1) < 0)
                ::_exit(12);
            pollfd pfd{fd, POLLIN, 0};
            char reply[8] = {};
            // A refused connection that gets closed also wakes poll, but read then returns 0. That
            // counts as unanswered and ends in exit code 3, as does silence for 5 seconds.
            const bool answered = ::poll(&pfd, 1, 5000) > 0 && ::read(fd, reply, sizeof reply) >= 2;
            ::_exit(answered && std::strncmp(reply, "ok", 2) == 0 ? 0 : 3);
        }
        QVERIFY(pid > 0);
        const int code = waitForChild(pid);
        if (asNobody) {
            // Codes 10 and 11 would mean the child never became nobody or never got through to the
            // socket, so 3 proves that the refusal came after connecting.
            QCOMPARE(code, 3); // connected, but no "ok"
            QTest::qWait(50);  // anything the instance would still do with the request comes now
            QCOMPARE(activated.count(), 0);
            QVERIFY(log->contains("Refusing a hand-over from uid 65534"));
        } else {
            QCOMPARE(code, 0);
            // The child may have its "ok" and be gone before the signal is emitted, so the count
            // is awaited rather than read once.
            QTRY_COMPARE_WITH_TIMEOUT(activated.count(), 1, 5000);
            // The first argument of the first signal: the whole list as sent, with the program
            // name in front.
            QCOMPARE(activated.at(0).at(0).toStringList(), (QStringList{"Lumenor", "--connect", "192.0.2.1:4747"}));
        }
        ::chmod(QFile::encodeName(runtimeDir).constData(), 0700);
        ::chmod(QFile::encodeName(home).constData(), 0700);
    }

    // Bound: a later start hands its command line only to an instance that runs as this user.
    void handOverToAnotherUserRefused()
    {
        if (::geteuid() != 0)
            QSKIP("needs root to listen as another uid");
        const QString runtimeDir = makeRuntimeDir(QStringLiteral("runtime"));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir));
        // Asked while the directory is still 0700. After the chmod below it would no longer pass
        // as private, and the path would come back empty.
        const QByteArray path = QFile::encodeName(SingleInstance::socketPath());
        QVERIFY(!path.isEmpty());
        QVERIFY(path.startsWith(QFile::encodeName(runtimeDir)));
        ::unlink(path.constData());
        // As if nobody could have made the socket here (a hostile directory that passed for private).
        ::chmod(QFile::encodeName(home).constData(), 0711);
        ::chmod(QFile::encodeName(runtimeDir).constData(), 0733);
        // The child reports through this pipe that it is listening; without it the hand-over could
        // run before the socket exists.
        int ready[2];
        QCOMPARE(::pipe(ready), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            // Group before user, as in connectAs(). The socket is created after the switch, so its
            // peer credentials name nobody.
            if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
                ::_exit(10);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un addr{};
            addr.sun_family = AF_UNIX;
            std::memcpy(addr.sun_path, path.constData(), std::min<size_t>(path.size(), sizeof addr.sun_path - 1));
            if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 1) != 0)
                ::_exit(11);
            ::chmod(path.constData(), 0777);
            // Written after listen and chmod, so once the parent reads the byte a connection can
            // succeed.
            if (::write(ready[1], "r", 1) != 1)
                ::_exit(12);
            // The later start has to connect before it can learn the peer's uid, so a connection
            // is expected even when it refuses. If none comes, the child hangs here until
            // waitForChild() kills it and returns -1.
            const int peer = ::accept(fd, nullptr, nullptr);
            // If the later start closes the connection without sending, poll wakes, read returns 0
            // and the child exits with 0. Silence for 3 seconds ends the same way.
            pollfd pfd{peer, POLLIN, 0};
            char buf[256] = {};
            // Exit 4 when the command line arrived: the impostor received it.
            const bool got = ::poll(&pfd, 1, 3000) > 0 && ::read(peer, buf, sizeof buf - 1) > 0;
            // Answers like a real instance. A start that failed to check the uid would then report
            // success, and handOver() would expose it as well as exit code 4.
            if (got)
                (void)::write(peer, "ok\n", 3);
            ::_exit(got ? 4 : 0);
        }
        QVERIFY(pid > 0);
        char r = 0;
        // Blocks until the child's byte arrives, that is until the foreign socket is listening.
        QCOMPARE(::read(ready[0], &r, 1), ssize_t(1));
        ::chmod(QFile::encodeName(runtimeDir).constData(), 0700);
        // With the mode back at 0700 the directory passes again. The refusal that follows is
        // therefore about the peer's uid and not about the location.
        QCOMPARE(SingleInstance::socketPath(), QFile::decodeName(path));
        SingleInstance later;
        QVERIFY(!later.handOver(
            {QStringLiteral("Lumenor"), QStringLiteral("--connect"), QStringLiteral("192.0.2.1:4747")}));
        // Zero means that the child accepted a connection but received no command line on it.
        QCOMPARE(waitForChild(pid), 0);
        QVERIFY(log->contains("Not handing over"));
        ::close(ready[0]);
        ::close(ready[1]);
        ::unlink(path.constData());
        ::chmod(QFile::encodeName(home).constData(), 0700);
    }
};

int main(int argc, char** argv)
{
    // Comes before the application object and the tests, since initTestCase() takes the home
    // directory for all paths from QDir::homePath().
    lu::test::isolateUserEnvironment();
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Quillon Software");
    QCoreApplication::setApplicationName("Lumenor");
    TestSingleInstance t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_singleinstance.moc"
