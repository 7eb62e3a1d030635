// The RTF reader on small fixtures, one per feature, on broken input, and on
// the program's own help file.
#include "rtf/rtfreader.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QTextTable>
#include <gtest/gtest.h>
#include <random>

namespace {

// Every paragraph's raw text (tabs, U+2028 line breaks and no-break spaces
// kept), paragraphs joined by "\n".
QString blocksText(const QTextDocument &document)
{
    // Empty paragraphs add empty strings, so the text "Second\par\par Fourth" comes back with two
    // line ends in a row. QTextDocument::toPlainText() would not do here: it turns U+2028 into a
    // line end and a no-break space into a plain space, which are differences the tests check.
    QStringList blocks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        blocks.append(block.text());
    return blocks.join(u'\n');
}

// The character format in the middle of the first occurrence of text.
QTextCharFormat formatOf(const QTextDocument &document, const QString &text)
{
    // find() ignores case and takes the first match from the document's start, so each searched
    // word must not occur earlier in the test's text, not even inside a longer word.
    QTextCursor cursor = document.find(text);
    // A miss is recorded but does not end the test. The null cursor then yields a default format,
    // so further failures may follow this message.
    EXPECT_FALSE(cursor.isNull()) << "no \"" << text.toStdString() << "\" in the document";
    // QTextCursor::charFormat() describes the character before the position, so the sum is rounded
    // up. For a one-character match at 0 to 1 this gives (0 + 1 + 1) / 2 = 1, just behind that
    // character; rounding down would give 0, in front of it. Setting the position also drops the
    // selection.
    cursor.setPosition((cursor.selectionStart() + cursor.selectionEnd() + 1) / 2);
    return cursor.charFormat();
}

// The document's text outside its pieces set in Courier New, the help's
// font for what is typed (expressions and command lines, where backslashes
// and braces belong).
QString proseOf(const QTextDocument &document)
{
    QString prose;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // A fragment is a run of characters that share one format, so the font has to be tested
        // once for each run, not for each character.
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (!fragment.fragment().charFormat().fontFamilies().toStringList().contains(u"Courier New"_qs))
                prose += fragment.fragment().text();
        prose += u'\n';
    }
    return prose;
}

QTextBlockFormat blockFormatOf(const QTextDocument &document, const QString &text)
{
    // The text must occur in the document: there is no check here, and a miss gives a default
    // block format. As in formatOf, the first match counts and case is ignored.
    return document.find(text).block().blockFormat();
}

