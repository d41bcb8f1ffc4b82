#pragma once
// Test fixture for the set-up checks: a private tree with fake commands (bin/, the only PATH entry)
// and fake /sys, /etc, /dev and /lib/modules roots.

#include "doctor/CheckResult.h"
#include "doctor/DoctorEnvironment.h"
#include "doctor/DoctorReport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class DoctorFixture {
public:
    DoctorFixture()
        : m_oldPath(qgetenv("PATH"))
    {
        for (const char* d : {"bin", "sys/module", "etc", "dev", "lib/modules"})
            QDir().mkpath(m_dir.filePath(QLatin1String(d)));
        qputenv("PATH", m_dir.filePath("bin").toUtf8());
    }
    ~DoctorFixture() { qputenv("PATH", m_oldPath); }

    QString path(const QString& rel) const { return m_dir.filePath(rel); }

    // A fake command on PATH (the only entry: use absolute paths for real programs); it runs `body`
    // with /bin/sh.
    void tool(const QString& name, const QString& body) const
    {
        file("bin/" + name, "#!/bin/sh\n" + body + "\n");
        QFile::setPermissions(path("bin/" + name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // A command that prints `out` and exits with `code`.
    void printingTool(const QString& name, const QString& out, int code = 0, const QString& err = {}) const
    {
        file("data/" + name + ".out", out);
        file("data/" + name + ".err", err);
        tool(name, QStringLiteral("/bin/cat '%1'\n/bin/cat '%2' >&2\nexit %3")
                       .arg(path("data/" + name + ".out"), path("data/" + name + ".err"))
                       .arg(code));
    }
    void file(const QString& rel, const QString& content) const { bytes(rel, content.toUtf8()); }
    void bytes(const QString& rel, const QByteArray& content) const
    {
        QDir().mkpath(QFileInfo(path(rel)).absolutePath());
        QFile f(path(rel));
        QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(rel));
        f.write(content);
    }
    void dir(const QString& rel) const { QDir().mkpath(path(rel)); }

    DoctorEnvironment env() const
    {
        DoctorEnvironment e;
        e.sysRoot = path("sys");
        e.etcRoot = path("etc");
        e.devRoot = path("dev");
        e.modulesRoot = path("lib/modules");
        e.kernelRelease = QStringLiteral("6.1.0-13-amd64");
        e.selfPid = QCoreApplication::applicationPid();
        return e;
    }

private:
    QByteArray m_oldPath;
    QTemporaryDir m_dir;
};

// "id=status" for each check, in order: the compact form the tables compare against.
inline QStringList statuses(const DoctorReport& report)
{
    QStringList out;
    for (const CheckResult& c : report.checks())
        out.append(c.id + QLatin1Char('=') + CheckResult::statusName(c.status));
    return out;
}

inline const CheckResult& checkOf(const DoctorReport& report, const QString& id)
{
    static const CheckResult none{
        QStringLiteral("<missing>"), CheckResult::Status::Ok, QStringLiteral("<no such check>"), {}};
    const CheckResult* c = report.find(id);
    return c ? *c : none;
}
