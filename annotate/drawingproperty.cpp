#include "annotate/drawingproperty.h"

#include "common/atomicfile.h"

#include <QByteArray>
#include <QDataStream>
#include <QFile>

#include <cmath>

namespace {

// The three records come first in the file; nothing of interest lies further on.
const qint64 kMaxPenStyleBytes = 1024 * 1024;
// Larger widths or font sizes than this come only from a damaged file.
const qreal kMaxPenWidth = 1000.0;
const qreal kMaxFontSize = 1000.0;

// Walks the bytes of one record as this Qt version's QDataStream lays them out and
// checks that every count fits in what is left. QDataStream reserves room for a
// container from its count before reading it, so a damaged count alone could
// otherwise ask for gigabytes. Brushes with textures or gradients are refused: the
// program never stores them.
class RecordScanner
{
public:
    RecordScanner(const QByteArray &data, qint64 position)
        : m_data(data), m_pos(position)
    {
    }

    // True when a whole record lies at the current position; moves past it.
    bool record() { return pen() && color() && font() && skip(4) && skip(8); }

private:
    qint64 remaining() const { return m_data.size() - m_pos; }

    bool skip(qint64 bytes)
    {
        if (bytes < 0 || bytes > remaining())
            return false;
        m_pos += bytes;
        return true;
    }

    bool readU8(quint8 &value)
    {
        if (remaining() < 1)
            return false;
        value = quint8(m_data.at(int(m_pos)));
        ++m_pos;
        return true;
    }

    bool readU32(quint32 &value)
    {
        if (remaining() < 4)
            return false;
        value = 0;
        for (int i = 0; i < 4; ++i)
            value = (value << 8) | quint8(m_data.at(int(m_pos) + i));
        m_pos += 4;
        return true;
    }

    bool string()
    {
        quint32 bytes = 0;
        if (!readU32(bytes))
            return false;
        if (bytes == 0xffffffffu)
            return true;
        return (bytes % 2) == 0 && skip(bytes);
    }

    bool stringList()
    {
        quint32 count = 0;
        if (!readU32(count) || count > remaining() / 4)
            return false;
        for (quint32 i = 0; i < count; ++i) {
            if (!string())
                return false;
        }
        return true;
    }

    bool color() { return skip(11); }

    bool brush()
    {
        quint8 style = 0;
        if (!readU8(style) || !color())
            return false;
        switch (style) {
        case Qt::TexturePattern:
        case Qt::LinearGradientPattern:
        case Qt::RadialGradientPattern:
        case Qt::ConicalGradientPattern:
            return false;
        default:
            return skip(9 * 8); // the brush's transform
        }
    }

    bool realVector()
    {
        quint32 count = 0;
        return readU32(count) && count <= remaining() / 8 && skip(qint64(count) * 8);
    }

    // Style bits, cosmetic flag, width, brush, miter limit, dash pattern, dash
    // offset, default-width flag.
    bool pen() { return skip(2 + 1 + 8) && brush() && skip(8) && realVector() && skip(8 + 1); }

    // Family, style name, point size, pixel size, style hint, style strategy, char
    // set, weight, bits, stretch, extended bits, letter and word spacing, hinting,
    // capitalisation, families.
    bool font()
    {
        return string() && string() && skip(8 + 4 + 1 + 2 + 1 + 1 + 1 + 2 + 1 + 4 + 4 + 1 + 1)
                && stringList();
    }

