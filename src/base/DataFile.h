// Stateless; used on the GUI thread by main and the licences page.
#pragma once

#include <QString>
#include <QStringList>

// Where Lumenor's data files (lumenor.rcc, third-party-notices.txt) lie. A build tree and the release
// archive keep them beside the program; an installed tree keeps them in <prefix>/share/lumenor, with the
// program in <prefix>/bin or <prefix>/libexec/lumenor (its real location, past the bin/ link).
class DataFile {
public:
    // The places looked at for `name`, in order, for a program whose real folder is `programDir`.
    static QStringList candidates(const QString& name, const QString& programDir);
    // The first of those that exists, or an empty string.
    static QString find(const QString& name, const QString& programDir);
    // The same for the running program.
    static QString find(const QString& name);
};
