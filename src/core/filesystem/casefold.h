// Letter case folding shared by the name order, the file patterns and the
// folder index: ASCII directly (the common case, no table lookup), the rest
// by Unicode case folding.
#pragma once

#include <QChar>

constexpr char FoldAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

inline QChar FoldCase(QChar c)
{
    if (c.unicode() < 0x80)
        return QChar(char16_t(FoldAscii(char(c.unicode()))));
    return c.toCaseFolded();
}
