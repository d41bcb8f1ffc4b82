// Plain value; made and read on any thread.
#pragma once

#include <QString>

// One line of the set-up report: what a check found and, when it is not ok, the step that fixes it.
struct CheckResult {
    enum class Status { Ok, Warn, Fail };

    QString id; // stable, for scripts: "v4l2loopback.installed", "audio.server", ...
    Status status = Status::Ok;
    QString found; // translated, one sentence
    QString fix;   // translated step, commands verbatim; empty when ok

    static QString statusName(Status s)
    {
        switch (s) {
        case Status::Ok:
            return QStringLiteral("ok");
        case Status::Warn:
            return QStringLiteral("warn");
        case Status::Fail:
            return QStringLiteral("fail");
        }
        return {};
    }
    static CheckResult ok(const QString& id, const QString& found) { return {id, Status::Ok, found, {}}; }
    static CheckResult warn(const QString& id, const QString& found, const QString& fix)
    {
        return {id, Status::Warn, found, fix};
    }
    static CheckResult fail(const QString& id, const QString& found, const QString& fix)
    {
        return {id, Status::Fail, found, fix};
    }
};