// One input and the exact text blocksText must return for it; the name becomes part of the test's
// name.
struct TextCase
{
    const char *name;
    QByteArray rtf;
    QString text;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the same
// namespace as TextCase. It makes a parameter print as its name instead of as its fields.
void PrintTo(const TextCase &c, std::ostream *out)
{
    *out << c.name;
}

class ReadsText : public testing::TestWithParam<TextCase>
{
};

TEST_P(ReadsText, ShowsTheTextOfEachFeature)
{
    QTextDocument document;
    // A true result means the input was read as well-formed RTF. The check is an EXPECT so that a
    // false result still lets the text be compared, which shows how far the reader got.
    EXPECT_TRUE(ReadRtf(GetParam().rtf, document));
    EXPECT_EQ(blocksText(document), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Features, ReadsText,
    testing::Values(
        TextCase{"Paragraphs", R"({\rtf1\ansi First\par Second\par\par Fourth\par})", u"First\nSecond\n\nFourth"_qs},
        TextCase{"LineEndsInTheFileAreNotText", "{\\rtf1 one\r\ntwo\\\nthree}", u"onetwo\nthree"_qs},
        TextCase{"LineBreakAndTab", R"({\rtf1 a\line b\tab c})", u"a\u2028b\tc"_qs},
        TextCase{"EscapedBraces", R"({\rtf1 \{a\}\\b})", u"{a}\\b"_qs},
        TextCase{"SymbolWords",
                 R"({\rtf1 \lquote a\rquote  \ldblquote b\rdblquote  c\emdash d\endash e\bullet f\~g\_h})",
                 u"\u2018a\u2019 \u201Cb\u201D c\u2014d\u2013e\u2022f\u00A0g\u2011h"_qs},
        TextCase{"Cp1252SpecialRange", R"({\rtf1\ansi\ansicpg1252 \'93quoted\'94 \'96 \'80 \'85 \'e9})",
                 u"\u201Cquoted\u201D \u2013 \u20AC \u2026 \u00E9"_qs},
        TextCase{
            "FontCharsetChoosesTheCodePage",
            R"({\rtf1\ansi\ansicpg1252{\fonttbl{\f0 Arial;}{\f1\fcharset204 Arial Cyr;}{\f2\fcharset161 Arial Greek;}})"
            R"(\f1\'cf\'f0\'e8 \f2\'e1 \f0\'e9})",
            u"\u041F\u0440\u0438 \u03B1 \u00E9"_qs},
        TextCase{"DocumentCodePageForDefaultCharset",
                 R"({\rtf1\ansi\ansicpg1250{\fonttbl{\f0\fcharset1 Arial;}}\f0 \'9a\'e8})", u"\u0161\u010D"_qs},
        TextCase{"DoubleByteCharsetFallsBackToQuestionMarks",
                 R"({\rtf1{\fonttbl{\f0\fcharset128 MS Mincho;}}\f0 a\'82\'a0b})", u"a?b"_qs},
        TextCase{"UnicodeWithFallback", R"({\rtf1\uc1 \u8220?x\u8221?\uc2 \u-3913\'82\'a0\uc0 \u233 y})",
                 u"\u201Cx\u201D\uF0B7\u00E9y"_qs},
        TextCase{"UnicodeSurrogatePair", R"({\rtf1 a\u-10179?\u-8704?b})", u"a\U0001F600b"_qs},
        TextCase{"LoneSurrogateIsReplaced", R"({\rtf1 a\u-10179?b\u-8704?c})", u"a\uFFFDb\uFFFDc"_qs},
        TextCase{"FallbackSkipStopsAtGroupEnd", R"({\rtf1\uc3{\u8364?}kept})", u"\u20ACkept"_qs},
        TextCase{"SkippedDestinations",
                 R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red1\green2\blue3;}{\stylesheet{\s0 Normal;}})"
                 R"({\info{\title T}{\author A}}{\header H}{\footer F}{\*\generator G}{\*\unknownthing U})"
                 R"({\pict\pngblip 89504e47}{\object{\*\objdata 0102}{\result R}}{\*\shppict{\pict\bin4 }{{}}})"
                 R"({\footnote N}Body})",
                 u"Body"_qs},
        TextCase{"BinaryDataIsNotText", "{\\rtf1 a{\\pict\\bin3 {}\\}b}", u"ab"_qs},
        TextCase{"UnknownWordsAreIgnoredButTheirTextShows", R"({\rtf1 a{\newthing b} \zzz c})", u"ab c"_qs},
        TextCase{"HiddenText", R"({\rtf1 shown{\v hidden} too})", u"shown too"_qs},
        TextCase{"ListBullets",
                 R"({\rtf1{\fonttbl{\f0 Calibri;}{\f1\fcharset2 Symbol;}{\f2\fcharset2 Wingdings;}})"
                 R"(\pard{\pntext\f1\'B7\tab}{\*\pn\pnlvlblt\pnf1\pnindent0{\pntxtb\'B7}}\fi-360\li720 one\par)"
                 R"({\pntext\f2\'A7\tab}two\par})",
                 u"\u2022\tone\n\u25AA\ttwo"_qs},
        TextCase{"FieldResultWithoutLink", R"({\rtf1 page {\field{\*\fldinst PAGE}{\fldrslt 3}} of 4})",
                 u"page 3 of 4"_qs},
        TextCase{"SymbolFontPrivateUseCharacters",
                 R"({\rtf1{\fonttbl{\f0 Calibri;}{\f1\fcharset2 Symbol;}}\f1\u-3913?\u-3999?\f0\u-3913?})",
                 u"\u2022\u03B1\uF0B7"_qs},
        TextCase{"CellsOutsideATableAreTabs", R"({\rtf1 a\cell b\row c})", u"a\tb\nc"_qs}),
    [](const testing::TestParamInfo<TextCase> &info) { return std::string(info.param.name); });

