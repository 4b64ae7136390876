#pragma once

#include "annotate/measurement.h"
#include "common/measurescale.h"

#include <QList>
#include <QString>
#include <QStringList>

// One row of the measurement table: the measurement's number, itself and the scale
// it is measured at.
struct MeasurementRow
{
    int number = 0;
    Measurement measurement{Measurement::Line, {}};
    MeasureScale scale;
};

// The measurement table as text for other programs: comma-separated (a CSV file)
// and tab-separated (the clipboard, for a spreadsheet). Both have the same header row
// and columns; numbers are written with a point and in full precision, cells a kind
// does not have stay empty. Areas are in the unit squared and angles in degrees.
class MeasurementExport
{
public:
    // "Number", "Kind", "Length", "Width", "Height", "Diameter", "Area", "Angle (deg)",
    // "Unit", "Area unit", "Calibration".
    static QStringList header();
    // The cells of one row, in the header's order.
    static QStringList cells(const MeasurementRow &row);
    // A header line and a line per row, each ended by a line feed; cells holding a
    // comma, quote or line break are quoted.
    static QString csv(const QList<MeasurementRow> &rows);
    // The same with tabs between the cells; tabs and line breaks inside a cell become blanks.
    static QString tabSeparated(const QList<MeasurementRow> &rows);
    // The columns of ImageJ's Results table for these measurements: " " (the row
    // number), "Label", "Area", "Perim.", "BX", "BY", "Width", "Height", "Angle",
    // "Length", in the calibrated unit as ImageJ gives them, with no unit columns.
    static QStringList imageJHeader();
    // The cells of one row in ImageJ's columns; label names the picture. A line's
    // angle is its direction as ImageJ measures it (counter-clockwise from the right).
    static QStringList imageJCells(const MeasurementRow &row, const QString &label);
    // The whole table in ImageJ's layout as comma-separated lines.
    static QString imageJCsv(const QList<MeasurementRow> &rows, const QString &label);
    // value as the shortest decimal that reads back as the same number; empty for NaN.
    static QString exactNumber(double value);
};
