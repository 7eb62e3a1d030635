/*
 * Turns a step's inputs into text and back through two switches over the same input ids:
 * StepInputText reads the field that SetStepInput writes, so a new input needs a case in both.
 * StepInputTexts walks the kStepInputs table and asks StepInputText for those the step's type
 * takes. SetStepInput returns a message when it refuses a text, and an empty optional otherwise.
 * The words for options and types come from the traits tables.
 */
#include "core/naming/stepinputs.h"

namespace {

QString word(std::string_view text)
{
    // The length is passed along because a string_view need not end in a null byte.
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// Looks the text up among the keys and writes the field only on a match, so a refused text leaves
// the old choice in place.
template<typename Value, size_t N>
std::optional<QString> setChoice(Value &field, const std::array<ChoiceKey<Value>, N> &keys, const QString &text,
                                 const QString &shownAs)
{
    if (const std::optional<Value> value = ChoiceFromKey(keys, text.toStdString())) {
        field = *value;
        return std::nullopt;
    }
    QStringList words;
    for (const ChoiceKey<Value> &choice : keys)
        words.append(word(choice.key));
    // The last word is split off for the "or" of the message: keys a, b, c read "use a, b or c".
    // takeLast needs a list that isn't empty, so a table must hold at least one key.
    const QString last = words.takeLast();
    return RefusalMessage::kUnknownChoice.arg(text, shownAs, words.join(QLatin1String(", ")), last);
}

QString switchText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

QString StepInputText(const RenameStep &step, quint16 input)
{
    switch (input) {
    case StepInput::Name:
        return step.newName;
    case StepInput::Extension:
        return step.newExtension;
    case StepInput::Replacement:
        return step.edit.replacement;
    case StepInput::RegularExpression:
        return switchText(step.edit.regularExpression);
    case StepInput::MatchCase:
        return switchText(step.edit.matchCase);
    case StepInput::LetterCase:
        return KeyOfChoice(kLetterCaseKeys, step.edit.letterCase);
    case StepInput::ApplyTo:
        return KeyOfChoice(kNamePartKeys, step.edit.part);
    case StepInput::Position:
        return QString::number(step.edit.position);
    case StepInput::FromEnd:
        return switchText(step.edit.fromEnd);
    case StepInput::Count:
        return QString::number(step.edit.count);
    case StepInput::Ascii:
        return switchText(step.edit.ascii);
    case StepInput::Form:
        return KeyOfChoice(kNormalFormKeys, step.edit.form);
    case StepInput::SafeFor:
        return KeyOfChoice(kSafeForKeys, step.edit.safeFor);
    case StepInput::Names:
        return step.edit.names;
    case StepInput::Missing:
        return step.edit.missing;
    }
    // An id without a case gives a null string, which compares equal to the text of an input that
    // was left empty.
    return QString();
}

// The step's type is not looked at here: an input the type doesn't take is stored all the same,
// though StepInputTexts then leaves it out.
std::optional<QString> SetStepInput(RenameStep &step, quint16 input, const QString &text, const QString &shownAs)
{
    // Negative numbers are taken: the step's check refuses them in the window's words.
    const auto number = [&](int &field) -> std::optional<QString> {
        bool ok = false;
        const int value = text.toInt(&ok);
        // toInt also fails for a number beyond the range of int, so "2147483648" is refused just
        // like "abc". The field keeps its earlier value in both cases.
        if (!ok)
            return RefusalMessage::kNotWholeNumber.arg(shownAs, text);
        field = value;
        return std::nullopt;
    };
    // Worked out before the switch for the cases that set a bool. Exactly "1" means on; other
    // texts, the empty one included, mean off and are not refused.
    const bool on = text == QLatin1String("1");
    switch (input) {
    case StepInput::Name:
        step.newName = text;
        return std::nullopt;
    case StepInput::Extension:
        step.newExtension = text;
        return std::nullopt;
    case StepInput::Replacement:
        step.edit.replacement = text;
        return std::nullopt;
    case StepInput::RegularExpression:
        step.edit.regularExpression = on;
        return std::nullopt;
    case StepInput::MatchCase:
        step.edit.matchCase = on;
        return std::nullopt;
    case StepInput::LetterCase:
        return setChoice(step.edit.letterCase, kLetterCaseKeys, text, shownAs);
    case StepInput::ApplyTo:
        return setChoice(step.edit.part, kNamePartKeys, text, shownAs);
    case StepInput::Position:
        return number(step.edit.position);
    case StepInput::FromEnd:
        step.edit.fromEnd = on;
        return std::nullopt;
    case StepInput::Count:
        return number(step.edit.count);
    case StepInput::Ascii:
        step.edit.ascii = on;
        return std::nullopt;
    case StepInput::Form:
        return setChoice(step.edit.form, kNormalFormKeys, text, shownAs);
    case StepInput::SafeFor:
        return setChoice(step.edit.safeFor, kSafeForKeys, text, shownAs);
    case StepInput::Names:
        step.edit.names = text;
        return std::nullopt;
    case StepInput::Missing:
        step.edit.missing = text;
        return std::nullopt;
    }
    return std::nullopt;
}

QList<std::pair<quint16, QString>> StepInputTexts(const RenameStep &step)
{
    QList<std::pair<quint16, QString>> texts;
    // The table sets the order, not the step, so two steps of one type list the same inputs in the
    // same order.
    for (const StepInputTraits &input : kStepInputs)
        if (step.traits().takes(input.input))
            texts.append({input.input, StepInputText(step, input.input)});
    return texts;
}

QString OptionOfInput(RenamingType type, quint16 input)
{
    // The name's option depends on the type, so it comes from the type's traits; the other inputs
    // have one option whatever the type.
    if (input == StepInput::Name)
        return word(TraitsOf(type).nameOption);
    return word(InputTraitsOf(input).option);
}

QStringList TypesTakingOption(std::string_view option)
{
    QStringList types;
    // The index is cast straight to a type, so the types must have the values 0 to
    // kRenamingTypeCount - 1 without a gap.
    for (int index = 0; index < kRenamingTypeCount; ++index)
        if (StepInputOfOption(RenamingType(index), option))
            types.append(TypeWord(RenamingType(index)));
    return types;
}

QStringList TypeWords()
{
    QStringList words;
    for (int index = 0; index < kRenamingTypeCount; ++index)
        words.append(TypeWord(RenamingType(index)));
    // None is added by hand after the loop, so it must stay outside the counted values or its word
    // would appear twice.
    words.append(TypeWord(RenamingType::None));
    return words;
}
