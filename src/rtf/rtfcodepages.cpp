/*
 * Turns the bytes of RTF text into Unicode. ForCharset() maps a font's charset number to a code
 * page, and Decode() picks the way for that page: UTF-8 goes to Qt, double-byte pages to
 * decodeDoubleByte(), and the rest are looked up byte by byte in constant tables. No state is kept
 * between calls, so a character of several bytes has to arrive whole in one call.
 */
#include "rtf/rtfcodepages.h"

#include <algorithm>
#include <array>
#include <utility>

namespace RtfCodePages {
namespace {

// One single-byte code page. Only the upper half is listed, since Decode() passes bytes below 0x80
// through unchanged.
struct UpperHalf
{
    int codePage;
    std::array<char16_t, 128> characters; // bytes 0x80-0xFF
};

// A table for kWindowsWestern has to be among these: Decode() falls back on it and then reads
// through the pointer.
constexpr UpperHalf kUpperHalves[] = {
#include "rtf/rtfcodepagetables.inc"
};

// The Symbol font's glyphs that differ from ASCII, as Unicode.
constexpr std::pair<unsigned char, char16_t> kSymbolGlyphs[] = {
    {0x22, u'\u2200'}, {0x24, u'\u2203'}, {0x27, u'\u220B'}, {0x2A, u'\u2217'}, {0x2D, u'\u2212'}, {0x40, u'\u2245'},
    {0x41, u'\u0391'}, {0x42, u'\u0392'}, {0x43, u'\u03A7'}, {0x44, u'\u0394'}, {0x45, u'\u0395'}, {0x46, u'\u03A6'},
    {0x47, u'\u0393'}, {0x48, u'\u0397'}, {0x49, u'\u0399'}, {0x4A, u'\u03D1'}, {0x4B, u'\u039A'}, {0x4C, u'\u039B'},
    {0x4D, u'\u039C'}, {0x4E, u'\u039D'}, {0x4F, u'\u039F'}, {0x50, u'\u03A0'}, {0x51, u'\u0398'}, {0x52, u'\u03A1'},
    {0x53, u'\u03A3'}, {0x54, u'\u03A4'}, {0x55, u'\u03A5'}, {0x56, u'\u03C2'}, {0x57, u'\u03A9'}, {0x58, u'\u039E'},
    {0x59, u'\u03A8'}, {0x5A, u'\u0396'}, {0x5C, u'\u2234'}, {0x5E, u'\u22A5'}, {0x61, u'\u03B1'}, {0x62, u'\u03B2'},
    {0x63, u'\u03C7'}, {0x64, u'\u03B4'}, {0x65, u'\u03B5'}, {0x66, u'\u03C6'}, {0x67, u'\u03B3'}, {0x68, u'\u03B7'},
    {0x69, u'\u03B9'}, {0x6A, u'\u03D5'}, {0x6B, u'\u03BA'}, {0x6C, u'\u03BB'}, {0x6D, u'\u03BC'}, {0x6E, u'\u03BD'},
    {0x6F, u'\u03BF'}, {0x70, u'\u03C0'}, {0x71, u'\u03B8'}, {0x72, u'\u03C1'}, {0x73, u'\u03C3'}, {0x74, u'\u03C4'},
    {0x75, u'\u03C5'}, {0x76, u'\u03D6'}, {0x77, u'\u03C9'}, {0x78, u'\u03BE'}, {0x79, u'\u03C8'}, {0x7A, u'\u03B6'},
    {0x7E, u'\u223C'}, {0xA0, u'\u20AC'}, {0xA1, u'\u03D2'}, {0xA2, u'\u2032'}, {0xA3, u'\u2264'}, {0xA4, u'\u2044'},
    {0xA5, u'\u221E'}, {0xA6, u'\u0192'}, {0xA7, u'\u2663'}, {0xA8, u'\u2666'}, {0xA9, u'\u2665'}, {0xAA, u'\u2660'},
    {0xAB, u'\u2194'}, {0xAC, u'\u2190'}, {0xAD, u'\u2191'}, {0xAE, u'\u2192'}, {0xAF, u'\u2193'}, {0xB0, u'\u00B0'},
    {0xB1, u'\u00B1'}, {0xB2, u'\u2033'}, {0xB3, u'\u2265'}, {0xB4, u'\u00D7'}, {0xB5, u'\u221D'}, {0xB6, u'\u2202'},
    {0xB7, u'\u2022'}, {0xB8, u'\u00F7'}, {0xB9, u'\u2260'}, {0xBA, u'\u2261'}, {0xBB, u'\u2248'}, {0xBC, u'\u2026'},
    {0xBF, u'\u21B5'}, {0xC0, u'\u2135'}, {0xC1, u'\u2111'}, {0xC2, u'\u211C'}, {0xC3, u'\u2118'}, {0xC4, u'\u2297'},
    {0xC5, u'\u2295'}, {0xC6, u'\u2205'}, {0xC7, u'\u2229'}, {0xC8, u'\u222A'}, {0xC9, u'\u2283'}, {0xCA, u'\u2287'},
    {0xCB, u'\u2284'}, {0xCC, u'\u2282'}, {0xCD, u'\u2286'}, {0xCE, u'\u2208'}, {0xCF, u'\u2209'}, {0xD0, u'\u2220'},
    {0xD1, u'\u2207'}, {0xD2, u'\u00AE'}, {0xD3, u'\u00A9'}, {0xD4, u'\u2122'}, {0xD5, u'\u220F'}, {0xD6, u'\u221A'},
    {0xD7, u'\u22C5'}, {0xD8, u'\u00AC'}, {0xD9, u'\u2227'}, {0xDA, u'\u2228'}, {0xDB, u'\u21D4'}, {0xDC, u'\u21D0'},
    {0xDD, u'\u21D1'}, {0xDE, u'\u21D2'}, {0xDF, u'\u21D3'}, {0xE0, u'\u25CA'}, {0xE1, u'\u2329'}, {0xE2, u'\u00AE'},
    {0xE3, u'\u00A9'}, {0xE4, u'\u2122'}, {0xE5, u'\u2211'}, {0xF1, u'\u232A'}, {0xF2, u'\u222B'},
};

// The Wingdings glyphs that lists use as bullets. Other dingbats have no
// fitting character and show as a plain bullet, which is what they mostly are.
constexpr std::pair<unsigned char, char16_t> kWingdingsGlyphs[] = {
    {0x6C, u'\u25CF'}, {0x6E, u'\u25A0'}, {0x71, u'\u2751'}, {0x76, u'\u2756'},
    {0x9F, u'\u2022'}, {0xA7, u'\u25AA'}, {0xD8, u'\u27A2'}, {0xFC, u'\u2713'},
};

constexpr char16_t kReplacement = u'\uFFFD';

// Binary search, so a table must stay sorted by byte; an entry out of order could be missed. In
// kSymbolGlyphs, 0x61 finds U+03B1, while 0x31 has no entry and gives `otherwise`.
template<size_t N>
char16_t lookUp(const std::pair<unsigned char, char16_t> (&table)[N], unsigned char byte, char16_t otherwise)
{
    const auto *end = table + N;
    const auto *it
        = std::lower_bound(table, end, byte, [](const auto &entry, unsigned char b) { return entry.first < b; });
    return it != end && it->first == byte ? it->second : otherwise;
}

// Returns null for a page without a table; Decode() deals with that.
const UpperHalf *upperHalfFor(int codePage)
{
    for (const UpperHalf &table : kUpperHalves)
        if (table.codePage == codePage)
            return &table;
    return nullptr;
}

bool isDoubleByte(int codePage)
{
    return codePage == 932 || codePage == 936 || codePage == 949 || codePage == 950 || codePage == 1361;
}

// Page 932 has a gap between its two lead ranges, where 0xA1 to 0xDF are characters of a single
// byte. The other double-byte pages use one unbroken range.
bool isLeadByte(int codePage, unsigned char byte)
{
    if (codePage == 932)
        return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    return byte >= 0x81 && byte <= 0xFE;
}

// Keeps ASCII and puts one question mark for each pair. In page 932 the bytes 41 88 9F B1 become
// "A", "?" and U+FF71.
QString decodeDoubleByte(QByteArrayView bytes, int codePage)
{
    QString text;
    text.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80) {
            text += QChar(byte);
        } else if (isLeadByte(codePage, byte)) {
            text += u'?'; // the pair's character, which we have no table for
            // Skips the second byte, which can lie in the ASCII range and would otherwise show up
            // as a stray letter. If the lead byte is the last one, the index just passes the end
            // and the loop stops.
            ++i;
        } else if (codePage == 932 && byte >= 0xA1 && byte <= 0xDF) {
            // For example, 0xB1 gives 0xFF61 + 0x10 = 0xFF71.
            text += QChar(char16_t(0xFF61 + (byte - 0xA1))); // half-width katakana
        } else {
            // A byte that is neither ASCII nor a lead byte stands alone, so nothing after it is
            // skipped. In page 932 these are 0x80, 0xA0 and 0xFD to 0xFF, in the others 0x80 and
            // 0xFF.
            text += u'?';
        }
    }
    return text;
}

} // namespace

