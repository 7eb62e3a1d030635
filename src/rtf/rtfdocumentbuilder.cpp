/*
 * Turns RTF tokens into the contents of a QTextDocument. Text bytes collect in a buffer until a
 * control word or brace flushes them; they are decoded with the code page in force, and deliver()
 * sends them to the body, the font or colour table or a field instruction, as the group's
 * destination says. Formatting lives in a stack of group states: an opening brace copies the top
 * one, a closing brace drops it. Reaching a limit marks the document as damaged but keeps what was
 * read. A builder serves a single read(), which does not reset its counts and flags.
 */
#include "rtf/rtfdocumentbuilder.h"

#include "rtf/rtfcodepages.h"
#include "rtf/rtfcontrolwords.h"
#include "rtf/rtfhyperlink.h"
#include "rtf/rtfreader.h"

#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextDocument>
#include <QTextTable>
#include <algorithm>

namespace {

using Action = RtfControlWord::Action;
using Category = RtfControlWord::Category;

// 1440 twips make an inch, so this is 22 inches: 31680 twips, or 2112 pixels.
constexpr int kMaxTwips = 22 * 1440;

// Bounds lengths taken from the file, so that the sums and negations in blockFormat cannot
// overflow.
int clampTwips(int32_t value)
{
    return std::clamp<int32_t>(value, -kMaxTwips, kMaxTwips);
}

// Layout units are pixels at 96 per inch, 15 twips each.
qreal pixels(int twips)
{
    return twips / 15.0;
}

// \b and \b1 switch on, \b0 switches off.
bool switchedOn(const RtfToken &token)
{
    return !token.hasParameter || token.parameter != 0;
}

} // namespace

// Text counts as 1252 until the document or a font names another code page.
RtfDocumentBuilder::RtfDocumentBuilder(QTextDocument &document)
    : m_document(document)
    , m_documentCodePage(RtfCodePages::kWindowsWestern)
{ }

// Returns false when the input was cut short, reached a limit or had other data after its group;
// the document still holds what was read.
bool RtfDocumentBuilder::read(QByteArrayView rtf)
{
    m_document.clear();
    // Otherwise each insertion below would be recorded as an undo step.
    m_document.setUndoRedoEnabled(false);
    m_cursor = QTextCursor(&m_document);

    RtfTokenizer tokenizer(rtf);
    while (!m_finished) {
        RtfToken token = tokenizer.next();
        if (token.kind == RtfToken::Kind::End)
            break;
        // Tested before any skipping, so a cut-off binary block counts even in a group nested too
        // deeply.
        if (token.kind == RtfToken::Kind::BinaryData && token.truncated)
            m_damaged = true;
        // In a group that openGroup refused only braces matter. The count starts at 1, and the
        // brace that closes the refused group brings it to 0, so reading goes on in its parent.
        if (m_skippedDepth > 0) {
            if (token.kind == RtfToken::Kind::GroupStart)
                ++m_skippedDepth;
            else if (token.kind == RtfToken::Kind::GroupEnd)
                --m_skippedDepth;
            continue;
        }
        if (token.kind == RtfToken::Kind::GroupStart) {
            openGroup();
            continue;
        }
        if (m_groups.empty())
            continue; // nothing counts outside the document's group
        if (token.kind == RtfToken::Kind::GroupEnd) {
            closeGroup();
            continue;
        }

        if (m_skipCount > 0) {
            // The fallback of the last \u: one byte, \'hh, control or binary block per character.
            if (token.kind != RtfToken::Kind::Text || qsizetype(token.text.size()) <= m_skipCount) {
                // With 2 still to skip, the text "?" leaves 1 for the next token.
                m_skipCount -= token.kind == RtfToken::Kind::Text ? int(token.text.size()) : 1;
                continue;
            }
            // With 1 to skip, "?abc" becomes "abc" and the count returns to 0.
            token.text.remove_prefix(size_t(std::exchange(m_skipCount, 0)));
        }

        switch (token.kind) {
        case RtfToken::Kind::Text:
            appendBytes(token.text);
            break;
        case RtfToken::Kind::HexByte:
            appendBytes(std::string_view(reinterpret_cast<const char *>(&token.byte), 1));
            break;
        case RtfToken::Kind::ControlWord:
            handleWord(token);
            break;
        case RtfToken::Kind::ControlSymbol:
            handleSymbol(token.symbol);
            break;
        default:
            break;
        }
    }

    // Groups are still open here if the input ended early or a limit stopped the loop. In the
    // normal case closeGroup has finished the document and popped the last group.
    if (!m_groups.empty()) {
        m_damaged = true; // cut short: show what was read
        finishDocument();
    }
    // Writers may end the file with line ends or a NUL; anything else after
    // the document's group means the braces did not match.
    if (tokenizer.rest().find_first_not_of(std::string_view("\r\n\t \0", 5)) != std::string_view::npos)
        m_damaged = true;
    return !m_damaged;
}

