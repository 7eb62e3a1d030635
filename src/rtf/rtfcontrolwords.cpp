/*
 * Maps the RTF control words that the reader knows to actions, and each action to the category
 * that decides which handler gets it. FindRtfControlWord looks a name up in a table built once, on
 * first use, and the caller then asks the result for its category(). A name missing from the table
 * gives null; RtfDocumentBuilder ignores such a word, or skips its group if \* came before it. A
 * new word takes a table entry, and a new action also takes a case in category() and one in the
 * builder.
 */
#include "rtf/rtfcontrolwords.h"

#include <unordered_map>

namespace {

using Action = RtfControlWord::Action;

// The keys are views and not copies, so each must point at text that lives as long as the program,
// as string literals do. A name put together at run time would leave a dangling key.
const std::unordered_map<std::string_view, RtfControlWord> &controlWords()
{
    // C++ initialises a function-local static once, even if several threads make the first call
    // together. The table is const from then on, so pointers to its entries stay valid while the
    // program runs, which FindRtfControlWord relies on.
    static const std::unordered_map<std::string_view, RtfControlWord> table = [] {
        // Several spellings may share an action: li and lin both set the left indent, so the one
        // that comes later in the text wins. page and sect count as plain paragraph ends. Entries
        // for Action::Character carry a second value, the character to insert; for other actions
        // it stays 0.
        std::unordered_map<std::string_view, RtfControlWord> t = {
            {"fonttbl", {Action::FontTable}},
            {"colortbl", {Action::ColorTable}},
            {"field", {Action::Field}},
            {"fldinst", {Action::FieldInstruction}},
            {"fldrslt", {Action::FieldResult}},
            {"ansi", {Action::Ansi}},
            {"mac", {Action::Mac}},
            {"pc", {Action::Pc}},
            {"pca", {Action::Pca}},
            {"ansicpg", {Action::AnsiCodePage}},
            {"deff", {Action::DefaultFont}},
            {"f", {Action::Font}},
            {"fcharset", {Action::FontCharset}},
            {"cpg", {Action::FontCodePage}},
            {"red", {Action::Red}},
            {"green", {Action::Green}},
            {"blue", {Action::Blue}},
            {"plain", {Action::Plain}},
            {"b", {Action::Bold}},
            {"i", {Action::Italic}},
            {"ulnone", {Action::UnderlineNone}},
            {"strike", {Action::Strike}},
            {"striked", {Action::Strike}},
            {"v", {Action::Hidden}},
            {"fs", {Action::FontSize}},
            {"cf", {Action::Color}},
            {"highlight", {Action::Highlight}},
            {"cb", {Action::Background}},
            {"chcbpat", {Action::Background}},
            {"super", {Action::Superscript}},
            {"sub", {Action::Subscript}},
            {"nosupersub", {Action::NoSuperSub}},
            {"pard", {Action::Pard}},
            {"ql", {Action::AlignLeft}},
            {"qc", {Action::AlignCenter}},
            {"qr", {Action::AlignRight}},
            {"qj", {Action::AlignJustify}},
            {"qd", {Action::AlignJustify}},
            {"li", {Action::LeftIndent}},
            {"lin", {Action::LeftIndent}},
            {"ri", {Action::RightIndent}},
            {"rin", {Action::RightIndent}},
            {"fi", {Action::FirstIndent}},
            {"sb", {Action::SpaceBefore}},
            {"sa", {Action::SpaceAfter}},
            {"sl", {Action::LineSpacing}},
            {"slmult", {Action::LineMultiple}},
            {"tx", {Action::TabStop}},
            {"tqr", {Action::TabRight}},
            {"tqc", {Action::TabCenter}},
            {"tqdec", {Action::TabDecimal}},
            {"intbl", {Action::InTable}},
            {"par", {Action::Paragraph}},
            {"sect", {Action::Paragraph}},
            {"page", {Action::Paragraph}},
            {"u", {Action::Unicode}},
            {"uc", {Action::UnicodeSkip}},
            {"cell", {Action::Cell}},
            // Tables inside a cell show flattened: their cells as tabs, their rows as paragraphs.
            {"nestcell", {Action::Character, u'\t'}},
            {"row", {Action::Row}},
            {"nestrow", {Action::Paragraph}},
            {"trowd", {Action::RowDefaults}},
            {"cellx", {Action::CellEdge}},
            {"trgaph", {Action::CellGap}},
            {"trleft", {Action::RowLeft}},
            {"brdrnone", {Action::NoBorder}},
            {"brdrtbl", {Action::NoBorder}},
            {"tab", {Action::Character, u'\t'}},
            {"line", {Action::Character, u'\u2028'}},
            {"emdash", {Action::Character, u'\u2014'}},
            {"endash", {Action::Character, u'\u2013'}},
            {"emspace", {Action::Character, u'\u2003'}},
            {"enspace", {Action::Character, u'\u2002'}},
            {"qmspace", {Action::Character, u'\u2005'}},
            {"bullet", {Action::Character, u'\u2022'}},
            {"lquote", {Action::Character, u'\u2018'}},
            {"rquote", {Action::Character, u'\u2019'}},
            {"ldblquote", {Action::Character, u'\u201C'}},
            {"rdblquote", {Action::Character, u'\u201D'}},
            {"zwj", {Action::Character, u'\u200D'}},
            {"zwnj", {Action::Character, u'\u200C'}},
            {"ltrmark", {Action::Character, u'\u200E'}},
            {"rtlmark", {Action::Character, u'\u200F'}},
        };
        for (const char *underline :
             {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash", "ulth", "ulthd", "ulthdash",
              "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw", "ulwave"})
            t.emplace(underline, RtfControlWord{Action::Underline});
        // The side itself is not kept. The word only sets a flag in RtfDocumentBuilder that the
        // next border style uses up, so \clbrdrt\brdrs gives the table borders, while a style with
        // no pending side does nothing.
        for (const char *side : {"trbrdrt", "trbrdrl", "trbrdrb", "trbrdrr", "trbrdrh", "trbrdrv", "clbrdrt", "clbrdrl",
                                 "clbrdrb", "clbrdrr"})
            t.emplace(side, RtfControlWord{Action::BorderSide});
        // The style is not kept either: brdrdb and brdrdot lead to the same call. brdrnone and
        // brdrtbl have entries of their own above, because they cancel the pending side.
        for (const char *style :
             {"brdrs", "brdrth", "brdrsh", "brdrdb", "brdrdot", "brdrdash", "brdrdashsm", "brdrhair", "brdrtriple",
              "brdrinset", "brdroutset", "brdrwavy", "brdremboss", "brdrengrave"})
            t.emplace(style, RtfControlWord{Action::BorderStyle});
        // Destinations that hold nothing the reader shows.
        for (const char *skipped : {"aftncn",
                                    "aftnsep",
                                    "aftnsepc",
                                    "annotation",
                                    "atnauthor",
                                    "atnid",
                                    "author",
                                    "background",
                                    "bkmkend",
                                    "bkmkstart",
                                    "buptim",
                                    "category",
                                    "colorschememapping",
                                    "comment",
                                    "company",
                                    "creatim",
                                    "datafield",
                                    "datastore",
                                    "do",
                                    "doccomm",
                                    "docvar",
                                    "falt",
                                    "filetbl",
                                    "footer",
                                    "footerf",
                                    "footerl",
                                    "footerr",
                                    "footnote",
                                    "ftncn",
                                    "ftnsep",
                                    "ftnsepc",
                                    "generator",
                                    "header",
                                    "headerf",
                                    "headerl",
                                    "headerr",
                                    "hlinkbase",
                                    "info",
                                    "keywords",
                                    "latentstyles",
                                    "listoverridetable",
                                    "listtable",
                                    "manager",
                                    "nonshppict",
                                    "object",
                                    "objdata",
                                    "operator",
                                    "panose",
                                    "pgdsctbl",
                                    "pict",
                                    "pn",
                                    "printim",
                                    "private",
                                    "revtbl",
                                    "revtim",
                                    "rsidtbl",
                                    "rxe",
                                    "shp",
                                    "shpinst",
                                    "shppict",
                                    "stylesheet",
                                    "subject",
                                    "tc",
                                    "template",
                                    "themedata",
                                    "title",
                                    "txe",
                                    "userprops",
                                    "xe",
                                    "xmlnstbl"})
            t.emplace(skipped, RtfControlWord{Action::SkipDestination});
        return t;
    }();
    return table;
}

} // namespace

