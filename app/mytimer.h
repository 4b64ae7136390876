#pragma once

#include <QDateTime>
#include <QDialog>

#include <memory>

class MyTimerForm;
class Prompts;
class QPushButton;
class TimedSeries;

// The timed capture dialog, a view on a timed series (TimedSeries): from a start
// time on, asks for one photo or one recording per interval until the total is
// reached, then closes itself. It captures nothing itself; the main window binds
// its two signals to the capture service.
class MyTimer : public QDialog
{
    Q_OBJECT
public:
    explicit MyTimer(QWidget *parent = nullptr);
    ~MyTimer() override;

    // Captures (or recordings) still to make in the running schedule; 0 while
    // idle or waiting for the start time, negative for an endless schedule.
    int capturesRemaining() const;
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
    // Closing hands the dialog to the event loop for destruction, once a running
    // recording of the schedule has ended at its time.
    void closeEvent(QCloseEvent *event) override;
    // A language switch sets the texts again, so an open dialog follows it.
    void changeEvent(QEvent *event) override;

    // The wall-clock time the start time is compared with.
    virtual QDateTime currentDateTime() const;

private:
    void retranslateUi();
    void setInputsEnabled(bool enabled);
    // The schedule has gone idle: the inputs are offered again.
    void showIdle();

    std::unique_ptr<MyTimerForm> ui;
    TimedSeries *series = nullptr;
    QPushButton *closeButton = nullptr;
    std::shared_ptr<Prompts> prompts;
};
