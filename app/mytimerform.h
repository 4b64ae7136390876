#pragma once

class QDateTimeEdit;
class QDialog;
class QHBoxLayout;
class QLabel;
class QLCDNumber;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QVBoxLayout;

// The widgets of the timed capture dialog, built on it by setupUi and owned by
// it through the Qt parent tree.
class MyTimerForm
{
public:
    QVBoxLayout *verticalLayout = nullptr;
    QHBoxLayout *horizontalLayout_11 = nullptr;
    QRadioButton *radioPhoto = nullptr;
    QRadioButton *radioVideo = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QLabel *label = nullptr;
    QDateTimeEdit *dateTimeEdit = nullptr;
    QHBoxLayout *horizontalLayout_4 = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QLabel *label_3 = nullptr;
    QSpinBox *spinInterval = nullptr;
    QHBoxLayout *horizontalLayout_5 = nullptr;
    QLabel *label_2 = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    QSpinBox *spinVideoTime = nullptr;
    QHBoxLayout *horizontalLayout_7 = nullptr;
    QLabel *label_6 = nullptr;
    QHBoxLayout *horizontalLayout_8 = nullptr;
    QSpinBox *spinTotalNumber = nullptr;
    QHBoxLayout *horizontalLayout_9 = nullptr;
    QLabel *label_8 = nullptr;
    QLCDNumber *lcdNumber = nullptr;
    QHBoxLayout *horizontalLayout_button = nullptr;
    QPushButton *startButton = nullptr;
    QPushButton *cancelButton = nullptr;

    // Builds every widget and layout on the dialog, then sets the texts.
    void setupUi(QDialog *MyTimer);
    // Sets every visible text again in the current language.
    void retranslateUi(QDialog *MyTimer);
};
