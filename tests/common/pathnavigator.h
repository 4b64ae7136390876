#pragma once

#include "annotate/photonavigator.h"

#include <QStringList>

// A preview window's photos as a plain list of paths, which a test changes at will.
class PathNavigator : public PhotoNavigator
{
public:
    QStringList paths;

    int count() const override { return paths.size(); }
    QString pathAt(int index) const override { return paths.at(index); }
};
