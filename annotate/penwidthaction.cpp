/*
 * Builds a widget action holding a spin box for pen width and a label, and forwards each value the
 * user sets through PenWidthChanged to the receiver's slot, which is connected by name.
 */
#include "annotate/penwidthaction.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QWidget>

PenWidthAction::PenWidthAction(int width, const char *slot, QWidget *receiver)
    : QWidgetAction(nullptr)
{
    auto *widget = new QWidget;
    auto *layout = new QHBoxLayout(widget);
    widthSpin = new QSpinBox(widget);
    widthSpin->setObjectName("widthSpin");
    widthLabel = new QLabel(widget);
    layout->addWidget(widthSpin);
    layout->addWidget(widthLabel);
    retranslateUi();

    // A start width outside 1 to 8 is clamped by setValue, and the clamped value is not reported.
    widthSpin->setRange(1, 8);
    widthSpin->setValue(width);
    widthSpin->setFixedWidth(32);

    // Connected only now, so that setting the range and start value reports nothing.
    connect(widthSpin, QOverload<int>::of(&QSpinBox::valueChanged),
            this, &PenWidthAction::penWidthSpinChanged);
    connect(this, SIGNAL(PenWidthChanged(int)), receiver, slot);

    setDefaultWidget(widget);
}

void PenWidthAction::retranslateUi()
{
    widthLabel->setText(tr("Line Width"));
}

void PenWidthAction::penWidthSpinChanged(int i)
{
    emit PenWidthChanged(i);
}
