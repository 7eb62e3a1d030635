// Builds a QTextDocument from RTF tokens: the group stack and its
// destinations, character and paragraph properties, fields and table rows.
#pragma once

#include "rtf/rtfcolortable.h"
#include "rtf/rtfcontrolwords.h"
#include "rtf/rtffonttable.h"
#include "rtf/rtftable.h"
#include "rtf/rtftokenizer.h"

#include <QList>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextOption>
#include <vector>

class QTextDocument;

class RtfDocumentBuilder
{
public:
    explicit RtfDocumentBuilder(QTextDocument &document);

    // Replaces the document's content with what rtf holds. True when the
    // input was complete and within the limits; the document holds whatever
    // could be read either way.
    bool read(QByteArrayView rtf);

private:
    enum class Destination { Body, FontTable, ColorTable, FieldInstruction, Skip };

    struct CharacterState
    {
        bool bold = false, italic = false, underline = false, strike = false, hidden = false;
        int fontSize = 24; // half-points
        int font = -1; // font table index; -1: the document's default font
        int color = -1, highlight = -1, background = -1; // colour table indexes; -1: none
        QTextCharFormat::VerticalAlignment vertical = QTextCharFormat::AlignNormal;
    };

    struct ParagraphState
    {
        Qt::Alignment alignment = Qt::AlignLeft;
        int leftIndent = 0, rightIndent = 0, firstIndent = 0; // twips
        int spaceBefore = 0, spaceAfter = 0; // twips
        int lineSpacing = 0; // \sl: 0 single, >0 at least, <0 exactly
        bool lineMultiple = false; // \slmult1: \sl is in 240ths of a line
        QList<QTextOption::Tab> tabs; // positions in twips from the page's left
        QTextOption::TabType nextTabType = QTextOption::LeftTab;
        QChar nextTabDelimiter;
        bool inTable = false;
    };

    struct GroupState
    {
        Destination destination = Destination::Body;
        CharacterState character;
        ParagraphState paragraph;
        int unicodeSkip = 1; // \uc: fallback characters after each \u
        int openFields = 0; // fields opened at or above this group
        int resultOfField = -1; // the field whose result this group shows
    };

    struct Field
    {
        QString instruction;
        QString href; // empty unless the field is a followable hyperlink
    };

    void openGroup();
    void closeGroup();
    using Action = RtfControlWord::Action;

    void handleWord(const RtfToken &token);
    void handleDestinationWord(Action action);
    void handleDocumentWord(Action action, int32_t parameter);
    void handleCharacterWord(Action action, const RtfToken &token);
    void handleParagraphWord(Action action, const RtfToken &token);
    void handleTableWord(Action action, const RtfToken &token);
    void handleTextWord(const RtfControlWord &word, int32_t parameter);
    void handleSymbol(char symbol);
    void handleUnicode(int32_t value);

    void appendBytes(std::string_view bytes);
    void flushBytes();
    void deliver(const QString &text);
    void deliverCharacter(char16_t character);
    void resolveLoneSurrogate();
    void insertBody(const QString &text);
    void placeCursor();
    void enterCell();
    void endParagraph();
    void endCell();
    void endRow();
    void finishParagraphInPlace();
    void finishDocument();
    void countParagraphs(int count);
    void stopAtLimit();

    int currentCodePage() const;
    QTextCharFormat charFormat() const;
    QTextBlockFormat blockFormat() const;

    GroupState &state() { return m_groups.back(); }
    const GroupState &state() const { return m_groups.back(); }

    QTextDocument &m_document;
    QTextCursor m_cursor;
    std::vector<GroupState> m_groups;
    int m_skippedDepth = 0; // groups opened beyond the depth limit, skipped whole
    bool m_damaged = false;
    bool m_finished = false;
    int m_paragraphs = 0;
    qsizetype m_characters = 0;
    int m_tableCells = 0;

    int m_documentCodePage;
    RtfFontTable m_fonts;
    RtfColorTable m_colors;
    std::vector<Field> m_fields; // open fields, outermost first
    RtfTable m_table; // the table being read, if any
    bool m_borderSidePending = false; // a table or cell border's side was named: a style makes it a grid

    QByteArray m_pendingBytes; // text bytes not yet decoded, all in one code page
    int m_skipCount = 0; // fallback characters still to skip after \u
    char16_t m_highSurrogate = 0;
    bool m_starPending = false; // "\*" seen: an unknown destination that follows is skipped
    bool m_blockPending = false; // a paragraph ended; the next text starts a new one
};
