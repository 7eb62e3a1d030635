/*
 * Collects fonts by index while the font table is read, then answers for a font's code page and
 * name. An "f" word opens an entry, later words and text fill it through m_entry, and a semicolon
 * closes it. While m_entry is -1, other words and all text are dropped.
 */
#include "rtf/rtffonttable.h"

#include "rtf/rtfcodepages.h"
#include "rtf/rtfreader.h"

#include <utility>

void RtfFontTable::handleWord(std::string_view word, int32_t parameter)
{
    if (word == "f") {
        m_entry = -1;
        // A full table still accepts an index it already holds; the insert then starts that entry
        // afresh.
        if (parameter >= 0 && (m_fonts.contains(parameter) || m_fonts.size() < RtfLimits::kMaxFonts)) {
            m_entry = parameter;
            m_fonts.insert(parameter, Font{});
        }
    } else if (m_entry >= 0) {
        Font &font = m_fonts[m_entry];
        // "cpg" wins in either order: after cpg 1251 the code page is no longer 0, so a later
        // "fcharset" changes nothing.
        if (word == "fcharset" && font.codePage == 0)
            font.codePage = RtfCodePages::ForCharset(parameter);
        else if (word == "cpg" && parameter > 0)
            font.codePage = parameter;
    }
}

void RtfFontTable::addText(const QString &text)
{
    for (const QChar c : text) {
        if (m_entry < 0 || !m_fonts.contains(m_entry))
            return;
        Font &font = m_fonts[m_entry];
        if (c == u';')
            finishEntry();
        else if (font.name.size() < 128)
            font.name += c;
    }
}

void RtfFontTable::finishEntry()
{
    // Clearing m_entry here makes a second call harmless, since -1 is never a key.
    const auto it = m_fonts.find(std::exchange(m_entry, -1));
    if (it == m_fonts.end())
        return;
    it->name = it->name.trimmed();
    // Wingdings says it is a symbol font, but its glyphs are not Symbol's.
    if (it->codePage == RtfCodePages::kSymbol && it->name.startsWith(QLatin1String("Wingdings")))
        it->codePage = RtfCodePages::kWingdings;
}

int RtfFontTable::entryCodePage() const
{
    const auto it = m_fonts.constFind(m_entry);
    const int codePage = it == m_fonts.cend() ? 0 : it->codePage;
    // A symbol font's name is still written in letters.
    return RtfCodePages::IsSymbolFont(codePage) ? 0 : codePage;
}

const RtfFontTable::Font *RtfFontTable::find(int font) const
{
    // Only a negative index falls back to the default font; an unknown one gives null.
    const auto it = m_fonts.constFind(font >= 0 ? font : m_defaultFont);
    return it == m_fonts.cend() ? nullptr : &*it;
}

int RtfFontTable::codePage(int font) const
{
    const Font *found = find(font);
    return found ? found->codePage : 0;
}

QString RtfFontTable::name(int font) const
{
    const Font *found = find(font);
    return found ? found->name : QString();
}

QString RtfFontTable::family(int font) const
{
    if (!RtfCodePages::IsSymbolFont(codePage(font)))
        return name(font);
    // Empty when the default font is a symbol font too.
    return RtfCodePages::IsSymbolFont(codePage(-1)) ? QString() : name(-1);
}
