#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QtGlobal>

// The frame sizes a V4L2 camera offers, each in the pixel format to take it in:
// MJPG wherever the camera offers the size in it (over USB 2.0 only compressed
// frames reach full rate at large sizes), else its fastest other format, and at
// the best rate the camera lists for that size in that format.
class CameraModes
{
public:
    // One size in one pixel format, with the rates the camera lists for it (frames per second).
    struct Offer
    {
        quint32 fourcc = 0;
        QSize size;
        QList<double> rates;
    };

    // One frame size as the program takes it.
    struct Mode
    {
        QSize size;
        quint32 fourcc = 0;
        double fps = 0.0;
    };

    // Asks the V4L2 node at devicePath for its formats, sizes and rates
    // (VIDIOC_ENUM_FMT, VIDIOC_ENUM_FRAMESIZES, VIDIOC_ENUM_FRAMEINTERVALS); only
    // discrete sizes of the formats the capture can convert count. False, with
    // the errno in *error, when the node cannot be opened or asked.
    static bool query(const QString &devicePath, QList<Offer> *offers, int *error);

    // One mode per offered size, MJPG preferred, each at its best rate; the
    // smallest size first.
    static QList<Mode> choose(const QList<Offer> &offers);

    // The size a camera with these modes starts at: stored when it is one of
    // them, else the largest up to 1920x1080, else the smallest.
    static QSize startSize(const QList<Mode> &modes, const QSize &stored);

    // The mode of size among modes; null when there is none.
    static const Mode *find(const QList<Mode> &modes, const QSize &size);
};
