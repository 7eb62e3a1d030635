#include "core/naming/lettercase.h"

#include "core/filesystem/casefold.h"

#include <QString>
#include <QStringView>

#include <algorithm>
#include <unicode/locid.h>
#include <unicode/stringoptions.h>
#include <unicode/unistr.h>

namespace {

enum class Change { Upper, Lower, Keep };

// What happens to each character, given what came before it. `isLetter`,
// `isDigit` and `isApostrophe` tell the kinds of character apart, so the
// rule is the same for Unicode text and for bytes.
class CaseWalk
{
public:
    // One walk serves one text: its flags remember what came before, so characters must be passed
    // in order and another text needs another walk.
    explicit CaseWalk(LetterCase letterCase)
        : m_case(letterCase)
    { }

    Change next(bool isLetter, bool isDigit, bool isApostrophe)
    {
        Change change = Change::Keep;
        switch (m_case) {
        case LetterCase::Lower:
            change = Change::Lower;
            break;
        case LetterCase::Upper:
            change = Change::Upper;
            break;
        case LetterCase::Title:
            // A digit also begins a word, which keeps the letter after it small: "2ND" becomes
            // "2nd", not "2Nd".
            if ((isLetter || isDigit) && !m_inWord)
                change = Change::Upper;
            else if (isLetter)
                change = Change::Lower;
            // Set after the decision, for the next character's use. An apostrophe counts as inside
            // a word, so "DON'T" becomes "Don't"; for the same reason a letter right after an
            // opening apostrophe gets lower case.
            m_inWord = isLetter || isDigit || isApostrophe;
            break;
        case LetterCase::Sentence:
            if (isLetter) {
                // Digits and punctuation leave m_seenLetter alone, so "01 HELLO WORLD" becomes "01
                // Hello world".
                change = m_seenLetter ? Change::Lower : Change::Upper;
                m_seenLetter = true;
            }
            break;
        }
        return change;
    }

private:
    LetterCase m_case;
    bool m_inWord = false;
    bool m_seenLetter = false;
};

bool isApostrophe(char32_t c)
{
    return c == U'\'' || c == U'\u2019';
}

icu::UnicodeString toIcu(QStringView text)
{
    return icu::UnicodeString(reinterpret_cast<const UChar *>(text.utf16()), int32_t(text.size()));
}

QString fromIcu(const icu::UnicodeString &text)
{
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

// The first character in title case (its full mapping: "ﬁ" gives "Fi", "ǆ"
// gives "ǅ"), the rest in lower case with its context (a final sigma).
QString titled(QStringView text)
{
    icu::UnicodeString changed = toIcu(text);
    changed.toTitle(nullptr, icu::Locale::getRoot(), U_TITLECASE_WHOLE_STRING | U_TITLECASE_NO_BREAK_ADJUSTMENT);
    return fromIcu(changed);
}

// Unicode's case mappings, from ICU: full mappings, the final sigma, and
// title-case letters. Words are runs of letters, digits, apostrophes and
// combining marks (a name from a Mac spells é as e and a mark), and a word
// begins at a letter or a digit.
QByteArray changeUnicode(const QString &text, LetterCase letterCase)
{
    if (letterCase == LetterCase::Lower)
        return fromIcu(toIcu(text).toLower(icu::Locale::getRoot())).toUtf8();
    if (letterCase == LetterCase::Upper)
        return fromIcu(toIcu(text).toUpper(icu::Locale::getRoot())).toUtf8();

    const auto codePointAt = [&text](qsizetype i, qsizetype &next) {
        char32_t c = text[i].unicode();
        next = i + 1;
        if (QChar::isHighSurrogate(c) && next < text.size() && text[next].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), text[next++].unicode());
        return c;
    };
    const auto isWordPart = [](char32_t c) {
        return QChar::isLetter(c) || QChar::isDigit(c) || isApostrophe(c) || QChar::isMark(c);
    };
    if (letterCase == LetterCase::Sentence) {
        for (qsizetype i = 0, next = 0; i < text.size(); i = next)
            if (QChar::isLetter(codePointAt(i, next)))
                return (text.first(i) + titled(QStringView(text).sliced(i))).toUtf8();
        return text.toUtf8();
    }
    // Title case, a run of word parts at a time.
    QString result;
    result.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype next = 0;
        const char32_t c = codePointAt(i, next);
        if (!isWordPart(c)) {
            result += QStringView(text).sliced(i, next - i);
            i = next;
            continue;
        }
        const bool begins = QChar::isLetter(c) || QChar::isDigit(c);
        qsizetype end = next;
        while (end < text.size()) {
            qsizetype after = 0;
            if (!isWordPart(codePointAt(end, after)))
                break;
            end = after;
        }
        const QStringView word = QStringView(text).sliced(i, end - i);
        if (begins) {
            result += titled(word);
        } else {
            result += fromIcu(toIcu(word).toLower(icu::Locale::getRoot()));
        }
        i = end;
    }
    return result.toUtf8();
}

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

void appendAscii(QByteArray &out, QByteArrayView text, LetterCase letterCase)
{
    CaseWalk walk(letterCase);
    // `out` may already hold text, such as the base before an extension; writing starts behind it.
    const qsizetype start = out.size();
    out.resize(start + text.size());
    char *changed = out.data() + start;
    for (char c : text) {
        const bool letter = isAsciiLetter(c);
        switch (walk.next(letter, c >= '0' && c <= '9', c == '\'')) {
        case Change::Upper:
            // Title case asks for upper case on a digit too, and clearing the bit would turn '1'
            // (0x31) into the control byte 0x11.
            if (letter)
                c = char(c & ~0x20);
            break;
        case Change::Lower:
            // Lower case is asked for on every byte, so without this test '_' (0x5F) would become
            // 0x7F and bytes outside ASCII would change as well.
            if (letter)
                c = char(c | 0x20);
            break;
        case Change::Keep:
            break;
        }
        *changed++ = c;
    }
}

} // namespace

void AppendLetterCase(QByteArray &out, QByteArrayView text, LetterCase letterCase)
{
    // Most names are ASCII, whose letters Unicode maps as ASCII does.
    if (IsAscii(text))
        return appendAscii(out, text, letterCase);
    const QString decoded = QString::fromUtf8(text);
    // Bytes that are not UTF-8 decode to replacement characters, which
    // encode differently: such a name keeps them as they are.
    if (decoded.toUtf8() != text)
        return appendAscii(out, text, letterCase);
    out.append(changeUnicode(decoded, letterCase));
}

QByteArray ChangeLetterCase(QByteArrayView text, LetterCase letterCase)
{
    QByteArray changed;
    changed.reserve(text.size());
    AppendLetterCase(changed, text, letterCase);
    return changed;
}
