/*
 * Qt Test suite that drives the MyTimer dialog through its widgets and checks the doCapture and
 * doRecord signals it emits against a clock the test controls. ClockedTimer overrides
 * currentDateTime, so a test moves time by assigning now and usually calls timeoutslot directly
 * rather than waiting for the real tick timer. Each test calls makeDialog first: it builds and
 * shows the dialog, installs FakePrompts in place of message boxes, and appends every emission to
 * events. Tests that end a schedule watch the QPointer turn null, because the dialog is expected
 * to delete itself; cleanup deletes any dialog still alive.
 */
#include "app/mytimer.h"
#include "tests/common/fakeprompts.h"
#include "tests/common/markingtranslator.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QElapsedTimer>
#include <QLCDNumber>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Fixed start time for every schedule, so each comparison depends on offsets from it rather than
// on the wall clock.
const QDateTime kStart(QDate(2024, 5, 6), QTime(10, 0, 0));

// The dialog with a clock the test sets.
class ClockedTimer : public MyTimer
{
public:
    using MyTimer::MyTimer;
    // One minute before kStart by default, so a new dialog sees the start time as future; helpers
    // and tests reassign it before each step.
    QDateTime now = kStart.addSecs(-60);

protected:
    // Returning the field lets a test jump in time: setting now to kStart plus 30 s before
    // timeoutslot simulates reaching the second interval.
    QDateTime currentDateTime() const override { return now; }
};

} // namespace

class TestMyTimer : public QObject
{
    Q_OBJECT
private:
    // A QPointer, so a dialog that deletes itself reads as null and cleanup's delete then does
    // nothing.
    QPointer<ClockedTimer> dialog;
    // Shared with the dialog through setPrompts; records each prompt asked and answers the ones
    // queued with acknowledge.
    std::shared_ptr<FakePrompts> prompts;
    QStringList events;       // "capture", "on", "off"
    // Filled in the doRecord handler, read from the LCD at the moment each recording turns on.
    QList<int> lcdAtRecordOn; // counter shown when each recording starts

    // Aborts the whole run with qFatal when the named child is missing, so later calls never
    // dereference a null widget.
    template<typename T>
    T *child(const char *name) const
    {
        T *w = dialog->findChild<T *>(name);
        if (!w)
            qFatal("no child %s", name);
        return w;
    }
    QTimer *tickTimer() const { return child<QTimer>("tickTimer"); }
    QLCDNumber *lcd() const { return child<QLCDNumber>("lcdNumber"); }
    QPushButton *startButton() const { return child<QPushButton>("startButton"); }
    // The Stop button carries the object name cancelButton.
    QPushButton *stopButton() const { return child<QPushButton>("cancelButton"); }
    QPushButton *closeButton() const
    {
        // Matched by the text Close, so this lookup only works while the texts are untranslated;
        // languageSwitch uses the object name closeButton instead.
        for (QPushButton *b : dialog->findChildren<QPushButton *>())
            if (b->text() == "Close")
                return b;
        // qFatal does not return, so no return statement is needed after it.
        qFatal("no Close button");
    }

    // The optional parent lets closeDuringVideoWait check that the dialog leaves its parent when
    // closed.
    void makeDialog(QWidget *parent = nullptr)
    {
        dialog = new ClockedTimer(parent);
        prompts = std::make_shared<FakePrompts>();
        dialog->setPrompts(prompts);
        events.clear();
        lcdAtRecordOn.clear();
        // The lambdas have this as context and are disconnected when the dialog is destroyed, so
        // events only records the current dialog.
        connect(dialog, &MyTimer::doCapture, this, [this] { events << "capture"; });
        connect(dialog, &MyTimer::doRecord, this, [this](bool on) {
            events << (on ? "on" : "off");
            if (on)
                lcdAtRecordOn << lcd()->intValue();
        });
        // Shown so that mouse and key events reach the widgets and isVisible checks mean
        // something.
        dialog->show();
    }

