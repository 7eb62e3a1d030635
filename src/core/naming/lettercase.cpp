/*
 * Changes letter case by one of two routes: ASCII text and text that is not valid UTF-8 go byte by
 * byte through appendAscii(), all other text is decoded and goes through changeUnicode(). For
 * title and sentence case both routes ask a CaseWalk about each character, so the rule for words
 * exists once. AppendLetterCase() chooses the route and adds to the caller's buffer;
 * ChangeLetterCase() does the same with a new one.
 */
#include "core/naming/lettercase.h"

#include <QString>
#include <QStringView>

#include <algorithm>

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

QByteArray changeUnicode(const QString &text, LetterCase letterCase)
{
    // Lower and upper case don't depend on what came before, so the whole string is mapped at
    // once, without a walk.
    if (letterCase == LetterCase::Lower)
        return text.toLower().toUtf8();
    if (letterCase == LetterCase::Upper)
        return text.toUpper().toUtf8();
    CaseWalk walk(letterCase);
    QString changed;
    changed.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype start = i;
        char32_t c = text[i++].unicode();
        // A character beyond U+FFFF takes two UTF-16 units. They are joined so that the letter and
        // digit tests see the code point, and `character` covers both.
        if (QChar::isHighSurrogate(c) && i < text.size() && text[i].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), text[i++].unicode());
        const QStringView character = QStringView(text).sliced(start, i - start);
        switch (walk.next(QChar::isLetter(c), QChar::isDigit(c), isApostrophe(c))) {
        case Change::Upper:
            // Mapped as a string because one character can become several: "ß" at the start of a
            // word gives "SS".
            changed += character.toString().toUpper();
            break;
        case Change::Lower:
            changed += character.toString().toLower();
            break;
        case Change::Keep:
            changed += character;
            break;
        }
    }
    return changed.toUtf8();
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
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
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
