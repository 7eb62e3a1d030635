/*
 * Keeps a product name fit to be one folder name, else substitutes a fixed one.
 */
#include "core/records/productfoldername.h"

#include <climits>

QString ProductFolderName(const QString &productName)
{
    // NAME_MAX counts bytes, hence the size in UTF-8.
    const QString fileName = productName + QStringLiteral(".conf");
    if (productName.isEmpty() || productName == QLatin1String(".") || productName == QLatin1String("..")
        || productName.contains(u'/') || productName.contains(QChar(u'\0')) || fileName.toUtf8().size() > NAME_MAX)
        return QStringLiteral("unnamed-product");
    return productName;
}
