// One RTF table as a QTextTable: the row definition that \trowd starts, and
// which cell the text that follows belongs to. Rows and columns are added as
// the text needs them, so a row with more cells than the first one widens the
// table instead of losing text.
#pragma once

#include <QList>

class QTextCursor;
class QTextTable;

class RtfTable
{
public:
    // \trowd: a new row definition, without cells yet.
    void startRowDefinition();
    // \cellxN: the next cell's right edge, in twips from the page's left.
    void addCellEdge(int twips);
    // \trgaphN: half the space between two cells' text, in twips.
    void setCellGap(int twips) { m_gap = twips; }
    // \trleftN: where the row starts, in twips from the page's left.
    void setRowLeft(int twips) { m_left = twips; }
    // Any border word of the row or its cells: draw a grid.
    void setBorders() { m_borders = true; }

    bool isOpen() const { return m_table != nullptr; }
    bool inCell() const { return m_inCell; }
    // Rows made in all tables so far.
    int rowsMade() const { return m_rowsMade; }

    // Moves cursor into the cell the next text belongs to, at its end. Makes
    // the table at cursor, a row or a column first when the cell isn't there
    // yet. Returns how many cells that made.
    int enterCell(QTextCursor &cursor);
    // \cell: the next text belongs to the next cell.
    void endCell();
    // \row: the next text belongs to a new row.
    void endRow();
    // Moves cursor to the paragraph after the table; the next table starts anew.
    void leave(QTextCursor &cursor);

private:
    int widenTo(int columns);

    QList<int> m_edges; // of the current row definition
    int m_gap = 0;
    int m_left = 0;
    bool m_borders = false;

    QTextTable *m_table = nullptr;
    int m_row = 0;
    int m_column = 0;
    bool m_inCell = false;
    bool m_rowEnded = false;
    int m_rowsMade = 0;
};
