/*
 * Drives TimedSeries through its schedule by hand. makeSeries gives it a lambda that returns the
 * test's now, and turns its photoDue, recordingDue and finished signals into words in events. Each
 * test sets now, calls start, tick or stop directly, and then compares the word list and the tick
 * timer's state. Only the recording test lets real time pass, because a recording's length runs on
 * a timer rather than on ticks.
 */
#include "capture/timedseries.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

// Every clock value in these tests is an offset from this fixed start time.
const QDateTime kStart(QDate(2024, 5, 6), QTime(10, 0, 0));

} // namespace

// The timed series as a state machine on a clock the test sets: when it starts,
// what it asks for at each tick, and when it ends. Ticks are given by hand, so no
// test waits for the schedule's seconds.
class TestTimedSeries : public QObject
{
    Q_OBJECT
private:
    QDateTime now;
    QStringList events; // "photo", "on", "off", "end"

    std::unique_ptr<TimedSeries> makeSeries()
    {
        // The lambda reads now at each call, so assigning now moves the series' clock; events is
        // cleared so only this series' signals are compared.
        auto series = std::make_unique<TimedSeries>(nullptr, [this] { return now; });
        events.clear();
        connect(series.get(), &TimedSeries::photoDue, this, [this] { events << "photo"; });
        connect(series.get(), &TimedSeries::recordingDue, this, [this](bool on) { events << (on ? "on" : "off"); });
        connect(series.get(), &TimedSeries::finished, this, [this] { events << "end"; });
        return series;
    }

private slots:
    // Which ticks start the series, what each asks for, and when it is over: a
    // table of start times, intervals, totals and ends.
    void schedule_data()
    {
        QTest::addColumn<bool>("recordings");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("untilSeconds"); // 0: no end time
        QTest::addColumn<QList<int>>("tickMs");  // clock at each tick, ms from the start time
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("intervalMs");     // the tick timer's interval afterwards (-1: stopped)

        // Starting 5 s early, the tick at -1.5 s does nothing, and the one at -0.9 s takes the
        // first photo; 10 s steps follow, and the third photo ends the series with the timer
        // stopped.
        QTest::addRow("photos: first tick within the second")
            << false << 3 << 0 << QList<int>{-1500, -900, 10000, 20000} << QStringList{"photo", "photo", "photo", "end"}
            << -1;
        // A tick more than a second before the start and one a second after it both pass without a
        // photo, and the one-second check timer keeps running.
        QTest::addRow("photos: late by a second, never starts")
            << false << 3 << 0 << QList<int>{-1001, 1000, 2000} << QStringList{} << 1000;
        QTest::addRow("photos: on time, then every interval")
            << false << 5 << 0 << QList<int>{0, 10000} << QStringList{"photo", "photo"} << 10000;
        // With a total of 1, one photo is taken but no end is signalled, and the timer moves on to
        // the 10 s interval.
        QTest::addRow("photos: total 1 takes one and waits")
            << false << 1 << 0 << QList<int>{300, 10300, 20300} << QStringList{"photo"} << 10000;
        QTest::addRow("photos: total 0 never ends")
            << false << 0 << 0 << QList<int>{300, 10300, 20300, 30300}
            << QStringList{"photo", "photo", "photo", "photo"} << 10000;
        // Photos come at 0, 10 and 20 s; the tick at 30 s is past the 25 s end time, so it ends
        // the series instead of taking a fourth photo.
        QTest::addRow("photos: end time before the total")
            << false << 10 << 25 << QList<int>{0, 10000, 20000, 30000} << QStringList{"photo", "photo", "photo", "end"}
            << -1;
        // With videoSeconds 0, each tick starts and stops a recording at once, and the third pair
        // is followed by the end.
        QTest::addRow("recordings of no time: pairs, then the end")
            << true << 3 << 0 << QList<int>{0, 10000, 20000}
            << QStringList{"on", "off", "on", "off", "on", "off", "end"} << -1;
        QTest::addRow("recordings: total 0 goes on")
            << true << 0 << 0 << QList<int>{0, 10000} << QStringList{"on", "off", "on", "off"} << 10000;
    }

    void schedule()
    {
        QFETCH(bool, recordings);
        QFETCH(int, total);
        QFETCH(int, untilSeconds);
        QFETCH(QList<int>, tickMs);
        QFETCH(QStringList, expected);
        QFETCH(int, intervalMs);
        auto series = makeSeries();
        TimedSeries::Plan plan;
        plan.mode = recordings ? TimedSeries::Mode::Recordings : TimedSeries::Mode::Photos;
        plan.start = kStart;
        plan.intervalSeconds = 10;
        plan.total = total;
        plan.videoSeconds = 0;
        if (untilSeconds > 0)
            plan.until = kStart.addSecs(untilSeconds);
        // The start time is 5 s ahead, so start is accepted, and the series waits with a
        // one-second tick timer.
        now = kStart.addSecs(-5);
        QVERIFY(series->start(plan));
        QCOMPARE(series->state(), TimedSeries::State::Waiting);
        QCOMPARE(series->tickTimer()->interval(), 1000);

        for (const int ms : tickMs) {
            now = kStart.addMSecs(ms);
            series->tick();
        }
        QCOMPARE(events, expected);
        // An intervalMs of -1 in the table means the series has gone idle with its timer stopped.
        if (intervalMs < 0) {
            QCOMPARE(series->state(), TimedSeries::State::Idle);
            QVERIFY(!series->tickTimer()->isActive());
        } else {
            QVERIFY(series->tickTimer()->isActive());
            QCOMPARE(series->tickTimer()->interval(), intervalMs);
        }
    }

