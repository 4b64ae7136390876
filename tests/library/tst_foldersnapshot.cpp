/*
 * Checks FolderSnapshot by feeding it scripted lists of entries at chosen clock times and
 * comparing what each call reports. Every data row is a sequence of steps. Each step is either a
 * full look at the folder or a look at the pending files only, with the reports expected in the
 * same order. One snapshot lives through all the steps of a row, so the expected reports depend on
 * everything it saw earlier in that row.
 */
#include "library/foldersnapshot.h"

#include <QtTest>

// What a look at a watched folder reports, from the entries it finds: files gone, and
// new files only once they are whole.
class TestFolderSnapshot : public QObject
{
    Q_OBJECT
private:
    // The settle time, in the same milliseconds as the step times. The rows' expected reports
    // depend on it: at 1000, a stamp of 5000 makes the file whole only at a look at 6000 or later.
    static constexpr qint64 settleMs = 1000;

    // "name:size:modified" entries, separated by blanks.
    static QVector<FolderSnapshot::Entry> entries(const QStringList &words)
    {
        // For example, "b:1:5000" becomes an entry named b, of size 1, modified at 5000. An empty
        // word list gives an empty folder.
        QVector<FolderSnapshot::Entry> result;
        for (const QString &word : words) {
            const QStringList parts = word.split(':');
            result.append({parts.at(0), parts.at(1).toLongLong(), parts.at(2).toLongLong()});
        }
        return result;
    }

    // "+a -b": what appeared and what vanished, each sorted.
    static QString report(const FolderSnapshot::Changes &changes)
    {
        // Both lists are sorted so that the order FolderSnapshot returns names in never matters.
        // Additions come before removals, which gives "+b -a" for a rename. No changes give the
        // empty string.
        QStringList appeared = changes.appeared;
        QStringList vanished = changes.vanished;
        appeared.sort();
        vanished.sort();
        QStringList words;
        for (const QString &name : appeared)
            words << "+" + name;
        for (const QString &name : vanished)
            words << "-" + name;
        return words.join(' ');
    }

private slots:
    void looks_reportWhatWentAndWhatCameWhole_data()
    {
        // Each step: "look" (the whole folder) or "pending" (the pending files only), the
        // time of the look, and the files found; each report, what that step gave.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("reports");
        QTest::addRow("the first look reports nothing")
            << QStringList{"look 5000 a:1:0 b:1:0"} << QStringList{""};
        QTest::addRow("a file with an old stamp is whole at once")
            << QStringList{"look 5000 a:1:0", "look 6000 a:1:0 b:1:100"} << QStringList{"", "+b"};
        // Stamp 5000 seen at 5500 is only 500 behind the clock, so b stays pending. At 6000 it is
        // 1000 behind, and b appears.
        QTest::addRow("a fresh file waits until its stamp lies back")
            << QStringList{"look 5000", "look 5100 b:1:5000", "pending 5500 b:1:5000", "pending 6000 b:1:5000"}
            << QStringList{"", "", "", "+b"};
        // At 7700 the stamp 6800 is 900 old and b still waits. At 7900 it is 1100 old and
        // unchanged since 6800, so b appears.
        QTest::addRow("a growing file waits until it stops")
            << QStringList{"look 5000", "look 5100 b:1:5100", "pending 5900 b:2:5900", "pending 6800 b:3:6800",
                           "pending 7700 b:3:6800", "pending 7900 b:3:6800"}
            << QStringList{"", "", "", "", "", "+b"};
        // A stamp of 99000 never lies back of the clock. The expected +b at 6200 comes 1100 after
        // b was first seen unchanged at 5100, while at 5900 only 800 had passed.
        QTest::addRow("a stamp ahead of the clock settles once it stays")
            << QStringList{"look 5000", "look 5100 b:1:99000", "pending 5900 b:1:99000", "pending 6200 b:1:99000"}
            << QStringList{"", "", "", "+b"};
        QTest::addRow("a file gone is reported once")
            << QStringList{"look 5000 a:1:0 b:1:0", "look 6000 b:1:0", "look 7000 b:1:0"}
            << QStringList{"", "-a", ""};
        QTest::addRow("a temporary file gone before it was whole is never reported")
            << QStringList{"look 5000", "look 5100 t:1:5100", "look 5500", "look 9000"}
            << QStringList{"", "", "", ""};
        QTest::addRow("a pending file missing from a look at the pending is forgotten")
            << QStringList{"look 5000", "look 5100 t:1:5100", "pending 5500", "pending 9000"}
            << QStringList{"", "", "", ""};
        QTest::addRow("a file reported is not reported again")
            << QStringList{"look 5000", "look 6000 b:1:0", "look 7000 b:1:0", "pending 8000 b:1:0"}
            << QStringList{"", "+b", "", ""};
        QTest::addRow("a file rewritten under its name is not new")
            << QStringList{"look 5000 a:1:0", "look 6000 a:9:5900"} << QStringList{"", ""};
        QTest::addRow("a rename is one gone and one new")
            << QStringList{"look 5000 a:1:0", "look 6000 b:1:0"} << QStringList{"", "+b -a"};
    }

    void looks_reportWhatWentAndWhatCameWhole()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, reports);
        // Catches a data row whose steps and reports lists differ in length.
        QCOMPARE(steps.size(), reports.size());
        FolderSnapshot snapshot(settleMs);
        // Nothing has been looked at before the first call, and after any call of either kind
        // something has.
        QVERIFY(!snapshot.hasLooked());
        for (int i = 0; i < steps.size(); ++i) {
            QStringList words = steps.at(i).split(' ', Qt::SkipEmptyParts);
            const QString kind = words.takeFirst();
            const qint64 now = words.takeFirst().toLongLong();
            // Any kind other than "look" goes to lookAtPending.
            const FolderSnapshot::Changes changes = kind == "look" ? snapshot.look(entries(words), now)
                                                                   : snapshot.lookAtPending(entries(words), now);
            QVERIFY(snapshot.hasLooked());
            QVERIFY2(report(changes) == reports.at(i),
                     qPrintable(QString("step %1 (%2) gave \"%3\"").arg(i).arg(steps.at(i), report(changes))));
        }
    }
};

QTEST_GUILESS_MAIN(TestFolderSnapshot)
#include "tst_foldersnapshot.moc"