// Sorts actions by the handler that RtfDocumentBuilder calls for them. Words inside the font and
// colour tables are passed on before the category is asked for, so the result matters only outside
// those tables.
RtfControlWord::Category RtfControlWord::category() const
{
    // There is no default label, so a compiler that checks switches over enums can report an
    // action added without a category.
    switch (action) {
    // The builder deals with SkipDestination before it asks for a category; the others reach its
    // destination handler.
    case Action::FontTable:
    case Action::ColorTable:
    case Action::Field:
    case Action::FieldInstruction:
    case Action::FieldResult:
    case Action::SkipDestination:
        return Category::Destination;
    // These change settings of the whole document, so closing a group does not undo them.
    case Action::Ansi:
    case Action::Mac:
    case Action::Pc:
    case Action::Pca:
    case Action::AnsiCodePage:
    case Action::DefaultFont:
        return Category::Document;
    // The builder sees this category only when the word stands outside its table, and then drops
    // the word.
    case Action::FontCharset:
    case Action::FontCodePage:
    case Action::Red:
    case Action::Green:
    case Action::Blue:
        return Category::TableEntry;
    // These end up in the group's character state, so a closing brace brings the earlier values
    // back. Font is here for its use in running text; in the font table the same word goes to the
    // font table object.
    case Action::Font:
    case Action::Plain:
    case Action::Bold:
    case Action::Italic:
    case Action::Underline:
    case Action::UnderlineNone:
    case Action::Strike:
    case Action::Hidden:
    case Action::FontSize:
    case Action::Color:
    case Action::Highlight:
    case Action::Background:
    case Action::Superscript:
    case Action::Subscript:
    case Action::NoSuperSub:
        return Category::Character;
    // These are stored in the group's paragraph state and take effect when the paragraph ends.
    case Action::Pard:
    case Action::AlignLeft:
    case Action::AlignCenter:
    case Action::AlignRight:
    case Action::AlignJustify:
    case Action::LeftIndent:
    case Action::RightIndent:
    case Action::FirstIndent:
    case Action::SpaceBefore:
    case Action::SpaceAfter:
    case Action::LineSpacing:
    case Action::LineMultiple:
    case Action::TabStop:
    case Action::TabRight:
    case Action::TabCenter:
    case Action::TabDecimal:
        return Category::Paragraph;
    // InTable is really a paragraph property, which the builder stores whatever the destination;
    // the rest act only in the body.
    case Action::InTable:
    case Action::Cell:
    case Action::Row:
    case Action::RowDefaults:
    case Action::CellEdge:
    case Action::CellGap:
    case Action::RowLeft:
    case Action::BorderSide:
    case Action::BorderStyle:
    case Action::NoBorder:
        return Category::Table;
    // Two actions share their names with other categories: Paragraph ends a paragraph and
    // Character inserts one, so neither is formatting.
    case Action::Paragraph:
    case Action::Character:
    case Action::Unicode:
    case Action::UnicodeSkip:
        return Category::Text;
    }
    // Every enumerator returns above. This line covers any other value, since running off the end
    // of a function that returns a value is undefined.
    return Category::Text;
}

// The match is exact and case-sensitive, on the name without its backslash or number: for \fs24
// the name is fs.
const RtfControlWord *FindRtfControlWord(std::string_view name)
{
    // This must be a reference: a copy of the table would die on return and leave the caller with
    // a dangling pointer.
    const auto &words = controlWords();
    const auto it = words.find(name);
    return it == words.end() ? nullptr : &it->second;
}
