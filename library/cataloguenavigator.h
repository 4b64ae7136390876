#pragma once

#include "annotate/photonavigator.h"

#include <QPointer>

class MediaCatalogue;

// The photos of a photo list as its preview windows step through them: the list's
// entries as they are at each step. A list that has gone has no photos to step to.
class CatalogueNavigator : public PhotoNavigator
{
public:
    // Steps through the entries of catalogue.
    explicit CatalogueNavigator(MediaCatalogue *catalogue);

    int count() const override;
    QString pathAt(int index) const override;

private:
    QPointer<MediaCatalogue> m_catalogue;
};