// The new group starts as a copy of its parent, so formatting carries in, and changes made inside
// do not leak out.
void RtfDocumentBuilder::openGroup()
{
    // Pending bytes belong to the parent. Before the first group there is no state to decode them
    // with.
    if (!m_groups.empty())
        flushBytes();
    m_skipCount = 0;
    m_starPending = false;
    // The refused group gets no state; read() counts its braces until it closes.
    if (int(m_groups.size()) >= RtfLimits::kMaxGroupDepth) {
        m_skippedDepth = 1;
        m_damaged = true;
        return;
    }
    m_groups.push_back(m_groups.empty() ? GroupState{} : m_groups.back());
}

// The order matters: bytes must be decoded and delivered while the group's own font and
// destination still apply, and only then may its state go.
void RtfDocumentBuilder::closeGroup()
{
    flushBytes();
    m_skipCount = 0;
    m_starPending = false;
    // Groups inside the font table inherit its destination, so this runs for the groups of single
    // entries and for the table's own.
    if (state().destination == Destination::FontTable)
        m_fonts.finishEntry();
    if (m_groups.size() == 1) {
        // Must come before m_finished is set, because insertBody drops text after that.
        finishDocument();
        m_finished = true; // whatever follows the document's group is not part of it
    }
    m_groups.pop_back();
    // The parent's openFields is the count from before this group, so fields opened inside it are
    // dropped here.
    if (!m_groups.empty())
        m_fields.resize(size_t(state().openFields));
}

void RtfDocumentBuilder::handleWord(const RtfToken &token)
{
    // The word may change the font or destination, so the bytes before it are decoded first.
    flushBytes();
    const bool starred = std::exchange(m_starPending, false);
    const RtfControlWord *found = FindRtfControlWord(token.word);
    // \* marks a destination that a reader may ignore. Only \fldinst is kept, since its text
    // yields the link; any other starred word, known or not, skips the rest of its group.
    if (starred && !(found && found->action == Action::FieldInstruction)) {
        state().destination = Destination::Skip;
        return;
    }
    if (!found)
        return;

    const RtfControlWord &word = *found;
    GroupState &group = state();
    // Inner groups copy this state and are skipped with it.
    if (word.action == Action::SkipDestination) {
        group.destination = Destination::Skip;
        return;
    }
    // In the font table \f belongs to an entry and must not change the font of running text, so
    // words there bypass the switch below.
    if (group.destination == Destination::FontTable) {
        m_fonts.handleWord(token.word, token.hasParameter ? token.parameter : 0);
        return;
    }
    if (group.destination == Destination::ColorTable) {
        m_colors.handleWord(word.action, token.parameter);
        return;
    }

    switch (word.category()) {
    case Category::Destination:
        handleDestinationWord(word.action);
        break;
    case Category::Document:
        handleDocumentWord(word.action, token.parameter);
        break;
    case Category::TableEntry:
        break; // only meaningful inside their tables
    case Category::Character:
        handleCharacterWord(word.action, token);
        break;
    case Category::Paragraph:
        handleParagraphWord(word.action, token);
        break;
    case Category::Table:
        handleTableWord(word.action, token);
        break;
    case Category::Text:
        handleTextWord(word, token.parameter);
        break;
    }
}