// One document carries all the formats, so the words are chosen to be found on their own by
// formatOf. The braces matter: a format set inside a group ends with it, while the unbraced
// \b\i\cf2 at the end stays in force until \plain.
TEST(RtfReader, CharacterFormats)
{
    QTextDocument document;
    ASSERT_TRUE(ReadRtf(R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Arial;}{\f1\fmodern Courier New;}})"
                        R"({\colortbl ;\red255\green0\blue0;\red0\green0\blue255;\red255\green255\blue0;})"
                        R"(\fs24 normal {\b bold} {\i italic} {\ul under}{\ulnone  plain} {\strike struck})"
                        R"( {\fs40 big} {\f1 mono} {\cf1 red} {\highlight3 marked} {\super up}{\sub down})"
                        R"( \b\i\cf2 both\plain  reset\b  b\b0  off})",
                        document));

    EXPECT_EQ(formatOf(document, u"normal"_qs).fontWeight(), QFont::Normal);
    // \fs counts half points: \fs24 is 24 / 2 = 12 points, and \fs40 below is 20.
    EXPECT_EQ(formatOf(document, u"normal"_qs).fontPointSize(), 12);
    EXPECT_EQ(formatOf(document, u"normal"_qs).fontFamilies().toStringList(), QStringList{u"Arial"_qs});
    EXPECT_EQ(formatOf(document, u"bold"_qs).fontWeight(), QFont::Bold);
    EXPECT_TRUE(formatOf(document, u"italic"_qs).fontItalic());
    EXPECT_TRUE(formatOf(document, u"under"_qs).fontUnderline());
    EXPECT_FALSE(formatOf(document, u"plain"_qs).fontUnderline());
    EXPECT_TRUE(formatOf(document, u"struck"_qs).fontStrikeOut());
    EXPECT_EQ(formatOf(document, u"big"_qs).fontPointSize(), 20);
    EXPECT_EQ(formatOf(document, u"mono"_qs).fontFamilies().toStringList(), QStringList{u"Courier New"_qs});
    // The colour table opens with a bare semicolon, which is entry 0, the automatic colour. So
    // \cf1 is the red entry, \cf2 the blue one and \highlight3 the yellow one.
    EXPECT_EQ(formatOf(document, u"red"_qs).foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(formatOf(document, u"marked"_qs).background().color(), QColor(255, 255, 0));
    EXPECT_EQ(formatOf(document, u"up"_qs).verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(formatOf(document, u"down"_qs).verticalAlignment(), QTextCharFormat::AlignSubScript);
    // A group's end restores the formatting it started with.
    EXPECT_EQ(formatOf(document, u" plain"_qs).fontWeight(), QFont::Normal);

    const QTextCharFormat both = formatOf(document, u"both"_qs);
    EXPECT_TRUE(both.fontWeight() == QFont::Bold && both.fontItalic());
    EXPECT_EQ(both.foreground().color(), QColor(0, 0, 255));
    const QTextCharFormat reset = formatOf(document, u"reset"_qs);
    // \plain has to remove the colour as well as bold and italic. The property itself must be
    // absent; a brush set to black would not pass.
    EXPECT_FALSE(reset.fontWeight() == QFont::Bold || reset.fontItalic()
                 || reset.hasProperty(QTextFormat::ForegroundBrush));
    // The spaces keep the search from stopping at the "b" of "bold". The match is three characters
    // long, so formatOf reads the middle one, the letter itself.
    EXPECT_EQ(formatOf(document, u" b "_qs).fontWeight(), QFont::Bold);
    EXPECT_EQ(formatOf(document, u"off"_qs).fontWeight(), QFont::Normal);
}

// Each paragraph starts with \pard, so nothing carries over from the one before. The last puts \qc
// in front of \pard to show that \pard also clears what was set earlier in the same paragraph.
TEST(RtfReader, ParagraphFormats)
{
    QTextDocument document;
    ASSERT_TRUE(ReadRtf(R"({\rtf1\pard\qc centred\par\pard\qr right\par\pard\qj justified\par)"
                        R"(\pard\li1440\ri720\fi-360\sb300\sa150 indented\par)"
                        R"(\pard\sl360\slmult1\tqr\tx2880\tx4320 tabbed\par)"
                        R"(\qc\pard reset\par})",
                        document));

    EXPECT_EQ(blockFormatOf(document, u"centred"_qs).alignment(), Qt::AlignHCenter);
    EXPECT_EQ(blockFormatOf(document, u"right"_qs).alignment(), Qt::AlignRight);
    EXPECT_EQ(blockFormatOf(document, u"justified"_qs).alignment(), Qt::AlignJustify);

    // Twips become pixels at 15 twips each.
    const QTextBlockFormat indented = blockFormatOf(document, u"indented"_qs);
    // 1440 / 15 = 96; likewise 720 gives 48, -360 gives -24, 300 gives 20 and 150 gives 10.
    EXPECT_EQ(indented.leftMargin(), 96);
    EXPECT_EQ(indented.rightMargin(), 48);
    EXPECT_EQ(indented.textIndent(), -24);
    EXPECT_EQ(indented.topMargin(), 20);
    EXPECT_EQ(indented.bottomMargin(), 10);
    ASSERT_EQ(indented.tabPositions().size(), 1); // the hanging indent, from where the first line starts
    // The first line starts at 96 - 24 = 72 pixels, and a stop 24 further on lands at 96, level
    // with the paragraph's other lines.
    EXPECT_EQ(indented.tabPositions().first().position, 24);

    const QTextBlockFormat tabbed = blockFormatOf(document, u"tabbed"_qs);
    EXPECT_EQ(tabbed.lineHeightType(), QTextBlockFormat::ProportionalHeight);
    // With \slmult1, \sl counts in 240ths of a line: 360 / 240 = 1.5, or 150 percent.
    EXPECT_EQ(tabbed.lineHeight(), 150);
    ASSERT_EQ(tabbed.tabPositions().size(), 2);
    // 2880 / 15 = 192. The paragraph has no indent, so the stop's distance from the page and from
    // the line's start are the same.
    EXPECT_EQ(tabbed.tabPositions()[0].position, 192);
    EXPECT_EQ(tabbed.tabPositions()[0].type, QTextOption::RightTab);
    // \tqr applies to the next \tx alone, so the second stop is a plain left one again.
    EXPECT_EQ(tabbed.tabPositions()[1].type, QTextOption::LeftTab);

    const QTextBlockFormat reset = blockFormatOf(document, u"reset"_qs);
    EXPECT_EQ(reset.alignment(), Qt::AlignLeft);
    EXPECT_EQ(reset.leftMargin(), 0);
    EXPECT_TRUE(reset.tabPositions().isEmpty());
}

// Each table's rows as the texts of their cells, a cell's paragraphs joined by "\n".
QList<QList<QStringList>> tablesOf(const QTextDocument &document)
{
    // Only direct children of the root frame are looked at, so a table inside a cell would not get
    // an entry of its own.
    QList<QList<QStringList>> tables;
    for (QTextFrame *frame : document.rootFrame()->childFrames()) {
        const auto *table = qobject_cast<QTextTable *>(frame);
        if (!table)
            continue;
        QList<QStringList> rows;
        for (int row = 0; row < table->rows(); ++row) {
            QStringList cells;
            // A QTextTable is a full grid, so a row with fewer cells than the widest one is filled
            // up with empty strings. That is why the expected rows of one table have equal
            // lengths.
            for (int column = 0; column < table->columns(); ++column) {
                const QTextTableCell cell = table->cellAt(row, column);
                // The selection runs from the cell's first to its last cursor position, which
                // takes in all its paragraphs; toPlainText() then turns the paragraph separators
                // into "\n".
                QTextCursor cursor = cell.firstCursorPosition();
                cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                cells.append(cursor.selection().toPlainText());
            }
            rows.append(cells);
        }
        tables.append(rows);
    }
    return tables;
}

// The paragraphs outside every table, joined by "\n".
QString textOutsideTables(const QTextDocument &document)
{
    QStringList blocks;
    // The root frame's iterator stops at both paragraphs and child frames. At a frame
    // currentBlock() is invalid, which leaves out a table together with its contents.
    for (auto it = document.rootFrame()->begin(); !it.atEnd(); ++it)
        if (it.currentBlock().isValid())
            blocks.append(it.currentBlock().text());
    return blocks.join(u'\n');
}

// The expected tables are nested as table, row, cell. The text outside them is checked too, so
// that cell text cannot leak into the body or body text get lost.
struct TableCase
{
    const char *name;
    QByteArray rtf;
    QList<QList<QStringList>> tables;
    QString outside;
};

void PrintTo(const TableCase &c, std::ostream *out)
{
    *out << c.name;
}

class ReadsTables : public testing::TestWithParam<TableCase>
{
};

// The tables and the text around them are compared separately, since blocksText would run cells
// and paragraphs together.
TEST_P(ReadsTables, BuildsTextTables)
{
    QTextDocument document;
    EXPECT_TRUE(ReadRtf(GetParam().rtf, document));
    EXPECT_EQ(tablesOf(document), GetParam().tables);
    EXPECT_EQ(textOutsideTables(document), GetParam().outside);
}

// Qt keeps a paragraph before and after a table. A document that is nothing but a table therefore
// has two empty paragraphs outside it, joined as "\n", and "t\n" is "t" followed by the empty one
// after the table. Text after the table fills that last paragraph, as in "before\nafter". In
// RowNeverEnded, "b" has neither \cell nor \row behind it and still becomes a cell. A \cell inside
// a skipped destination, as in CellsOnlyInTheBody, must not start a new one.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadsTables,
    testing::Values(
        TableCase{"RowsAndCells",
                  R"({\rtf1 before\par\trowd\cellx1000\cellx2000\cellx3000\pard\intbl a\cell\cell c\cell\row)"
                  R"(\trowd\cellx1000\cellx2000\pard\intbl d\cell e\cell\row\pard after\par})",
                  {{{u"a"_qs, u""_qs, u"c"_qs}, {u"d"_qs, u"e"_qs, u""_qs}}},
                  u"before\nafter"_qs},
        TableCase{"ParagraphsInACell",
                  R"({\rtf1\trowd\cellx1000\cellx2000\pard\intbl one\par two\cell x\cell\row})",
                  {{{u"one\ntwo"_qs, u"x"_qs}}},
                  u"\n"_qs},
        TableCase{"LaterRowWithMoreCells",
                  R"({\rtf1 t\par\trowd\cellx1000\pard\intbl a\cell\row)"
                  R"(\trowd\cellx1000\cellx2000\cellx3000\pard\intbl b\cell c\cell d\cell\row})",
                  {{{u"a"_qs, u""_qs, u""_qs}, {u"b"_qs, u"c"_qs, u"d"_qs}}},
                  u"t\n"_qs},
        TableCase{
            "NoCellEdges", R"({\rtf1 t\par\pard\intbl a\cell b\cell\row\pard u})", {{{u"a"_qs, u"b"_qs}}}, u"t\nu"_qs},
        TableCase{"TwoTables",
                  R"({\rtf1 t\par\trowd\cellx900\pard\intbl a\cell\row\pard between\par)"
                  R"(\trowd\cellx900\pard\intbl b\cell\row})",
                  {{{u"a"_qs}}, {{u"b"_qs}}},
                  u"t\nbetween\n"_qs},
        TableCase{"NestedTableShowsFlattened",
                  R"({\rtf1 t\par\trowd\cellx3000\pard\intbl a\nestcell b\nestcell\nestrow c\cell\row})",
                  {{{u"a\tb\t\nc"_qs}}},
                  u"t\n"_qs},
        TableCase{
            "RowNeverEnded", R"({\rtf1 t\par\trowd\cellx1000\pard\intbl a\cell b})", {{{u"a"_qs, u"b"_qs}}}, u"t\n"_qs},
        TableCase{"CellsOnlyInTheBody",
                  R"({\rtf1 t\par\pard\intbl a{\*\shptxt x\cell}\cell\row})",
                  {{{u"a"_qs}}},
                  u"t\n"_qs}),
    [](const testing::TestParamInfo<TableCase> &info) { return std::string(info.param.name); });

