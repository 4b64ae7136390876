#pragma once

#include "common/measurescale.h"
#include "common/scalebar.h"

#include <QGraphicsItem>
#include <QSize>

#include <optional>

// A scale bar added to a photo in the preview window: the same bar the live view
// burns into photos, drawn in picture coordinates, so it is saved with the picture.
class ScaleBarItem : public QGraphicsItem
{
public:
    enum { Type = UserType + 6 };

    // The bar for a picture of this size at scale (nothing is drawn without calibration).
    ScaleBarItem(const QSize &picture, const MeasureScale &scale, QGraphicsItem *parent = nullptr);

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // Draws the bar for another scale from now on.
    void setScale(const MeasureScale &scale);
    // The bar drawn; none while the scale is not calibrated.
    const std::optional<ScaleBar> &bar() const { return m_bar; }

private:
    QSize m_picture;
    std::optional<ScaleBar> m_bar;
};
