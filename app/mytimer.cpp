/*
 * Runs the timed capture dialog by reading a plan from the form's inputs, handing it to a
 * TimedSeries and mirroring the series' signals back onto the widgets. The series' photo and
 * recording signals are forwarded unchanged as the dialog's own signals. The inputs and buttons
 * switch between a running set and an idle set. Closing detaches the dialog and has it deleted
 * later, after any recording of the series has ended.
 */
#include "app/mytimer.h"

#include "app/mytimerform.h"
#include "capture/timedseries.h"
#include "common/qtprompts.h"

#include <QCloseEvent>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QLCDNumber>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

// CustomizeWindowHint drops the default title-bar buttons, so only the title and the close button
// listed here remain.
MyTimer::MyTimer(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<MyTimerForm>())
    , prompts(QtPrompts::instance())
{
    ui->setupUi(this);
    ui->startButton->setCheckable(true);
    ui->dateTimeEdit->setDateTime(currentDateTime());

    // The series reads the time through the virtual currentDateTime, so overriding that method
    // changes the clock the schedule follows.
    series = new TimedSeries(this, [this] { return currentDateTime(); });
    connect(series, &TimedSeries::photoDue, this, &MyTimer::doCapture);
    connect(series, &TimedSeries::recordingDue, this, &MyTimer::doRecord);
    connect(series, &TimedSeries::countChanged, this, [this](int count) {
        ui->lcdNumber->display(count);
        // repaint draws the new count immediately instead of waiting for the event loop.
        ui->lcdNumber->repaint();
    });
    connect(series, &TimedSeries::stateChanged, this, [this](TimedSeries::State state) {
        if (state == TimedSeries::State::Idle)
            showIdle();
    });
    // Closing runs closeEvent, so a finished schedule also ends with the dialog scheduled for
    // deletion.
    connect(series, &TimedSeries::finished, this, &QWidget::close);
    connect(ui->radioPhoto, &QRadioButton::toggled, this, &MyTimer::setPhotoRadio);
    connect(ui->startButton, &QPushButton::pressed, this, &MyTimer::Start);
    connect(ui->cancelButton, &QPushButton::released, this, &MyTimer::Stop);

    // The form has already checked this button, so no toggled signal is emitted and the
    // video-length box stays disabled as the form left it.
    ui->radioPhoto->setChecked(true);
    ui->lcdNumber->setEnabled(false);
    ui->cancelButton->setEnabled(false);

    // The close button is built here rather than in the form, copying the cancel button's font and
    // size. It must exist before retranslateUi runs, because its text is set there.
    closeButton = new QPushButton(this);
    closeButton->setObjectName("closeButton");
    closeButton->setFont(ui->cancelButton->font());
    closeButton->setFixedSize(ui->cancelButton->size());
    ui->horizontalLayout_button->addWidget(closeButton);
    connect(closeButton, &QPushButton::pressed, this, &QWidget::close);
    retranslateUi();
}

void MyTimer::retranslateUi()
{
    ui->retranslateUi(this);
    closeButton->setText(tr("Close"));
}

void MyTimer::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    // The base class still receives every event, including the language change.
    QDialog::changeEvent(event);
}

MyTimer::~MyTimer() = default;

QDateTime MyTimer::currentDateTime() const
{
    return QDateTime::currentDateTime();
}

int MyTimer::capturesRemaining() const
{
    return series->remaining();
}

void MyTimer::setPrompts(std::shared_ptr<Prompts> newPrompts)
{
    prompts = QtPrompts::orStandard(std::move(newPrompts));
}

void MyTimer::setPhotoRadio(bool photo)
{
    ui->spinVideoTime->setEnabled(!photo);
}

void MyTimer::setInputsEnabled(bool enabled)
{
    ui->dateTimeEdit->setEnabled(enabled);
    ui->spinInterval->setEnabled(enabled);
    ui->spinTotalNumber->setEnabled(enabled);
    ui->radioPhoto->setEnabled(enabled);
    ui->radioVideo->setEnabled(enabled);
    // Even with the inputs enabled, the video length is offered only in video mode, matching
    // setPhotoRadio.
    ui->spinVideoTime->setEnabled(enabled && ui->radioVideo->isChecked());
}

void MyTimer::Start()
{
    TimedSeries::Plan plan;
    // The plan is read once, at the press. The inputs are then disabled, so later edits cannot
    // reach a running schedule.
    plan.mode = ui->radioPhoto->isChecked() ? TimedSeries::Mode::Photos : TimedSeries::Mode::Recordings;
    plan.start = ui->dateTimeEdit->dateTime();
    plan.intervalSeconds = ui->spinInterval->value();
    plan.total = ui->spinTotalNumber->value();
    plan.videoSeconds = ui->spinVideoTime->value();
    if (!series->start(plan)) {
        static const QString text = tr("The start time must be later than the current system time!");
        prompts->warning(nullptr, tr("Warning"), text, QMessageBox::Yes);
        ui->startButton->setChecked(false);
        return;
    }
    ui->startButton->setEnabled(false);
    setInputsEnabled(false);
    ui->cancelButton->setEnabled(true);
}

void MyTimer::Stop()
{
    // showIdle only sets widget states, so it is harmless if the series' Idle state change has
    // already called it.
    series->stop();
    showIdle();
}

void MyTimer::showIdle()
{
    ui->lcdNumber->display(0);
    ui->startButton->setEnabled(true);
    ui->startButton->setChecked(false);
    setInputsEnabled(true);
    ui->cancelButton->setEnabled(false);
}

void MyTimer::timeoutslot()
{
    // The dialog has no timer of its own; whoever calls this slot sets the pace of the schedule.
    series->tick();
}

void MyTimer::reject()
{
    QDialog::reject();
    // Esc must not leave a hidden dialog capturing on; when this runs as part
    // of a close, close() returns at once.
    close();
}

void MyTimer::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event);
    if (!event->isAccepted())
        return;
    // Off the parent, so that nothing but the event loop destroys the dialog.
    setParent(nullptr, windowFlags());
    // A recording of the schedule runs to its time (and is stopped) first.
    if (series->isRecording()) {
        // Deletion is tied to recordingEnded instead of happening here, so the dialog and its
        // series stay alive until the recording ends.
        connect(series, &TimedSeries::recordingEnded, this, &QObject::deleteLater);
        series->stopAfterRecording();
        return;
    }
    // With no recording running, the dialog is deleted on a later pass of the event loop.
    deleteLater();
}
