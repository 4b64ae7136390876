/*
 * Builds the timed capture dialog's widgets from top to bottom: a photo/video choice, a start
 * time, an interval, a video length, a total count, a counter display and a row of buttons. Each
 * row sits in its own horizontal layout, and every row is added to one vertical layout on the
 * dialog. Every widget is created with the dialog as its parent, so the dialog owns them all and
 * the form keeps only pointers. setupUi ends by calling retranslateUi, which can be called again
 * later to set all texts in the current language.
 */
#include "app/mytimerform.h"

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QDialog>
#include <QFont>
#include <QHBoxLayout>
#include <QLCDNumber>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// A font that only fixes the size; family and the rest come from the dialog.
QFont sized(int pointSize)
{
    QFont font;
    font.setPointSize(pointSize);
    return font;
}

// Both the start and cancel buttons come from here with a fixed 88 by 38 size, so they don't
// stretch with the layout. MyTimer copies the cancel button's size for its close button.
QPushButton *makeButton(QDialog *dialog, const char *objectName)
{
    auto *button = new QPushButton(dialog);
    button->setObjectName(objectName);
    button->setFont(sized(13));
    button->setFixedSize(88, 38);
    return button;
}

} // namespace

void MyTimerForm::setupUi(QDialog *MyTimer)
{
    // A name the caller has already set is kept; the default applies only to an unnamed dialog.
    if (MyTimer->objectName().isEmpty())
        MyTimer->setObjectName("MyTimer");
    MyTimer->setWindowModality(Qt::WindowModal);
    MyTimer->resize(282, 310);
    // Labels and other widgets without a font of their own use this Arial 9 pt. Widgets given a
    // font from sized() keep the Arial family and change only the size.
    QFont dialogFont;
    dialogFont.setFamily("Arial");
    dialogFont.setPointSize(9);
    MyTimer->setFont(dialogFont);
    MyTimer->setModal(true);

    verticalLayout = new QVBoxLayout(MyTimer);
    verticalLayout->setObjectName("verticalLayout");

    horizontalLayout_11 = new QHBoxLayout();
    horizontalLayout_11->setObjectName("horizontalLayout_11");
    radioPhoto = new QRadioButton(MyTimer);
    radioPhoto->setObjectName("radioPhoto");
    radioPhoto->setFont(sized(13));
    // Radio buttons with the same parent are auto-exclusive, so checking Video later unchecks
    // Photo.
    radioPhoto->setChecked(true);
    horizontalLayout_11->addWidget(radioPhoto);
    radioVideo = new QRadioButton(MyTimer);
    radioVideo->setObjectName("radioVideo");
    radioVideo->setFont(sized(13));
    horizontalLayout_11->addWidget(radioVideo);
    verticalLayout->addLayout(horizontalLayout_11);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName("horizontalLayout");
    label = new QLabel(MyTimer);
    label->setObjectName("label");
    horizontalLayout->addWidget(label);
    dateTimeEdit = new QDateTimeEdit(MyTimer);
    dateTimeEdit->setObjectName("dateTimeEdit");
    dateTimeEdit->setFont(sized(10));
    dateTimeEdit->setCalendarPopup(true);
    horizontalLayout->addWidget(dateTimeEdit);
    verticalLayout->addLayout(horizontalLayout);

    horizontalLayout_4 = new QHBoxLayout();
    horizontalLayout_4->setObjectName("horizontalLayout_4");
    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName("horizontalLayout_2");
    label_3 = new QLabel(MyTimer);
    label_3->setObjectName("label_3");
    horizontalLayout_2->addWidget(label_3);
    spinInterval = new QSpinBox(MyTimer);
    spinInterval->setObjectName("spinInterval");
    spinInterval->setFont(sized(10));
    // No range is set, so QSpinBox's default range of 0 to 99 applies. For example, an interval of
    // 120 s cannot be entered.
    spinInterval->setValue(10);
    horizontalLayout_2->addWidget(spinInterval);
    horizontalLayout_4->addLayout(horizontalLayout_2);
    verticalLayout->addLayout(horizontalLayout_4);

    horizontalLayout_5 = new QHBoxLayout();
    horizontalLayout_5->setObjectName("horizontalLayout_5");
    label_2 = new QLabel(MyTimer);
    label_2->setObjectName("label_2");
    horizontalLayout_5->addWidget(label_2);
    horizontalLayout_3 = new QHBoxLayout();
    horizontalLayout_3->setObjectName("horizontalLayout_3");
    spinVideoTime = new QSpinBox(MyTimer);
    spinVideoTime->setObjectName("spinVideoTime");
    // The box starts disabled to match Photo being checked; MyTimer::setPhotoRadio enables it in
    // video mode.
    spinVideoTime->setEnabled(false);
    spinVideoTime->setFont(sized(10));
    spinVideoTime->setValue(10);
    horizontalLayout_3->addWidget(spinVideoTime);
    horizontalLayout_5->addLayout(horizontalLayout_3);
    verticalLayout->addLayout(horizontalLayout_5);

    horizontalLayout_7 = new QHBoxLayout();
    horizontalLayout_7->setObjectName("horizontalLayout_7");
    label_6 = new QLabel(MyTimer);
    label_6->setObjectName("label_6");
    horizontalLayout_7->addWidget(label_6);
    horizontalLayout_8 = new QHBoxLayout();
    horizontalLayout_8->setObjectName("horizontalLayout_8");
    spinTotalNumber = new QSpinBox(MyTimer);
    spinTotalNumber->setObjectName("spinTotalNumber");
    spinTotalNumber->setFont(sized(10));
    spinTotalNumber->setValue(10);
    horizontalLayout_8->addWidget(spinTotalNumber);
    horizontalLayout_7->addLayout(horizontalLayout_8);
    verticalLayout->addLayout(horizontalLayout_7);

    horizontalLayout_9 = new QHBoxLayout();
    horizontalLayout_9->setObjectName("horizontalLayout_9");
    label_8 = new QLabel(MyTimer);
    label_8->setObjectName("label_8");
    horizontalLayout_9->addWidget(label_8);
    lcdNumber = new QLCDNumber(MyTimer);
    lcdNumber->setObjectName("lcdNumber");
    // The counter display is disabled from the start; MyTimer only writes numbers into it.
    lcdNumber->setEnabled(false);
    QFont lcdFont;
    lcdFont.setPointSize(8);
    lcdFont.setBold(true);
    lcdFont.setWeight(75);
    lcdNumber->setFont(lcdFont);
    lcdNumber->setFrameShape(QFrame::Box);
    lcdNumber->setFrameShadow(QFrame::Plain);
    lcdNumber->setSmallDecimalPoint(false);
    lcdNumber->setSegmentStyle(QLCDNumber::Flat);
    horizontalLayout_9->addWidget(lcdNumber);
    verticalLayout->addLayout(horizontalLayout_9);

    horizontalLayout_button = new QHBoxLayout();
    horizontalLayout_button->setObjectName("horizontalLayout_button");
    startButton = makeButton(MyTimer, "startButton");
    startButton->setCheckable(true);
    startButton->setChecked(false);
    // In a dialog, push buttons are auto-default. Turning that off keeps Enter from pressing
    // Start.
    startButton->setAutoDefault(false);
    startButton->setDefault(false);
    startButton->setFlat(false);
    horizontalLayout_button->addWidget(startButton);
    cancelButton = makeButton(MyTimer, "cancelButton");
    // Stop stays disabled until a schedule is running; MyTimer enables it after a successful
    // start.
    cancelButton->setEnabled(false);
    horizontalLayout_button->addWidget(cancelButton);
    verticalLayout->addLayout(horizontalLayout_button);

    retranslateUi(MyTimer);
}

void MyTimerForm::retranslateUi(QDialog *MyTimer)
{
    // The translation context is the fixed string "MyTimer", whatever object name the dialog has.
    MyTimer->setWindowTitle(QCoreApplication::translate("MyTimer", "Timer"));
    radioPhoto->setText(QCoreApplication::translate("MyTimer", "Photo"));
    radioVideo->setText(QCoreApplication::translate("MyTimer", "Video"));
    label->setText(QCoreApplication::translate("MyTimer", "StartTime"));
    // The date format also goes through translation, so a translation can change the order of date
    // and time fields.
    dateTimeEdit->setDisplayFormat(QCoreApplication::translate("MyTimer", "yyyy/MM/dd hh:mm:ss"));
    label_3->setText(QCoreApplication::translate("MyTimer", "Interval(sec):"));
    label_2->setText(QCoreApplication::translate("MyTimer", "Video time(sec):"));
    label_6->setText(QCoreApplication::translate("MyTimer", "Total Number:"));
    label_8->setText(QCoreApplication::translate("MyTimer", "Captured Number:"));
    startButton->setText(QCoreApplication::translate("MyTimer", "Start"));
    cancelButton->setText(QCoreApplication::translate("MyTimer", "Stop"));
}
