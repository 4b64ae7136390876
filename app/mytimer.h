#pragma once

#include <QDateTime>
#include <QDialog>

#include <memory>

class MyTimerForm;
class Prompts;
class QPushButton;
class QTimer;

// The timed capture dialog: from a start time on, asks for one photo or one
// recording per interval until the total is reached, then closes itself.
// It captures nothing itself; the main window binds its two signals.
class MyTimer : public QDialog
{
    Q_OBJECT
public:
    explicit MyTimer(QWidget *parent = nullptr);
    ~MyTimer() override;

    // Captures (or recordings) still to make in the running schedule; 0 while
    // idle or waiting for the start time, negative for an endless schedule.
    int capturesRemaining() const { return remaining; }
    // The prompts the dialog asks from now on; null for the standard dialogs.
    void setPrompts(std::shared_ptr<Prompts> prompts);

signals:
    // Take one photo now.
    void doCapture();
    // Start (true) or stop (false) a recording.
    void doRecord(bool on);

public slots:
    // Starts waiting for the start time; refuses a start time not in the future.
    void Start();
    // Ends the schedule (stopping a recording of it) and makes the dialog idle.
    void Stop();
    // One tick: starts the schedule at the start time, then captures once.
    void timeoutslot();
    // Offers the video length only in video mode.
    void setPhotoRadio(bool photo);
    // Esc closes the dialog as the Close button does.
    void reject() override;

protected:
    // Closing hands the dialog to the event loop for destruction, so a running
    // recording wait finishes first.
    void closeEvent(QCloseEvent *event) override;
    // A language switch sets the texts again, so an open dialog follows it.
    void changeEvent(QEvent *event) override;

    // The wall-clock time the start time is compared with.
    virtual QDateTime currentDateTime() const;

private:
    void retranslateUi();
    // Whole seconds from now to the start time, truncated toward zero.
    qint64 secondsToStart() const;
    // One recording: start it, keep the window responsive for the video time,
    // stop it. False when the schedule was stopped or the dialog destroyed
    // meanwhile; the tick must then touch nothing.
    bool record();
    // Keeps the event loop running for the video time, or until schedule run
    // has ended.
    void waitVideoTime(quint64 run);
    void setInputsEnabled(bool enabled);

    std::unique_ptr<MyTimerForm> ui;
    QTimer *tickTimer = nullptr;
    QPushButton *closeButton = nullptr;
    int remaining = 0;
    // A recording requested by this dialog has not been stopped yet.
    bool recording = false;
    // Counts Start and Stop, so a tick can tell that its schedule ended
    // while it waited.
    quint64 runId = 0;
    // Video waits in progress, and whether a close asked for destruction
    // once they are over.
    int waitDepth = 0;
    bool destroyAfterWait = false;
    std::shared_ptr<Prompts> prompts;
};
