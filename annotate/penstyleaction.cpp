/*
 * Builds a widget action holding a combo of pen-style icons and forwards the chosen index through
 * PenStyleChanged to the receiver's slot. The items are added with empty text and named in
 * retranslateUi, which can run again after a language change. Only the index carries the choice,
 * so the order of the items sets what each index means.
 */
#include "annotate/penstyleaction.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QWidget>

PenStyleAction::PenStyleAction(const char *slot, QWidget *receiver)
    : QWidgetAction(nullptr)
{
    auto *widget = new QWidget;
    auto *layout = new QHBoxLayout(widget);
    styleCombo = new QComboBox(widget);
    styleCombo->setObjectName("styleCombo");
    layout->addWidget(styleCombo);

    // Item order defines the index emitted: solid 0, dash 1, dot 2, dash-dot 3, dash-dot-dot 4.
    styleCombo->addItem(QIcon(":/images/solid_style_pen.png"), QString());
    styleCombo->addItem(QIcon(":/images/dash_style_pen.png"), QString());
    styleCombo->addItem(QIcon(":/images/dot_style_pen.png"), QString());
    styleCombo->addItem(QIcon(":/images/dash_dot_style_pen.png"), QString());
    styleCombo->addItem(QIcon(":/images/dash_dot_dot_style_pen.png"), QString());
    retranslateUi();
    // The style pictures are 96 by 16 pixels; at the combo's default 16 by 16 their
    // lines shrink to specks.
    styleCombo->setIconSize(QSize(96, 16));
    styleCombo->setCurrentIndex(0);

    // Connected only now, so that filling the list reports nothing.
    connect(styleCombo, QOverload<int>::of(&QComboBox::currentIndexChanged),
            this, &PenStyleAction::penStyleComboChanged);
    // The string-based connection is checked only at run time: a slot that does not match fails
    // with a warning, not a compile error.
    connect(this, SIGNAL(PenStyleChanged(int)), receiver, slot);

    // The action takes ownership of the widget.
    setDefaultWidget(widget);
}

void PenStyleAction::retranslateUi()
{
    styleCombo->setItemText(0, tr("Solid line"));
    styleCombo->setItemText(1, tr("Dash line"));
    styleCombo->setItemText(2, tr("Dot line"));
    styleCombo->setItemText(3, tr("Dash dot line"));
    styleCombo->setItemText(4, tr("Dash dot dot line"));
}

void PenStyleAction::penStyleComboChanged(int index)
{
    emit PenStyleChanged(index);
}
