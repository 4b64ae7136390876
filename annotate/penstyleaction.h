#pragma once

#include <QWidgetAction>

class QComboBox;

// A menu entry showing a combo box of the five pen styles. It does not know the pen
// it edits: it reports the chosen index (pen style minus 1) to the receiver's slot.
class PenStyleAction : public QWidgetAction
{
    Q_OBJECT
public:
    // slot is given in SLOT() form and receives PenStyleChanged; building emits nothing.
    PenStyleAction(const char *slot, QWidget *receiver);

    // The style list, for the caller to set the pen's current style.
    QComboBox *comboBox() const { return styleCombo; }

    // Sets the style names again in the current language.
    void retranslateUi();

signals:
    // The chosen combo index, 0 (solid) to 4 (dash-dot-dot).
    void PenStyleChanged(int index);

private slots:
    void penStyleComboChanged(int index);

private:
    QComboBox *styleCombo;
};
