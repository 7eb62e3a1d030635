// The folder name that stands for the product in the user's configuration and
// state folders.
#pragma once

#include <QString>

// The product name itself, or "unnamed-product" when it is empty, ".", "..",
// holds a "/" or NUL, or is too long for a file name (with ".conf" added, the
// settings file's own name).
QString ProductFolderName(const QString &productName);
