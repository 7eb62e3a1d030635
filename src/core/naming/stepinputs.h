// A step's inputs as text: how the command line, a preset and the stored
// settings write each one and read it back, from the table of kinds.
#pragma once

#include "core/filesystem/coretext.h"
#include "core/naming/renamestep.h"

#include <QList>
#include <QString>
#include <optional>
#include <utility>

// An input's text: a switch is "1" or "0", a number in decimal, a choice its
// word (see kLetterCaseKeys, kNamePartKeys).
QString StepInputText(const RenameStep &step, quint16 input);

// Sets one input of the step from its text; the reason when the input can't
// take it, in the user's words with `shownAs` (the option or key as the user
// wrote it) in them.
std::optional<QString> SetStepInput(RenameStep &step, quint16 input, const QString &text, const QString &shownAs);

// Every input the step's type takes, in the table's order, with its text.
QList<std::pair<quint16, QString>> StepInputTexts(const RenameStep &step);

// The option (without "--") that sets the input on a step of `type`.
QString OptionOfInput(RenamingType type, quint16 input);

// The kinds that take an input of that option, by their words, for the
// user told that an option goes with other types.
QStringList TypesTakingOption(std::string_view option);

// The words of every kind, in the list's order, with "none" last.
QStringList TypeWords();

namespace RefusalMessage {
// %1: the value, %2: the option, %3: the words it may be but the last, %4: the last.
inline constexpr CoreMessage kUnknownChoice{QT_TRANSLATE_NOOP("CoreText", "unknown value \"%1\" of %2 (use %3 or %4)")};
// %1: the option, %2: the value.
inline constexpr CoreMessage kNotWholeNumber{QT_TRANSLATE_NOOP("CoreText", "%1 needs a whole number, not \"%2\"")};
}
