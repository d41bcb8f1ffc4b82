// The settings store when its folder cannot be written for a while (a read-only folder, a full disk) and
// then can again: what was changed meanwhile must reach the file (on the next change, by itself while
// the program runs, or at quit), the window must be told that changes are waiting, and a new failure
// after the file was written again must be reported again. Root ignores file modes, so the faults are
// real ones: a read-only bind mount and a full tmpfs over the settings folder, in a mount namespace of
// this test's own.

#include "TestSupport.h"
#include "viewmodels/Settings.h"
#include "viewmodels/SettingsViewModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

bool g_privateMounts = false;

bool writeFile(const char* path, const QByteArray& text)
{
    QFile f(QString::fromLatin1(path));
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

// A mount namespace of this process alone (mapped to root in a user namespace when not root), so that
// the test may mount over its own folders. Must run before any thread starts.
bool enterPrivateMountNamespace()
{
    const uid_t uid = geteuid();
    const gid_t gid = getegid();
    if (uid == 0 ? unshare(CLONE_NEWNS) != 0 : unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return false;
    if (uid != 0 && !(writeFile("/proc/self/setgroups", "deny") &&
                      writeFile("/proc/self/uid_map", QByteArray::number(0) + ' ' + QByteArray::number(uid) + " 1") &&
                      writeFile("/proc/self/gid_map", QByteArray::number(0) + ' ' + QByteArray::number(gid) + " 1")))
        return false;
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// A key's text in the file on disk (read as text: a QSettings object would see the store's memory).
QString inFile(const QString& path, const QString& key)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("(no file)");
    const QRegularExpression re(QStringLiteral("^%1=(.*)$").arg(key), QRegularExpression::MultilineOption);
    return re.match(QString::fromUtf8(f.readAll())).captured(1).trimmed();
}

int portInFile(const QString& path)
{
    bool ok = false;
    const int port = inFile(path, QStringLiteral("lastPort")).toInt(&ok);
    return ok ? port : -1;
}

enum class Fault { ReadOnlyFolder, FullDisk };
enum class Saved { NextChange, Timer, Quit };

// The fault over `folder` while it lasts; the folder is writable again after lift().
class FolderFault {
public:
    FolderFault(Fault fault, const QString& folder)
        : m_fault(fault)
        , m_folder(folder.toLocal8Bit())
    {}
    ~FolderFault() { remove(); }

    QString apply()
    {
        if (m_fault == Fault::ReadOnlyFolder) {
            if (mount(m_folder.constData(), m_folder.constData(), nullptr, MS_BIND, nullptr) != 0)
                return QStringLiteral("bind mount: %1").arg(qt_error_string());
            m_mounted = true;
            if (mount(nullptr, m_folder.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
                return QStringLiteral("read-only remount: %1").arg(qt_error_string());
            return {};
        }
        // A small file system over the folder, with the settings file in it, then filled to the last byte.
        QFile old(QString::fromLocal8Bit(m_folder) + QStringLiteral("/Lumenor.conf"));
        if (!old.open(QIODevice::ReadOnly))
            return QStringLiteral("no settings file to carry over");
        const QByteArray text = old.readAll();
        if (mount("lu-full", m_folder.constData(), "tmpfs", 0, "size=64k") != 0)
            return QStringLiteral("tmpfs: %1").arg(qt_error_string());
        m_mounted = true;
        QFile conf(QString::fromLocal8Bit(m_folder) + QStringLiteral("/Lumenor.conf"));
        if (!conf.open(QIODevice::WriteOnly) || conf.write(text) != text.size())
            return QStringLiteral("cannot copy the settings file");
        conf.close();
        const int fd = ::open((m_folder + "/filler").constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0)
            return QStringLiteral("filler: %1").arg(qt_error_string());
        const QByteArray block(4096, 'x');
        while (::write(fd, block.constData(), block.size()) > 0) {
        }
        while (::write(fd, block.constData(), 1) == 1) {
        }
        ::close(fd);
        return {};
    }

    void lift()
    {
        if (m_fault == Fault::ReadOnlyFolder)
            remove();
        else
            QFile::remove(QString::fromLocal8Bit(m_folder) + QStringLiteral("/filler"));
    }

private:
    void remove()
    {
        if (m_mounted && umount2(m_folder.constData(), MNT_DETACH) == 0)
            m_mounted = false;
    }

    Fault m_fault;
    QByteArray m_folder;
    bool m_mounted = false;
};

} // namespace

Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(Saved)

class TstSettingsSave : public QObject {
    Q_OBJECT

private slots:
    void changesMadeWhileUnwritableAreSaved_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<Saved>("saved");
        QTest::newRow("read-only folder, next change") << Fault::ReadOnlyFolder << Saved::NextChange;
        QTest::newRow("read-only folder, by itself") << Fault::ReadOnlyFolder << Saved::Timer;
        QTest::newRow("read-only folder, at quit") << Fault::ReadOnlyFolder << Saved::Quit;
        QTest::newRow("full disk, next change") << Fault::FullDisk << Saved::NextChange;
        QTest::newRow("full disk, by itself") << Fault::FullDisk << Saved::Timer;
        QTest::newRow("full disk, at quit") << Fault::FullDisk << Saved::Quit;
    }

    void changesMadeWhileUnwritableAreSaved()
    {
        QFETCH(Fault, fault);
        QFETCH(Saved, saved);
        if (!g_privateMounts)
            QSKIP("no mount namespace of its own (needs root or unprivileged user namespaces)");
        const auto log = lu::test::captureLog(0);
        // A settings folder of this row's own.
        QTemporaryDir config;
        QVERIFY(config.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
        const QString folder = config.path() + QStringLiteral("/Quillon Software");
        const QString file = folder + QStringLiteral("/Lumenor.conf");
        QVERIFY(QDir().mkpath(folder));
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[connection]\nhost=192.168.1.20\nlastPort=8080\n");
        }

        auto store = std::make_unique<Settings>();
        QCOMPARE(store->fileName(), file);
        QCOMPARE(store->port(), 8080);
        SettingsViewModel vm(store.get(), nullptr);
        QSignalSpy failed(store.get(), &Settings::saveFailed);
        QSignalSpy changed(&vm, &SettingsViewModel::saveErrorChanged);

        FolderFault blocker(fault, folder);
        const QString why = blocker.apply();
        QVERIFY2(why.isEmpty(), qPrintable(why));
        // What the hand-over to a phone on another port stores.
        store->setPort(8090);
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(vm.saveError(), file);
        QVERIFY(vm.unsavedChanges());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(portInFile(file), 8080);
        // Failing again changes nothing the window shows, and is not reported again.
        store->setLastHost(QStringLiteral("192.168.1.21"));
        QTest::qWait(200);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(log->count(QStringLiteral("[warning] Settings cannot be saved to %1").arg(file)), 1);
        QCOMPARE(portInFile(file), 8080);

        blocker.lift();
        switch (saved) {
        case Saved::NextChange:
            store->setLastHost(QStringLiteral("192.168.1.22"));
            break;
        case Saved::Timer:
            break;
        case Saved::Quit:
            store.reset();
            QCOMPARE(portInFile(file), 8090);
            QCOMPARE(inFile(file, QStringLiteral("host")), QStringLiteral("192.168.1.21"));
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(portInFile(file), 8090, 5 * Settings::RETRY_INTERVAL_MS);
        QCOMPARE(inFile(file, QStringLiteral("host")),
                 saved == Saved::NextChange ? QStringLiteral("192.168.1.22") : QStringLiteral("192.168.1.21"));
        QTRY_VERIFY(!vm.unsavedChanges());
        QCOMPARE(vm.saveError(), QString());
        QCOMPARE(changed.count(), 2);
        QVERIFY(log->contains(QStringLiteral("[info] Settings saved to %1 again").arg(file)));

        // It fails anew after it had worked: said again, in the log and to the window.
        FolderFault again(fault, folder);
        const QString whyAgain = again.apply();
        QVERIFY2(whyAgain.isEmpty(), qPrintable(whyAgain));
        store->setPort(8091);
        QTRY_COMPARE(failed.count(), 2);
        QCOMPARE(log->count(QStringLiteral("[warning] Settings cannot be saved to %1").arg(file)), 2);
        QVERIFY(vm.unsavedChanges());
        QCOMPARE(vm.saveError(), file);
        QCOMPARE(changed.count(), 3);
        again.lift();
        store.reset();
        QCOMPARE(portInFile(file), 8091);
    }
};

int main(int argc, char** argv)
{
    g_privateMounts = enterPrivateMountNamespace();
    lu::test::isolateUserEnvironment();
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Quillon Software");
    QCoreApplication::setApplicationName("Lumenor");
    TstSettingsSave t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_settingssave.moc"
