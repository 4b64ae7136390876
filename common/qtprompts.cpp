/*
 * Implements the prompts with the toolkit's static dialogs. Each call maps its parameters onto one
 * dialog and translates that dialog's result into the Prompts return type. instance() gives one
 * shared object, and orStandard lets a window take injected prompts or fall back to that object.
 */
#include "common/qtprompts.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>

std::shared_ptr<Prompts> QtPrompts::instance()
{
    // A function-local static, so it is built on the first call, its initialisation is
    // thread-safe, and every caller shares the same object until exit.
    static const std::shared_ptr<Prompts> standard = std::make_shared<QtPrompts>();
    return standard;
}

std::shared_ptr<Prompts> QtPrompts::orStandard(std::shared_ptr<Prompts> prompts)
{
    // Moving avoids an extra reference-count round trip when the caller's pointer is kept.
    return prompts ? std::move(prompts) : instance();
}

bool QtPrompts::question(QWidget *parent, const QString &title, const QString &text)
{
    // Any result other than Yes gives false.
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
           == QMessageBox::Yes;
}

Prompts::SaveChoice QtPrompts::saveChanges(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                    parent);
    box.setDefaultButton(QMessageBox::Save);
    // exec returns the button chosen. Closing the box, or any result other than Save or Discard,
    // is treated as Cancel.
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveChoice::Save;
    case QMessageBox::Discard:
        return SaveChoice::Discard;
    default:
        return SaveChoice::Cancel;
    }
}

void QtPrompts::information(QWidget *parent, const QString &title, const QString &text,
                            QMessageBox::StandardButton button)
{
    // The one button serves both as the only button and as the default.
    QMessageBox::information(parent, title, text, button, button);
}

void QtPrompts::warning(QWidget *parent, const QString &title, const QString &text,
                        QMessageBox::StandardButton button)
{
    QMessageBox::warning(parent, title, text, button, button);
}

void QtPrompts::about(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::about(parent, title, text);
}

QString QtPrompts::existingDirectory(QWidget *parent, const QString &caption, const QString &dir)
{
    return QFileDialog::getExistingDirectory(parent, caption, dir, QFileDialog::ShowDirsOnly);
}

QString QtPrompts::openFileName(QWidget *parent, const QString &caption, const QString &dir,
                                const QString &filter, QString *selectedFilter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter, selectedFilter);
}

QString QtPrompts::saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                const QString &filter, QString *selectedFilter)
{
    return QFileDialog::getSaveFileName(parent, caption, dir, filter, selectedFilter);
}

QColor QtPrompts::color(QWidget *parent, const QColor &initial, const QString &title)
{
    // The dialog itself returns an invalid colour on cancel, so it is passed through as is.
    return QColorDialog::getColor(initial, parent, title);
}

std::optional<QFont> QtPrompts::font(QWidget *parent, const QFont &initial, const QString &title)
{
    bool accepted = false;
    const QFont chosen = QFontDialog::getFont(&accepted, initial, parent, title);
    // getFont hands back a font even when rejected, so only the accepted flag tells a choice from
    // a cancel.
    if (!accepted)
        return std::nullopt;
    return chosen;
}
