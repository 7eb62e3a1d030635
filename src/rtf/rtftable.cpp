#include "rtf/rtftable.h"

#include "rtf/rtfreader.h"

#include <QTextCursor>
#include <QTextTable>
#include <algorithm>

namespace {

// Layout units are pixels at 96 per inch, 15 twips each.
qreal pixels(int twips)
{
    return twips / 15.0;
}

constexpr int kMinimumCellTwips = 150;

} // namespace

void RtfTable::startRowDefinition()
{
    m_edges.clear();
    m_gap = 0;
    m_left = 0;
    m_borders = false;
}

void RtfTable::addCellEdge(int twips)
{
    if (m_edges.size() < RtfLimits::kMaxCells)
        m_edges.append(twips);
}

int RtfTable::enterCell(QTextCursor &cursor)
{
    if (m_inCell)
        return 0;
    int made = 0;
    if (!m_table) {
        const int columns = std::max<int>(1, int(m_edges.size()));
        QTextTableFormat format;
        format.setCellPadding(0);
        format.setCellSpacing(0);
        format.setLeftMargin(pixels(std::max(0, m_left)));
        format.setBorderCollapse(true);
        format.setBorder(m_borders ? 1 : 0);
        format.setBorderStyle(m_borders ? QTextFrameFormat::BorderStyle_Solid : QTextFrameFormat::BorderStyle_None);
        m_table = cursor.insertTable(1, columns, format);
        made = columns;
        ++m_rowsMade;
        m_row = m_column = 0;
        widenTo(columns); // sets the widths the definition gives
    } else if (m_rowEnded) {
        m_table->appendRows(1);
        made = m_table->columns();
        ++m_row;
        ++m_rowsMade;
        m_column = 0;
        made += widenTo(int(m_edges.size()));
    }
    m_rowEnded = false;
    if (m_column >= m_table->columns()) {
        // Past the last cell the limit allows, text joins the last cell.
        made += widenTo(m_column + 1);
        m_column = std::min(m_column, m_table->columns() - 1);
    }
    QTextTableCell cell = m_table->cellAt(m_row, m_column);
    // The gap keeps cells' texts apart side by side only, as in the writer.
    QTextTableCellFormat format = cell.format().toTableCellFormat();
    format.setLeftPadding(pixels(m_gap));
    format.setRightPadding(pixels(m_gap));
    cell.setFormat(format);
    cursor = cell.lastCursorPosition();
    m_inCell = true;
    return made;
}

// Adds columns up to the given count, within the limit, with the widths of
// the current row definition. Returns how many cells that made.
int RtfTable::widenTo(int columns)
{
    columns = std::min(columns, RtfLimits::kMaxCells);
    const int added = std::max(0, columns - m_table->columns());
    if (added > 0)
        m_table->appendColumns(added);

    QTextTableFormat format = m_table->format();
    QList<QTextLength> widths = format.columnWidthConstraints();
    widths.resize(m_table->columns(), QTextLength());
    int left = m_left;
    for (qsizetype i = 0; i < m_edges.size() && i < widths.size(); ++i) {
        if (widths[i].type() == QTextLength::VariableLength)
            widths[i] = QTextLength(QTextLength::FixedLength, pixels(std::max(kMinimumCellTwips, m_edges[i] - left)));
        left = m_edges[i];
    }
    // A table whose row definitions gave no widths lays its columns out by their text.
    if (std::any_of(widths.cbegin(), widths.cend(),
                    [](const QTextLength &width) { return width.type() != QTextLength::VariableLength; })) {
        format.setColumnWidthConstraints(widths);
        m_table->setFormat(format);
    }
    return added * m_table->rows();
}

void RtfTable::endCell()
{
    m_inCell = false;
    ++m_column;
}

void RtfTable::endRow()
{
    m_inCell = false;
    m_rowEnded = true;
    m_column = 0;
}

void RtfTable::leave(QTextCursor &cursor)
{
    if (m_table)
        cursor.setPosition(m_table->lastPosition() + 1);
    m_table = nullptr;
    m_inCell = false;
    m_rowEnded = false;
    m_row = m_column = 0;
}
