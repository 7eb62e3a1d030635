/*
 * Turns the bytes of a list file into text, and such text into new names that can be looked up.
 * ReadListFile loads the bytes; ListTextOfFile checks them and, for CSV, brings the rows from
 * readCsv into tab-separated lines. NameList::read is a separate call that takes the text apart,
 * so both kinds of file reach it in one form. The functions that can refuse return the reason, and
 * no value means success.
 */
#include "core/naming/namelist.h"

#include <QFile>
#include <QStringList>

namespace {

// A slash would separate folders in a path, and a null character would end it early.
bool isUnsafe(QStringView text)
{
    return text.contains(u'/') || text.contains(QChar(u'\0'));
}

QString lineNumber(qsizetype index)
{
    return QString::number(index + 1);
}

// A CSV file's rows, each its fields; `line` the line each row starts on.
struct CsvRow
{
    QList<QByteArray> fields;
    // Counted from 0. A quoted field can span lines, so a row's place in the list doesn't tell its
    // line.
    qsizetype line = 0;
    bool brokenLine = false; // a quoted field held a line break
};

// Scans byte by byte, with `quoted` deciding whether commas and line breaks separate or belong to
// the field. The line a,"b ""x""" gives the fields a and b "x".
std::optional<QString> readCsv(const QByteArray &bytes, QList<CsvRow> &rows)
{
    CsvRow row;
    QByteArray field;
    bool quoted = false;
    bool started = false; // the row has a field or a separator
    qsizetype line = 0;
    qsizetype quoteLine = 0;
    const auto endRow = [&] {
        row.fields.append(field);
        field.clear();
        rows.append(row);
        row = CsvRow();
        started = false;
    };
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        // Even a lone line break starts a row, so an empty line comes out as one empty field,
        // which ListTextOfFile skips.
        if (!started) {
            row.line = line;
            started = true;
        }
        if (quoted) {
            if (c == '"') {
                // Two quotes inside a quoted field stand for one; the second is skipped so that it
                // doesn't close the field.
                if (i + 1 < bytes.size() && bytes[i + 1] == '"') {
                    field.append('"');
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == '\n') {
                    ++line;
                    row.brokenLine = true;
                }
                field.append(c);
            }
            continue;
        }
        // A quote opens a quoted field only while the field is empty; later in an unquoted field
        // it is an ordinary character.
        if (c == '"' && field.isEmpty()) {
            quoted = true;
            quoteLine = line;
        } else if (c == ',') {
            row.fields.append(field);
            field.clear();
        } else if (c == '\n') {
            if (field.endsWith('\r'))
                field.chop(1);
            endRow();
            ++line;
        } else {
            field.append(c);
        }
    }
    if (quoted)
        return RefusalMessage::kListUnclosedQuote.arg(lineNumber(quoteLine));
    // Takes in a last row without a line break. After a final line break `started` is false, so no
    // extra row appears.
    if (started)
        endRow();
    return std::nullopt;
}

} // namespace

std::optional<QString> NameList::read(const QString &text, NameList &list)
{
    // Drops what an earlier read left. After a refusal the list may still hold the lines before
    // the faulty one.
    list = NameList();
    QStringList lines = text.split(u'\n');
    // Blank lines at the end are an editor's, not names.
    while (!lines.isEmpty() && (lines.last().isEmpty() || lines.last() == u"\r"))
        lines.removeLast();
    if (lines.isEmpty())
        return RefusalMessage::kNoNames.text();
    // The first line decides for the whole list; the loop refuses a later line of the other kind.
    list.m_paired = lines.first().contains(u'\t');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QStringView line = lines[i];
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty())
            return RefusalMessage::kListLineEmpty.arg(lineNumber(i));
        if (isUnsafe(line))
            return RefusalMessage::kListLineUnsafe.arg(lineNumber(i));
        const qsizetype tabs = line.count(u'\t');
        if (!list.m_paired) {
            if (tabs > 0)
                return RefusalMessage::kListLineTab.arg(lineNumber(i));
            list.m_names.append(line.toUtf8());
            continue;
        }
        if (tabs == 0)
            return RefusalMessage::kListLineNoTab.arg(lineNumber(i));
        if (tabs > 1)
            return RefusalMessage::kListLineTabs.arg(lineNumber(i));
        const qsizetype tab = line.indexOf(u'\t');
        const QByteArray oldName = line.first(tab).toUtf8();
        const QByteArray newName = line.sliced(tab + 1).toUtf8();
        if (oldName.isEmpty() || newName.isEmpty())
            return RefusalMessage::kListLineEmpty.arg(lineNumber(i));
        if (list.m_lineOfOldName.contains(oldName))
            return RefusalMessage::kListLineTwice.arg(lineNumber(i), QString::fromUtf8(oldName));
        // The size before the appends is the index this pair gets in both m_oldNames and m_names,
        // so the three must be filled together: the third pair is stored as 2.
        list.m_lineOfOldName.insert(oldName, list.m_names.size());
        list.m_oldNames.append(oldName);
        list.m_names.append(newName);
    }
    return std::nullopt;
}

// The pointer leads into m_names, so it holds only while the list is unchanged. A list without
// pairs fills no hash and gives null for every name.
const QByteArray *NameList::newNameOf(const QByteArray &oldName) const
{
    const auto found = m_lineOfOldName.constFind(oldName);
    return found == m_lineOfOldName.cend() ? nullptr : &m_names[*found];
}

// The checks come before decoding, because fromUtf8 would silently replace invalid bytes. `text`
// is set only on success.
std::optional<QString> ListTextOfFile(const QByteArray &bytes, bool csv, QString &text)
{
    // Each line on its own, so the fault names its line.
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].contains('\0'))
            return RefusalMessage::kListNotText.arg(lineNumber(i));
        if (!QUtf8StringView(lines[i]).isValidUtf8())
            return RefusalMessage::kListNotUtf8.arg(lineNumber(i));
    }
    if (!csv) {
        text = QString::fromUtf8(bytes);
        return std::nullopt;
    }
    QList<CsvRow> rows;
    if (std::optional<QString> problem = readCsv(bytes, rows))
        return problem;
    QStringList pairs;
    for (const CsvRow &row : rows) {
        if (row.fields.size() == 1 && row.fields.first().isEmpty())
            continue; // an empty line
        if (row.fields.size() != 2)
            return RefusalMessage::kListColumns.arg(lineNumber(row.line), QString::number(row.fields.size()));
        // NameList::read splits at tabs and line breaks, so one inside a name would change the
        // pairs.
        for (const QByteArray &field : row.fields)
            if (row.brokenLine || field.contains('\t') || field.contains('\n') || field.contains('\r'))
                return RefusalMessage::kListLineBreak.arg(lineNumber(row.line));
        pairs.append(QString::fromUtf8(row.fields[0]) + u'\t' + QString::fromUtf8(row.fields[1]));
    }
    // Without any rows the text is empty, which NameList::read refuses as holding no names.
    text = pairs.join(u'\n');
    return std::nullopt;
}

std::optional<QString> ReadListFile(FileOperations &operations, const QString &path, QString &text)
{
    constexpr qint64 kLargestList = 16 << 20;
    QByteArray bytes;
    if (const int error = operations.readPlainFile(QFile::encodeName(path), kLargestList, bytes))
        return RefusalMessage::kListUnreadable.arg(path, ErrorText(error));
    return ListTextOfFile(bytes, path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive), text);
}