    // Sets the schedule and presses Start with the start time 5 s ahead.
    void startSchedule(bool video, int interval, int total, int videoTime = 0)
    {
        (video ? child<QRadioButton>("radioVideo") : child<QRadioButton>("radioPhoto"))->setChecked(true);
        // Values must stay within the 0 to 99 range that form_dialogAndButtons checks on each spin
        // box.
        child<QSpinBox>("spinInterval")->setValue(interval);
        child<QSpinBox>("spinTotalNumber")->setValue(total);
        child<QSpinBox>("spinVideoTime")->setValue(videoTime);
        child<QDateTimeEdit>("dateTimeEdit")->setDateTime(kStart);
        // Five seconds ahead clears the future check, which refuses anything under one second
        // ahead.
        dialog->now = kStart.addSecs(-5);
        // The press alone starts the schedule, as start_acceptsFutureTimeAndLocksInputs shows; the
        // release completes the click on the checkable button.
        QTest::mousePress(startButton(), Qt::LeftButton);
        QTest::mouseRelease(startButton(), Qt::LeftButton);
        // While waiting for the start time the tick timer runs every 1000 ms.
        QVERIFY(tickTimer()->isActive());
    }

    // The tick that falls on the start time.
    void startTick()
    {
        // 300 ms after the start time lies inside the window of less than one second either side
        // that the start tick accepts.
        dialog->now = kStart.addMSecs(300);
        // Called directly, so the test does not wait up to a second for the real timer.
        dialog->timeoutslot();
    }

    // State after a stop or a refused start: nothing counted, timer stopped, inputs unlocked, and
    // the video time spin enabled only in video mode.
    void verifyIdle(bool video)
    {
        QVERIFY(dialog);
        QCOMPARE(dialog->capturesRemaining(), 0);
        QCOMPARE(lcd()->intValue(), 0);
        QVERIFY(!tickTimer()->isActive());
        QVERIFY(startButton()->isEnabled());
        QVERIFY(!startButton()->isChecked());
        QVERIFY(!stopButton()->isEnabled());
        for (const char *name : {"dateTimeEdit", "spinInterval", "spinTotalNumber", "radioPhoto", "radioVideo"})
            QVERIFY2(child<QWidget>(name)->isEnabled(), name);
        QCOMPARE(child<QSpinBox>("spinVideoTime")->isEnabled(), video);
    }

    // Runs action delayMs from now, while the schedule goes on.
    void after(int delayMs, std::function<void()> action)
    {
        // Fires from the event loop, so the action only runs while the test spins events, such as
        // inside a QTRY macro or qWait.
        QTimer::singleShot(delayMs, this, action);
    }

private slots:
    void cleanup()
    {
        // Deleting a null QPointer does nothing, so tests whose dialog already destroyed itself
        // end here harmlessly.
        delete dialog;
    }

