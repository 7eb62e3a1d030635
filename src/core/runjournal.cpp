/*
 * Turns a run into journal text and back. The text is a magic line, a header closed by "count",
 * one line per change, an "end" line with the checksum, and then any markers added later.
 * PlanWriter makes everything up to "end" piece by piece, and encodePlan() drives it into memory;
 * decode() walks the same parts in order and checks them. decodeSummary() works from the two ends
 * of a file, without the changes. What PlanWriter writes and what readHeader() and decode() accept
 * must change together.
 */
#include "core/runjournal.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <climits>

namespace RunJournalFormat {

namespace {

// Messages the user reads go through translation.
QString tr(const char *text)
{
    return QCoreApplication::translate("RunJournal", text);
}

const QByteArray kMagic = "renamer run journal 1\n";
// The magic line without its number: checkMagic() uses it to tell a journal of another format
// number from a file that is no journal at all.
const QByteArray kMagicStem = "renamer run journal ";
// How much of a plan's text PlanWriter holds before it writes it.
constexpr qsizetype kPieceBytes = 64 * 1024;

// Bytes escaped as %XX: the separators (space, newline), every other control
// byte, and "%" itself. Everything else, UTF-8 or not, is written as it is.
bool needsEscape(uchar c)
{
    return c <= 0x20 || c == 0x7f || c == '%';
}

void appendEscaped(QByteArray &out, const QByteArray &bytes)
{
    static const char hex[] = "0123456789ABCDEF";
    for (const char ch : bytes) {
        // Unsigned, as a UTF-8 byte such as 0xC3 may be negative as a char and would then index
        // before the start of hex. A space, 0x20, gives the digits 2 and 0, so "a b" becomes
        // "a%20b".
        const uchar c = uchar(ch);
        if (needsEscape(c)) {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += ch;
        }
    }
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

bool unescape(QByteArrayView text, QByteArray &out)
{
    out.clear();
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '%') {
            out += c;
            continue;
        }
        // Both digits must be there: in "a%2" the "%" is at 1 and 1 + 2 reaches the size 3, so the
        // text is refused.
        if (i + 2 >= text.size())
            return false;
        const int high = hexValue(text[i + 1]);
        const int low = hexValue(text[i + 2]);
        if (high < 0 || low < 0)
            return false;
        // For "%41" this is 4 * 16 + 1 = 65, the letter A. The loop's own step passes the "%", the
        // line below the two digits.
        out += char(high * 16 + low);
        i += 2;
    }
    return true;
}

bool parseNumber(QByteArrayView text, quint64 &value)
{
    bool ok = false;
    value = text.toULongLong(&ok, 10);
    // Signs are refused, so "+5" is no number here though the conversion would take it. The empty
    // test comes before text[0] is read.
    return ok && !text.isEmpty() && text[0] != '+' && text[0] != '-';
}

QByteArray timeText(const QDateTime &when)
{
    // UTC with milliseconds, such as a time ending in "12:00:00.250Z". It holds no space, so it
    // stays a single field of its line.
    return when.toUTC().toString(Qt::ISODateWithMs).toLatin1();
}

bool parseTime(QByteArrayView text, QDateTime &when)
{
    when = QDateTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs);
    return when.isValid();
}

// Splits a line (without its newline) at single spaces.
QList<QByteArrayView> fields(QByteArrayView line)
{
    QList<QByteArrayView> result;
    qsizetype start = 0;
    // Runs one step past the last character so that the last field is added too. An empty line
    // gives one empty field, so callers can read f[0] without a check; two spaces in a row give an
    // empty field between them.
    for (qsizetype i = 0; i <= line.size(); ++i) {
        if (i == line.size() || line[i] == ' ') {
            result.append(line.sliced(start, i - start));
            start = i + 1;
        }
    }
    return result;
}

