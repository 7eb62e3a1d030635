#include "rtf/rtfcontrolwords.h"

#include <unordered_map>

namespace {

using Action = RtfControlWord::Action;

const std::unordered_map<std::string_view, RtfControlWord> &controlWords()
{
    static const std::unordered_map<std::string_view, RtfControlWord> table = [] {
        std::unordered_map<std::string_view, RtfControlWord> t = {
            {"fonttbl", {Action::FontTable}}, {"colortbl", {Action::ColorTable}},
            {"field", {Action::Field}}, {"fldinst", {Action::FieldInstruction}}, {"fldrslt", {Action::FieldResult}},
            {"ansi", {Action::Ansi}}, {"mac", {Action::Mac}}, {"pc", {Action::Pc}}, {"pca", {Action::Pca}},
            {"ansicpg", {Action::AnsiCodePage}}, {"deff", {Action::DefaultFont}}, {"f", {Action::Font}},
            {"fcharset", {Action::FontCharset}}, {"cpg", {Action::FontCodePage}},
            {"red", {Action::Red}}, {"green", {Action::Green}}, {"blue", {Action::Blue}},
            {"plain", {Action::Plain}}, {"b", {Action::Bold}}, {"i", {Action::Italic}},
            {"ulnone", {Action::UnderlineNone}}, {"strike", {Action::Strike}}, {"striked", {Action::Strike}},
            {"v", {Action::Hidden}}, {"fs", {Action::FontSize}}, {"cf", {Action::Color}},
            {"highlight", {Action::Highlight}}, {"cb", {Action::Background}}, {"chcbpat", {Action::Background}},
            {"super", {Action::Superscript}}, {"sub", {Action::Subscript}}, {"nosupersub", {Action::NoSuperSub}},
            {"pard", {Action::Pard}}, {"ql", {Action::AlignLeft}}, {"qc", {Action::AlignCenter}},
            {"qr", {Action::AlignRight}}, {"qj", {Action::AlignJustify}}, {"qd", {Action::AlignJustify}},
            {"li", {Action::LeftIndent}}, {"lin", {Action::LeftIndent}}, {"ri", {Action::RightIndent}},
            {"rin", {Action::RightIndent}}, {"fi", {Action::FirstIndent}}, {"sb", {Action::SpaceBefore}},
            {"sa", {Action::SpaceAfter}}, {"sl", {Action::LineSpacing}}, {"slmult", {Action::LineMultiple}},
            {"tx", {Action::TabStop}}, {"tqr", {Action::TabRight}}, {"tqc", {Action::TabCenter}},
            {"tqdec", {Action::TabDecimal}}, {"intbl", {Action::InTable}},
            {"par", {Action::Paragraph}}, {"sect", {Action::Paragraph}}, {"page", {Action::Paragraph}},
            {"u", {Action::Unicode}}, {"uc", {Action::UnicodeSkip}},
            {"cell", {Action::Cell}}, {"nestcell", {Action::Cell}}, {"row", {Action::Row}},
            {"nestrow", {Action::Row}}, {"trowd", {Action::RowDefaults}}, {"cellx", {Action::CellEdge}},
            {"tab", {Action::Character, u'\t'}}, {"line", {Action::Character, u'\u2028'}},
            {"emdash", {Action::Character, u'\u2014'}}, {"endash", {Action::Character, u'\u2013'}},
            {"emspace", {Action::Character, u'\u2003'}}, {"enspace", {Action::Character, u'\u2002'}},
            {"qmspace", {Action::Character, u'\u2005'}}, {"bullet", {Action::Character, u'\u2022'}},
            {"lquote", {Action::Character, u'\u2018'}}, {"rquote", {Action::Character, u'\u2019'}},
            {"ldblquote", {Action::Character, u'\u201C'}}, {"rdblquote", {Action::Character, u'\u201D'}},
            {"zwj", {Action::Character, u'\u200D'}}, {"zwnj", {Action::Character, u'\u200C'}},
            {"ltrmark", {Action::Character, u'\u200E'}}, {"rtlmark", {Action::Character, u'\u200F'}},
        };
        for (const char *underline : {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash",
                                      "ulth", "ulthd", "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash",
                                      "ululdbwave", "ulw", "ulwave"})
            t.emplace(underline, RtfControlWord{Action::Underline});
        // Destinations that hold nothing the reader shows.
        for (const char *skipped :
             {"aftncn", "aftnsep", "aftnsepc", "annotation", "atnauthor", "atnid", "author", "background", "bkmkend",
              "bkmkstart", "buptim", "category", "colorschememapping", "comment", "company", "creatim", "datafield",
              "datastore", "do", "doccomm", "docvar", "falt", "filetbl", "footer", "footerf", "footerl", "footerr",
              "footnote", "ftncn", "ftnsep", "ftnsepc", "generator", "header", "headerf", "headerl", "headerr",
              "hlinkbase", "info", "keywords", "latentstyles", "listoverridetable", "listtable", "manager",
              "nonshppict", "object", "objdata", "operator", "panose", "pgdsctbl", "pict", "pn", "printim",
              "private", "revtbl", "revtim", "rsidtbl", "rxe", "shp", "shpinst", "shppict", "stylesheet", "subject",
              "tc", "template", "themedata", "title", "txe", "userprops", "xe", "xmlnstbl"})
            t.emplace(skipped, RtfControlWord{Action::SkipDestination});
        return t;
    }();
    return table;
}

} // namespace

const RtfControlWord *FindRtfControlWord(std::string_view name)
{
    const auto &words = controlWords();
    const auto it = words.find(name);
    return it == words.end() ? nullptr : &it->second;
}
