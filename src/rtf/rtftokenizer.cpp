/*
 * Turns a byte view into tokens in a single pass from front to back, one token for each call of
 * next(). The only state is the read position, which every method moves forward and none moves
 * back. The first byte decides the path: a backslash goes to readControl(), which hands letters on
 * to readControlWord(), which in turn hands "bin" to skipBinary(). Group marks are reported but
 * not matched or counted. Words and texts taken from the input are views into it, so its bytes
 * must outlive the tokens.
 */
#include "rtf/rtftokenizer.h"

#include <algorithm>

namespace {

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

RtfToken RtfTokenizer::next()
{
    RtfToken token;
    while (m_position < m_input.size()) {
        const char c = m_input[m_position];
        if (c == '{') {
            ++m_position;
            token.kind = RtfToken::Kind::GroupStart;
            return token;
        }
        if (c == '}') {
            ++m_position;
            token.kind = RtfToken::Kind::GroupEnd;
            return token;
        }
        if (c == '\\') {
            token = readControl();
            // End from readControl() means either no input left or an empty control, and only the
            // position tells them apart. In "\'zz" the loop goes on and returns "zz" as text.
            if (token.kind != RtfToken::Kind::End || m_position >= m_input.size())
                return token;
            continue; // a control that carried nothing
        }
        if (c == '\r' || c == '\n') {
            ++m_position; // line ends in RTF are layout of the file, not of the text
            continue;
        }
        const size_t start = m_position;
        while (m_position < m_input.size()) {
            const char d = m_input[m_position];
            if (d == '{' || d == '}' || d == '\\' || d == '\r' || d == '\n')
                break;
            ++m_position;
        }
        token.kind = RtfToken::Kind::Text;
        token.text = m_input.substr(start, m_position - start);
        return token;
    }
    return token;
}

RtfToken RtfTokenizer::readControl()
{
    RtfToken token;
    ++m_position; // the backslash
    if (m_position >= m_input.size())
        return token; // a lone backslash at the end: the input is cut short

    const char c = m_input[m_position];
    if (isLetter(c))
        return readControlWord();

    ++m_position;
    // Of a CR LF pair only the CR is consumed here; next() skips the LF, so the pair gives one
    // "par".
    if (c == '\r' || c == '\n') {
        token.kind = RtfToken::Kind::ControlWord;
        token.word = "par";
        return token;
    }
    if (c == '\'') {
        int value = 0, digits = 0;
        // One digit is enough: "\'e9" gives 14 * 16 + 9 = 233, while "\'4g" gives 4 and leaves "g"
        // as text.
        while (digits < 2 && m_position < m_input.size()) {
            const int digit = hexValue(m_input[m_position]);
            if (digit < 0)
                break;
            value = value * 16 + digit;
            ++digits;
            ++m_position;
        }
        if (digits == 0)
            return token; // "\'" without digits carries nothing
        token.kind = RtfToken::Kind::HexByte;
        token.byte = static_cast<unsigned char>(value);
        return token;
    }
    token.kind = RtfToken::Kind::ControlSymbol;
    token.symbol = c;
    return token;
}

RtfToken RtfTokenizer::readControlWord()
{
    RtfToken token;
    token.kind = RtfToken::Kind::ControlWord;
    const size_t start = m_position;
    while (m_position < m_input.size() && isLetter(m_input[m_position]))
        ++m_position;
    // A word longer than any real one is still consumed whole, but named by its
    // first letters only, so it is simply an unknown word.
    token.word = m_input.substr(start, std::min<size_t>(m_position - start, kMaxWordLength));

    bool negative = false;
    // A minus without a digit behind it is left in the input as text.
    if (m_position + 1 < m_input.size() && m_input[m_position] == '-' && isDigit(m_input[m_position + 1])) {
        negative = true;
        ++m_position;
    }
    if (m_position < m_input.size() && isDigit(m_input[m_position])) {
        int64_t value = 0;
        while (m_position < m_input.size() && isDigit(m_input[m_position])) {
            // The 64-bit value can't overflow, as it is below the limit before each step:
            // 999999999 followed by a 9 becomes 9999999999, cut to 2147483647. Further digits are
            // consumed but change nothing.
            if (value < kMaxParameter)
                value = std::min<int64_t>(value * 10 + (m_input[m_position] - '0'), kMaxParameter);
            ++m_position;
        }
        token.hasParameter = true;
        token.parameter = static_cast<int32_t>(negative ? -value : value);
    }
    if (m_position < m_input.size() && m_input[m_position] == ' ')
        ++m_position; // the delimiting space belongs to the word

    // The delimiting space must be gone by now, or it would count as the first data byte.
    if (token.word == "bin")
        return skipBinary(token.hasParameter ? token.parameter : 0);
    return token;
}

RtfToken RtfTokenizer::skipBinary(int32_t count)
{
    RtfToken token;
    token.kind = RtfToken::Kind::BinaryData;
    const size_t wanted = count > 0 ? size_t(count) : 0;
    const size_t left = m_input.size() - m_position;
    // For "\bin10 abc", 10 bytes are wanted and 3 left, so the token is marked truncated and the
    // position stops at the end.
    token.truncated = wanted > left;
    m_position += std::min(wanted, left);
    return token;
}
