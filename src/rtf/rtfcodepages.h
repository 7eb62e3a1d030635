// Code pages of RTF text: which code page a font's character set stands for,
// and turning the bytes of a run of text into Unicode.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace RtfCodePages {

constexpr int kUtf8 = 65001;
constexpr int kWindowsWestern = 1252;
// Windows' number for fonts whose bytes pick glyphs rather than letters.
constexpr int kSymbol = 42;
// Ours, not Windows': the Wingdings dingbat font, whose glyphs differ from Symbol's.
constexpr int kWingdings = -42;

constexpr bool IsSymbolFont(int codePage)
{
    return codePage == kSymbol || codePage == kWingdings;
}

// The code page that \fcharsetN stands for; 0 when the charset defers to the
// document's code page (DEFAULT_CHARSET) or is unknown.
int ForCharset(int charset);

// Decodes bytes in the given code page. Single-byte Windows, DOS and Mac Roman
// code pages, UTF-8 and the two symbol fonts are decoded exactly; each
// character of a double-byte Asian code page becomes one "?"; any other code
// page is read as 1252. Bytes a code page leaves undefined become U+FFFD.
QString Decode(QByteArrayView bytes, int codePage);

} // namespace RtfCodePages
