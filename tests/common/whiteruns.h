#pragma once

#include <QColor>
#include <QImage>

#include <algorithm>

// Finds a scale bar in a picture: the bar is the longest run of white pixels.
namespace WhiteRuns {

// The longest run of near-white pixels (every channel above 240) in row y.
inline int inRow(const QImage &picture, int y)
{
    int best = 0;
    int run = 0;
    for (int x = 0; x < picture.width(); ++x) {
        const QColor c = picture.pixelColor(x, y);
        run = (c.red() > 240 && c.green() > 240 && c.blue() > 240) ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

// The longest such run in the rows from top to bottom (inclusive).
inline int inRows(const QImage &picture, int top, int bottom)
{
    int best = 0;
    for (int y = std::max(0, top); y <= std::min(bottom, picture.height() - 1); ++y)
        best = std::max(best, inRow(picture, y));
    return best;
}

} // namespace WhiteRuns