// Changes only the group that the word stands in, so its closing brace ends the effect.
void RtfDocumentBuilder::handleDestinationWord(Action action)
{
    GroupState &group = state();
    switch (action) {
    case Action::FontTable:
        group.destination = Destination::FontTable;
        break;
    case Action::ColorTable:
        group.destination = Destination::ColorTable;
        m_colors.startReading();
        break;
    case Action::Field:
        // openFields now includes this field. The groups of its instruction and result inherit
        // that count, so closing them keeps the field, while closing this group goes back to the
        // parent's count and removes it.
        if (int(m_fields.size()) < RtfLimits::kMaxGroupDepth) {
            m_fields.push_back(Field{});
            group.openFields = int(m_fields.size());
        }
        break;
    case Action::FieldInstruction:
        // A skipped group stays skipped, and an instruction without a field has nowhere to go.
        if (group.destination != Destination::Skip)
            group.destination = m_fields.empty() ? Destination::Skip : Destination::FieldInstruction;
        break;
    case Action::FieldResult:
        if (!m_fields.empty()) {
            Field &field = m_fields.back();
            // Relies on \fldinst having been read before \fldrslt.
            field.href = HyperlinkTarget(field.instruction);
            // A plain field inside a link's result stays part of the link.
            if (!field.href.isEmpty() || group.resultOfField < 0)
                group.resultOfField = int(m_fields.size()) - 1;
        }
        break;
    default:
        break;
    }
}

void RtfDocumentBuilder::handleDocumentWord(Action action, int32_t parameter)
{
    switch (action) {
    case Action::Ansi:
        m_documentCodePage = RtfCodePages::kWindowsWestern;
        break;
    case Action::Mac:
        m_documentCodePage = 10000;
        break;
    case Action::Pc:
        m_documentCodePage = 437;
        break;
    case Action::Pca:
        m_documentCodePage = 850;
        break;
    case Action::AnsiCodePage:
        // Zero and negative numbers leave the earlier choice in place.
        if (parameter > 0)
            m_documentCodePage = parameter;
        break;
    case Action::DefaultFont:
        m_fonts.setDefaultFont(parameter);
        break;
    default:
        break;
    }
}

void RtfDocumentBuilder::handleCharacterWord(Action action, const RtfToken &token)
{
    CharacterState &character = state().character;
    const int32_t parameter = token.parameter;
    switch (action) {
    case Action::Font:
        character.font = parameter;
        break;
    case Action::Plain:
        // Resets everything about the characters, including colours and the hidden flag.
        character = CharacterState{};
        break;
    case Action::Bold:
        character.bold = switchedOn(token);
        break;
    case Action::Italic:
        character.italic = switchedOn(token);
        break;
    case Action::Underline:
        character.underline = switchedOn(token);
        break;
    case Action::UnderlineNone:
        character.underline = false;
        break;
    case Action::Strike:
        character.strike = switchedOn(token);
        break;
    case Action::Hidden:
        character.hidden = switchedOn(token);
        break;
    case Action::FontSize:
        // The unit is half points: \fs28 becomes 14 pt in charFormat. The bounds allow 1 to 1638
        // pt, and \fs without a number means 12 pt.
        character.fontSize = token.hasParameter ? std::clamp<int32_t>(parameter, 2, 3276) : 24;
        break;
    case Action::Color:
        character.color = parameter;
        break;
    case Action::Highlight:
        character.highlight = parameter;
        break;
    case Action::Background:
        character.background = parameter;
        break;
    case Action::Superscript:
        character.vertical = QTextCharFormat::AlignSuperScript;
        break;
    case Action::Subscript:
        character.vertical = QTextCharFormat::AlignSubScript;
        break;
    case Action::NoSuperSub:
        character.vertical = QTextCharFormat::AlignNormal;
        break;
    default:
        break;
    }
}

