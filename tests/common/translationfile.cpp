/*
 * Reads a Qt .ts file with a streaming XML reader into Message records and checks each shipped
 * translation against its source. read walks the tokens once, remembering the current context's
 * name and whether it is inside a message, hands each translation element to readTranslation and
 * appends the message at its closing tag. problems runs every translation of a message through the
 * anonymous helpers and compares it with the source.
 */
#include "tests/common/translationfile.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>

QString TranslationFile::Message::label() const
{
    QString text = source;
    text.replace('\n', "\\n");
    QString result = context + " \"" + text + "\"";
    if (!comment.isEmpty())
        result += " (" + comment + ")";
    return result;
}

QString TranslationFile::Message::key() const
{
    // NUL separators keep the fields apart, so context "ab" with source "c" and context "a" with
    // source "bc" give different keys.
    return context + QChar(0) + source + QChar(0) + comment;
}

namespace {

// Reads the <translation> element the reader stands on: its text, or its plural forms.
void readTranslation(QXmlStreamReader &xml, TranslationFile::Message *message)
{
    message->type = xml.attributes().value("type").toString();
    QString text;
    // Reads until the closing translation tag: each numerusform becomes one plural form, while
    // loose text and the text of any other child element are joined into one string.
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::Characters) {
            text += xml.text();
        } else if (token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("numerusform")) {
            message->translations << xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (token == QXmlStreamReader::StartElement) {
            text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("translation")) {
            break;
        }
    }
    // Without plural forms the message gets exactly one entry, even an empty one, so problems
    // still sees and reports it.
    if (message->translations.isEmpty())
        message->translations << text;
}

QString withoutDoubledAmpersands(QString text)
{
    // Escaped ampersands are removed first: "Save && &Quit" becomes "Save  &Quit", which still has
    // an accelerator, while "A && B" has none.
    return text.remove("&&");
}

bool hasAccelerator(const QString &text)
{
    // An accelerator is an ampersand followed by anything but whitespace or another ampersand, so
    // a trailing "&" or "& " does not count.
    static const QRegularExpression accelerator("&[^&\\s]");
    return accelerator.match(withoutDoubledAmpersands(text)).hasMatch();
}

QString leadingBlanks(const QString &text)
{
    int i = 0;
    while (i < text.size() && text.at(i) == ' ')
        ++i;
    return text.left(i);
}

QString trailingBlanks(const QString &text)
{
    int i = text.size();
    while (i > 0 && text.at(i - 1) == ' ')
        --i;
    return text.mid(i);
}

} // namespace

bool TranslationFile::read(const QString &path, QList<Message> *messages, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + ": " + file.errorString();
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    bool inMessage = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QStringRef name = xml.name();
            // Each context starts nameless until its name element is read, so a context without
            // one does not inherit the previous name.
            if (name == QLatin1String("context")) {
                context.clear();
            } else if (name == QLatin1String("name") && !inMessage) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                message = Message();
                message.context = context;
                inMessage = true;
            } else if (inMessage && name == QLatin1String("source")) {
                message.source = xml.readElementText();
            } else if (inMessage && name == QLatin1String("comment")) {
                message.comment = xml.readElementText();
            } else if (inMessage && name == QLatin1String("translation")) {
                readTranslation(xml, &message);
            }
        } else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("message")) {
            // Messages are kept only at their closing tag; those appended before a parse error
            // stay in *messages even though read then returns false.
            messages->append(message);
            inMessage = false;
        }
    }
    if (xml.hasError()) {
        *error = QString("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
        return false;
    }
    return true;
}

QStringList TranslationFile::placeMarkers(const QString &text)
{
    // A marker is % with an optional L, then 1 to 99 or n: "%L12" and "%n" match, "%0" does not;
    // the set makes "%1 of %1" yield just [%1].
    static const QRegularExpression marker("%L?(?:[1-9][0-9]?|n)");
    QSet<QString> found;
    auto matches = marker.globalMatch(text);
    while (matches.hasNext())
        found.insert(matches.next().captured(0));
    QStringList sorted = found.values();
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

QStringList TranslationFile::problems(const Message &message)
{
    QStringList result;
    if (message.type == QLatin1String("unfinished"))
        result << "is marked unfinished";
    else if (!message.type.isEmpty())
        result << "is " + message.type + " (no longer in the code)";

    // Width*height entries are parsed back from their text: "W*H" must lead, then a blank or the end.
    static const QRegularExpression resolution("^([0-9]+\\*[0-9]+)(?: |$)");
    const QRegularExpressionMatch size = resolution.match(message.source);

    for (const QString &translation : message.translations) {
        if (translation.trimmed().isEmpty()) {
            result << "has an empty translation";
            continue;
        }
        const QStringList sourceMarkers = placeMarkers(message.source);
        const QStringList markers = placeMarkers(translation);
        // Markers are compared as sorted distinct lists, so order may change: "%1 of %2" and "%2
        // von %1" both give [%1 %2].
        if (markers != sourceMarkers)
            result << QString("has place markers [%1] in place of [%2]")
                          .arg(markers.join(' '), sourceMarkers.join(' '));
        if (translation.count('\n') != message.source.count('\n'))
            result << QString("has %1 line breaks in place of %2")
                          .arg(translation.count('\n'))
                          .arg(message.source.count('\n'));
        // Only a lost accelerator is reported; a translation may add one the source lacks.
        if (hasAccelerator(message.source) && !hasAccelerator(translation))
            result << "lost its keyboard accelerator (&)";
        if (leadingBlanks(translation) != leadingBlanks(message.source)
            || trailingBlanks(translation) != trailingBlanks(message.source))
            result << "does not keep the blanks at the ends of the source";
        // For source "640*480 VGA" the capture is "640*480": "640*480" alone passes, "640x480 VGA"
        // fails the first test and "320*240 VGA" the second.
        if (size.hasMatch() && !resolution.match(translation).hasMatch())
            result << "must begin with " + size.captured(1) + " followed by a blank or nothing";
        else if (size.hasMatch() && resolution.match(translation).captured(1) != size.captured(1))
            result << "must begin with " + size.captured(1);
    }
    return result;
}
