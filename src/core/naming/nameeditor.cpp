#include "core/naming/nameeditor.h"

#include "core/filesystem/casefold.h"
#include "core/naming/lettercase.h"
#include "core/naming/namehelpers.h"
#include "core/naming/plainletters.h"
#include "core/naming/safenames.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Enough for any sensible expression on a name of at most 255 bytes, and
// reached in well under a second by one that backtracks without end.
constexpr uint32_t kMatchLimit = 1'000'000;

QString pcreMessage(int code)
{
    PCRE2_UCHAR buffer[256];
    const int length = pcre2_get_error_message(code, buffer, sizeof buffer);
    return length < 0 ? QString::number(code) : QString::fromUtf8(reinterpret_cast<const char *>(buffer), length);
}

// What is wrong with an expression, in the user's words for the mistakes
// people make; the matcher's own (English) words only for the rare rest.
QString expressionProblem(int code)
{
    switch (code) {
    case PCRE2_ERROR_MISSING_CLOSING_PARENTHESIS:
        return CoreText::tr("missing closing parenthesis");
    case PCRE2_ERROR_UNMATCHED_CLOSING_PARENTHESIS:
        return CoreText::tr("a closing parenthesis without its opening one");
    case PCRE2_ERROR_MISSING_SQUARE_BRACKET:
        return CoreText::tr("missing terminating ] for character class");
    case PCRE2_ERROR_QUANTIFIER_INVALID:
        return CoreText::tr("nothing to repeat");
    case PCRE2_ERROR_QUANTIFIER_OUT_OF_ORDER:
        return CoreText::tr("the numbers of a repeat are in the wrong order");
    case PCRE2_ERROR_CLASS_RANGE_ORDER:
        return CoreText::tr("a range of characters in the wrong order");
    case PCRE2_ERROR_END_BACKSLASH:
        return CoreText::tr("a backslash at the end");
    case PCRE2_ERROR_UNKNOWN_ESCAPE:
    case PCRE2_ERROR_ESCAPE_INVALID_IN_CLASS:
    case PCRE2_ERROR_UNSUPPORTED_ESCAPE_SEQUENCE:
        return CoreText::tr("a backslash followed by a character it can't escape");
    case PCRE2_ERROR_BAD_SUBPATTERN_REFERENCE:
        return CoreText::tr("a reference to a group that doesn't exist");
    case PCRE2_ERROR_LOOKBEHIND_NOT_FIXED_LENGTH:
        return CoreText::tr("a lookbehind must match a fixed number of characters");
    default:
        return pcreMessage(code);
    }
}

// How many bytes the character at `at` takes: a UTF-8 sequence's length, or
// one for a byte that starts none.
qsizetype characterLength(QByteArrayView text, qsizetype at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    const qsizetype length = lead < 0x80 ? 1 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
    if (at + length > text.size())
        return 1;
    for (qsizetype i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[at + i]) & 0xc0) != 0x80)
            return 1;
    return length;
}

// The replacement as pieces: text to copy, or a group to insert. "\1" to
// "\9" insert groups, "\\" is one backslash; any other backslash is kept.
struct Piece
{
    QByteArray text;
    int group = -1;
};

std::vector<Piece> parseReplacement(const QByteArray &replacement, bool expression)
{
    std::vector<Piece> pieces(1);
    if (!expression) {
        pieces.front().text = replacement;
        return pieces;
    }
    for (qsizetype i = 0; i < replacement.size(); ++i) {
        const char c = replacement[i];
        const char after = i + 1 < replacement.size() ? replacement[i + 1] : '\0';
        if (c == '\\' && after >= '1' && after <= '9') {
            pieces.push_back(Piece{QByteArray(), after - '0'});
            pieces.emplace_back();
            ++i;
        } else if (c == '\\' && after == '\\') {
            pieces.back().text += '\\';
            ++i;
        } else {
            pieces.back().text += c;
        }
    }
    return pieces;
}

uint32_t compileOptions(const EditOptions &options)
{
    // Names that are not UTF-8 are matched too: their stray bytes match nothing.
    uint32_t flags = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF;
    if (options.regularExpression)
        flags |= PCRE2_UCP; // \w, \d and \b know letters beyond ASCII
    else
        flags |= PCRE2_LITERAL;
    if (!options.matchCase)
        flags |= PCRE2_CASELESS;
    return flags;
}

struct Compiled
{
    pcre2_code *code = nullptr;
    int error = 0;
    PCRE2_SIZE offset = 0;
};