    void start_refusesAStartTimeNotAWholeSecondAhead_data()
    {
        QTest::addColumn<int>("aheadMs");
        QTest::addRow("now") << 0;
        QTest::addRow("999 ms ahead") << 999;
        QTest::addRow("past") << -5000;
    }

    void start_refusesAStartTimeNotAWholeSecondAhead()
    {
        QFETCH(int, aheadMs);
        auto series = makeSeries();
        // The start time lies aheadMs ahead of now, so 0 ms, 999 ms and a start 5 s in the past
        // are all refused.
        now = kStart.addMSecs(-aheadMs);
        TimedSeries::Plan plan;
        plan.start = kStart;
        QVERIFY(!series->start(plan));
        QCOMPARE(series->state(), TimedSeries::State::Idle);
        QVERIFY(!series->tickTimer()->isActive());
    }

    // A recording lasts its time on a timer, never inside a call; with no interval
    // the next one follows as soon as it has ended.
    void recording_endsOnItsTimerAndTheNextFollowsItsEnd()
    {
        auto series = makeSeries();
        TimedSeries::Plan plan;
        plan.mode = TimedSeries::Mode::Recordings;
        plan.start = kStart;
        plan.intervalSeconds = 0;
        plan.total = 3;
        plan.videoSeconds = 1;
        now = kStart.addSecs(-2);
        QVERIFY(series->start(plan));
        now = kStart;
        QElapsedTimer clock;
        clock.start();
        // The tick must return well inside the 1 s recording, which shows the recording runs on a
        // timer.
        series->tick();
        QVERIFY2(clock.elapsed() < 200, "the tick returned at once");
        QCOMPARE(events, QStringList{"on"});
        QVERIFY(series->isRecording());
        // The interval starts when the first recording has ended.
        QVERIFY(!series->tickTimer()->isActive());

        qint64 firstOffMs = -1;
        // Connected after the first tick, this handler only sees later signals, and it records
        // when the first recording stopped.
        connect(series.get(), &TimedSeries::recordingDue, this, [&](bool on) {
            if (!on && firstOffMs < 0)
                firstOffMs = clock.elapsed();
        });
        QTRY_VERIFY_WITH_TIMEOUT(firstOffMs >= 0, 3000);
        // A 1 s recording must not stop before 900 ms, which allows 100 ms for timer slack.
        QVERIFY2(firstOffMs >= 900, qPrintable(QString::number(firstOffMs)));
        QTRY_COMPARE_WITH_TIMEOUT(events, (QStringList{"on", "off", "on", "off", "on", "off", "end"}), 5000);
        QCOMPARE(series->state(), TimedSeries::State::Idle);
    }

    // Stopping asks for a recording to stop whenever one runs or more are to come.
    void stop_asksForTheRecordingToStopOnlyWhenOneRunsOrIsToCome_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("videoSeconds");
        QTest::addColumn<bool>("started");
        QTest::addColumn<QStringList>("expected");
        // Without a tick nothing has started, so stopping emits nothing.
        QTest::addRow("waiting for the start time") << 3 << 0 << false << QStringList{};
        // With more recordings to come after the first pair, stopping adds an extra off.
        QTest::addRow("between two recordings") << 3 << 0 << true << QStringList{"on", "off", "off"};
        // The only recording is already over, so stopping adds nothing.
        QTest::addRow("after the only recording") << 1 << 0 << true << QStringList{"on", "off"};
        // A 30 s recording is still running, so stopping ends it with off.
        QTest::addRow("during a recording") << 3 << 30 << true << QStringList{"on", "off"};
    }

    void stop_asksForTheRecordingToStopOnlyWhenOneRunsOrIsToCome()
    {
        QFETCH(int, total);
        QFETCH(int, videoSeconds);
        QFETCH(bool, started);
        QFETCH(QStringList, expected);
        auto series = makeSeries();
        TimedSeries::Plan plan;
        plan.mode = TimedSeries::Mode::Recordings;
        plan.start = kStart;
        plan.total = total;
        plan.videoSeconds = videoSeconds;
        now = kStart.addSecs(-2);
        QVERIFY(series->start(plan));
        if (started) {
            now = kStart;
            series->tick();
        }
        series->stop();
        QCOMPARE(events, expected);
        QCOMPARE(series->state(), TimedSeries::State::Idle);
        QVERIFY(!series->isRecording());
        QCOMPARE(series->remaining(), 0);
        // The 50 ms wait lets any leftover timer fire, and the event list must not grow.
        QTest::qWait(50);
        QCOMPARE(events, expected);
    }
};

QTEST_GUILESS_MAIN(TestTimedSeries)
#include "tst_timedseries.moc"