// Only stores values. blockFormat reads them when the paragraph ends, so what is in force then
// formats the whole paragraph.
void RtfDocumentBuilder::handleParagraphWord(Action action, const RtfToken &token)
{
    ParagraphState &paragraph = state().paragraph;
    const int32_t parameter = token.parameter;
    switch (action) {
    case Action::Pard:
        // This clears the tab stops, the pending tab type and the \intbl setting as well.
        paragraph = ParagraphState{};
        break;
    case Action::AlignLeft:
        paragraph.alignment = Qt::AlignLeft;
        break;
    case Action::AlignCenter:
        paragraph.alignment = Qt::AlignHCenter;
        break;
    case Action::AlignRight:
        paragraph.alignment = Qt::AlignRight;
        break;
    case Action::AlignJustify:
        paragraph.alignment = Qt::AlignJustify;
        break;
    case Action::LeftIndent:
        paragraph.leftIndent = clampTwips(parameter);
        break;
    case Action::RightIndent:
        paragraph.rightIndent = clampTwips(parameter);
        break;
    case Action::FirstIndent:
        paragraph.firstIndent = clampTwips(parameter);
        break;
    case Action::SpaceBefore:
        paragraph.spaceBefore = std::max(0, clampTwips(parameter));
        break;
    case Action::SpaceAfter:
        paragraph.spaceAfter = std::max(0, clampTwips(parameter));
        break;
    case Action::LineSpacing:
        paragraph.lineSpacing = clampTwips(parameter);
        break;
    case Action::LineMultiple:
        paragraph.lineMultiple = switchedOn(token);
        break;
    case Action::TabStop:
        // Positions stay in twips for now; blockFormat can make them relative only once the final
        // indents are known.
        if (paragraph.tabs.size() < RtfLimits::kMaxTabStops) {
            QTextOption::Tab tab(std::max(0, clampTwips(parameter)), paragraph.nextTabType);
            tab.delimiter = paragraph.nextTabDelimiter;
            paragraph.tabs.append(tab);
        }
        // A tab type applies to the next \tx alone, even if that stop is dropped: in
        // \tqr\tx1440\tx2880 only the first stop is right-aligned.
        paragraph.nextTabType = QTextOption::LeftTab;
        paragraph.nextTabDelimiter = QChar();
        break;
    case Action::TabRight:
        paragraph.nextTabType = QTextOption::RightTab;
        break;
    case Action::TabCenter:
        paragraph.nextTabType = QTextOption::CenterTab;
        break;
    case Action::TabDecimal:
        paragraph.nextTabType = QTextOption::DelimiterTab;
        paragraph.nextTabDelimiter = u'.';
        break;
    default:
        break;
    }
}

void RtfDocumentBuilder::handleTableWord(Action action, const RtfToken &token)
{
    // This belongs to the paragraph state, so it is stored before the test for the body.
    if (action == Action::InTable) {
        state().paragraph.inTable = switchedOn(token);
        return;
    }
    // The table is the body's: a row defined in a skipped destination doesn't count.
    if (state().destination != Destination::Body)
        return;
    switch (action) {
    case Action::RowDefaults:
        m_table.startRowDefinition();
        break;
    case Action::CellEdge:
        m_table.addCellEdge(std::max(0, clampTwips(token.parameter)));
        break;
    case Action::CellGap:
        m_table.setCellGap(std::max(0, clampTwips(token.parameter)));
        break;
    case Action::RowLeft:
        m_table.setRowLeft(clampTwips(token.parameter));
        break;
    case Action::BorderSide:
        m_borderSidePending = true;
        break;
    case Action::BorderStyle:
        // A style counts only after a row or cell side; otherwise the \brdrs of a paragraph border
        // would give the table borders.
        if (std::exchange(m_borderSidePending, false))
            m_table.setBorders();
        break;
    case Action::NoBorder:
        m_borderSidePending = false;
        break;
    case Action::Cell:
        endCell();
        break;
    case Action::Row:
        endRow();
        break;
    default:
        break;
    }
}

// The cursor must be in the cell before its last paragraph is formatted, and the cell is closed
// last.
void RtfDocumentBuilder::endCell()
{
    if (m_finished)
        return;
    if (!state().paragraph.inTable && !m_table.isOpen()) {
        deliverCharacter(u'\t'); // a cell without a table: keep the cells' texts apart
        return;
    }
    enterCell(); // an empty cell is still a cell
    finishParagraphInPlace();
    m_table.endCell();
}

void RtfDocumentBuilder::endRow()
{
    if (m_finished)
        return;
    if (!m_table.isOpen()) {
        endParagraph(); // a row without cells: keep it a paragraph of its own
        return;
    }
    // Text after the last \cell leaves a cell open, and its paragraph needs its format before the
    // row ends.
    if (m_table.inCell())
        finishParagraphInPlace();
    m_table.endRow();
}