Compiled compile(const RenameStep &step)
{
    const QByteArray pattern = step.newName.toUtf8();
    Compiled compiled;
    compiled.code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.constData()), PCRE2_SIZE(pattern.size()),
                                  compileOptions(step.edit), &compiled.error, &compiled.offset, nullptr);
    return compiled;
}

bool isUnsafe(const QString &text)
{
    return text.contains(u'/') || text.contains(QChar(u'\0'));
}

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c | 0x20) : c;
}

// Where `needle` (in lower case) next occurs in `text` from `from`, ASCII letter case ignored; -1 if nowhere.
qsizetype indexOfIgnoringAsciiCase(QByteArrayView text, QByteArrayView needle, qsizetype from)
{
    for (qsizetype at = from; at + needle.size() <= text.size(); ++at) {
        qsizetype i = 0;
        while (i < needle.size() && lowerAscii(text[at + i]) == needle[i])
            ++i;
        if (i == needle.size())
            return at;
    }
    return -1;
}

// Appends `bytes` to `out`, whose room is mostly reserved already: without
// the general insert that QByteArray::append goes through, a third of an
// edit's cost over 100,000 names.
void appendBytes(QByteArray &out, QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return;
    const qsizetype at = out.size();
    out.resize(at + bytes.size());
    std::memcpy(out.data() + at, bytes.data(), size_t(bytes.size()));
}

// Where each character of `text` starts, in bytes, then where it ends:
// characters are code points where the text is UTF-8, else bytes.
void findCharacterStarts(QByteArrayView text, std::vector<qsizetype> &starts)
{
    starts.clear();
    const bool utf8 = !IsAscii(text) && QUtf8StringView(text).isValidUtf8();
    for (qsizetype at = 0; at < text.size(); at += utf8 ? characterLength(text, at) : 1)
        starts.push_back(at);
    starts.push_back(text.size());
}

} // namespace

class NameEditor::Replacer
{
public:
    explicit Replacer(const RenameStep &step)
        : m_code(compile(step).code)
        , m_pieces(parseReplacement(step.edit.replacement.toUtf8(), step.edit.regularExpression))
        , m_context(pcre2_match_context_create(nullptr))
    {
        pcre2_set_match_limit(m_context, kMatchLimit);
        // Compiled to machine code where the library can (the match limit
        // holds there too); the interpreter matches otherwise.
        pcre2_jit_compile(m_code, PCRE2_JIT_COMPLETE);
        m_match = pcre2_match_data_create_from_pattern(m_code, nullptr);
        // Plain text is found without the matcher where that gives the same
        // matches: byte for byte when case must match; ignoring ASCII case
        // when both texts are ASCII (a name with other letters may hold one
        // that folds into ASCII, as the Kelvin sign does into k).
        if (!step.edit.regularExpression) {
            m_literal = step.newName.toUtf8();
            m_literalMode = step.edit.matchCase ? Literal::Exact
                : IsAscii(m_literal)            ? Literal::AsciiCaseless
                                                : Literal::None;
            if (m_literalMode == Literal::AsciiCaseless)
                m_literal = m_literal.toLower();
        }
    }

    ~Replacer()
    {
        pcre2_match_data_free(m_match);
        pcre2_match_context_free(m_context);
        pcre2_code_free(m_code);
    }

