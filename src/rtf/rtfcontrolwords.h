// The control words of RTF that the reader acts on, and what each one does.
#pragma once

#include <string_view>

struct RtfControlWord
{
    // What a word is about; the document builder has one handler for each.
    enum class Category {
        Destination, // starts a group's destination
        Document, // the document's code page and default font
        TableEntry, // only meaningful inside the font or colour table
        Character, // character formatting
        Paragraph, // paragraph formatting
        Table, // table rows and cells
        Text, // stands for text: characters, paragraph ends, \u
    };

    enum class Action {
        // destinations
        FontTable,
        ColorTable,
        Field,
        FieldInstruction,
        FieldResult,
        SkipDestination,
        // document
        Ansi,
        Mac,
        Pc,
        Pca,
        AnsiCodePage,
        DefaultFont,
        // font and colour table entries
        FontCharset,
        FontCodePage,
        Red,
        Green,
        Blue,
        // characters
        Font,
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
        // tables
        InTable,
        Cell,
        Row,
        RowDefaults,
        CellEdge,
        CellGap,
        RowLeft,
        BorderSide,
        BorderStyle,
        NoBorder,
        // text
        Paragraph,
        Character,
        Unicode,
        UnicodeSkip,
    };

    Action action;
    char16_t character = 0; // for Action::Character: the character the word stands for

    Category category() const;
};

// The known word of that name, or null for a word the reader ignores.
const RtfControlWord *FindRtfControlWord(std::string_view name);
