// A preset: a run's steps and its run options, as a small JSON file that
// reads as the run's command line written down.
#pragma once

#include "core/filesystem/coretext.h"
#include "core/naming/renamejob.h"
#include "core/naming/stepchain.h"

#include <QByteArray>
#include <QString>
#include <variant>

// The options of a run that a preset keeps besides its steps: those of the
// command line but which files it selects and how it reports.
struct RunOptions
{
    QString startNumber = QStringLiteral("1");
    bool padNumbers = true;
    bool rememberStartNumber = false;
    bool dontOverwrite = true;
    bool filterOn = false;
    QString filterExtension;
    NumberOrder numberBy = NumberOrder::Name;

    bool operator==(const RunOptions &) const = default;
};

struct Preset
{
    StepChain steps = StepChain(1);
    RunOptions run;

    bool operator==(const Preset &) const = default;
};

inline constexpr int kPresetFormat = 1;

// The preset of a job's steps and options, and a job given a preset's.
Preset PresetOf(const RenameJob &job);
void ApplyPreset(const Preset &preset, RenameJob &job);

// The file's bytes: {"format":1,"steps":[{"type":WORD, OPTION:VALUE...}...],
// "run":{...}}, every input a step's type takes under its command-line
// option's name; a switch and "pad", "remember", "overwrite" as true or
// false, a number as a number, "filter" only when the filter is on.
QByteArray PresetJson(const Preset &preset);
// A preset read back; the reason in the user's words when the bytes are no
// preset: not JSON (with the line and column of the fault), a newer format,
// an unknown type, key or value (naming it). `shownAs` names the file.
std::variant<Preset, QString> ReadPreset(const QByteArray &json, const QString &shownAs);

// The steps alone, as the "steps" array of a preset holds them; an empty
// chain for bytes that hold none.
QByteArray StepsJson(const StepChain &steps);
StepChain ReadSteps(const QByteArray &json);

// The command line that does what the preset does, FOLDER standing for the
// folder: "renamer rename FOLDER --type replace --find 'IMG_' ... --then ...".
QString PresetCommandLine(const Preset &preset);

namespace RefusalMessage {
// %1: the file, %2: the line, %3: the column, %4: what is wrong.
inline constexpr CoreMessage kPresetNotJson{
    QT_TRANSLATE_NOOP("CoreText", "The preset %1 is not valid JSON: line %2, column %3: %4.")};
// %1: the file, %2: its format version.
inline constexpr CoreMessage kPresetTooNew{QT_TRANSLATE_NOOP(
    "CoreText", "The preset %1 has format %2, which is newer than this program reads.")};
// %1: the file, %2: the word.
inline constexpr CoreMessage kPresetUnknownType{
    QT_TRANSLATE_NOOP("CoreText", "The preset %1 holds an unknown renaming type: \"%2\".")};
inline constexpr CoreMessage kPresetUnknownKey{
    QT_TRANSLATE_NOOP("CoreText", "The preset %1 holds an unknown key: \"%2\".")};
// %1: the file, %2: the key.
inline constexpr CoreMessage kPresetBadValue{
    QT_TRANSLATE_NOOP("CoreText", "The preset %1 holds a value of the wrong kind under \"%2\".")};
// %1: the file, %2: what is wrong.
inline constexpr CoreMessage kPresetWrong{QT_TRANSLATE_NOOP("CoreText", "The preset %1 can't be used: %2")};
inline constexpr CoreMessage kPresetNoSteps{QT_TRANSLATE_NOOP("CoreText", "The preset %1 holds no steps.")};
}
