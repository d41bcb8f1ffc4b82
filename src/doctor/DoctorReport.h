// Plain value; filled by Doctor on whichever thread runs it, then handed over by copy.
#pragma once

#include "doctor/CheckResult.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

// The checks of one set-up run, in order, and the two ways they are printed.
class DoctorReport {
    Q_DECLARE_TR_FUNCTIONS(DoctorReport)
public:
    void add(const CheckResult& result) { m_checks.append(result); }
    const QList<CheckResult>& checks() const { return m_checks; }
    const CheckResult* find(const QString& id) const;
    bool failed() const;
    // 0 when nothing failed, 1 otherwise (the command line's exit status).
    int exitCode() const { return failed() ? 1 : 0; }

    // One line per check: "fail  <found> — <fix>".
    QString toText() const;
    // {"checks":[{"id":…,"status":…,"found":…,"fix":…}]}
    QByteArray toJson() const;
    // "<found> — <fix>" of the first failed check whose id starts with one of `idPrefixes`, else of
    // the first such warning; empty when all of them are ok.
    QString firstProblem(const QStringList& idPrefixes) const;

    static QString lineOf(const CheckResult& result);

private:
    QList<CheckResult> m_checks;
};