// The \pard\par between the rows puts an ordinary paragraph there, which keeps them as three
// tables instead of three rows of one. The first has no border words, the second a drawn border,
// the third a border word that asks for none.
TEST(RtfReader, RowDefinitionGivesColumnWidthsGapAndGrid)
{
    QTextDocument document;
    ASSERT_TRUE(
        ReadRtf(R"({\rtf1 t\par\trowd\trgaph90\trleft300\cellx1800\cellx4800\pard\intbl a\cell b\par c\cell\row)"
                R"(\pard\par\trowd\trbrdrt\brdrs\cellx1500\pard\intbl c\cell\row)"
                R"(\pard\par\trowd\clbrdrt\brdrnone\cellx1500\pard\intbl d\cell\row})",
                document));
    const QList<QTextFrame *> frames = document.rootFrame()->childFrames();
    // Asserted, because the frames are indexed below.
    ASSERT_EQ(frames.size(), 3);
    const auto *plain = qobject_cast<QTextTable *>(frames[0]);
    ASSERT_TRUE(plain);
    const QTextTableFormat format = plain->format();
    const QList<QTextLength> widths = format.columnWidthConstraints();
    ASSERT_EQ(widths.size(), 2);
    // Twips become pixels at 15 twips each; cells are measured from the row's left.
    EXPECT_EQ(widths[0], QTextLength(QTextLength::FixedLength, 100));
    // Each \cellx gives a cell's right edge, so a width is the difference from the edge before:
    // (1800 - 300) / 15 = 100 with \trleft300 as the first edge, then (4800 - 1800) / 15 = 200.
    EXPECT_EQ(widths[1], QTextLength(QTextLength::FixedLength, 200));
    // \trleft300 is 300 / 15 = 20 pixels.
    EXPECT_EQ(format.leftMargin(), 20);
    EXPECT_EQ(plain->cellAt(0, 1).format().toTableCellFormat().leftPadding(), 6); // after a paragraph in the cell
    EXPECT_EQ(format.border(), 0);
    const QTextTableCellFormat cell = plain->cellAt(0, 0).format().toTableCellFormat();
    // \trgaph90 is 90 / 15 = 6 pixels. It is a gap between columns, so it pads the cell's sides
    // and leaves the top at 0.
    EXPECT_EQ(cell.leftPadding(), 6);
    EXPECT_EQ(cell.topPadding(), 0);

    EXPECT_GT(qobject_cast<QTextTable *>(frames[1])->format().border(), 0);
    // Naming an edge is not enough to draw the grid: \clbrdrt is followed by \brdrnone here, while
    // \trbrdrt above is followed by the visible \brdrs.
    EXPECT_EQ(qobject_cast<QTextTable *>(frames[2])->format().border(), 0);
}

