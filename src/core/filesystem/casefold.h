// Letter case folding shared by the name order, the file patterns, the
// folder index and the edits of names: ASCII directly (the common case, no table lookup), the rest
// by Unicode case folding.
#pragma once

#include <QByteArrayView>
#include <QChar>
#include <algorithm>

// Whether every byte is ASCII: then case folds byte by byte.
inline bool IsAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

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
