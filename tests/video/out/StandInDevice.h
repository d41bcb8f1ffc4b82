#pragma once
// Test fixture: one v4l2-standin device node at /dev/videoN for the length of a test case. Only usable
// inside standin-ns.sh's private namespace (LU_STANDIN_NS=1, LU_V4L2_STANDIN names the program).

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <sys/mount.h>

// One stand-in device node for the length of a test case.
class StandIn {
public:
    StandIn(int n, QStringList options, bool record = true)
        : m_path(QStringLiteral("/dev/video%1").arg(n))
    {
        if (record)
            options << "--record" << m_rec.path();
        QProcess p;
        p.start(qEnvironmentVariable("LU_V4L2_STANDIN"), QStringList{"--create"} << options << m_path);
        m_ok = p.waitForFinished(10000) && p.exitCode() == 0;
        if (!m_ok)
            qWarning("stand-in at %s did not start: %s", qPrintable(m_path), p.readAllStandardError().constData());
    }
    ~StandIn()
    {
        ::umount2(m_path.toLocal8Bit().constData(), MNT_DETACH);
        QFile::remove(m_path);
    }
    bool ok() const { return m_ok; }
    QString path() const { return m_path; }
    // Where the received frames and frames.log are kept.
    QString recordDir() const { return m_rec.path(); }
    // The frames the device received, in order.
    QList<QByteArray> frames() const
    {
        QList<QByteArray> out;
        const QStringList names = QDir(m_rec.path()).entryList({"frame-*.yuyv"}, QDir::Files, QDir::Name);
        for (const QString& name : names) {
            QFile f(m_rec.filePath(name));
            f.open(QIODevice::ReadOnly);
            out.append(f.readAll());
        }
        return out;
    }

private:
    QString m_path;
    QTemporaryDir m_rec;
    bool m_ok = false;
};
