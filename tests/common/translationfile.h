#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A Qt translation source (.ts) read into its messages, and the rules a shipped
// translation must keep. Shared by the tests of the translation files.
class TranslationFile
{
public:
    struct Message
    {
        QString context;
        QString source;
        QString comment;
        QStringList translations; // one text, or one per plural form
        QString type;             // empty when finished, else "unfinished", "vanished", "obsolete"

        // Context and source as failure messages name the entry: MainWindow "Photo".
        QString label() const;
        // Identifies the entry the way lupdate matches it: context, source, comment.
        QString key() const;
    };

    // Reads every message of a .ts file; false, with the reason in *error, when the
    // file cannot be opened or is not well-formed.
    static bool read(const QString &path, QList<Message> *messages, QString *error);

    // The distinct place markers (%1, %L2, %n) of a text, sorted.
    static QStringList placeMarkers(const QString &text);

    // What is wrong with one message as shipped: unfinished, empty, a lost or added
    // place marker, line break, accelerator, padding blank or resolution. Empty when sound.
    static QStringList problems(const Message &message);
};