// Where the text after a tab lands once laid out, in pixels from the page's left.
qreal xAfterTab(const QTextDocument &document, const QString &text)
{
    // The document must be laid out before this is called, since a block's lines exist only after
    // that. The paragraph must hold a tab; the first one in it is measured.
    const QTextBlock block = document.find(text).block();
    const int afterTab = int(block.text().indexOf(u'\t')) + 1;
    return block.layout()->lineForTextPosition(afterTab).cursorToX(afterTab);
}

// The positions are checked after a real layout because RTF and Qt measure tab stops from
// different places, so stored numbers alone would not prove where text lands. \li1440 puts the
// second paragraph at 96 pixels, and \tx2880 means 192 from the page, 96 beyond that indent.
TEST(RtfReader, TabStopsLandWhereTheWriterPutThem)
{
    QTextDocument document;
    ASSERT_TRUE(ReadRtf(R"({\rtf1{\fonttbl{\f0 Arial;}{\f1\fcharset2 Symbol;}})"
                        R"(\pard\fi-360\li720{\pntext\f1\'B7\tab}listed and long enough to wrap onto a second line\par)"
                        R"(\pard\li1440\tx2880 indented\tab stop\par})",
                        document));
    // Without a margin around the page, the expected positions are the indents and stops alone.
    document.setDocumentMargin(0);
    document.setTextWidth(300);
    document.size(); // lays the document out

    // A list label's text starts where the item's other lines start.
    const QTextBlock item = document.find(u"listed"_qs).block();
    // The item must wrap at this width, as its second line is what the label's text is compared
    // with.
    ASSERT_GT(item.layout()->lineCount(), 1);
    EXPECT_NEAR(xAfterTab(document, u"listed"_qs), item.layout()->lineAt(1).x(), 1);
    // \li720 is 720 / 15 = 48 pixels. The one-pixel tolerance allows for rounding in the layout.
    EXPECT_NEAR(item.layout()->lineAt(1).x(), 48, 1);
    // \tx is measured from the page's left, not from the paragraph's indent.
    EXPECT_NEAR(xAfterTab(document, u"indented"_qs), 192, 1);
}

