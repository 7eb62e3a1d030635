/*
 * Turns a run into journal text and reads it back. PlanWriter gathers the header and change lines
 * in a buffer, sums and hands on each piece, then closes the plan with an "end" line holding the
 * checksum; the marker functions make the lines appended later. For reading, LineReader cuts the
 * bytes into lines and Decoder takes them through its stages, so decode and decodeFile check the
 * whole plan. decodeSummary borrows the same header and marker parsing but skips the changes and
 * leaves the checksum uncompared. Writer and reader must agree on field order, escaping and
 * version.
 */
#include "core/records/runjournal.h"

#include "core/filesystem/coretext.h"
#include "core/filesystem/entrynames.h"

#include "core/filesystem/fileoperations.h"
#include "core/filesystem/nametable.h"

#include <QCoreApplication>
#include <algorithm>
#include <charconv>
#include <climits>
#include <optional>

namespace RunJournalFormat {

namespace {

// Version 3 closes the plan with a CRC-32, version 2 with a SHA-256; from 2
// on it keeps birth times. Journals of versions 1 and 2 still load.
constexpr int kVersion = 3;
// The number here must match kVersion: a reader picks the checksum by this line, while PlanWriter
// sums by kVersion.
const QByteArray kMagic = "renamer run journal 3\n";
const QByteArray kMagicStem = "renamer run journal ";

// The version a journal's first line gives; 0 for one this program can't read.
int versionOf(QByteArrayView firstLine)
{
    // The whole line is compared, so "renamer run journal 03" or a trailing space gives 0. A new
    // version has to be added to this list before its journals load.
    for (const int version : {1, 2, 3})
        if (firstLine == kMagicStem + QByteArray::number(version))
            return version;
    return 0;
}
// How much of a plan's text PlanWriter holds before it writes it.
constexpr qsizetype kPieceBytes = 64 * 1024;

// Bytes escaped as %XX: the separators (space, newline), every other control
// byte, and "%" itself. Everything else, UTF-8 or not, is written as it is.
bool needsEscape(uchar c)
{
    // The parameter is unsigned on purpose: as a signed char, a UTF-8 byte from 0x80 up would be
    // negative and pass the first test, so callers cast.
    return c <= 0x20 || c == 0x7f || c == '%';
}

// Appends a name or path as one field: "a b%" becomes "a%20b%25". Since spaces and newlines never
// go in raw, fields() and LineReader can split without knowing about escapes.
void appendEscaped(QByteArray &out, const QByteArray &bytes)
{
    // Most names need nothing escaped: they go in whole.
    if (std::none_of(bytes.cbegin(), bytes.cend(), [](char c) { return needsEscape(uchar(c)); })) {
        out += bytes;
        return;
    }
    static const char hex[] = "0123456789ABCDEF";
    for (const char ch : bytes) {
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

void appendNumber(QByteArray &out, quint64 value)
{
    // The largest quint64 has 20 digits, so 24 bytes always suffice and the error code of to_chars
    // needs no check.
    char digits[24];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, end.ptr - digits);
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

// Reverses appendEscaped. On false, `out` holds whatever was read up to the bad escape, so callers
// use it only after true.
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
        // Both digits must be there: in "a%2" the "%" is at 1 and the size is 3, so 1 + 2 >= 3
        // refuses it before text[i + 2] is read past the end.
        if (i + 2 >= text.size())
            return false;
        const int high = hexValue(text[i + 1]);
        const int low = hexValue(text[i + 2]);
        if (high < 0 || low < 0)
            return false;
        out += char(high * 16 + low);
        i += 2;
    }
    return true;
}

// Accepts plain decimal only. A number too large for 64 bits fails through `ok`, and a leading
// sign, which the conversion itself may take, is turned down here.
bool parseNumber(QByteArrayView text, quint64 &value)
{
    bool ok = false;
    value = text.toULongLong(&ok, 10);
    return ok && !text.isEmpty() && text[0] != '+' && text[0] != '-';
}

// Written in UTC, so the instant reads back the same after a change of time zone. The format has
// no space, which keeps the time a single field.
QByteArray timeText(const QDateTime &when)
{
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
    // The result is never empty: an empty line gives one empty field, so callers may look at f[0]
    // unchecked. The views point into the line's bytes and last no longer than those do.
    QList<QByteArrayView> result;
    qsizetype start = 0;
    // Runs one past the last byte so that the end of the line closes the last field.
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
    explicit LineReader(QByteArrayView bytes)
        : m_bytes(bytes)
    { }
    bool next(QByteArrayView &line)
    {
        // When no newline is left, m_pos stays put. position() is then the number of bytes used up
        // by whole lines, which decodeFile relies on to carry an unfinished line over to its next
        // piece.
        const qsizetype end = m_bytes.indexOf('\n', m_pos);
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
    return CoreText::tr("The journal is damaged: %1.").arg(what);
}

// Tells a journal of a version not known here from a file that is no journal at all, so that the
// user gets the fitting message.
std::optional<QString> checkMagic(QByteArrayView firstLine)
{
    if (versionOf(firstLine) != 0)
        return std::nullopt;
    if (firstLine.startsWith(kMagicStem))
        return CoreText::tr("The journal was written by another version of the program.");
    return CoreText::tr("The file is not a run journal.");
}

// Reads a journal a line at a time (each without its newline), checking each
// as it comes: the magic line, the header, the announced number of changes,
// the "end" line with the checksum of everything before it, then markers.
class Decoder
{
    struct NameAt
    {
        const QList<QByteArray> *names;
        const QByteArray &operator()(qsizetype i) const { return (*names)[i]; }
    };

public:
    // With `keepChanges` false every change line is still checked and counted, only not stored. An
    // empty `shareWith` is treated as none.
    explicit Decoder(bool keepChanges, const QList<QByteArray> *shareWith = nullptr)
        : m_keepChanges(keepChanges)
        , m_shareWith(shareWith && !shareWith->isEmpty() ? shareWith : nullptr)
    {
        if (m_shareWith)
            m_shared.emplace(m_shareWith->size(), NameAt{m_shareWith});
    }

    // False once the journal is found damaged.
    bool feed(QByteArrayView line)
    {
        if (m_problem)
            return false;
        // The version has to be known before anything is summed, since it decides the kind of
        // checksum and the first line is itself part of the sum.
        if (m_stage == Stage::Magic) {
            m_version = versionOf(line);
            m_run.version = m_version;
            m_checksum.emplace(m_version);
        }
        // The stage is tested before the switch moves it on, so the last change line is still
        // summed and the "end" line is not. The newline LineReader took off is put back, as
        // PlanWriter summed it too.
        if (m_stage != Stage::End && m_stage != Stage::Markers) {
            m_checksum->add(line);
            m_checksum->add("\n");
        }
        switch (m_stage) {
        case Stage::Magic:
            m_problem = checkMagic(line);
            m_stage = Stage::Header;
            break;
        case Stage::Header:
            m_problem = headerLine(line);
            break;
        case Stage::Changes:
            m_problem = changeLine(line);
            break;
        case Stage::End:
            if (!line.startsWith("end ") || line.sliced(4) != m_checksum->hex())
                m_problem = line.startsWith("end ") ? damaged(CoreText::tr("its checksum does not match"))
                                                    : damaged(CoreText::tr("its plan is not closed"));
            m_stage = Stage::Markers;
            break;
        case Stage::Markers:
            markerLine(line, m_run);
            break;
        }
        return !m_problem;
    }

    // True from the "count" line on, which is the last line of the header.
    bool headerRead() const { return !m_problem && m_stage != Stage::Magic && m_stage != Stage::Header; }

    // Moves the run out, so it is called once. Stopping anywhere before the markers means a
    // damaged plan; a closed plan without a single marker is a valid run.
    std::variant<RunRecord, QString> finish()
    {
        if (m_problem)
            return *m_problem;
        switch (m_stage) {
        case Stage::Magic:
            return CoreText::tr("The file is not a run journal.");
        case Stage::Header:
            return damaged(CoreText::tr("it ends within its header"));
        case Stage::Changes:
            return damaged(CoreText::tr("it ends within its list of files"));
        case Stage::End:
            return damaged(CoreText::tr("its plan is not closed"));
        case Stage::Markers:
            break;
        }
        return std::move(m_run);
    }

    // Lets decodeSummary take the run after the header, where finish() would report the unread
    // rest as damage.
    RunRecord &run() { return m_run; }

    // Applies a marker line after the "end" line.
    static void markerLine(QByteArrayView line, RunRecord &run)
    {
        // Markers are applied in file order, each to the state the ones before it left. A line
        // that doesn't parse changes nothing and never makes the journal damaged.
        const QList<QByteArrayView> f = fields(line);
        QDateTime when;
        if (f[0] == "finished" && f.size() == 2 && parseTime(f[1], when)) {
            // Only an interrupted run can become finished, so a "finished" line after an "undone"
            // one doesn't make the run undoable again.
            if (run.state == RunState::Interrupted) {
                run.state = RunState::Finished;
                run.ended = when;
            }
        } else if (f[0] == "undone" && f.size() == 3 && parseTime(f[1], when)) {
            // Not tied to the state before, so undoing can go on in steps: "undone" with 3 left
            // gives PartlyUndone, and a later one with 0 left gives Undone.
            quint64 left = 0;
            run.leftAfterUndo = parseNumber(f[2], left) ? qsizetype(left) : 0;
            run.state = run.leftAfterUndo > 0 ? RunState::PartlyUndone : RunState::Undone;
            run.ended = when;
        } else if (f[0] == "volume" && f.size() == 3) {
            // Both fields are read into locals first, so a line with one bad field leaves the
            // run's volume and path as they were instead of setting half the pair.
            QByteArray volume, path;
            if (unescape(f[1], volume) && unescape(f[2], path) && path.startsWith('/') && !path.contains('\0')) {
                run.volume = volume;
                run.volumePath = path;
            }
        } else if (f[0] == "steps" && f.size() == 2) {
            quint64 steps = 0;
            if (parseNumber(f[1], steps) && steps >= 1 && steps <= 1000)
                run.steps = int(steps);
        } else if (f[0] == "failed" && f.size() == 2) {
            quint64 failed = 0;
            // All files may have failed, hence <=. For a run of 3 files, 3 is taken and 4 is
            // ignored.
            if (parseNumber(f[1], failed) && failed <= quint64(run.fileCount))
                run.failedFiles = qsizetype(failed);
        } else if (f[0] == "unreplaced" && f.size() == 2) {
            quint64 change = 0;
            // An index counted from 0, hence < here: a run of 3 files takes 0 to 2.
            if (parseNumber(f[1], change) && change < quint64(run.fileCount))
                run.nothingReplaced.insert(qsizetype(change));
        } else if (f[0] == "nothing" && f.size() == 2 && parseTime(f[1], when)) {
            if (run.state == RunState::Interrupted) {
                run.state = RunState::NothingRenamed;
                run.ended = when;
            }
        } else if (f[0] == "forgotten" && f.size() == 2 && parseTime(f[1], when)) {
            if (run.state == RunState::Interrupted || canBeUndone(run.state)) {
                run.state = RunState::Forgotten;
                run.ended = when;
            }
        }
        // Anything else is a marker cut short by a crash: the run is judged
        // by what is on disk instead.
    }

private:
    enum class Stage { Magic, Header, Changes, End, Markers };

    std::optional<QString> headerLine(QByteArrayView line)
    {
        // Header lines may come in any order, except that "count" ends the header. Unlike a
        // marker, an unknown line here is damage.
        const QList<QByteArrayView> f = fields(line);
        if (f[0] == "started" && f.size() == 2) {
            if (!parseTime(f[1], m_run.started))
                return damaged(CoreText::tr("its start time can't be read"));
            m_haveStarted = true;
        } else if (f[0] == "folder" && f.size() == 2) {
            if (!unescape(f[1], m_run.folder) || !m_run.folder.startsWith('/') || m_run.folder.contains('\0'))
                return damaged(CoreText::tr("its folder can't be read"));
            m_haveFolder = true;
        } else if (f[0] == "folder-id" && f.size() == 3) {
            if (!parseNumber(f[1], m_run.folderDevice) || !parseNumber(f[2], m_run.folderInode))
                return damaged(CoreText::tr("its folder's identity can't be read"));
            m_haveFolderId = true;
        } else if (f[0] == "folder-born" && f.size() == 2 && m_version >= 2) {
            // Not among the lines "count" insists on, so a journal without it still loads. In
            // version 1 the line counts as unknown.
            if (!parseNumber(f[1], m_run.folderBorn))
                return damaged(CoreText::tr("its folder's identity can't be read"));
        } else if (f[0] == "identity" && f.size() == 2 && f[1] == "size-time") {
            m_run.identity = IdentityRule::SizeAndTime;
        } else if (f[0] == "trash" && f.size() == 2) {
            // Has to come before "count", because changeLine refuses a replacement while no Trash
            // folder is known.
            if (!unescape(f[1], m_run.trashRoot) || !m_run.trashRoot.startsWith('/') || m_run.trashRoot.contains('\0'))
                return damaged(CoreText::tr("its Trash folder can't be read"));
        } else if (f[0] == "count" && f.size() == 2) {
            quint64 count = 0;
            if (!parseNumber(f[1], count) || count > quint64(INT_MAX))
                return damaged(CoreText::tr("its number of files can't be read"));
            m_run.fileCount = qsizetype(count);
            if (!m_haveFolder || !m_haveFolderId || !m_haveStarted)
                return damaged(CoreText::tr("its header is incomplete"));
            // The count is used before the checksum has confirmed it, so the room set aside is
            // capped at 1,048,576 changes. A longer list simply grows as it is read.
            if (m_keepChanges)
                m_run.changes.reserve(std::min<qsizetype>(m_run.fileCount, 1 << 20));
            // A run of no files goes straight to End: changeLine leaves the Changes stage only
            // after reading a line, so the "end" line would be taken for a change.
            m_stage = m_run.fileCount > 0 ? Stage::Changes : Stage::End;
        } else {
            return damaged(CoreText::tr("its header holds an unknown line"));
        }
        return std::nullopt;
    }

    // A line of the list of files. Since version 2 each file's birth time
    // follows its inode, and the replaced file's follows its inode.
    std::optional<QString> changeLine(QByteArrayView line)
    {
        const QList<QByteArrayView> f = fields(line);
        // Shifts the fields behind each birth time. A "c" line has 4 fields in version 1 and 5
        // later; an "r" line has 7 and then 9, which moves the replaced file's name from 4 to 5
        // and its Trash name from 6 to 8.
        const int born = m_version >= 2 ? 1 : 0;
        const bool replaces = f[0] == "r" && f.size() == 7 + 2 * born;
        if (!(f[0] == "c" && f.size() == 4 + born) && !replaces)
            return damaged(CoreText::tr("line %1 of its list of files can't be read").arg(m_changesRead + 1));
        JournalChange &c = m_change;
        // The same object serves every line, so it is reset; otherwise a replacement from an
        // earlier line could stay on a plain change.
        c = JournalChange();
        bool ok = unescape(f[1], c.from) && unescape(f[2], c.to) && parseNumber(f[3], c.inode) && isEntryName(c.from)
            && isEntryName(c.to) && (!born || parseNumber(f[4], c.born));
        if (replaces) {
            JournalReplacement &r = c.replacement.make();
            ok = ok && unescape(f[4 + born], r.name) && parseNumber(f[5 + born], r.inode)
                && (!born || parseNumber(f[7], r.born)) && unescape(f[6 + 2 * born], r.trashName) && isEntryName(r.name)
                && isEntryName(r.trashName) && !m_run.trashRoot.isEmpty();
        }
        if (!ok)
            return damaged(
                CoreText::tr("line %1 of its list of files names no file of its folder").arg(m_changesRead + 1));
        // Assigning the list's own QByteArray makes both share one block of bytes. It is worth a
        // lookup only when the change is kept.
        if (m_shared && m_keepChanges) {
            if (const qsizetype at = m_shared->find(c.to, NameAt{m_shareWith}); at >= 0)
                c.to = (*m_shareWith)[at];
        }
        if (m_keepChanges)
            m_run.changes.append(std::move(c));
        // Counted apart from the stored changes, which may be none. With a count of 3 the third
        // line moves on to End, so a fourth change line fails as an unclosed plan.
        if (++m_changesRead == m_run.fileCount)
            m_stage = Stage::End;
        return std::nullopt;
    }

    bool m_keepChanges;
    // Borrowed: the list must outlive the decoder and stay unchanged, as the table finds names by
    // their index in it.
    const QList<QByteArray> *m_shareWith;
    std::optional<NameTable> m_shared; // over m_shareWith
    Stage m_stage = Stage::Magic;
    int m_version = 2;
    RunRecord m_run;
    JournalChange m_change;
    qsizetype m_changesRead = 0;
    bool m_haveFolder = false, m_haveFolderId = false, m_haveStarted = false;
    std::optional<PlanChecksum> m_checksum; // by the version the first line gives
    // The first problem found stays: feed() takes no more lines after it, and finish() returns it.
    std::optional<QString> m_problem;
};

// No line of a journal comes near this: four names of at most 255 bytes,
// each byte escaped at most to three, and a few numbers.
constexpr qsizetype kMaxLineBytes = 16 * 1024;

} // namespace

// Made from the run and the change's index alone, so the same name can be worked out again later:
// id "x7" and change 2 give ".renamer-x7-2".
QByteArray parkingName(const QString &id, qsizetype change)
{
    return ".renamer-" + id.toUtf8() + '-' + QByteArray::number(change);
}

// NAME_MAX counts bytes, not characters: where it is 255, a name of 128 two-byte letters is
// already too long.
bool isEntryName(const QByteArray &name)
{
    return IsEntryName(name) && name.size() <= NAME_MAX;
}

QByteArray encodePlan(const RunRecord &run)
{
    QByteArray out;
    // Only a first guess to save regrowing: 100 changes set aside 256 + 6400 bytes, and longer
    // names make it grow.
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

// Takes the header from `run` but not its changes: `count` is written now, so add() must follow
// exactly that many times and then finish() once. The sink may already be called here if the
// header fills a piece.
PlanWriter::PlanWriter(const RunRecord &run, qsizetype count, Sink write)
    : m_write(std::move(write))
    , m_checksum(kVersion)
    , m_count(count)
{
    // A piece is written only once it has reached kPieceBytes, so the buffer runs over by part of
    // a line; the extra room usually takes that up.
    m_buffer.reserve(kPieceBytes + 4096);
    m_buffer += kMagic;
    m_buffer += "started " + timeText(run.started) + '\n';
    m_buffer += "folder ";
    appendEscaped(m_buffer, run.folder);
    m_buffer
        += "\nfolder-id " + QByteArray::number(run.folderDevice) + ' ' + QByteArray::number(run.folderInode) + '\n';
    m_buffer += "folder-born " + QByteArray::number(run.folderBorn) + '\n';
    if (run.identity == IdentityRule::SizeAndTime)
        m_buffer += "identity size-time\n";
    if (!run.trashRoot.isEmpty()) {
        m_buffer += "trash ";
        appendEscaped(m_buffer, run.trashRoot);
        m_buffer += '\n';
    }
    m_buffer += "count " + QByteArray::number(count) + '\n';
    writeFull();
    // After the plan's end, where a reader that doesn't know it passes over it.
    if (!run.volume.isEmpty()) {
        // Kept out of the checksum and read back as markers, which also puts these lines in the
        // tail where decodeSummary finds them.
        m_afterEnd = "volume ";
        appendEscaped(m_afterEnd, run.volume);
        m_afterEnd += ' ';
        appendEscaped(m_afterEnd, run.volumePath);
        m_afterEnd += '\n';
    }
    if (run.steps > 1)
        m_afterEnd += "steps " + QByteArray::number(run.steps) + '\n';
}

// The field order is the one changeLine reads. "a b" renamed to "c", with inode 12 and birth time
// 5, gives "c a%20b c 12 5"; a replaced name makes it an "r" line with four more fields.
void PlanWriter::add(const JournalChange &c)
{
    ++m_added;
    m_buffer += c.replaced().isEmpty() ? "c " : "r ";
    appendEscaped(m_buffer, c.from);
    m_buffer += ' ';
    appendEscaped(m_buffer, c.to);
    m_buffer += ' ';
    appendNumber(m_buffer, c.inode);
    m_buffer += ' ';
    appendNumber(m_buffer, c.born);
    if (!c.replaced().isEmpty()) {
        m_buffer += ' ';
        appendEscaped(m_buffer, c.replaced());
        m_buffer += ' ';
        appendNumber(m_buffer, c.replacedInode());
        m_buffer += ' ';
        appendNumber(m_buffer, c.replacedBorn());
        m_buffer += ' ';
        appendEscaped(m_buffer, c.trashName());
    }
    m_buffer += '\n';
    writeFull();
}

bool PlanWriter::finish()
{
    // The last changes must be summed before hex() is taken for the "end" line.
    writeBuffer();
    m_buffer = "end " + m_checksum.hex() + '\n' + m_afterEnd;
    if (m_ok)
        m_ok = m_write(m_buffer);
    m_buffer = QByteArray();
    // False when a write failed or add() wasn't called `count` times. In the second case the "end"
    // line has been written all the same, so the caller must heed the result.
    return m_ok && m_added == m_count;
}

void PlanWriter::writeFull()
{
    // Called only after whole lines, so a piece never ends in the middle of one.
    if (m_buffer.size() >= kPieceBytes)
        writeBuffer();
}

// Everything before the "end" line is summed, exactly as written.
void PlanWriter::writeBuffer()
{
    m_checksum.add(m_buffer);
    // After a failed write nothing more goes to the sink, so it never gets a later piece behind a
    // gap; finish() reports the failure.
    if (m_ok && !m_buffer.isEmpty())
        m_ok = m_write(m_buffer);
    m_buffer.resize(0); // keeps its room for the next piece
}

QByteArray finishedMarker(const QDateTime &when)
{
    // Here as in the other markers the closing newline is what makes it count: LineReader passes
    // over a last line without one.
    return "finished " + timeText(when) + '\n';
}

QByteArray failedMarker(qsizetype failed)
{
    // Carries no time and leaves the state alone; it only sets how many files failed.
    return "failed " + QByteArray::number(failed) + '\n';
}

QByteArray undoneMarker(const QDateTime &when, qsizetype left)
{
    return "undone " + timeText(when) + ' ' + QByteArray::number(left) + '\n';
}

QByteArray nothingReplacedMarker(qsizetype change)
{
    return "unreplaced " + QByteArray::number(change) + '\n';
}

QByteArray nothingRenamedMarker(const QDateTime &when)
{
    return "nothing " + timeText(when) + '\n';
}

QByteArray forgottenMarker(const QDateTime &when)
{
    return "forgotten " + timeText(when) + '\n';
}

std::variant<RunRecord, QString> decode(const QByteArray &bytes)
{
    Decoder decoder(true);
    LineReader reader(bytes);
    QByteArrayView line;
    // Stops at the first bad line, and finish() then gives the reason. Empty input feeds nothing
    // and ends as "not a run journal".
    while (reader.next(line) && decoder.feed(line)) { }
    return decoder.finish();
}

std::variant<RunRecord, QString> decodeFile(FileOperations &operations, int fd, qint64 size, bool keepChanges,
                                            const QList<QByteArray> *shareWith)
{
    if (size > kMaxJournalBytes)
        return damaged(CoreText::tr("it is larger than any journal of a run"));
    constexpr qsizetype kPiece = 1 << 20;
    Decoder decoder(keepChanges, shareWith);
    QByteArray piece, rest;
    // Advances by what was really read, so a short read goes on where it stopped. Bytes appended
    // after `size` was taken are not looked at.
    for (qint64 offset = 0; offset < size; offset += piece.size()) {
        if (const int error = operations.readAt(fd, offset, qsizetype(std::min<qint64>(kPiece, size - offset)), piece))
            return CoreText::tr("The journal can't be read: %1").arg(ErrorText(error));
        if (piece.isEmpty())
            break; // it was cut short meanwhile: the lines read decide
        rest += piece;
        LineReader reader(rest);
        QByteArrayView line;
        while (reader.next(line))
            if (!decoder.feed(line))
                return decoder.finish();
        // Only after the loop, as the lines are views into `rest`. What stays is the start of a
        // line: "c a b 1" waits here for "2 0" and its newline from the next piece.
        rest.remove(0, reader.position());
        // `rest` now holds a single unfinished line. Without this limit a large file with no
        // newlines would be gathered in memory whole.
        if (rest.size() > kMaxLineBytes)
            return decoder.headerRead() ? damaged(CoreText::tr("a line of it is far too long"))
                                        : CoreText::tr("The file is not a run journal.");
    }
    return decoder.finish();
}

// `head` must reach through the "count" line, and `tail` from before the "end" line to the end of
// the file. The change lines between them are not checked, so damage there goes unnoticed;
// decodeFile finds it.
std::variant<RunRecord, QString> decodeSummary(const QByteArray &head, const QByteArray &tail)
{
    Decoder decoder(false);
    LineReader reader(head);
    QByteArrayView line;
    // headerRead() is asked first, so reading stops right after the "count" line and a change line
    // cut off at the end of `head` does no harm.
    while (!decoder.headerRead() && reader.next(line) && decoder.feed(line)) { }
    if (!decoder.headerRead()) {
        auto problem = decoder.finish();
        return std::holds_alternative<QString>(problem) ? problem : damaged(CoreText::tr("it ends within its header"));
    }
    RunRecord run = std::move(decoder.run());

    // The "end" line is the last one that starts a line with "end "; names
    // can't fake it, as their spaces and newlines are escaped.
    const qsizetype end = tail.lastIndexOf("\nend ");
    if (end < 0)
        return damaged(CoreText::tr("its plan is not closed"));
    // The match begins at the newline before "end", so one byte is skipped to start on the line
    // itself.
    LineReader markers(QByteArrayView(tail).sliced(end + 1));
    // The checksum can't be compared without the whole plan, but its length can: 4 bytes for "end
    // " plus the hex digits of the run's version. A line cut short is refused.
    if (!markers.next(line) || line.size() != 4 + PlanChecksum::hexLength(run.version))
        return damaged(CoreText::tr("its plan is not closed"));
    while (markers.next(line))
        Decoder::markerLine(line, run);
    return run;
}

} // namespace RunJournalFormat
