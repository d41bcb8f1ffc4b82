/*
 * Searches the collected results and prints them as aligned text or JSON, keeping the order in
 * which they were added.
 */
#include "doctor/DoctorReport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

// Returns the first match, or null. The pointer refers into m_checks, so a later add() may
// invalidate it.
const CheckResult* DoctorReport::find(const QString& id) const
{
    for (const CheckResult& c : m_checks)
        if (c.id == id)
            return &c;
    return nullptr;
}

bool DoctorReport::failed() const
{
    for (const CheckResult& c : m_checks)
        if (c.status == CheckResult::Status::Fail)
            return true;
    return false;
}

QString DoctorReport::lineOf(const CheckResult& c)
{
    if (c.fix.isEmpty())
        return c.found;
    //: Between what a set-up check found and the step that fixes it.
    return tr("%1 — %2").arg(c.found, c.fix);
}

QString DoctorReport::toText() const
{
    QString out;
    // Padding the status to six characters aligns the sentences: "ok" gets four spaces, "warn" and
    // "fail" two.
    for (const CheckResult& c : m_checks)
        out += CheckResult::statusName(c.status).leftJustified(6) + lineOf(c) + QLatin1Char('\n');
    return out;
}

QByteArray DoctorReport::toJson() const
{
    QJsonArray checks;
    for (const CheckResult& c : m_checks) {
        // The keys are written even when fix is empty, so scripts can rely on all four.
        checks.append(QJsonObject{{QStringLiteral("id"), c.id},
                                  {QStringLiteral("status"), CheckResult::statusName(c.status)},
                                  {QStringLiteral("found"), c.found},
                                  {QStringLiteral("fix"), c.fix}});
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("checks"), checks}}).toJson(QJsonDocument::Indented);
}

QString DoctorReport::firstProblem(const QStringList& idPrefixes) const
{
    auto matches = [&](const CheckResult& c) {
        return std::any_of(idPrefixes.begin(), idPrefixes.end(), [&](const QString& p) { return c.id.startsWith(p); });
    };
    // The whole list is searched for failures before warnings, so a failure in last place still
    // wins over a warning in first.
    for (CheckResult::Status wanted : {CheckResult::Status::Fail, CheckResult::Status::Warn})
        for (const CheckResult& c : m_checks)
            if (c.status == wanted && matches(c))
                return lineOf(c);
    return {};
}