TEST(RtfReader, SymbolFontTextShowsInTheDefaultFont)
{
    QTextDocument document;
    ASSERT_TRUE(ReadRtf(R"({\rtf1\deff0{\fonttbl{\f0 Calibri;}{\f1\fcharset2 Symbol;}}\f1\'B7\f0  item})", document));
    EXPECT_EQ(blocksText(document), u"\u2022 item"_qs);
    // Named Symbol, the desktop may pick a font without the bullet, or none.
    EXPECT_EQ(formatOf(document, u"\u2022"_qs).fontFamilies().toStringList(), QStringList{u"Calibri"_qs});
}

// Only links the viewer may open become anchors; the text of the others still shows.
TEST(RtfReader, HyperlinkFields)
{
    QTextDocument document;
    // In these raw strings \\o and \\l are escaped backslashes in the RTF, so the field
    // instruction itself holds the switches \o and \l. The last link has only a \l bookmark and no
    // address to open.
    ASSERT_TRUE(ReadRtf(R"({\rtf1 {\field{\*\fldinst{HYPERLINK "https://example.com/a b"}}{\fldrslt{\ul web}}} )"
                        R"({\field{\*\fldinst HYPERLINK mailto:help@example.com \\o "tip"}{\fldrslt mail}} )"
                        R"({\field{\*\fldinst{ HYPERLINK "file:///tmp/x.txt" }}{\fldrslt local}} )"
                        R"({\field{\*\fldinst{HYPERLINK "javascript:run"}}{\fldrslt script}} )"
                        R"({\field{\*\fldinst{HYPERLINK "smb://host/share"}}{\fldrslt share}} )"
                        R"({\field{\*\fldinst{HYPERLINK \\l "bookmark"}}{\fldrslt inside}} after})",
                        document));
    EXPECT_EQ(blocksText(document), u"web mail local script share inside after"_qs);

    const QTextCharFormat web = formatOf(document, u"web"_qs);
    EXPECT_TRUE(web.isAnchor());
    // The space in the address is percent-encoded in the anchor.
    EXPECT_EQ(web.anchorHref(), u"https://example.com/a%20b"_qs);
    // Formatting written inside the field's result is kept alongside the link.
    EXPECT_TRUE(web.fontUnderline());
    EXPECT_EQ(formatOf(document, u"mail"_qs).anchorHref(), u"mailto:help@example.com"_qs);
    EXPECT_EQ(formatOf(document, u"local"_qs).anchorHref(), u"file:///tmp/x.txt"_qs);
    // "after" follows the last field and shows that a link does not run on past its field's end.
    for (const QString &unlinked : {u"script"_qs, u"share"_qs, u"inside"_qs, u"after"_qs})
        EXPECT_FALSE(formatOf(document, unlinked).isAnchor()) << unlinked.toStdString();
}

TEST(RtfReader, PlainTextFileShowsAsItIs)
{
    QTextDocument document;
    // False says that the input was not RTF, yet the text is shown in full. Backslashes and braces
    // stay as typed, and the three bytes E2 80 94 are the UTF-8 form of the dash U+2014.
    EXPECT_FALSE(ReadRtf("Not rich text: C:\\temp {x}\nsecond line \xE2\x80\x94 UTF-8", document));
    EXPECT_EQ(document.toPlainText(), u"Not rich text: C:\\temp {x}\nsecond line \u2014 UTF-8"_qs);

    EXPECT_FALSE(ReadRtf("caf\xE9", document)); // not UTF-8: read as Windows-1252
    // The byte E9 alone is an unfinished UTF-8 sequence, and in Windows-1252 it is an e with an
    // acute accent. The exact match also shows that a second read replaces the document's old text
    // instead of adding to it.
    EXPECT_EQ(document.toPlainText(), u"caf\u00E9"_qs);
}

struct BrokenCase
{
    const char *name;
    QByteArray rtf;
    QString shows; // text that must still be read
};

void PrintTo(const BrokenCase &c, std::ostream *out)
{
    *out << c.name;
}

QByteArray repeated(const char *piece, int times)
{
    return QByteArray(piece).repeated(times);
}

