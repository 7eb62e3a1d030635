// The document's font table: each font's name and the code page its text is
// written in.
#pragma once

#include <QHash>
#include <QString>
#include <cstdint>
#include <string_view>

class RtfFontTable
{
public:
    // A control word inside the font table's group.
    void handleWord(std::string_view word, int32_t parameter);
    // Text inside the font table: the entries' names, each ended by ";".
    void addText(const QString &text);
    // Ends the entry being read, at its ";" or at the end of its group.
    void finishEntry();
    // \deffN: the font of text that names none.
    void setDefaultFont(int font) { m_defaultFont = font; }

    // The code page the entry being read writes its name in; 0: the document's.
    int entryCodePage() const;
    // Of font index font, or of the default font when font is negative.
    // Code page 0: the document's. Name empty: unknown.
    int codePage(int font) const;
    QString name(int font) const;
    // The family text of that font shows in. A symbol font's bytes are read
    // as the Unicode characters they draw, which the symbol font itself may
    // not hold on this desktop, so its text shows in the default font.
    QString family(int font) const;

private:
    struct Font
    {
        QString name;
        int codePage = 0; // 0: the document's
    };

    const Font *find(int font) const;

    QHash<int, Font> m_fonts;
    int m_entry = -1; // the entry being read
    int m_defaultFont = 0;
};
