// The control words of RTF that the reader acts on, and what each one does.
#pragma once

#include <string_view>

struct RtfControlWord
{
    enum class Action {
        // destinations
        FontTable,
        ColorTable,
        Field,
        FieldInstruction,
        FieldResult,
        SkipDestination,
        // document and font table
        Ansi,
        Mac,
        Pc,
        Pca,
        AnsiCodePage,
        DefaultFont,
        Font,
        FontCharset,
        FontCodePage,
        Red,
        Green,
        Blue,
        // characters
        Plain,
        Bold,
        Italic,
        Underline,
        UnderlineNone,
        Strike,
        Hidden,
        FontSize,
        Color,
        Highlight,
        Background,
        Superscript,
        Subscript,
        NoSuperSub,
        // paragraphs
        Pard,
        AlignLeft,
        AlignCenter,
        AlignRight,
        AlignJustify,
        LeftIndent,
        RightIndent,
        FirstIndent,
        SpaceBefore,
        SpaceAfter,
        LineSpacing,
        LineMultiple,
        TabStop,
        TabRight,
        TabCenter,
        TabDecimal,
        InTable,
        // text
        Paragraph,
        Character,
        Unicode,
        UnicodeSkip,
        Cell,
        Row,
        RowDefaults,
        CellEdge,
    };

    Action action;
    char16_t character = 0; // for Action::Character: the character the word stands for
};

// The known word of that name, or null for a word the reader ignores.
const RtfControlWord *FindRtfControlWord(std::string_view name);
