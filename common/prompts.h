#pragma once

#include <QColor>
#include <QFont>
#include <QMessageBox>
#include <QString>

#include <optional>

class QWidget;

// Everything the program asks the user in a dialog of its own, in one place: windows
// ask through this instead of calling the toolkit's dialogs, so that another
// implementation (a test's scripted answers) can stand in. Every call blocks until it
// is answered. parent is the window the dialog belongs to, or null for none.
class Prompts
{
public:
    // The answers to a question about unsaved changes.
    enum class SaveChoice { Save, Discard, Cancel };

    virtual ~Prompts() = default;

    // A yes/no question with Yes as the default; true only when Yes was chosen.
    virtual bool question(QWidget *parent, const QString &title, const QString &text) = 0;
    // A warning offering Save, Discard and Cancel, Save the default; closing it is Cancel.
    virtual SaveChoice saveChanges(QWidget *parent, const QString &title, const QString &text) = 0;
    // A note with one button, which is also the default, to acknowledge it.
    virtual void information(QWidget *parent, const QString &title, const QString &text,
                             QMessageBox::StandardButton button = QMessageBox::Ok) = 0;
    // A warning with one button, which is also the default, to acknowledge it.
    virtual void warning(QWidget *parent, const QString &title, const QString &text,
                         QMessageBox::StandardButton button = QMessageBox::Ok) = 0;
    // The program's About box; text may be rich text.
    virtual void about(QWidget *parent, const QString &title, const QString &text) = 0;
    // An existing directory, only directories shown, starting in dir; empty when cancelled.
    virtual QString existingDirectory(QWidget *parent, const QString &caption, const QString &dir) = 0;
    // An existing file to read, starting in dir and offering the ";;"-separated filters;
    // empty when cancelled. A given selectedFilter is offered first and receives the
    // filter in use when a file is chosen.
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &dir,
                                 const QString &filter, QString *selectedFilter = nullptr) = 0;
    // A file name to write, as openFileName; the dialog asks before naming an existing file.
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                 const QString &filter, QString *selectedFilter = nullptr) = 0;
    // A colour starting at initial; an invalid colour when cancelled.
    virtual QColor color(QWidget *parent, const QColor &initial, const QString &title) = 0;
    // A font starting at initial; none when cancelled.
    virtual std::optional<QFont> font(QWidget *parent, const QFont &initial, const QString &title) = 0;
};
