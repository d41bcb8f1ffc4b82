// A constant table; no object is created, usable from any thread.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// Every setting of the per-user settings file: its key, type, default and the values it may take. The store
// reads and writes each value through here, so that a hand-edited or damaged file cannot hand the program a
// value it was never meant to run with (a frame queue of 100000 pictures, port 0).
class SettingsSchema {
public:
    enum class Type { Bool, Int, String };

    struct Entry {
        QString key;
        // The SettingsViewModel property that shows it; empty for values the window does not edit.
        QString property;
        Type type;
        QVariant defaultValue;
        // Int only: the smallest and largest value kept.
        int minimum = 0;
        int maximum = 0;
    };

    struct Checked {
        // Of the entry's type and within its range.
        QVariant value;
        // Why the value given could not be used as it was, for the log; empty when it could.
        QString problem;
    };

    static const QList<Entry>& entries();
    // nullptr for a key or property the table does not hold.
    static const Entry* find(const QString& key);
    static const Entry* findProperty(const QString& property);

    // `raw` as read from the file (text) or as set by the program (typed). An absent value gives the
    // default; one out of range the nearest end of the range; one of the wrong type or unparsable the default.
    static Checked check(const Entry& entry, const QVariant& raw);
};
