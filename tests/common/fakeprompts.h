#pragma once

#include "common/prompts.h"

#include <QList>
#include <QQueue>

#include <map>

// Prompts answered from a script instead of by a user. A test queues, per kind of
// prompt, the answers it expects to give before the code asks; each prompt takes the
// next answer of its kind and is recorded as it was asked. A prompt with no answer
// queued fails the running test and is answered as if cancelled, so nothing waits.
class FakePrompts : public Prompts
{
public:
    enum class Kind {
        Question,
        SaveChanges,
        Information,
        Warning,
        About,
        ExistingDirectory,
        OpenFileName,
        SaveFileName,
        Color,
        Font
    };

    // One prompt as the code asked it; what does not apply to its kind stays empty.
    struct Asked
    {
        Kind kind = Kind::Question;
        QWidget *parent = nullptr;
        // The title or caption.
        QString title;
        QString text;
        QString directory;
        QString filter;
        // The filter a file prompt was asked to offer first.
        QString selectedFilter;
        QMessageBox::StandardButton button = QMessageBox::NoButton;
        QColor initialColor;
        QFont initialFont;
    };

    // The name of a kind, as failure messages show it.
    static QString kindName(Kind kind);

    // The next question is answered Yes (true) or No.
    void answerQuestion(bool yes);
    // The next question about unsaved changes is answered with choice.
    void answerSaveChanges(SaveChoice choice);
    // The next message of kind (Information, Warning or About) is expected and acknowledged.
    void acknowledge(Kind kind);
    // The next directory prompt chooses path; an empty path cancels it.
    void answerExistingDirectory(const QString &path);
    // The next open-file prompt chooses path with filter in use; an empty path cancels it.
    void answerOpenFileName(const QString &path, const QString &filter = QString());
    // The next save-file prompt chooses path with filter in use; an empty path cancels it.
    void answerSaveFileName(const QString &path, const QString &filter = QString());
    // The next colour prompt chooses color; an invalid colour cancels it.
    void answerColor(const QColor &color);
    // The next font prompt chooses font; none cancels it.
    void answerFont(const std::optional<QFont> &font);

    // Every prompt asked so far, in order.
    const QList<Asked> &asked() const;
    // The prompts of one kind asked so far, in order.
    QList<Asked> asked(Kind kind) const;
    // How many queued answers no prompt has taken yet.
    int pending() const;
    // Forgets the queued answers and the prompts asked.
    void clear();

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

private:
    // A scripted answer; the default is what cancelling gives.
    struct Answer
    {
        bool yes = false;
        SaveChoice choice = SaveChoice::Cancel;
        QString path;
        QString filter;
        QColor color;
        std::optional<QFont> font;
    };

    void queue(Kind kind, const Answer &answer);
    // Records the prompt and takes its answer, failing the test when none is queued.
    Answer take(const Asked &asked);
    QString fileName(Kind kind, QWidget *parent, const QString &caption, const QString &dir,
                     const QString &filter, QString *selectedFilter);

    QList<Asked> m_asked;
    std::map<Kind, QQueue<Answer>> m_answers;
};