// Gives 0 for a charset not listed. Decode() reads any page it has no table for as
// kWindowsWestern.
int ForCharset(int charset)
{
    switch (charset) {
    case 0:
        return 1252;
    case 2:
        return kSymbol;
    case 77:
        return 10000;
    case 128:
        return 932;
    case 129:
        return 949;
    case 130:
        return 1361;
    case 134:
        return 936;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    case 254:
        return 437;
    case 255:
        return 850;
    default:
        return 0;
    }
}

QString Decode(QByteArrayView bytes, int codePage)
{
    if (codePage == kUtf8)
        return QString::fromUtf8(bytes);
    if (isDoubleByte(codePage))
        return decodeDoubleByte(bytes, codePage);

    // After this, `upper` can be null only for kSymbol and kWingdings, whose branches below never
    // use it.
    const UpperHalf *upper = upperHalfFor(codePage);
    if (!upper && codePage != kSymbol && codePage != kWingdings)
        upper = upperHalfFor(kWindowsWestern);

    // Each byte gives exactly one character here, so the string has its final size from the start.
    // It is uninitialized, so the loop must write every place.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char c : bytes) {
        // Plain char may be signed; without the cast, bytes from 0x80 up could turn negative and
        // pass for ASCII.
        const auto byte = static_cast<unsigned char>(c);
        char16_t character;
        // Symbol keeps ASCII bytes that have no entry and shows U+FFFD for unknown upper ones.
        // Wingdings keeps only bytes up to the blank, 0x20, and shows a bullet for any other
        // without an entry: 0xA7 gives U+25AA, 0x41 gives U+2022.
        if (codePage == kSymbol)
            character = lookUp(kSymbolGlyphs, byte, byte < 0x80 ? char16_t(byte) : kReplacement);
        else if (codePage == kWingdings)
            character = byte <= 0x20 ? char16_t(byte) : lookUp(kWingdingsGlyphs, byte, u'\u2022');
        else
            character = byte < 0x80 ? char16_t(byte) : upper->characters[byte - 0x80];
        *out++ = QChar(character);
    }
    return text;
}

} // namespace RtfCodePages
