#include "app/mytimer.h"

#include "app/mytimerform.h"
#include "common/qtprompts.h"

#include <QCloseEvent>
#include <QDateTimeEdit>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLCDNumber>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

namespace {

// The longest stretch the video wait runs the event loop in one go.
const int kWaitStepMs = 100;

} // namespace

MyTimer::MyTimer(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<MyTimerForm>())
    , prompts(QtPrompts::instance())
{
    ui->setupUi(this);
    ui->startButton->setCheckable(true);
    ui->dateTimeEdit->setDateTime(currentDateTime());

    tickTimer = new QTimer(this);
    tickTimer->setObjectName("tickTimer");
    connect(tickTimer, &QTimer::timeout, this, &MyTimer::timeoutslot);
    connect(ui->radioPhoto, &QRadioButton::toggled, this, &MyTimer::setPhotoRadio);
    connect(ui->startButton, &QPushButton::pressed, this, &MyTimer::Start);
    connect(ui->cancelButton, &QPushButton::released, this, &MyTimer::Stop);

    ui->radioPhoto->setChecked(true);
    ui->lcdNumber->setEnabled(false);
    ui->cancelButton->setEnabled(false);
    remaining = 0;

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
    QDialog::changeEvent(event);
}

MyTimer::~MyTimer()
{
    tickTimer->stop();
}

QDateTime MyTimer::currentDateTime() const
{
    return QDateTime::currentDateTime();
}

qint64 MyTimer::secondsToStart() const
{
    return currentDateTime().msecsTo(ui->dateTimeEdit->dateTime()) / 1000;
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
    ui->spinVideoTime->setEnabled(enabled && ui->radioVideo->isChecked());
}

void MyTimer::Start()
{
    if (secondsToStart() <= 0) {
        static const QString text = tr("The start time must be later than the current system time!");
        prompts->warning(nullptr, tr("Warning"), text, QMessageBox::Yes);
        ui->startButton->setChecked(false);
        return;
    }
    ++runId;
    ui->startButton->setEnabled(false);
    tickTimer->start(1000);
    setInputsEnabled(false);
    ui->cancelButton->setEnabled(true);
}

void MyTimer::Stop()
{
    ++runId;
    tickTimer->stop();
    // Stopping between two recordings asks for a stop too; the main window
    // ignores it when nothing records.
    if (ui->radioVideo->isChecked() && (remaining != 0 || recording))
        emit doRecord(false);
    recording = false;
    remaining = 0;
    ui->lcdNumber->display(0);

    ui->startButton->setEnabled(true);
    ui->startButton->setChecked(false);
    setInputsEnabled(true);
    ui->cancelButton->setEnabled(false);
}

void MyTimer::waitVideoTime(quint64 run)
{
    const qint64 waitMs = qint64(ui->spinVideoTime->value()) * 1000;
    QPointer<MyTimer> self(this);
    ++waitDepth;
    QElapsedTimer elapsed;
    elapsed.start();
    for (qint64 left = waitMs; left > 0; left = waitMs - elapsed.elapsed()) {
        QEventLoop loop;
        bool stepEnded = false;
        QTimer::singleShot(int(qMin<qint64>(left, kWaitStepMs)), &loop, [&] {
            stepEnded = true;
            loop.quit();
        });
        loop.exec();
        // A loop that ended early means the application is quitting: every
        // loop returns at once from then on, so waiting on would only spin.
        if (!stepEnded || !self || runId != run)
            break;
    }
    if (!self)
        return;
    // Posted from the tick itself, the deletion waits until the tick is over.
    if (--waitDepth == 0 && destroyAfterWait)
        deleteLater();
}

bool MyTimer::record()
{
    const quint64 run = runId;
    QPointer<MyTimer> self(this);
    recording = true;
    emit doRecord(true);
    if (!self)
        return false;
    waitVideoTime(run);
    if (!self || runId != run)
        return false;
    recording = false;
    emit doRecord(false);
    return !self.isNull();
}

void MyTimer::timeoutslot()
{
    const int total = ui->spinTotalNumber->value();
    const bool photo = ui->radioPhoto->isChecked();

    if (remaining != 0) {
        if (photo) {
            emit doCapture();
            --remaining;
            ui->lcdNumber->display(total - remaining);
            ui->lcdNumber->repaint();
        } else {
            ui->lcdNumber->display(total - remaining);
            if (!record())
                return;
            --remaining;
        }
        if (remaining == 0) {
            Stop();
            close();
        }
        return;
    }

    if (secondsToStart() != 0)
        return;

    tickTimer->stop();
    const int intervalMs = ui->spinInterval->value() * 1000;
    remaining = total - 1;
    if (photo) {
        emit doCapture();
        ui->lcdNumber->display(1);
    } else {
        ui->lcdNumber->display(1);
        if (!record())
            return;
    }
    tickTimer->start(intervalMs);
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
    // Off the parent, so that nothing but the event loop destroys the dialog
    // while a tick may still be waiting inside it.
    setParent(nullptr, windowFlags());
    // A deletion posted from inside the wait would run in the wait's own event
    // loop, under the waiting tick.
    if (waitDepth > 0)
        destroyAfterWait = true;
    else
        deleteLater();
}
