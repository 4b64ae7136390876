#pragma once

#include <QStringList>
#include <QTranslator>

// A translator that "translates" the texts of the named contexts into "<text>", so a
// test can tell which visible texts follow a language switch. Installing and removing
// it switches the language as loading a real translation does.
class MarkingTranslator : public QTranslator
{
public:
    explicit MarkingTranslator(const QStringList &contexts)
        : m_contexts(contexts)
    {
    }

    // The marked form of an English text.
    static QString marked(const QString &text) { return "<" + text + ">"; }

    bool isEmpty() const override { return false; }

    // Texts of other contexts stay untranslated.
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (!m_contexts.contains(QString::fromUtf8(context)))
            return QString();
        return marked(QString::fromUtf8(sourceText));
    }

private:
    QStringList m_contexts;
};
