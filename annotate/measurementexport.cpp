#include "annotate/measurementexport.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace {

QString csvCell(const QString &cell)
{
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
    plain.replace(breaks, " ");
    return plain;
}

template<typename CellFormat>
QString table(const QList<MeasurementRow> &rows, QChar separator, CellFormat format)
{
    QString text;
    auto addLine = [&](const QStringList &cells) {
        QStringList formatted;
        for (const QString &cell : cells)
            formatted << format(cell);
        text += formatted.join(separator) + '\n';
    };
    addLine(MeasurementExport::header());
    for (const MeasurementRow &row : rows)
        addLine(MeasurementExport::cells(row));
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
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QStringList MeasurementExport::cells(const MeasurementRow &row)
{
    const Measurement::Values v = row.measurement.values(row.scale);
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
    return table(rows, ',', csvCell);
}

QString MeasurementExport::tabSeparated(const QList<MeasurementRow> &rows)
{
    return table(rows, '\t', tabCell);
}
