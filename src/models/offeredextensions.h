// The extensions the new-extension and filter lists offer.
#pragma once

#include <QStringList>

inline QStringList OfferedExtensions()
{
    return {QStringLiteral("jpg"), QStringLiteral("gif"), QStringLiteral("bmp"), QStringLiteral("txt"),
            QStringLiteral("doc")};
}
