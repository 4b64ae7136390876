#pragma once

#include <QWidgetAction>

class QLabel;
class QSpinBox;

// A menu entry showing a spin box for the pen width (1 to 8) and the label "Line
// Width". It reports every new width to the receiver's slot.
class PenWidthAction : public QWidgetAction
{
    Q_OBJECT
public:
    // Starts at width (held to 1..8); slot is given in SLOT() form and receives
    // PenWidthChanged; building emits nothing.
    PenWidthAction(int width, const char *slot, QWidget *receiver);

    QSpinBox *spinBox() const { return widthSpin; }

    // Sets the label again in the current language.
    void retranslateUi();

signals:
    // The new width in pixels.
    void PenWidthChanged(int index);

private slots:
    void penWidthSpinChanged(int i);

private:
    QSpinBox *widthSpin;
    QLabel *widthLabel;
};