QByteArray randomGarbage()
{
    // The seed is fixed so that a failure can be repeated with the same build.
    std::mt19937 generator(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    // A proper opening makes the reader treat the rest as RTF, and "start" is the text that must
    // survive.
    QByteArray garbage("{\\rtf1 start ");
    const char alphabet[] = "{}\\'*abcfinpru0123456789- ;";
    for (int i = 0; i < 200000; ++i) {
        const int b = byte(generator);
        // Values below 128 pick one of 27 characters that mean something to an RTF reader; the - 1
        // leaves out the string's closing null. For example 29 % 27 = 2 picks the backslash.
        // Values from 128 up go in as raw bytes. Plain random bytes would rarely form a group or a
        // control word.
        garbage += b < 128 ? alphabet[b % (sizeof alphabet - 1)] : char(b);
    }
    return garbage;
}

class BrokenInput : public testing::TestWithParam<BrokenCase>
{
};

// Damaged input is reported, shows what could be read, returns promptly and
// leaves a document the viewer can lay out.
TEST_P(BrokenInput, ShowsWhatCouldBeRead)
{
    // The timer covers reading and layout together, so a document that is quick to read but too
    // large to lay out fails as well.
    QTextDocument document;
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(ReadRtf(GetParam().rtf, document));
    document.setTextWidth(600);
    EXPECT_GT(document.size().height(), 0);
    // Generous: a machine under load must not fail it, a read that hangs or
    // grows quadratically still does.
    EXPECT_LT(timer.elapsed(), 30000);
    // Only containment is checked, since what else shows of damaged input is left open. The
    // message is cut to 200 characters because some inputs yield very long texts.
    EXPECT_TRUE(blocksText(document).contains(GetParam().shows)) << blocksText(document).left(200).toStdString();
}

// DeepNesting expects "before after": the text at the bottom is dropped, but the closing braces
// must still be counted for " after" to be read at the outer level. ManyTableRows would need 64 *
// 100000 = 6,400,000 cells if each were built. HugeNumbers uses values beyond a 32-bit integer.
// PastTheParagraphLimit follows the reader's own constant, so it stays just over the limit when
// that changes.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenInput,
    testing::Values(
        BrokenCase{"MissingClosingBraces", R"({\rtf1 Hello {\b world)", u"Hello world"_qs},
        BrokenCase{"CutInsideTheFontTable", R"({\rtf1{\fonttbl{\f0 Ari)", u""_qs},
        BrokenCase{"CutInsideAHexEscape", R"({\rtf1 text\'9)", u"text"_qs},
        BrokenCase{"CutAfterABackslash", "{\\rtf1 text\\", u"text"_qs},
        BrokenCase{"CutInsideAControlWord", R"({\rtf1 text\pa)", u"text"_qs},
        BrokenCase{"DeepNesting", "{\\rtf1 before" + repeated("{", 100000) + "deep" + repeated("}", 100000) + " after}",
                   u"before after"_qs},
        BrokenCase{"DeepNestingNeverClosed", "{\\rtf1 before" + repeated("{\\b ", 100000), u"before"_qs},
        BrokenCase{"BinaryCountPastTheEnd", R"({\rtf1 before{\pict\bin999999999999999 xx}})", u"before"_qs},
        BrokenCase{"HugeNumbers",
                   R"({\rtf1\uc99999999999 \fs99999999999999999999\li-99999999999\cf4294967297\f77777777777 big)"
                   R"(\u99999999999 x\u-99999999999 y\ansicpg-5\'e9)",
                   u"big"_qs},
        BrokenCase{"ManyTableCellsAndTabStops",
                   "{\\rtf1" + repeated("\\cellx100", 10000) + repeated("\\tx100", 10000) + "\\intbl cells"
                       + repeated("\\cell", 10000),
                   u"cells"_qs},
        BrokenCase{"ManyTableRows",
                   "{\\rtf1 rows\\trowd" + repeated("\\cellx100", 64) + repeated("\\intbl\\cell\\row", 100000) + "}",
                   u"rows"_qs},
        BrokenCase{"ManyNarrowTableRows", "{\\rtf1 rows" + repeated("\\intbl x\\cell\\row", 100000) + "}", u"rows"_qs},
        BrokenCase{"ManyFields",
                   "{\\rtf1 " + repeated("{\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt ", 100) + "link",
                   u"link"_qs},
        BrokenCase{"PastTheParagraphLimit", "{\\rtf1 first" + repeated("\\par x", RtfLimits::kMaxParagraphs + 10) + "}",
                   u"first"_qs},
        BrokenCase{"TextAfterTheDocument", R"({\rtf1 inside}outside)", u"inside"_qs},
        BrokenCase{"RandomGarbage", randomGarbage(), u"start"_qs}),
    [](const testing::TestParamInfo<BrokenCase> &info) { return std::string(info.param.name); });

TEST(RtfReader, HugeFontSizeIsClamped)
{
    QTextDocument document;
    ReadRtf(R"({\rtf1\fs99999999999999999999 big})", document);
    // As \fs counts half points, 1638 points corresponds to \fs3276. The result of ReadRtf is not
    // checked, only the size that reaches the document.
    EXPECT_EQ(formatOf(document, u"big"_qs).fontPointSize(), 1638);
}

TEST(RtfReader, UnreadableFileGivesAnEmptyDocument)
{
    QTextDocument document;
    // The old text shows that a failed read clears the document instead of leaving the previous
    // contents in view.
    document.setPlainText(u"old"_qs);
    EXPECT_FALSE(ReadRtfFile(u"/nonexistent/Help.rtf"_qs, document));
    EXPECT_TRUE(document.isEmpty());
}

