#pragma once

#include <QColor>
#include <QFont>
#include <QMetaType>
#include <QPen>
#include <QString>
#include <QtGlobal>

class QDataStream;

// Pen, colour and font with which one kind of annotation is drawn. A preview window
// owns three of these and keeps them in the pen style file between runs.
class DrawingProperty
{
public:
    // A solid, round-capped, round-joined red pen of width 2.0, blue text, the default font.
    DrawingProperty();

    QPen pen;
    QColor color;
    QFont font;
    // Stored in the pen style file and carried through unchanged.
    qint32 unit = 0;
    float reserved = 0.0f;
};

Q_DECLARE_METATYPE(DrawingProperty *)

// Writes pen, colour, font, unit and reserved in that order.
QDataStream &operator<<(QDataStream &out, const DrawingProperty &property);
// Reads the five fields into temporaries and then assigns them all to the record.
QDataStream &operator>>(QDataStream &in, DrawingProperty &property);

// Reads the three records from the pen style file at path. When the file cannot be
// opened the records get their colour defaults (green lines, red/blue measure, black
// text). A record the file does not hold intact, or a field of it that cannot be used
// (a pen width that is not a finite number, a font of no usable size, ...), gets the
// same defaults; every sound record and field is kept as read.
void readPenStyleFile(const QString &path, DrawingProperty &lineProperty,
                      DrawingProperty &measureProperty, DrawingProperty &textProperty);

// Writes the three records to the pen style file at path, replacing its content as a
// whole (the old file stays when the new one cannot be written completely).
// Returns false, with the reason in *reason when given, when the file cannot be
// written; callers may ignore that.
bool writePenStyleFile(const QString &path, const DrawingProperty &lineProperty,
                       const DrawingProperty &measureProperty,
                       const DrawingProperty &textProperty, QString *reason = nullptr);