void RtfDocumentBuilder::handleTextWord(const RtfControlWord &word, int32_t parameter)
{
    switch (word.action) {
    case Action::Paragraph:
        // deliver() looks at the destination for characters, but endParagraph does not, hence the
        // test here.
        if (state().destination == Destination::Body)
            endParagraph();
        break;
    case Action::Character:
        deliverCharacter(word.character);
        break;
    case Action::Unicode:
        handleUnicode(parameter);
        break;
    case Action::UnicodeSkip:
        state().unicodeSkip = std::clamp<int32_t>(parameter, 0, RtfLimits::kMaxUnicodeSkip);
        break;
    default:
        break;
    }
}

void RtfDocumentBuilder::handleSymbol(char symbol)
{
    switch (symbol) {
    case '\\':
    case '{':
    case '}':
        // Added as a byte, so it keeps its place in the surrounding text and is decoded with it.
        appendBytes(std::string_view(&symbol, 1));
        break;
    case '~':
        deliverCharacter(u'\u00A0');
        break;
    case '-':
        deliverCharacter(u'\u00AD');
        break;
    case '_':
        deliverCharacter(u'\u2011');
        break;
    case '*':
        // Leaves early, since the line after the switch would clear the mark again.
        flushBytes();
        m_starPending = true;
        return;
    default:
        break;
    }
    m_starPending = false;
}

void RtfDocumentBuilder::handleUnicode(int32_t value)
{
    m_skipCount = state().unicodeSkip;
    // Values above 32767 are written as negative 16-bit numbers.
    const int64_t codePoint = value < 0 ? int64_t(value) + 65536 : int64_t(value);
    if (codePoint == 0)
        return;
    if (codePoint < 0 || codePoint > 0x10FFFF) {
        deliverCharacter(u'\uFFFD');
        return;
    }
    if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
        resolveLoneSurrogate();
        m_highSurrogate = char16_t(codePoint);
        return;
    }
    if (codePoint >= 0xDC00 && codePoint <= 0xDFFF) {
        if (m_highSurrogate == 0) {
            deliverCharacter(u'\uFFFD');
        } else {
            // The waiting half is cleared before delivery, or deliver() would take it for a lone
            // one and add a U+FFFD.
            const QChar pair[2] = {QChar(std::exchange(m_highSurrogate, char16_t(0))), QChar(char16_t(codePoint))};
            deliver(QString(pair, 2));
        }
        return;
    }
    // Symbol fonts map their glyphs to U+F020-U+F0FF; read them as their bytes.
    if (codePoint >= 0xF020 && codePoint <= 0xF0FF && RtfCodePages::IsSymbolFont(currentCodePage())) {
        const char byte = char(codePoint - 0xF000);
        deliver(RtfCodePages::Decode(QByteArrayView(&byte, 1), currentCodePage()));
        return;
    }
    const char32_t ucs4 = char32_t(codePoint);
    deliver(QString::fromUcs4(&ucs4, 1));
}

// Bytes wait because one character can span several tokens: in UTF-8, \'c3\'a9 is a single letter
// only if both bytes are decoded together.
void RtfDocumentBuilder::appendBytes(std::string_view bytes)
{
    m_pendingBytes.append(bytes.data(), qsizetype(bytes.size()));
}

// Font, code page and destination are looked up only now, so callers must flush before they change
// any of them.
void RtfDocumentBuilder::flushBytes()
{
    if (m_pendingBytes.isEmpty())
        return;
    const QString text = RtfCodePages::Decode(m_pendingBytes, currentCodePage());
    m_pendingBytes.clear();
    deliver(text);
}

void RtfDocumentBuilder::deliverCharacter(char16_t character)
{
    // Keeps the character behind the bytes that came before it.
    flushBytes();
    deliver(QString(QChar(character)));
}

void RtfDocumentBuilder::resolveLoneSurrogate()
{
    if (m_highSurrogate == 0)
        return;
    // Cleared first, because deliver() would otherwise call back here without end.
    m_highSurrogate = 0;
    deliver(QString(QChar(u'\uFFFD')));
}

void RtfDocumentBuilder::deliver(const QString &text)
{
    if (text.isEmpty())
        return;
    // Text that cannot complete the waiting surrogate turns it into U+FFFD, which lands ahead of
    // that text.
    if (m_highSurrogate != 0 && !text.front().isLowSurrogate())
        resolveLoneSurrogate();
    switch (state().destination) {
    case Destination::Body:
        insertBody(text);
        break;
    case Destination::FontTable:
        m_fonts.addText(text);
        break;
    case Destination::ColorTable:
        m_colors.addText(text);
        break;
    case Destination::FieldInstruction:
        if (!m_fields.empty()) {
            // The length never passes the limit, so the count given to left() does not go below 0,
            // and at 0 nothing more is added.
            QString &instruction = m_fields.back().instruction;
            instruction += text.left(RtfLimits::kMaxFieldInstruction - instruction.size());
        }
        break;
    case Destination::Skip:
        break;
    }
}

