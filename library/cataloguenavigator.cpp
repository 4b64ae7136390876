/*
 * Reads the list's current rows at each step; once the list is gone, the QPointer is null, so
 * count is 0.
 */
#include "library/cataloguenavigator.h"

#include "library/mediacatalogue.h"

CatalogueNavigator::CatalogueNavigator(MediaCatalogue *catalogue)
    : m_catalogue(catalogue)
{
}

int CatalogueNavigator::count() const
{
    return m_catalogue ? m_catalogue->rowCount() : 0;
}

QString CatalogueNavigator::pathAt(int index) const
{
    return m_catalogue ? m_catalogue->pathAt(index) : QString();
}
