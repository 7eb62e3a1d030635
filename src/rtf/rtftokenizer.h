// Splits RTF bytes into tokens: group marks, control words and symbols, text.
#pragma once

#include <QByteArrayView>
#include <cstdint>
#include <string_view>

struct RtfToken
{
    enum class Kind {
        End, // no input left
        GroupStart, // "{"
        GroupEnd, // "}"
        ControlWord, // "\word" or "\word-123"; a backslash before a line end reads as "\par"
        ControlSymbol, // "\" and one character that is not a letter, such as "\~" or "\*"
        HexByte, // "\'hh"
        Text, // a run of plain bytes, line ends left out
        BinaryData, // the bytes of "\binN", skipped
    };

    Kind kind = Kind::End;
    std::string_view word; // ControlWord
    bool hasParameter = false; // ControlWord
    int32_t parameter = 0; // ControlWord, saturated to +-kMaxParameter
    char symbol = 0; // ControlSymbol
    unsigned char byte = 0; // HexByte
    std::string_view text; // Text
    bool truncated = false; // BinaryData: the count ran past the end of the input
};

// Reads tokens one at a time; every call but the one that returns End
// consumes at least one byte, so a loop over next() always ends.
class RtfTokenizer
{
public:
    static constexpr int32_t kMaxParameter = 2147483647;
    static constexpr qsizetype kMaxWordLength = 32;

    explicit RtfTokenizer(QByteArrayView input)
        : m_input(input.data(), size_t(input.size()))
    { }

    RtfToken next();

    // The input not read yet.
    std::string_view rest() const { return m_input.substr(m_position); }

private:
    RtfToken readControl();
    RtfToken readControlWord();
    RtfToken skipBinary(int32_t count);

    std::string_view m_input;
    size_t m_position = 0;
};
