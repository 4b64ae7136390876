#include "common/savename.h"

#include <QFileInfo>
#include <QRegularExpression>

QString SaveName::withFilterSuffix(const QString &name, const QString &filter)
{
    if (!QFileInfo(name).suffix().isEmpty())
        return name;
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    const QRegularExpressionMatch match = pattern.match(filter);
    if (!match.hasMatch())
        return name;
    // "slide." has no suffix either; it takes the extension without a second dot.
    return (name.endsWith('.') ? name : name + '.') + match.captured(1);
}