// Walks the lines of a byte range; the last line counts only when it ends in a newline.
class LineReader
{
public:
    // Holds a view, not a copy: the bytes must outlive the reader and the lines it gives out.
    explicit LineReader(QByteArrayView bytes)
        : m_bytes(bytes)
    { }
    bool next(QByteArrayView &line)
    {
        const qsizetype end = m_bytes.indexOf('\n', m_pos);
        // A line cut short is not given out and the position stays at its start.
        if (end < 0)
            return false;
        line = m_bytes.sliced(m_pos, end - m_pos);
        m_pos = end + 1;
        return true;
    }
    qsizetype position() const { return m_pos; }

private:
    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
};

QString damaged(const QString &what)
{
    return tr("The journal is damaged: %1.").arg(what);
}

// Reads the header lines up to and including "count". Returns the reason on failure.
std::optional<QString> readHeader(LineReader &reader, RunRecord &run)
{
    QByteArrayView line;
    bool haveFolder = false, haveFolderId = false, haveStarted = false;
    // The lines before "count" may come in any order, but an unknown one is refused instead of
    // skipped. Only "trash" is optional; decode() asks for it once a change replaces a file.
    while (reader.next(line)) {
        const QList<QByteArrayView> f = fields(line);
        if (f[0] == "started" && f.size() == 2) {
            if (!parseTime(f[1], run.started))
                return damaged(tr("its start time can't be read"));
            haveStarted = true;
        } else if (f[0] == "folder" && f.size() == 2) {
            // The folder must be an absolute path without a NUL, which would cut it short in
            // system calls.
            if (!unescape(f[1], run.folder) || !run.folder.startsWith('/') || run.folder.contains('\0'))
                return damaged(tr("its folder can't be read"));
            haveFolder = true;
        } else if (f[0] == "folder-id" && f.size() == 3) {
            if (!parseNumber(f[1], run.folderDevice) || !parseNumber(f[2], run.folderInode))
                return damaged(tr("its folder's identity can't be read"));
            haveFolderId = true;
        } else if (f[0] == "trash" && f.size() == 2) {
            if (!unescape(f[1], run.trashRoot) || !run.trashRoot.startsWith('/') || run.trashRoot.contains('\0'))
                return damaged(tr("its Trash folder can't be read"));
        } else if (f[0] == "count" && f.size() == 2) {
            quint64 count = 0;
            // The limit of 2147483647 is tested before the value is narrowed to qsizetype.
            if (!parseNumber(f[1], count) || count > quint64(INT_MAX))
                return damaged(tr("its number of files can't be read"));
            run.fileCount = qsizetype(count);
            // "count" closes the header, so this is the place to check that the required lines
            // came before it.
            if (!haveFolder || !haveFolderId || !haveStarted)
                return damaged(tr("its header is incomplete"));
            return std::nullopt;
        } else {
            return damaged(tr("its header holds an unknown line"));
        }
    }
    return damaged(tr("it ends within its header"));
}

std::optional<QString> checkMagic(QByteArrayView bytes)
{
    if (bytes.startsWith(kMagic))
        return std::nullopt;
    if (bytes.startsWith(kMagicStem))
        return tr("The journal was written by another version of the program.");
    return tr("The file is not a run journal.");
}

// Applies the markers after the "end" line.
void readMarkers(LineReader &reader, RunRecord &run)
{
    QByteArrayView line;
    while (reader.next(line)) {
        const QList<QByteArrayView> f = fields(line);
        QDateTime when;
        if (f[0] == "finished" && f.size() == 2 && parseTime(f[1], when)) {
            // An undone run stays undone, even if a finished marker follows; a later undone marker
            // replaces the time and the number left of an earlier one.
            if (run.state != RunState::Undone) {
                run.state = RunState::Finished;
                run.ended = when;
            }
        } else if (f[0] == "undone" && f.size() == 3 && parseTime(f[1], when)) {
            quint64 left = 0;
            run.state = RunState::Undone;
            run.ended = when;
            run.leftAfterUndo = parseNumber(f[2], left) ? qsizetype(left) : 0;
        }
        // Anything else is a marker cut short by a crash: the run is judged
        // by what is on disk instead.
    }
}

} // namespace