void RtfDocumentBuilder::insertBody(const QString &text)
{
    if (state().character.hidden || m_finished)
        return;
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text)
        if (c.unicode() >= 0x20 || c == u'\t')
            shown += c;
    // Text with nothing to show must not enter a cell or use up a pending paragraph.
    if (shown.isEmpty())
        return;
    // This may move the cursor into or out of a table or reach a limit, so it comes before
    // counting and inserting.
    placeCursor();
    if (m_finished)
        return; // the table reached its limit
    if (m_characters + shown.size() > RtfLimits::kMaxCharacters) {
        // With room for 3 characters and 5 to insert, the first 3 are kept.
        shown.truncate(RtfLimits::kMaxCharacters - m_characters);
        stopAtLimit();
        if (shown.isEmpty())
            return;
    }
    m_characters += shown.size();
    // The paragraph that the last \par called for is made only now that text follows, so a \par at
    // the very end leaves no empty paragraph behind.
    if (m_blockPending) {
        m_cursor.insertBlock();
        m_blockPending = false;
    }
    m_cursor.insertText(shown, charFormat());
}

void RtfDocumentBuilder::placeCursor()
{
    if (state().paragraph.inTable) {
        enterCell();
    } else if (m_table.isOpen()) {
        // A paragraph outside the table ends it.
        m_table.leave(m_cursor);
        m_blockPending = false;
    }
}

void RtfDocumentBuilder::enterCell()
{
    // Each run of text in a cell comes through here, but only the first has to enter it.
    if (m_table.inCell())
        return;
    if (const int cells = m_table.enterCell(m_cursor); cells > 0) {
        // Every new cell also counts as a paragraph, since a cell of a QTextTable holds at least
        // one block.
        m_tableCells += cells;
        if (m_tableCells > RtfLimits::kMaxTableCells || m_table.rowsMade() > RtfLimits::kMaxTableRows)
            stopAtLimit();
        countParagraphs(cells);
    }
    // A cell that holds text already (past the cell limit) gets a paragraph more.
    m_blockPending = !m_cursor.block().text().isEmpty();
}

void RtfDocumentBuilder::countParagraphs(int count)
{
    m_paragraphs += count;
    if (m_paragraphs >= RtfLimits::kMaxParagraphs)
        stopAtLimit();
}

// m_finished ends the token loop and blocks further insertion, and m_damaged makes read() return
// false.
void RtfDocumentBuilder::stopAtLimit()
{
    m_damaged = true;
    m_finished = true;
}

void RtfDocumentBuilder::endParagraph()
{
    // Pending text comes first, so that it lands in the paragraph being ended.
    flushBytes();
    resolveLoneSurrogate();
    if (m_finished)
        return;
    placeCursor();
    countParagraphs(1);
    if (m_finished)
        return;
    // With two \par in a row, the first leaves a block pending, and the second inserts it as an
    // empty paragraph and leaves another pending.
    if (m_blockPending)
        m_cursor.insertBlock();
    m_cursor.setBlockFormat(blockFormat());
    // A cell's first paragraph shares its mark with the cell, whose padding stays.
    if (m_table.inCell() && m_cursor.currentTable()->cellAt(m_cursor).firstPosition() == m_cursor.block().position())
        m_cursor.mergeBlockCharFormat(charFormat());
    else
        m_cursor.setBlockCharFormat(charFormat());
    m_blockPending = true;
}

// Gives the paragraph that a cell, row or the document ends without \par its format.
void RtfDocumentBuilder::finishParagraphInPlace()
{
    // A paragraph ended by \par has its format already, and an empty block is left as it is.
    if (!m_blockPending && !m_cursor.block().text().isEmpty())
        m_cursor.setBlockFormat(blockFormat());
}

void RtfDocumentBuilder::finishDocument()
{
    flushBytes();
    resolveLoneSurrogate();
    finishParagraphInPlace();
}