    const QByteArray &m_data;
    qint64 m_pos;
};

bool usableColor(const QColor &color)
{
    switch (color.spec()) {
    case QColor::Rgb:
    case QColor::Hsv:
    case QColor::Cmyk:
    case QColor::Hsl:
    case QColor::ExtendedRgb:
        return true;
    default:
        return false;
    }
}

bool usablePen(const QPen &pen)
{
    const qreal width = pen.widthF();
    if (!std::isfinite(width) || width < 0.0 || width > kMaxPenWidth)
        return false;
    // Only the five styles the style menu offers are ever stored.
    if (pen.style() < Qt::SolidLine || pen.style() > Qt::DashDotDotLine)
        return false;
    switch (pen.capStyle()) {
    case Qt::FlatCap:
    case Qt::SquareCap:
    case Qt::RoundCap:
        break;
    default:
        return false;
    }
    switch (pen.joinStyle()) {
    case Qt::MiterJoin:
    case Qt::BevelJoin:
    case Qt::RoundJoin:
    case Qt::SvgMiterJoin:
        break;
    default:
        return false;
    }
    return usableColor(pen.color()) && std::isfinite(pen.miterLimit());
}

// The pen with the standard dash pattern of its style and no dash offset, so that a
// damaged pattern cannot reach the stroker: the five stored styles never use either.
QPen cleanPen(const QPen &pen)
{
    QPen clean(pen.brush(), pen.widthF(), pen.style(), pen.capStyle(), pen.joinStyle());
    clean.setCosmetic(pen.isCosmetic());
    clean.setMiterLimit(pen.miterLimit());
    return clean;
}

bool usableFont(const QFont &font)
{
    const qreal pointSize = font.pointSizeF();
    const int pixelSize = font.pixelSize();
    const bool sizeByPoints = std::isfinite(pointSize) && pointSize > 0.0 && pointSize <= kMaxFontSize;
    const bool sizeByPixels = pointSize == -1.0 && pixelSize > 0 && pixelSize <= kMaxFontSize;
    if (!sizeByPoints && !sizeByPixels)
        return false;
    return font.weight() >= 0 && font.weight() <= 99
            && font.stretch() >= 0 && font.stretch() <= 4000
            && font.styleHint() <= QFont::Fantasy
            && font.hintingPreference() <= QFont::PreferFullHinting
            && font.capitalization() <= QFont::Capitalize;
}

enum class Slot { Line, Measure, Text };

void applyColorDefaults(DrawingProperty &property, Slot slot)
{
    switch (slot) {
    case Slot::Line:
        property.pen.setColor(Qt::green);
        break;
    case Slot::Measure:
        property.pen.setColor(Qt::red);
        property.color = Qt::blue;
        break;
    case Slot::Text:
        property.color = Qt::black;
        break;
    }
}

DrawingProperty defaultRecord(Slot slot)
{
    DrawingProperty property;
    applyColorDefaults(property, slot);
    return property;
}

// Replaces every field of a freshly read record that cannot be used with its default.
void repairRecord(DrawingProperty &property, Slot slot)
{
    const DrawingProperty defaults = defaultRecord(slot);
    property.pen = usablePen(property.pen) ? cleanPen(property.pen) : defaults.pen;
    if (!usableColor(property.color))
        property.color = defaults.color;
    if (!usableFont(property.font))
        property.font = defaults.font;
}

} // namespace

DrawingProperty::DrawingProperty()
    : pen(QBrush(Qt::red, Qt::SolidPattern), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin),
      color(Qt::blue)
{
}

QDataStream &operator<<(QDataStream &out, const DrawingProperty &property)
{
    out << property.pen << property.color << property.font << property.unit << property.reserved;
    return out;
}

QDataStream &operator>>(QDataStream &in, DrawingProperty &property)
{
    QPen pen;
    QColor color;
    QFont font;
    qint32 unit = 0;
    float reserved = 0.0f;
    in >> pen >> color >> font >> unit >> reserved;
    property.pen = pen;
    property.color = color;
    property.font = font;
    property.unit = unit;
    property.reserved = reserved;
    return in;
}

void readPenStyleFile(const QString &path, DrawingProperty &lineProperty,
                      DrawingProperty &measureProperty, DrawingProperty &textProperty)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        applyColorDefaults(lineProperty, Slot::Line);
        applyColorDefaults(measureProperty, Slot::Measure);
        applyColorDefaults(textProperty, Slot::Text);
        return;
    }
    const QByteArray data = file.read(kMaxPenStyleBytes);
    file.close();

    QDataStream in(data);
    DrawingProperty *const records[] = { &lineProperty, &measureProperty, &textProperty };
    const Slot kinds[] = { Slot::Line, Slot::Measure, Slot::Text };
    bool intact = true;
    for (int i = 0; i < 3; ++i) {
        if (intact) {
            const qint64 start = in.device()->pos();
            intact = RecordScanner(data, start).record();
            if (intact) {
                DrawingProperty record;
                in >> record;
                intact = in.status() == QDataStream::Ok;
                if (intact) {
                    repairRecord(record, kinds[i]);
                    *records[i] = record;
                }
            }
        }
        // Once the stream has lost its place, nothing after it can be trusted either.
        if (!intact)
            *records[i] = defaultRecord(kinds[i]);
    }
}

bool writePenStyleFile(const QString &path, const DrawingProperty &lineProperty,
                       const DrawingProperty &measureProperty,
                       const DrawingProperty &textProperty, QString *reason)
{
    // Written beside the old file and renamed over it, so that a full disk leaves
    // the old styles in place rather than a cut-off file.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << lineProperty << measureProperty << textProperty;
    return AtomicFile::write(bytes, path, reason);
}
