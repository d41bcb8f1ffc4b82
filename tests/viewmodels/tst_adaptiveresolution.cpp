// AdaptiveResolution's decisions as a table: fell-behind reports and step-up checks at given times in, the
// sizes asked of the phone and the window's notice out. The clock is the test's; no wall-clock waits.

#include "viewmodels/AdaptiveResolution.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

// Replays short scripts of timed events against AdaptiveResolution and compares what it asked for
// with the row's list. Each step first moves a fake clock and then makes one call, so limits can
// be tested to the millisecond. Requests are gathered in order through the signal, while the
// notice texts are read once, after the last step, and so describe the end state only.
class TestAdaptiveResolution : public QObject {
    Q_OBJECT

private slots:
    void decisions_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("chosen");
        // Steps, each a letter and a time in ms: B fell behind, T the step-up check, O switched off,
        // C<index>@ms the user chose that size.
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<QString>("loweredTo");
        QTest::addColumn<QString>("tooLarge");

        // The sizes: 0 640x480, 1 1280x720, 2 1920x1080, 3 3840x2160.
        QTest::newRow("three reports within 10 s step 4K down to 1080p")
            << true << 3 << "B0 B4000 B9000" << QStringList{"1920x1080"} << "1080p"
            << "4K";
        QTest::newRow("two reports are not enough") << true << 3 << "B0 B4000" << QStringList{} << ""
                                                    << "";
        // The first and third reports are 10001 ms apart, one past the limit. The check that
        // follows has nothing to raise, since the size was never lowered.
        QTest::newRow("three reports over more than 10 s are not enough")
            << true << 2 << "B0 B6000 B10001 T10002" << QStringList{} << ""
            << "";
        // The third report, at 200, steps down to 720p. Those at 300 and 400 are only two for the
        // new size, so no second request follows.
        QTest::newRow("the smaller size counts its own reports")
            << true << 2 << "B0 B100 B200 B300 B400" << QStringList{"1280x720"} << "720p"
            << "1080p";
        // The third and the sixth report each step down. The size named as too large is then the
        // one just above the current size, 720p, and not the 1080p chosen at first.
        QTest::newRow("six reports step down twice")
            << true << 2 << "B0 B100 B200 B300 B400 B500" << QStringList{"1280x720", "640x480"} << "480p"
            << "720p";
        QTest::newRow("never below the smallest size") << true << 0 << "B0 B1 B2 B3 B4 B5" << QStringList{} << ""
                                                       << "";
        // The last report is at 2000, so the check at 61999 comes after 59999 ms of quiet, one too
        // few.
        QTest::newRow("no step up before a quiet minute")
            << true << 2 << "B0 B1000 B2000 T30000 T61999" << QStringList{"1280x720"} << "720p"
            << "1080p";
        QTest::newRow("a quiet minute steps back up to the choice")
            << true << 2 << "B0 B1000 B2000 T62000" << QStringList{"1280x720", "1920x1080"} << ""
            << "";
        // The check at 60002 returns to 1280x720, the choice. The later ones ask for nothing,
        // although larger sizes exist.
        QTest::newRow("never above the user's choice")
            << true << 1 << "B0 B1 B2 T60002 T120002 T500000" << QStringList{"640x480", "1280x720"} << ""
            << "";
        // The last report is at 5, so 60005 gives the first step up. The next quiet minute counts
        // from that step: 120004 is 1 ms early and 120005 is on time.
        QTest::newRow("one step up per quiet minute")
            << true << 2 << "B0 B1 B2 B3 B4 B5 T60005 T120004 T120005"
            << QStringList{"1280x720", "640x480", "1280x720", "1920x1080"} << ""
            << "";
        // The report at 50000 moves the earliest step up from 62000 to 110000. Being alone, it
        // does not lower the size further.
        QTest::newRow("a report while lowered restarts the quiet minute")
            << true << 2 << "B0 B1000 B2000 B50000 T62000 T109999 T110000" << QStringList{"1280x720", "1920x1080"} << ""
            << "";
        QTest::newRow("switched off does nothing") << false << 2 << "B0 B1 B2 B3 B4 B5 T100000" << QStringList{} << ""
                                                   << "";
        // The return to 1920x1080 is asked for by the switch at 3 itself, without waiting for a
        // check, and the three reports after it count for nothing.
        QTest::newRow("switching off while lowered goes back to the choice")
            << true << 2 << "B0 B1 B2 O3 B4 B5 B6" << QStringList{"1280x720", "1920x1080"} << ""
            << "";
        // Choosing 1280x720 when that size is already in use asks for nothing, and the check at
        // 70000 finds no room above it. After three more reports lower it to 640x480, the last
        // check goes back to 1280x720, not to the earlier 1920x1080.
        QTest::newRow("a new choice while lowered is the new ceiling")
            << true << 2 << "B0 B1 B2 C1@3 T70000 B70001 B70002 B70003 T200000"
            << QStringList{"1280x720", "640x480", "1280x720"} << ""
            << "";
    }

    void decisions()
    {
        QFETCH(bool, enabled);
        QFETCH(int, chosen);
        QFETCH(QString, steps);
        QFETCH(QStringList, requests);
        QFETCH(QString, loweredTo);
        QFETCH(QString, tooLarge);

        qint64 now = 0;
        // Widths and heights are parallel lists, paired by index. The clock reads the test's
        // variable by reference, so setting it before a call is all it takes to pass time.
        AdaptiveResolution adaptive(
            {640, 1280, 1920, 3840}, {480, 720, 1080, 2160}, [&now] { return now; }, nullptr);
        adaptive.setEnabled(enabled);
        adaptive.setChosenIndex(chosen);
        QStringList asked;
        // Connected after the set-up calls, so the list holds only what the steps themselves bring
        // about.
        connect(&adaptive, &AdaptiveResolution::resolutionRequested, this,
                [&](int w, int h) { asked.append(QStringLiteral("%1x%2").arg(w).arg(h)); });

        // Groups 1 and 2 hold the letter and time of a plain step, groups 3 and 4 the index and
        // time of a choice: "C1@3" gives 1 and 3.
        static const QRegularExpression step(QStringLiteral("^([BTO])(\\d+)$|^C(\\d)@(\\d+)$"));
        for (const QString& s : steps.split(QLatin1Char(' '))) {
            const QRegularExpressionMatch m = step.match(s);
            // A mistyped step fails the row by name instead of being skipped unnoticed.
            QVERIFY2(m.hasMatch(), qPrintable(s));
            if (m.hasCaptured(3)) {
                now = m.captured(4).toLongLong();
                adaptive.setChosenIndex(m.captured(3).toInt());
                continue;
            }
            now = m.captured(2).toLongLong();
            const QChar what = m.captured(1).at(0);
            // The pattern admits only B, T and O here, so the final branch is the switch-off.
            if (what == QLatin1Char('B'))
                adaptive.fellBehind();
            else if (what == QLatin1Char('T'))
                adaptive.check();
            else
                adaptive.setEnabled(false);
        }

        // The lists are compared whole, so a missing, extra or misplaced request fails the row.
        QVERIFY2(asked == requests,
                 qPrintable(QStringLiteral("asked the phone for [%1], want [%2]")
                                .arg(asked.join(QLatin1String(", ")), requests.join(QLatin1String(", ")))));
        QCOMPARE(adaptive.lowered(), !loweredTo.isEmpty());
        QCOMPARE(adaptive.loweredTo(), loweredTo);
        QCOMPARE(adaptive.tooLarge(), tooLarge);
    }
};

QTEST_GUILESS_MAIN(TestAdaptiveResolution)
#include "tst_adaptiveresolution.moc"