    // Every match, left to right, replaced, appended to `replaced`, as Perl's
    // s///g does: after an empty match the next try at the same place must
    // not be empty, and only when none is found does the search move on a
    // character. False when matching fails, with the reason.
    bool replace(QByteArray &replaced, QByteArrayView text, QString *failure) const
    {
        if (m_literalMode == Literal::Exact || (m_literalMode == Literal::AsciiCaseless && IsAscii(text))) {
            replaceLiteral(replaced, text);
            return true;
        }
        const auto subject = reinterpret_cast<PCRE2_SPTR>(text.data());
        const auto length = PCRE2_SIZE(text.size());
        PCRE2_SIZE copied = 0; // text before this is in `replaced`
        PCRE2_SIZE from = 0;
        uint32_t options = 0; // after an empty match: a non-empty one, right there
        while (from <= length) {
            const int result = pcre2_match(m_code, subject, length, from, options, m_match, m_context);
            // (\K may report a match that ends where the search began: no step forward either.)
            const bool stuck = result >= 0 && options != 0 && pcre2_get_ovector_pointer(m_match)[1] <= from;
            if (result == PCRE2_ERROR_NOMATCH || stuck) {
                if (options == 0 || from >= length)
                    break;
                from += PCRE2_SIZE(characterLength(text, qsizetype(from))); // copied with what follows
                options = 0;
                continue;
            }
            if (result < 0) {
                const bool tooLong = result == PCRE2_ERROR_MATCHLIMIT || result == PCRE2_ERROR_DEPTHLIMIT
                    || result == PCRE2_ERROR_HEAPLIMIT || result == PCRE2_ERROR_JIT_STACKLIMIT;
                *failure = tooLong ? FailureReason::kExpressionTooComplex.text()
                                   : FailureReason::kExpressionFailed.arg(pcreMessage(result));
                return false;
            }
            const PCRE2_SIZE *groups = pcre2_get_ovector_pointer(m_match);
            // A match never starts before where the search did; held to it all the same.
            const PCRE2_SIZE start = std::max(groups[0], copied), end = std::max(start, groups[1]);
            replaced.append(text.sliced(qsizetype(copied), qsizetype(start - copied)));
            appendReplacement(replaced, text, groups, uint32_t(result));
            copied = from = end;
            options = start == end ? PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED : 0;
        }
        replaced.append(text.sliced(qsizetype(copied)));
        return true;
    }

private:
    enum class Literal { None, Exact, AsciiCaseless };

    void replaceLiteral(QByteArray &replaced, QByteArrayView text) const
    {
        const QByteArray &plain = m_pieces.front().text; // plain text has no groups
        qsizetype copied = 0;
        for (;;) {
            const qsizetype at = m_literalMode == Literal::Exact ? text.indexOf(m_literal, copied)
                                                                 : indexOfIgnoringAsciiCase(text, m_literal, copied);
            if (at < 0)
                break;
            appendBytes(replaced, text.sliced(copied, at - copied));
            appendBytes(replaced, plain);
            copied = at + m_literal.size();
        }
        appendBytes(replaced, text.sliced(copied));
    }

    void appendReplacement(QByteArray &out, QByteArrayView text, const PCRE2_SIZE *groups, uint32_t count) const
    {
        for (const Piece &piece : m_pieces) {
            out.append(piece.text);
            if (piece.group < 0 || uint32_t(piece.group) >= count)
                continue; // a group that took no part in the match inserts nothing
            const PCRE2_SIZE start = groups[2 * piece.group], end = groups[2 * piece.group + 1];
            if (start != PCRE2_UNSET && end >= start)
                out.append(text.sliced(qsizetype(start), qsizetype(end - start)));
        }
    }

    pcre2_code *m_code;
    std::vector<Piece> m_pieces;
    pcre2_match_context *m_context;
    pcre2_match_data *m_match = nullptr;
    Literal m_literalMode = Literal::None;
    QByteArray m_literal; // the plain text to find, in lower case when ASCII case is ignored
};

std::optional<QString> NameEditor::problem(const RenameStep &step)
{
    if (step.type == RenamingType::InsertText || step.type == RenamingType::RemoveCharacters) {
        if (step.edit.position < 0)
            return RefusalMessage::kNegativePosition.text();
        if (step.type == RenamingType::RemoveCharacters && step.edit.count < 0)
            return RefusalMessage::kNegativeCount.text();
    }
    if (step.type != RenamingType::ReplaceText)
        return std::nullopt;
    if (isUnsafe(step.edit.replacement))
        return RefusalMessage::kUnsafeReplacement.text();
    const Compiled compiled = compile(step);
    if (!compiled.code) {
        const QByteArray pattern = step.newName.toUtf8();
        const qsizetype at
            = QString::fromUtf8(
                  pattern.first(qsizetype(std::min<PCRE2_SIZE>(compiled.offset, PCRE2_SIZE(pattern.size())))))
                  .size();
        return RefusalMessage::kInvalidExpression.arg(expressionProblem(compiled.error), QString::number(at + 1));
    }
    uint32_t groups = 0;
    pcre2_pattern_info(compiled.code, PCRE2_INFO_CAPTURECOUNT, &groups);
    pcre2_code_free(compiled.code);
    for (const Piece &piece : parseReplacement(step.edit.replacement.toUtf8(), step.edit.regularExpression))
        if (piece.group > int(groups))
            return RefusalMessage::kMissingGroup.arg(QString::number(piece.group));
    return std::nullopt;
}