    // One row per widget: object name, visible text, font point size and initial enabled state.
    void form_matchesLayoutTextsAndStates_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<bool>("enabled");
        QTest::addRow("radioPhoto") << "radioPhoto" << "Photo" << 13 << true;
        QTest::addRow("radioVideo") << "radioVideo" << "Video" << 13 << true;
        QTest::addRow("label") << "label" << "StartTime" << 9 << true;
        QTest::addRow("label_3") << "label_3" << "Interval(sec):" << 9 << true;
        QTest::addRow("label_2") << "label_2" << "Video time(sec):" << 9 << true;
        QTest::addRow("label_6") << "label_6" << "Total Number:" << 9 << true;
        QTest::addRow("label_8") << "label_8" << "Captured Number:" << 9 << true;
        QTest::addRow("startButton") << "startButton" << "Start" << 13 << true;
        QTest::addRow("cancelButton") << "cancelButton" << "Stop" << 13 << false;
        QTest::addRow("spinInterval") << "spinInterval" << "10" << 10 << true;
        QTest::addRow("spinVideoTime") << "spinVideoTime" << "10" << 10 << false;
        QTest::addRow("spinTotalNumber") << "spinTotalNumber" << "10" << 10 << true;
        QTest::addRow("lcdNumber") << "lcdNumber" << "0" << 8 << false;
    }

    void form_matchesLayoutTextsAndStates()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(int, pointSize);
        QFETCH(bool, enabled);
        makeDialog();

        QWidget *w = dialog->findChild<QWidget *>(name);
        QVERIFY(w);
        QString shown;
        // Spin boxes and the LCD have no text, so their numeric value is compared as a string, for
        // example 10 or 0.
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            shown = b->text();
        else if (auto *l = qobject_cast<QLabel *>(w))
            shown = l->text();
        else if (auto *s = qobject_cast<QSpinBox *>(w))
            shown = QString::number(s->value());
        else if (auto *n = qobject_cast<QLCDNumber *>(w))
            shown = QString::number(n->intValue());
        QCOMPARE(shown, text);
        QCOMPARE(w->font().pointSize(), pointSize);
        QCOMPARE(w->font().family(), QString("Arial"));
        QCOMPARE(w->isEnabled(), enabled);
    }

    void form_dialogAndButtons()
    {
        makeDialog();
        QCOMPARE(dialog->objectName(), QString("MyTimer"));
        QCOMPARE(dialog->windowTitle(), QString("Timer"));
        // The Close button may widen the row beyond the form's own width.
        QCOMPARE(dialog->size(), QSize(282, 310).expandedTo(dialog->minimumSizeHint()));
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QVERIFY(dialog->isModal());
        QVERIFY(dialog->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(dialog->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

        QVERIFY(child<QRadioButton>("radioPhoto")->isChecked());
        auto *edit = child<QDateTimeEdit>("dateTimeEdit");
        QCOMPARE(edit->displayFormat(), QString("yyyy/MM/dd hh:mm:ss"));
        QVERIFY(edit->calendarPopup());
        // The start time defaults to the real current time, not the test clock, so a 2 s tolerance
        // covers the time taken to get here.
        QVERIFY(qAbs(edit->dateTime().secsTo(QDateTime::currentDateTime())) <= 2);
        for (const char *spin : {"spinInterval", "spinVideoTime", "spinTotalNumber"}) {
            QCOMPARE(child<QSpinBox>(spin)->minimum(), 0);
            QCOMPARE(child<QSpinBox>(spin)->maximum(), 99);
        }
        QCOMPARE(lcd()->font().weight(), 75);
        QCOMPARE(lcd()->segmentStyle(), QLCDNumber::Flat);
        QCOMPARE(lcd()->frameShape(), QFrame::Box);

        QVERIFY(startButton()->isCheckable());
        QVERIFY(!startButton()->isChecked());
        QVERIFY(!startButton()->autoDefault());
        for (QPushButton *b : {startButton(), stopButton(), closeButton()})
            QCOMPARE(b->size(), QSize(88, 38));
        // Comparing the font strings checks that Close shares every font attribute with Stop.
        QCOMPARE(closeButton()->font().toString(), stopButton()->font().toString());
        QVERIFY(!tickTimer()->isActive());
        QCOMPARE(dialog->capturesRemaining(), 0);
    }

    void languageSwitch_retranslatesTheOpenDialog()
    {
        makeDialog();
        // Collects one text of each widget kind plus the window title, looked up by object name so
        // the lookup survives translation.
        const auto texts = [this] {
            return QStringList{ dialog->windowTitle(), child<QLabel>("label")->text(),
                                child<QRadioButton>("radioVideo")->text(), startButton()->text(),
                                stopButton()->text(), child<QPushButton>("closeButton")->text() };
        };
        const QStringList english = texts();
        QCOMPARE(english, (QStringList{ "Timer", "StartTime", "Video", "Start", "Stop", "Close" }));
        QStringList marked;
        for (const QString &text : english)
            marked << MarkingTranslator::marked(text);

        // Translator for the MyTimer context; each English text is expected to come back in
        // MarkingTranslator's marked form.
        MarkingTranslator translator({ "MyTimer" });
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // Removes the translator if a failing QTRY returns early; otherwise the explicit removal
        // below has already done it.
        auto removeTranslator = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
        // QTRY, because retranslation happens when the language change event is delivered through
        // the event loop.
        QTRY_COMPARE(texts(), marked);
        QCoreApplication::removeTranslator(&translator);
        QTRY_COMPARE(texts(), english);
    }

    void videoTime_offeredOnlyInVideoMode()
    {
        makeDialog();
        auto *videoTime = child<QSpinBox>("spinVideoTime");
        QVERIFY(!videoTime->isEnabled());
        child<QRadioButton>("radioVideo")->setChecked(true);
        QVERIFY(videoTime->isEnabled());
        child<QRadioButton>("radioPhoto")->setChecked(true);
        QVERIFY(!videoTime->isEnabled());
    }

    // 999 ms ahead is still refused, while start_acceptsFutureTimeAndLocksInputs shows that
    // exactly one second ahead is accepted.
    void start_refusesStartTimeNotInFuture_data()
    {
        QTest::addColumn<int>("aheadMs");
        QTest::addRow("now") << 0;
        QTest::addRow("less than a second ahead") << 999;
        QTest::addRow("in the past") << -5000;
    }

    void start_refusesStartTimeNotInFuture()
    {
        QFETCH(int, aheadMs);
        makeDialog();
        child<QDateTimeEdit>("dateTimeEdit")->setDateTime(kStart);
        // The clock is aheadMs before the start time, so -5000 puts it five seconds after the
        // start time.
        dialog->now = kStart.addMSecs(-aheadMs);

        // Queues an answer for the warning so the fake prompt returns instead of waiting for the
        // user.
        prompts->acknowledge(FakePrompts::Kind::Warning);
        QTest::mousePress(startButton(), Qt::LeftButton);
        QCOMPARE(prompts->asked().size(), 1);
        const FakePrompts::Asked warning = prompts->asked().first();
        QCOMPARE(warning.kind, FakePrompts::Kind::Warning);
        QCOMPARE(warning.title, QString("Warning"));
        QCOMPARE(warning.text, QString("The start time must be later than the current system time!"));
        QCOMPARE(warning.button, QMessageBox::Yes);
        QCOMPARE(warning.parent, nullptr);
        // A refused start leaves the dialog idle and emits nothing.
        verifyIdle(false);
        QVERIFY(events.isEmpty());
    }

    void start_acceptsFutureTimeAndLocksInputs()
    {
        makeDialog();
        child<QDateTimeEdit>("dateTimeEdit")->setDateTime(kStart);
        dialog->now = kStart.addSecs(-1);
        QTest::mousePress(startButton(), Qt::LeftButton);

        QVERIFY(tickTimer()->isActive());
        // Until the start time arrives the timer only polls once per second.
        QCOMPARE(tickTimer()->interval(), 1000);
        QVERIFY(!startButton()->isEnabled());
        QVERIFY(stopButton()->isEnabled());
        for (const char *name : {"dateTimeEdit", "spinInterval", "spinTotalNumber", "spinVideoTime",
                                 "radioPhoto", "radioVideo"})
            QVERIFY2(!child<QWidget>(name)->isEnabled(), name);
        // Nothing is counted before the start tick.
        QCOMPARE(dialog->capturesRemaining(), 0);
    }

    // Rows around the start time: 999 ms either side starts the schedule, exactly 1000 ms does not
    // and waiting goes on.
    void startTick_onlyWithinOneSecondOfStartTime_data()
    {
        QTest::addColumn<int>("offsetMs");
        QTest::addColumn<bool>("starts");
        QTest::addRow("1000 ms early") << -1000 << false;
        QTest::addRow("999 ms early") << -999 << true;
        QTest::addRow("on time") << 0 << true;
        QTest::addRow("999 ms late") << 999 << true;
        QTest::addRow("1000 ms late") << 1000 << false;
    }

    void startTick_onlyWithinOneSecondOfStartTime()
    {
        QFETCH(int, offsetMs);
        QFETCH(bool, starts);
        makeDialog();
        startSchedule(false, 10, 10);
        dialog->now = kStart.addMSecs(offsetMs);
        dialog->timeoutslot();

        QCOMPARE(events, starts ? QStringList{"capture"} : QStringList{});
        // A started schedule of 10 has taken its first capture and has 9 left; otherwise nothing
        // changed.
        QCOMPARE(dialog->capturesRemaining(), starts ? 9 : 0);
        QCOMPARE(lcd()->intValue(), starts ? 1 : 0);
        QVERIFY(tickTimer()->isActive());
        // On start the timer switches to the interval, 10 s giving 10000 ms; a missed tick keeps
        // the 1000 ms poll.
        QCOMPARE(tickTimer()->interval(), starts ? 10000 : 1000);
    }

    // Three photos at the start time, 30 s and 60 s; after the third the dialog hides and then
    // deletes itself.
    void photoSchedule_countsUpAndClosesAfterLast()
    {
        makeDialog();
        startSchedule(false, 30, 3);
        startTick();
        QCOMPARE(lcd()->intValue(), 1);
        QCOMPARE(tickTimer()->interval(), 30000);

        dialog->now = kStart.addSecs(30);
        dialog->timeoutslot();
        QCOMPARE(events.count(), 2);
        QCOMPARE(lcd()->intValue(), 2);
        QVERIFY(dialog->isVisible());

        dialog->now = kStart.addSecs(60);
        dialog->timeoutslot();
        QCOMPARE(events, QStringList({"capture", "capture", "capture"}));
        QVERIFY(!dialog->isVisible());
        // Deletion is only expected once events are processed, so QTRY spins the loop until the
        // pointer turns null.
        QTRY_VERIFY(dialog.isNull());
    }

    void photoSchedule_runsOnItsTimer()
    {
        makeDialog();
        // An interval of 0 makes the real tick timer fire again at once, so it alone drives the
        // remaining three captures.
        startSchedule(false, 0, 4);
        startTick();
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(events.count(), 4);
    }

    void videoSchedule_countsAndRecordingPairs()
    {
        makeDialog();
        // Video time 0 lets each recording turn on and off within a single tick.
        startSchedule(true, 30, 3, 0);
        startTick();
        QCOMPARE(events, QStringList({"on", "off"}));
        QCOMPARE(dialog->capturesRemaining(), 2);
        QCOMPARE(tickTimer()->interval(), 30000);
        QVERIFY(tickTimer()->isActive());

        dialog->timeoutslot();
        QCOMPARE(dialog->capturesRemaining(), 1);
        dialog->timeoutslot();
        QCOMPARE(events, QStringList({"on", "off", "on", "off", "on", "off"}));
        // LCD readings as each of the three recordings turned on.
        QCOMPARE(lcdAtRecordOn, QList<int>({1, 1, 2}));
        QVERIFY(!dialog->isVisible());
        QTRY_VERIFY(dialog.isNull());
    }

    // The recording lasts the video time on a timer: the tick returns at once and
    // the window's events flow all the while.
    void videoTime_isKeptWithoutHoldingTheWindow()
    {
        makeDialog();
        // A one second video time on a 30 s interval with two recordings.
        startSchedule(true, 30, 2, 1);
        int ticks = 0;
        // Counts event loop activity; at 20 ms, at least 10 ticks during the recording shows
        // events kept flowing.
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
        ticker.start(20);
        QElapsedTimer elapsed;
        elapsed.start();
        startTick();
        // startTick must return well before the one second recording ends.
        QVERIFY2(elapsed.elapsed() < 500, qPrintable(QString::number(elapsed.elapsed())));
        QCOMPARE(events, QStringList({"on"}));
        QTRY_COMPARE_WITH_TIMEOUT(events, QStringList({"on", "off"}), 5000);
        QVERIFY2(elapsed.elapsed() >= 1000, qPrintable(QString::number(elapsed.elapsed())));
        QVERIFY(ticks >= 10);
    }

    void stop_photoScheduleEndsAndResets()
    {
        makeDialog();
        startSchedule(false, 30, 5);
        startTick();
        QTest::mouseClick(stopButton(), Qt::LeftButton);
        verifyIdle(false);
        QCOMPARE(events, QStringList{"capture"});
        QVERIFY(dialog->isVisible());
    }

    // Rows: whether the start tick ran, and the events expected after Stop, where an extra off
    // appears only when recordings remain or the schedule is endless.
    void stop_videoScheduleStopsRecordingOnlyWhenRecordingsRemain_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<bool>("started");
        QTest::addColumn<QStringList>("expected");
        // Before the start tick no recording has begun, so Stop emits nothing.
        QTest::addRow("waiting for the start time") << 3 << false << QStringList{};
        QTest::addRow("between two recordings") << 3 << true << QStringList{"on", "off", "off"};
        QTest::addRow("after the only recording") << 1 << true << QStringList{"on", "off"};
        QTest::addRow("endless schedule") << 0 << true << QStringList{"on", "off", "off"};
    }

    void stop_videoScheduleStopsRecordingOnlyWhenRecordingsRemain()
    {
        QFETCH(int, total);
        QFETCH(bool, started);
        QFETCH(QStringList, expected);
        makeDialog();
        startSchedule(true, 30, total, 0);
        if (started)
            startTick();
        QTest::mouseClick(stopButton(), Qt::LeftButton);
        QCOMPARE(events, expected);
        verifyIdle(true);
    }

    void stopDuringVideoWait_stopsTheRecordingOnceAndLeavesIdle_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<bool>("inSecondRecording");
        QTest::addRow("first of three") << 3 << false;
        QTest::addRow("only recording") << 1 << false;
        QTest::addRow("second of three") << 3 << true;
    }

    void stopDuringVideoWait_stopsTheRecordingOnceAndLeavesIdle()
    {
        QFETCH(int, total);
        QFETCH(bool, inSecondRecording);
        makeDialog();
        // A two second video time, so a Stop at 150 ms lands in the middle of a recording.
        startSchedule(true, 30, total, 2);
        QStringList before;
        if (inSecondRecording) {
            startTick();
            // Waits for the first recording to finish on its own before starting the second.
            QTRY_COMPARE_WITH_TIMEOUT(events, QStringList({"on", "off"}), 5000);
            before = events;
        }

        // Queued before the tick so the click fires from the event loop while the recording is
        // still running.
        after(150, [this] {
            QVERIFY(stopButton()->isEnabled());
            QTest::mouseClick(stopButton(), Qt::LeftButton);
        });
        QElapsedTimer elapsed;
        elapsed.start();
        if (inSecondRecording)
            dialog->timeoutslot();
        else
            startTick();

        // Exactly one more on and off pair, whatever the remaining count.
        QTRY_COMPARE(events, before + QStringList({"on", "off"}));
        // Stopped at once, not at the end of the video time.
        QVERIFY2(elapsed.elapsed() < 1500, qPrintable(QString::number(elapsed.elapsed())));
        verifyIdle(true);
        QVERIFY(dialog->isVisible());
        // Waits past the two second video time to check that the recording's own timer emits no
        // second off and does not destroy the dialog.
        QTest::qWait(2500);
        QVERIFY(dialog);
        QCOMPARE(events, before + QStringList({"on", "off"}));
    }

    // Closed while it records: the recording runs to its time and is stopped, then
    // the dialog goes.
    void closeDuringVideoWait_finishesRecordingThenDestroys()
    {
        // The parent lives on the stack; the dialog is expected to leave it when closed, and the
        // last check finds no MyTimer child left.
        QWidget parent;
        makeDialog(&parent);
        startSchedule(true, 30, 3, 1);
        after(150, [this] {
            // The press alone closes the dialog.
            QTest::mousePress(closeButton(), Qt::LeftButton);
            QVERIFY(!dialog->isVisible());
            QVERIFY(dialog->parent() == nullptr);
        });
        startTick();
        QTRY_VERIFY(!dialog->isVisible());
        QVERIFY(dialog);
        QCOMPARE(events, QStringList({"on"}));
        // The dialog survives until its one second recording ends and off is emitted, then deletes
        // itself.
        QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull(), 5000);
        QCOMPARE(events, QStringList({"on", "off"}));
        QVERIFY(parent.findChildren<MyTimer *>().isEmpty());
    }

    void closeButtonAndEscape_destroyTheDialog_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::addRow("Close button") << false;
        QTest::addRow("Esc") << true;
    }

    void closeButtonAndEscape_destroyTheDialog()
    {
        QFETCH(bool, escape);
        makeDialog();
        // Total 0 makes the schedule endless, so only the close action can end the dialog.
        startSchedule(false, 30, 0);
        startTick();
        if (escape)
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            QTest::mousePress(closeButton(), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(events, QStringList{"capture"});
    }

    // With a total of 1, later ticks at any time capture nothing, yet the timer keeps running
    // until Stop.
    void total1_takesOnePhotoThenTicksUntilStop()
    {
        makeDialog();
        startSchedule(false, 1, 1);
        startTick();
        QCOMPARE(events, QStringList{"capture"});
        QCOMPARE(lcd()->intValue(), 1);
        for (int s : {1, 2, 10, 100}) {
            dialog->now = kStart.addSecs(s);
            dialog->timeoutslot();
        }
        QCOMPARE(events, QStringList{"capture"});
        QVERIFY(tickTimer()->isActive());
        QVERIFY(dialog->isVisible());
        QVERIFY(stopButton()->isEnabled());
        QTest::mouseClick(stopButton(), Qt::LeftButton);
        verifyIdle(false);
    }

    // An endless schedule captures on every tick: one at the start plus five more gives 6 on the
    // LCD.
    void total0_capturesAtEveryTickUntilStop()
    {
        makeDialog();
        startSchedule(false, 30, 0);
        startTick();
        for (int i = 0; i < 5; ++i)
            dialog->timeoutslot();
        QCOMPARE(events.count(), 6);
        QCOMPARE(lcd()->intValue(), 6);
        QVERIFY(dialog->isVisible());
        QVERIFY(tickTimer()->isActive());
        QTest::mouseClick(stopButton(), Qt::LeftButton);
        verifyIdle(false);
        QCOMPARE(events.count(), 6);
    }
};

// QTEST_MAIN with widgets available creates a QApplication, which the dialogs need.
QTEST_MAIN(TestMyTimer)
#include "tst_mytimer.moc"
