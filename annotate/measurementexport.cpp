/*
 * Builds the measurement table as text for other programs. One generic table function writes a
 * header line and a line per row; a cell formatter quotes or flattens each cell, and a row
 * function supplies the cells. csv and tabSeparated share header() and cells(), while imageJCsv
 * pairs ImageJ's header with imageJCells bound to one label. Every number passes through
 * exactNumber, so values a kind does not have become empty cells.
 */
#include "annotate/measurementexport.h"

#include <QLineF>
#include <QLocale>
#include <QRectF>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

QString csvCell(const QString &cell)
{
    // Cells are quoted only when they need it, and inner quotes are doubled: a"b becomes "a""b".
    static const QRegularExpression needsQuotes("[,\"\r\n]");
    if (!cell.contains(needsQuotes))
        return cell;
    QString quoted = cell;
    quoted.replace('"', "\"\"");
    return '"' + quoted + '"';
}

QString tabCell(const QString &cell)
{
    QString plain = cell;
    static const QRegularExpression breaks("[\t\r\n]");
    // Each tab or line break becomes one blank, so a\tb becomes "a b" and a CR LF pair becomes two
    // blanks.
    plain.replace(breaks, " ");
    return plain;
}

// The formatter is applied to the header as well, so every line is escaped the same way.
template<typename CellFormat, typename Cells>
QString table(const QStringList &header, const QList<MeasurementRow> &rows, QChar separator, CellFormat format,
              Cells cells)
{
    QString text;
    auto addLine = [&](const QStringList &line) {
        QStringList formatted;
        for (const QString &cell : line)
            formatted << format(cell);
        // Every line ends with a bare line feed, the last one included.
        text += formatted.join(separator) + '\n';
    };
    addLine(header);
    for (const MeasurementRow &row : rows)
        addLine(cells(row));
    return text;
}

} // namespace

QStringList MeasurementExport::header()
{
    return {"Number", "Kind", "Length", "Width", "Height", "Diameter", "Area", "Angle (deg)", "Unit", "Area unit",
            "Calibration"};
}

QString MeasurementExport::exactNumber(double value)
{
    if (!std::isfinite(value))
        return QString();
    // The 'f' form with the shortest precision gives the fewest digits that read back as the same
    // value, for example 0.1 as "0.1". QString::number always uses a point, whatever the locale.
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QStringList MeasurementExport::cells(const MeasurementRow &row)
{
    const Measurement::Values v = row.measurement.values(row.scale);
    // Angle rows get no length unit, and only kinds with a finite area (rectangles and circles)
    // get an area unit.
    const bool hasLengths = row.measurement.kind() != Measurement::Angle;
    const bool hasArea = std::isfinite(v.area);
    return {QString::number(row.number),
            Measurement::exportName(row.measurement.kind()),
            exactNumber(v.length),
            exactNumber(v.width),
            exactNumber(v.height),
            exactNumber(v.diameter),
            exactNumber(v.area),
            exactNumber(v.angle),
            hasLengths ? row.scale.unitSymbol() : QString(),
            hasArea ? row.scale.areaSymbol() : QString(),
            row.scale.calibrationName()};
}

QString MeasurementExport::csv(const QList<MeasurementRow> &rows)
{
    return table(header(), rows, ',', csvCell, &MeasurementExport::cells);
}

QString MeasurementExport::tabSeparated(const QList<MeasurementRow> &rows)
{
    return table(header(), rows, '\t', tabCell, &MeasurementExport::cells);
}

QStringList MeasurementExport::imageJHeader()
{
    return {" ", "Label", "Area", "Perim.", "BX", "BY", "Width", "Height", "Angle", "Length"};
}

QStringList MeasurementExport::imageJCells(const MeasurementRow &row, const QString &label)
{
    const Measurement::Values v = row.measurement.values(row.scale);
    const QVector<QPointF> p = row.measurement.points();
    QRectF bounds;
    // The perimeter stays NaN, and so its cell stays empty, for lines and angles.
    double perimeter = std::nan("");
    double angle = v.angle;
    switch (row.measurement.kind()) {
    case Measurement::Line:
        bounds = QRectF(p.at(0), p.at(1)).normalized();
        // Picture rows grow downwards; ImageJ's angles turn counter-clockwise.
        angle = QLineF(p.at(0), p.at(1)).angle();
        // QLineF gives 0 to 360 degrees, and this folds that to -180 to 180: 270 becomes -90.
        if (angle > 180.0)
            angle -= 360.0;
        break;
    case Measurement::Rectangle:
        bounds = QRectF(p.at(0), p.at(1)).normalized();
        // The perimeter is built from the already scaled width and height, so it is in the
        // calibrated unit.
        perimeter = 2.0 * (v.width + v.height);
        break;
    case Measurement::Circle: {
        const QPointF centre = (p.at(0) + p.at(1)) / 2.0;
        const double radius = QLineF(p.at(0), p.at(1)).length() / 2.0;
        bounds = QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
        // The circumference is pi times the scaled diameter.
        perimeter = M_PI * v.diameter;
        break;
    }
    case Measurement::Angle:
        // An angle's bounds enclose all three of its points.
        bounds = QRectF(QPointF(std::min({p.at(0).x(), p.at(1).x(), p.at(2).x()}),
                                std::min({p.at(0).y(), p.at(1).y(), p.at(2).y()})),
                        QPointF(std::max({p.at(0).x(), p.at(1).x(), p.at(2).x()}),
                                std::max({p.at(0).y(), p.at(1).y(), p.at(2).y()})));
        break;
    }
    const MeasureScale &s = row.scale;
    // BX and BY are the scaled top-left corner. The angle column is empty for rectangles and
    // circles, and length is filled only for lines.
    return {QString::number(row.number),
            label,
            exactNumber(v.area),
            exactNumber(perimeter),
            exactNumber(s.length(bounds.x())),
            exactNumber(s.length(bounds.y())),
            exactNumber(s.length(bounds.width())),
            exactNumber(s.length(bounds.height())),
            exactNumber(angle),
            exactNumber(v.length)};
}

QString MeasurementExport::imageJCsv(const QList<MeasurementRow> &rows, const QString &label)
{
    return table(imageJHeader(), rows, ',', csvCell,
                 [&label](const MeasurementRow &row) { return imageJCells(row, label); });
}
