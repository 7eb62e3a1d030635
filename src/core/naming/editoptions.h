// The inputs of the types that edit the old name: what part of it they work
// on, the replacement, the switches and the letter case, with the words the
// command line takes and the settings store for each choice.
#pragma once

#include <QString>

#include <array>
#include <optional>
#include <string_view>

// The part of a name an edit works on. "Name" is the text before the last
// dot (all of it when there is none), "extension" the text after it.
enum class NamePart { Name, Extension, Whole };

enum class LetterCase { Lower, Upper, Title, Sentence };

// Unicode's normal forms a name can be put in: composed (NFC), as Linux
// programs expect, or decomposed (NFD), as names copied from a Mac arrive.
enum class NormalForm { Composed, Decomposed };

// Whose rules Safe Names follows.
enum class SafeFor { Windows, Web };

struct EditOptions
{
    QString replacement; // what each match of the find text becomes; may be empty
    bool regularExpression = false; // the find text is a Perl-compatible expression
    bool matchCase = false; // letter case must match; ignored otherwise
    LetterCase letterCase = LetterCase::Lower;
    NamePart part = NamePart::Name;
    // Insert Text and Remove Characters: where, in characters (code points;
    // bytes in a name that is not UTF-8) from the start, or from the end.
    int position = 0;
    bool fromEnd = false;
    int count = 1; // how many characters Remove Characters removes
    bool ascii = false; // Plain Letters: down to ASCII, not only to Latin letters
    NormalForm form = NormalForm::Composed; // Plain Letters
    SafeFor safeFor = SafeFor::Windows; // Safe Names
    // Names From a List: one new name a line, or OLD<TAB>NEW lines.
    QString names;
    // Name From a Pattern: what a detail the file lacks is written as.
    QString missing;

    bool operator==(const EditOptions &) const = default;
};

template<typename Value>
struct ChoiceKey
{
    Value value;
    std::string_view key; // the command line's word and the stored value
};

inline constexpr std::array<ChoiceKey<NamePart>, 3> kNamePartKeys = {{
    {NamePart::Name, "name"},
    {NamePart::Extension, "ext"},
    {NamePart::Whole, "whole"},
}};

inline constexpr std::array<ChoiceKey<LetterCase>, 4> kLetterCaseKeys = {{
    {LetterCase::Lower, "lower"},
    {LetterCase::Upper, "upper"},
    {LetterCase::Title, "title"},
    {LetterCase::Sentence, "sentence"},
}};

inline constexpr std::array<ChoiceKey<NormalForm>, 2> kNormalFormKeys = {{
    {NormalForm::Composed, "nfc"},
    {NormalForm::Decomposed, "nfd"},
}};

inline constexpr std::array<ChoiceKey<SafeFor>, 2> kSafeForKeys = {{
    {SafeFor::Windows, "windows"},
    {SafeFor::Web, "web"},
}};

template<typename Value, size_t N>
std::optional<Value> ChoiceFromKey(const std::array<ChoiceKey<Value>, N> &keys, std::string_view key)
{
    for (const ChoiceKey<Value> &choice : keys)
        if (choice.key == key)
            return choice.value;
    return std::nullopt;
}

template<typename Value, size_t N>
QString KeyOfChoice(const std::array<ChoiceKey<Value>, N> &keys, Value value)
{
    for (const ChoiceKey<Value> &choice : keys)
        if (choice.value == value)
            return QString::fromLatin1(choice.key.data(), qsizetype(choice.key.size()));
    return QString::fromLatin1(keys.front().key.data(), qsizetype(keys.front().key.size()));
}