NameEditor::NameEditor(const RenameStep &step)
    : m_type(step.type)
    , m_part(step.type == RenamingType::SafeNames ? NamePart::Whole : step.edit.part)
    , m_letterCase(step.edit.letterCase)
    , m_inserted(step.type == RenamingType::InsertText ? step.newName.toUtf8() : QByteArray())
    , m_position(std::max(0, step.edit.position))
    , m_fromEnd(step.edit.fromEnd)
    , m_count(std::max(0, step.edit.count))
    , m_safeFor(step.edit.safeFor)
{
    if (m_type == RenamingType::ReplaceText)
        m_replacer = std::make_unique<Replacer>(step);
    if (m_type == RenamingType::PlainLetters)
        m_plainLetters = std::make_unique<PlainLetters>(step.edit.ascii, step.edit.form);
}

NameEditor::~NameEditor() = default;

bool NameEditor::appendEdited(QByteArray &out, QByteArrayView part, QString *failure) const
{
    switch (m_type) {
    case RenamingType::ReplaceText:
        return m_replacer->replace(out, part, failure);
    case RenamingType::ChangeCase:
        AppendLetterCase(out, part, m_letterCase);
        return true;
    case RenamingType::InsertText:
    case RenamingType::RemoveCharacters:
        appendAtPosition(out, part);
        return true;
    case RenamingType::PlainLetters:
        m_plainLetters->append(out, part);
        return true;
    case RenamingType::SafeNames:
        AppendSafeName(out, part, m_safeFor);
        return true;
    case RenamingType::None: // not edited in place: see NameComposer
    case RenamingType::NamesFromList:
    case RenamingType::NameAndExtension:
    case RenamingType::NameOnly:
    case RenamingType::ExtensionOnly:
    case RenamingType::Prefix:
    case RenamingType::Suffix:
    case RenamingType::NameFromPattern:
        break;
    }
    appendBytes(out, part);
    return true;
}

void NameEditor::appendAtPosition(QByteArray &out, QByteArrayView part) const
{
    // A position past either end stops at it.
    thread_local std::vector<qsizetype> starts;
    findCharacterStarts(part, starts);
    const qsizetype characters = qsizetype(starts.size()) - 1;
    const qsizetype position = std::min<qsizetype>(m_position, characters);
    if (m_type == RenamingType::InsertText) {
        const qsizetype at = starts[size_t(m_fromEnd ? characters - position : position)];
        appendBytes(out, part.first(at));
        appendBytes(out, m_inserted);
        appendBytes(out, part.sliced(at));
        return;
    }
    // The characters removed run from `first` up to `last`; counted from the
    // end, they are those that end `position` before the last.
    const qsizetype last = m_fromEnd ? characters - position : std::min<qsizetype>(position + m_count, characters);
    const qsizetype first = m_fromEnd ? std::max<qsizetype>(0, last - m_count) : position;
    appendBytes(out, part.first(starts[size_t(first)]));
    appendBytes(out, part.sliced(starts[size_t(last)]));
}

QByteArray NameEditor::edit(const QByteArray &oldName, QString *failure) const
{
    const qsizetype dot = ExtensionStart(oldName);
    const QByteArrayView base = QByteArrayView(oldName).first(dot);
    QByteArray edited;
    edited.reserve(oldName.size() + 32); // one allocation for most names
    switch (m_part) {
    case NamePart::Name:
        if (!appendEdited(edited, base, failure))
            return QByteArray();
        if (edited.isEmpty() && !base.isEmpty()) {
            *failure = FailureReason::kNothingLeft;
            return QByteArray();
        }
        appendBytes(edited, QByteArrayView(oldName).sliced(dot));
        return edited;
    case NamePart::Extension:
        if (dot == oldName.size())
            return oldName; // no extension to edit
        appendBytes(edited, base);
        edited.append('.');
        if (!appendEdited(edited, QByteArrayView(oldName).sliced(dot + 1), failure))
            return QByteArray();
        // An extension edited away takes its dot along: "list.txt.bak" becomes "list.txt".
        if (edited.size() == dot + 1)
            edited.chop(1);
        return edited;
    case NamePart::Whole:
        if (!appendEdited(edited, oldName, failure))
            return QByteArray();
        // Nothing but a dot and an extension would be a hidden file, not a name.
        if (ExtensionStart(edited) == 0 && !base.isEmpty()) {
            *failure = FailureReason::kNothingLeft;
            return QByteArray();
        }
        return edited;
    }
    return oldName;
}