TEST(HelpFile, ReadsCompletelyAndShowsItsKeyTexts)
{
    QTextDocument document;
    // HELP_RTF_SOURCE has to be defined by the build as a string literal, which QStringLiteral
    // requires. The help must read without any damage, so whoever edits it has to keep it
    // well-formed.
    ASSERT_TRUE(ReadRtfFile(QStringLiteral(HELP_RTF_SOURCE), document));
    const QString text = document.toPlainText();
    for (const QString &expected :
         {u"Change both file name and extension"_qs, u"Change only the file name"_qs, u"Change only the extension"_qs,
          u"Add A Prefix"_qs, u"Add A Suffix"_qs, u"Trip001.jpg"_qs, u"Trip001.jpeg"_qs, u"holiday.jpg"_qs,
          u"Tripholiday.jpeg"_qs, u"holidayTrip.jpeg"_qs, u"Trip001_.jpg"_qs, u"File Filter:"_qs, u"Show at Startup"_qs,
          u"renamer rename"_qs, u"renamer relabel"_qs, u"\u201CPad numbers"_qs})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    // Every control word was understood or skipped: none shows as text.
    const QString prose = proseOf(document);
    // The help's prose may not contain a backslash or a brace at all; where one is meant to be
    // shown, it must be set in Courier New, which proseOf leaves out.
    EXPECT_FALSE(prose.contains(u'\\') || prose.contains(u'{') || prose.contains(u'}'));
    EXPECT_TRUE(text.contains(u"^(\\d{4})(\\d{2})(\\d{2})_"_qs)); // typed text keeps its backslashes and braces

    EXPECT_EQ(formatOf(document, u"The five renaming types"_qs).fontWeight(), QFont::Bold);
    QTextCursor link = document.find(u"package metadata convention"_qs);
    // find() leaves the phrase selected. Moving to its end drops the selection and makes
    // charFormat() describe the phrase's last character.
    link.setPosition(link.selectionEnd());
    EXPECT_TRUE(link.charFormat().anchorHref().startsWith(u"https://"_qs));
}

// The help in German (its letters written as \\u escapes) and in French
// (as \\'xx escapes in its code page) reads whole, accents included.
TEST(HelpFile, TranslationsReadWithTheirAccentedLetters)
{
    const struct
    {
        const char *file;
        QStringList expected;
    } cases[] = {
        {"Help.de.rtf",
         {u"Schritt für Schritt"_qs, u"Die fünf Umbenennungsarten"_qs, u"Präfix voranstellen"_qs, u"heißen"_qs,
          u"Überblick"_qs}},
        {"Help.fr.rtf",
         {u"Pas à pas"_qs, u"Les cinq opérations"_qs, u"Décochez"_qs, u"d'œil"_qs,
          u"3 chiffres : 001, 002, \u2026"_qs}},
    };
    for (const auto &c : cases) {
        // Adds the file's name to each failure in this pass, since both languages run through the
        // same checks.
        SCOPED_TRACE(c.file);
        QTextDocument document;
        // A failed ASSERT leaves the whole test, so the files after an unreadable one are not
        // checked.
        ASSERT_TRUE(ReadRtfFile(QStringLiteral(HELP_RTF_FOLDER "/") + QLatin1String(c.file), document));
        const QString text = document.toPlainText();
        for (const QString &expected : c.expected)
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
        const QString prose = proseOf(document);
        EXPECT_FALSE(prose.contains(u'\\') || prose.contains(u'{') || prose.contains(u'}') || prose.contains(u'?')
                     || prose.contains(QChar::ReplacementCharacter));
        // Guards against a read that stops early but still contains the expected phrases.
        EXPECT_GT(text.size(), 8000);
    }
}

// At any width of the viewer, an option stays whole: no line ends in the
// dashes of "--remember" with the word on the next line.
TEST(HelpFile, CommandLineOptionsNeverBreakAfterTheirDashes)
{
    QTextDocument document;
    ASSERT_TRUE(ReadRtfFile(QStringLiteral(HELP_RTF_SOURCE), document));
    // Where lines break depends on the fonts at hand, so many widths are tried: 200, 209 and so on
    // up to 794, 67 in all.
    for (int width = 200; width <= 800; width += 9) {
        document.setTextWidth(width);
        document.size(); // lays the document out
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            const QTextLayout *layout = block.layout();
            // The last line is left out, because it ends with the paragraph and not at a break.
            for (int i = 0; i + 1 < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                // textStart() counts from the block's start, so it can index the block's text
                // directly.
                QString text = block.text().mid(line.textStart(), line.textLength());
                // Options may be written with no-break hyphens, U+2011. Turning them into plain
                // ones lets one test cover both forms.
                text.replace(u'\u2011', u'-');
                // Prose may break after a hyphen ("start-up"); an option may not.
                const QString lastWord = text.section(u' ', -1);
                // A line ending in "use --" has the last word "--" and fails; one ending in "use
                // --remember" ends in a letter and passes. If the line ends in a space, the last
                // word is empty and passes.
                EXPECT_FALSE(lastWord.startsWith(QLatin1String("--")) && lastWord.endsWith(u'-'))
                    << width << ": " << text.toStdString();
            }
        }
    }
}

TEST(HelpFile, LiesBesideTheBuiltProgram)
{
    QFile source(QStringLiteral(HELP_RTF_SOURCE)), copy(QStringLiteral(HELP_RTF_BESIDE_PROGRAM));
    // Both files must open: two unopened ones would each read as empty and compare equal. They are
    // opened without the Text flag, so the comparison is byte for byte.
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), source.readAll());
}

} // namespace

int main(int argc, char **argv)
{
    // Laying out a document needs fonts, which need a GUI application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform is read when the application is constructed, so the variable has to be set
    // before this line. The object lives until main returns and so outlasts every test.
    QGuiApplication application(argc, argv);
    // Qt has already taken its own options out of argc and argv, and GoogleTest removes the ones
    // it knows from what is left.
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