// Accepts a name only if it stands for an entry directly in a folder. NAME_MAX counts bytes, not
// characters, so a name in UTF-8 may reach it with fewer letters.
bool isEntryName(const QByteArray &name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\0')
        && name.size() <= NAME_MAX;
}

QByteArray encodePlan(const RunRecord &run)
{
    QByteArray out;
    // An estimate to save regrowing: 1000 changes reserve 256 + 64000 = 64256 bytes, and longer
    // names simply grow it.
    out.reserve(256 + run.changes.size() * 64);
    PlanWriter writer(run, run.changes.size(), [&out](QByteArrayView piece) {
        out += piece;
        return true;
    });
    for (const JournalChange &c : run.changes)
        writer.add(c);
    writer.finish();
    return out;
}

PlanWriter::PlanWriter(const RunRecord &run, qsizetype count, Sink write)
    : m_write(std::move(write))
    , m_count(count)
{
    // The buffer is below 65536 bytes when a change is added, so the extra 4096 take the line that
    // passes the mark. Four names of 255 bytes, each byte escaped to three, are 3060 bytes plus
    // the numbers.
    m_buffer.reserve(kPieceBytes + 4096);
    m_buffer += kMagic;
    m_buffer += "started " + timeText(run.started) + '\n';
    m_buffer += "folder ";
    appendEscaped(m_buffer, run.folder);
    m_buffer
        += "\nfolder-id " + QByteArray::number(run.folderDevice) + ' ' + QByteArray::number(run.folderInode) + '\n';
    if (!run.trashRoot.isEmpty()) {
        m_buffer += "trash ";
        appendEscaped(m_buffer, run.trashRoot);
        m_buffer += '\n';
    }
    // Must be the last header line, because readHeader() stops at it. The number is promised
    // before any change is added, and finish() checks it.
    m_buffer += "count " + QByteArray::number(count) + '\n';
    writeFull();
}

void PlanWriter::add(const JournalChange &c)
{
    ++m_added;
    // An empty replaced marks a plain change: "c", two names and an inode, 4 fields. "r" adds the
    // replaced name, its inode and its name in the Trash, 7 in all; decode() tells the two apart
    // by letter and field count.
    m_buffer += c.replaced.isEmpty() ? "c " : "r ";
    appendEscaped(m_buffer, c.from);
    m_buffer += ' ';
    appendEscaped(m_buffer, c.to);
    m_buffer += ' ';
    m_buffer += QByteArray::number(c.inode);
    if (!c.replaced.isEmpty()) {
        m_buffer += ' ';
        appendEscaped(m_buffer, c.replaced);
        m_buffer += ' ';
        m_buffer += QByteArray::number(c.replacedInode);
        m_buffer += ' ';
        appendEscaped(m_buffer, c.trashName);
    }
    m_buffer += '\n';
    writeFull();
}

bool PlanWriter::finish()
{
    // The rest of the plan must be summed before the result is taken. The "end" line goes straight
    // to the sink and stays out of its own checksum.
    writeBuffer();
    m_buffer = "end " + m_hash.result().toHex() + '\n';
    if (m_ok)
        m_ok = m_write(m_buffer);
    m_buffer = QByteArray();
    // False also when the changes added differ from the number announced. The text has been
    // written by then, so the caller must discard it, as RunHistory::record() does.
    return m_ok && m_added == m_count;
}

void PlanWriter::writeFull()
{
    if (m_buffer.size() >= kPieceBytes)
        writeBuffer();
}

