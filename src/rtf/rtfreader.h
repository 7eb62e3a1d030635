// Reads Rich Text Format into a QTextDocument, for the help viewer.
#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

// Limits that keep a damaged or hostile file from taking the program down.
// Reading costs time and memory linear in the input, whatever it holds.
namespace RtfLimits {
// Groups nested deeper than this are skipped with everything they hold.
constexpr int kMaxGroupDepth = 256;
// Input beyond this many bytes is not read.
constexpr qsizetype kMaxInputBytes = 32 * 1024 * 1024;
// Reading stops once the document holds this many paragraphs or characters,
// which keeps its memory and layout time within what a viewer can afford.
constexpr int kMaxParagraphs = 100000;
constexpr qsizetype kMaxCharacters = 4 * 1024 * 1024;
// \binN data is skipped, never stored; a count past the end of the input ends
// the read. Numeric parameters saturate at +-2147483647, and each property
// clamps further to a sensible range: font sizes 1 to 1638 points, indents,
// spacing and tab stops within 22 inches, \ucN 0 to kMaxUnicodeSkip.
constexpr int kMaxUnicodeSkip = 16;
// Longest field instruction kept; the rest is dropped.
constexpr int kMaxFieldInstruction = 2048;
// Font and colour table entries beyond these counts are ignored.
constexpr int kMaxFonts = 4096;
constexpr int kMaxColors = 4096;
// Cells per table row (text past the last goes into it); tab stops per paragraph.
constexpr int kMaxCells = 64;
constexpr int kMaxTabStops = 64;
// Each row added makes a table slower to grow, so reading stops, as at the
// paragraph limit, past this many table rows or cells in all.
constexpr int kMaxTableRows = 1000;
constexpr int kMaxTableCells = 10000;
} // namespace RtfLimits

// Replaces the document's content with the text and formatting of rtf.
//
// Understood: groups and destinations (font, colour tables read; style sheet,
// info, pictures, objects, headers, footers, footnotes and unknown "\*"
// destinations skipped; \binN data skipped), paragraphs, line breaks, tabs,
// \pard and \plain, bold, italic, underline, strike, hidden text, font size,
// face and colour, highlight, super- and subscript, alignment, indents,
// spacing and tab stops, \uN with its \ucN fallback, \'hh in the code page of
// the font's character set or the document's, the symbol words (quotes,
// dashes, spaces, bullet), field results with http, https, mailto and file
// hyperlinks as anchors, list labels as text, tables as text tables with the
// cells' widths and the rows' cell gap and grid (tables inside a cell show
// flattened), and text of symbol fonts as the Unicode characters it draws.
//
// Returns true when the input was complete, well-formed RTF within the limits
// above. Otherwise returns false and the document holds all the text that
// could be read: input that does not start with "{\rtf" shows as plain text
// (UTF-8, or Windows-1252 when it is not UTF-8); truncated input, unbalanced
// braces and groups nested too deep show what came before or around them;
// a document past the paragraph, character or table limits shows its beginning.
// Never throws.
bool ReadRtf(const QByteArray &rtf, QTextDocument &document);

// Reads the file at path as ReadRtf does. Returns false with an empty document
// when the file cannot be read.
bool ReadRtfFile(const QString &path, QTextDocument &document);
