/*
 * Answers prompts from a script. Each answer method fills only the Answer fields its kind uses and
 * appends the Answer to that kind's queue in m_answers. Each prompt override builds an Asked
 * record and hands it to take, which logs it in m_asked and removes the oldest answer of that
 * kind. Because there is one queue per kind, answers of different kinds can be queued in any order
 * relative to each other, while answers of one kind are used first in, first out. A prompt that
 * finds its queue empty fails the test and gets a default Answer, whose fields all mean
 * "cancelled".
 */
#include "tests/common/fakeprompts.h"

#include <QtTest>

QString FakePrompts::kindName(Kind kind)
{
    // Every Kind has a case, so the empty string after the switch is reached only for a value
    // outside the enumeration.
    switch (kind) {
    case Kind::Question:
        return "question";
    case Kind::SaveChanges:
        return "save changes";
    case Kind::Information:
        return "information";
    case Kind::Warning:
        return "warning";
    case Kind::About:
        return "about";
    case Kind::ExistingDirectory:
        return "existing directory";
    case Kind::OpenFileName:
        return "open file name";
    case Kind::SaveFileName:
        return "save file name";
    case Kind::Color:
        return "colour";
    case Kind::Font:
        return "font";
    }
    return QString();
}

void FakePrompts::answerQuestion(bool yes)
{
    Answer answer;
    answer.yes = yes;
    queue(Kind::Question, answer);
}

void FakePrompts::answerSaveChanges(SaveChoice choice)
{
    Answer answer;
    answer.choice = choice;
    queue(Kind::SaveChanges, answer);
}

void FakePrompts::acknowledge(Kind kind)
{
    // Only message kinds carry no answer. Acknowledging any other kind fails the test, but since
    // qFail does not return from here, a default (cancelling) answer is still queued.
    if (kind != Kind::Information && kind != Kind::Warning && kind != Kind::About)
        QTest::qFail(qPrintable("a " + kindName(kind) + " prompt is not a message"), __FILE__, __LINE__);
    queue(kind, Answer());
}

void FakePrompts::answerExistingDirectory(const QString &path)
{
    Answer answer;
    answer.path = path;
    queue(Kind::ExistingDirectory, answer);
}

void FakePrompts::answerOpenFileName(const QString &path, const QString &filter)
{
    Answer answer;
    answer.path = path;
    answer.filter = filter;
    queue(Kind::OpenFileName, answer);
}

void FakePrompts::answerSaveFileName(const QString &path, const QString &filter)
{
    Answer answer;
    answer.path = path;
    answer.filter = filter;
    queue(Kind::SaveFileName, answer);
}

void FakePrompts::answerColor(const QColor &color)
{
    Answer answer;
    answer.color = color;
    queue(Kind::Color, answer);
}

void FakePrompts::answerFont(const std::optional<QFont> &font)
{
    Answer answer;
    answer.font = font;
    queue(Kind::Font, answer);
}

const QList<FakePrompts::Asked> &FakePrompts::asked() const
{
    return m_asked;
}

QList<FakePrompts::Asked> FakePrompts::asked(Kind kind) const
{
    QList<Asked> found;
    for (const Asked &prompt : m_asked) {
        if (prompt.kind == kind)
            found << prompt;
    }
    return found;
}

int FakePrompts::pending() const
{
    int count = 0;
    // Adds up the queues of all kinds. Kinds that take looked up with nothing queued leave an
    // empty queue in the map, and those add zero.
    for (const auto &entry : m_answers)
        count += entry.second.size();
    return count;
}

void FakePrompts::clear()
{
    // Empties both the queues and the record, so pending() and asked() start again from zero.
    m_answers.clear();
    m_asked.clear();
}

void FakePrompts::queue(Kind kind, const Answer &answer)
{
    m_answers[kind].enqueue(answer);
}

FakePrompts::Answer FakePrompts::take(const Asked &asked)
{
    // The prompt is recorded before its answer is looked up, so even an unexpected prompt shows in
    // asked().
    m_asked << asked;
    // operator[] creates an empty queue the first time a kind is asked for.
    QQueue<Answer> &answers = m_answers[asked.kind];
    if (!answers.isEmpty())
        return answers.dequeue();
    const QString message = QString("unexpected %1 prompt \"%2\": \"%3\"")
                                .arg(kindName(asked.kind), asked.title, asked.text);
    // qFail marks the running test failed without leaving this method, so the code under test
    // carries on with the default answer below instead of waiting for input.
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    return Answer();
}

bool FakePrompts::question(QWidget *parent, const QString &title, const QString &text)
{
    // An unscripted question yields the default false, which reads as No.
    return take({Kind::Question, parent, title, text}).yes;
}

Prompts::SaveChoice FakePrompts::saveChanges(QWidget *parent, const QString &title, const QString &text)
{
    // An unscripted save-changes prompt yields SaveChoice::Cancel.
    return take({Kind::SaveChanges, parent, title, text}).choice;
}

void FakePrompts::information(QWidget *parent, const QString &title, const QString &text,
                              QMessageBox::StandardButton button)
{
    // The button is only recorded; a message has nothing to answer beyond being taken.
    Asked asked{Kind::Information, parent, title, text};
    asked.button = button;
    take(asked);
}

void FakePrompts::warning(QWidget *parent, const QString &title, const QString &text,
                          QMessageBox::StandardButton button)
{
    Asked asked{Kind::Warning, parent, title, text};
    asked.button = button;
    take(asked);
}

void FakePrompts::about(QWidget *parent, const QString &title, const QString &text)
{
    take({Kind::About, parent, title, text});
}

QString FakePrompts::existingDirectory(QWidget *parent, const QString &caption, const QString &dir)
{
    // Only the caption and the starting directory apply to this kind, so text stays empty.
    Asked asked{Kind::ExistingDirectory, parent, caption};
    asked.directory = dir;
    return take(asked).path;
}

QString FakePrompts::openFileName(QWidget *parent, const QString &caption, const QString &dir,
                                  const QString &filter, QString *selectedFilter)
{
    return fileName(Kind::OpenFileName, parent, caption, dir, filter, selectedFilter);
}

QString FakePrompts::saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                  const QString &filter, QString *selectedFilter)
{
    return fileName(Kind::SaveFileName, parent, caption, dir, filter, selectedFilter);
}

QString FakePrompts::fileName(Kind kind, QWidget *parent, const QString &caption, const QString &dir,
                              const QString &filter, QString *selectedFilter)
{
    Asked asked{kind, parent, caption};
    asked.directory = dir;
    asked.filter = filter;
    // When the caller passes a pointer, its current value is recorded as the filter the prompt was
    // asked to offer first.
    if (selectedFilter)
        asked.selectedFilter = *selectedFilter;
    const Answer answer = take(asked);
    // As a dialog does, the filter in use is reported only when a file was chosen.
    if (selectedFilter && !answer.path.isEmpty())
        *selectedFilter = answer.filter;
    return answer.path;
}

QColor FakePrompts::color(QWidget *parent, const QColor &initial, const QString &title)
{
    Asked asked{Kind::Color, parent, title};
    asked.initialColor = initial;
    // An unscripted colour prompt returns a default-constructed QColor, which is invalid and so
    // means cancelled.
    return take(asked).color;
}

std::optional<QFont> FakePrompts::font(QWidget *parent, const QFont &initial, const QString &title)
{
    Asked asked{Kind::Font, parent, title};
    asked.initialFont = initial;
    // An unscripted font prompt returns an empty optional, meaning cancelled.
    return take(asked).font;
}