// Everything before the "end" line is summed, exactly as written.
void PlanWriter::writeBuffer()
{
    m_hash.addData(m_buffer);
    // After the first failure m_ok stays false and the sink is not called again.
    if (m_ok && !m_buffer.isEmpty())
        m_ok = m_write(m_buffer);
    m_buffer.resize(0); // keeps its room for the next piece
}

QByteArray finishedMarker(const QDateTime &when)
{
    return "finished " + timeText(when) + '\n';
}

QByteArray undoneMarker(const QDateTime &when, qsizetype left)
{
    return "undone " + timeText(when) + ' ' + QByteArray::number(left) + '\n';
}

std::variant<RunRecord, QString> decode(const QByteArray &bytes)
{
    if (const std::optional<QString> problem = checkMagic(bytes))
        return *problem;
    RunRecord run;
    LineReader reader(bytes);
    QByteArrayView line;
    // Skips the magic line; checkMagic() has matched it with its newline, so there is one to read.
    reader.next(line);
    if (const std::optional<QString> problem = readHeader(reader, run))
        return *problem;

    run.changes.reserve(run.fileCount);
    for (qsizetype i = 0; i < run.fileCount; ++i) {
        if (!reader.next(line))
            return damaged(tr("it ends within its list of files"));
        const QList<QByteArrayView> f = fields(line);
        // The field count is tested with the letter, so the indexes up to f[6] below exist.
        const bool replaces = f[0] == "r" && f.size() == 7;
        if (!(f[0] == "c" && f.size() == 4) && !replaces)
            return damaged(tr("line %1 of its list of files can't be read").arg(i + 1));
        JournalChange c;
        // Names are checked after unescaping, since "%2F" only then shows its slash.
        bool ok = unescape(f[1], c.from) && unescape(f[2], c.to) && parseNumber(f[3], c.inode) && isEntryName(c.from)
            && isEntryName(c.to);
        if (replaces)
            ok = ok && unescape(f[4], c.replaced) && parseNumber(f[5], c.replacedInode) && unescape(f[6], c.trashName)
                && isEntryName(c.replaced) && isEntryName(c.trashName) && !run.trashRoot.isEmpty();
        if (!ok)
            return damaged(tr("line %1 of its list of files names no file of its folder").arg(i + 1));
        run.changes.append(std::move(c));
    }

    // The start of the "end" line, which is where the summed bytes stop. Markers lie after it, so
    // they can be appended without touching the checksum.
    const qsizetype planEnd = reader.position();
    if (!reader.next(line) || !line.startsWith("end "))
        return damaged(tr("its plan is not closed"));
    const QByteArray sum = QCryptographicHash::hash(QByteArrayView(bytes).first(planEnd), QCryptographicHash::Sha256);
    if (line.sliced(4) != sum.toHex())
        return damaged(tr("its checksum does not match"));
    readMarkers(reader, run);
    return run;
}

// Reads neither the changes nor the checksum, so a journal that passes here may still be refused
// by decode(). The head must hold the whole header, and the tail the "end" line and what follows
// it.
std::variant<RunRecord, QString> decodeSummary(const QByteArray &head, const QByteArray &tail)
{
    if (const std::optional<QString> problem = checkMagic(head))
        return *problem;
    RunRecord run;
    LineReader reader(head);
    QByteArrayView line;
    reader.next(line);
    if (const std::optional<QString> problem = readHeader(reader, run))
        return *problem;

    // The "end" line is the last one that starts a line with "end "; names
    // can't fake it, as their spaces and newlines are escaped.
    const qsizetype end = tail.lastIndexOf("\nend ");
    if (end < 0)
        return damaged(tr("its plan is not closed"));
    LineReader markers(QByteArrayView(tail).sliced(end + 1));
    // "end " and 64 hex digits, the 32 bytes of a SHA-256; a shorter or longer line doesn't close
    // the plan.
    if (!markers.next(line) || line.size() != 4 + 64)
        return damaged(tr("its plan is not closed"));
    readMarkers(markers, run);
    return run;
}

} // namespace RunJournalFormat