// A font's name is decoded with the code page of its own entry, other text with that of the
// current font. 0 means that the font gives none, so the document's applies.
int RtfDocumentBuilder::currentCodePage() const
{
    const int codePage = state().destination == Destination::FontTable ? m_fonts.entryCodePage()
                                                                       : m_fonts.codePage(state().character.font);
    return codePage != 0 ? codePage : m_documentCodePage;
}

QTextCharFormat RtfDocumentBuilder::charFormat() const
{
    const CharacterState &c = state().character;
    QTextCharFormat format;
    format.setFontWeight(c.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(c.italic);
    format.setFontUnderline(c.underline);
    format.setFontStrikeOut(c.strike);
    format.setFontPointSize(c.fontSize / 2.0);
    format.setVerticalAlignment(c.vertical);

    if (const QString font = m_fonts.family(c.font); !font.isEmpty())
        format.setFontFamilies(QStringList{font});
    if (const QColor color = m_colors.color(c.color); color.isValid())
        format.setForeground(color);
    // Word writes \highlight for marker colours and \cb for shading; both show as a background here.
    if (const QColor color = m_colors.color(c.highlight > 0 ? c.highlight : c.background); color.isValid())
        format.setBackground(color);

    // Inner groups inherit the index, so differently formatted parts of a result share one link. A
    // field without a link has an empty href and adds no anchor.
    const int field = state().resultOfField;
    if (field >= 0 && field < int(m_fields.size()) && !m_fields[size_t(field)].href.isEmpty()) {
        format.setAnchor(true);
        format.setAnchorHref(m_fields[size_t(field)].href);
    }
    return format;
}

QTextBlockFormat RtfDocumentBuilder::blockFormat() const
{
    const ParagraphState &p = state().paragraph;
    QTextBlockFormat format;
    format.setAlignment(p.alignment);
    // For example, \li720\fi-360 gives a left margin of 48 pixels and a text indent of -24.
    const int left = std::max(0, p.leftIndent);
    format.setLeftMargin(pixels(left));
    format.setRightMargin(pixels(std::max(0, p.rightIndent)));
    format.setTextIndent(pixels(std::max(-left, p.firstIndent))); // never left of the page
    format.setTopMargin(pixels(p.spaceBefore));
    format.setBottomMargin(pixels(p.spaceAfter));
    // With \slmult1, 240 is single spacing, so \sl360 gives 150 percent. Without it, \sl300 means
    // at least 20 pixels and \sl-300 exactly 20.
    if (p.lineSpacing != 0 && p.lineMultiple)
        format.setLineHeight(std::clamp(std::abs(p.lineSpacing) * 100.0 / 240.0, 50.0, 500.0),
                             QTextBlockFormat::ProportionalHeight);
    else if (p.lineSpacing > 0)
        format.setLineHeight(pixels(p.lineSpacing), QTextBlockFormat::MinimumHeight);
    else if (p.lineSpacing < 0)
        format.setLineHeight(pixels(-p.lineSpacing), QTextBlockFormat::FixedHeight);

    // RTF measures tab stops from the page's left edge, Qt from where the
    // first line starts. A hanging indent stops the first tab where the other
    // lines start, so a list label and its text line up.
    const int firstLineStart = left + std::max(-left, p.firstIndent);
    QList<QTextOption::Tab> tabs;
    for (QTextOption::Tab tab : p.tabs) {
        // Stops at or before the start of the first line are dropped. With \li720\fi-360 the line
        // starts at 360 twips, so \tx720 becomes 24 pixels.
        if (tab.position > firstLineStart) {
            tab.position = pixels(int(tab.position) - firstLineStart);
            tabs.append(tab);
        }
    }
    if (firstLineStart < left)
        tabs.append(QTextOption::Tab(pixels(left - firstLineStart), QTextOption::LeftTab));
    // Sorting comes first because std::unique drops only neighbours. In the example above, \tx720
    // and the stop added for the hanging indent are both at 24 pixels, and one remains.
    std::sort(tabs.begin(), tabs.end(), [](const auto &a, const auto &b) { return a.position < b.position; });
    tabs.erase(
        std::unique(tabs.begin(), tabs.end(), [](const auto &a, const auto &b) { return a.position == b.position; }),
        tabs.end());
    if (!tabs.isEmpty())
        format.setTabPositions(tabs);
    return format;
}
