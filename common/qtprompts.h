#pragma once

#include "common/prompts.h"

#include <memory>

// The prompts as the toolkit's standard dialogs (the platform's own file dialogs where
// it has them), with the texts, buttons and options the callers hand over.
class QtPrompts : public Prompts
{
public:
    // The instance every window uses unless it is given other prompts.
    static std::shared_ptr<Prompts> instance();
    // prompts itself, or the standard instance when it is null.
    static std::shared_ptr<Prompts> orStandard(std::shared_ptr<Prompts> prompts);

    bool question(QWidget *parent, const QString &title, const QString &text) override;
    SaveChoice saveChanges(QWidget *parent, const QString &title, const QString &text) override;
    void information(QWidget *parent, const QString &title, const QString &text,
                     QMessageBox::StandardButton button) override;
    void warning(QWidget *parent, const QString &title, const QString &text,
                 QMessageBox::StandardButton button) override;
    void about(QWidget *parent, const QString &title, const QString &text) override;
    QString existingDirectory(QWidget *parent, const QString &caption, const QString &dir) override;
    QString openFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter,
                         QString *selectedFilter) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter,
                         QString *selectedFilter) override;
    QColor color(QWidget *parent, const QColor &initial, const QString &title) override;
    std::optional<QFont> font(QWidget *parent, const QFont &initial, const QString &title) override;
};
