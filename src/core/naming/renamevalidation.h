// The checks a rename job must pass before any file is touched, with the
// messages the user sees when one fails.
#pragma once

#include "core/filesystem/coretext.h"

#include "core/naming/renamejob.h"

#include <QString>
#include <optional>

namespace RefusalMessage {
inline constexpr CoreMessage kFileName{QT_TRANSLATE_NOOP("CoreText", "You must enter a file name.")};
inline constexpr CoreMessage kFileExtension{QT_TRANSLATE_NOOP("CoreText", "You must enter a file extension.")};
inline constexpr CoreMessage kStartingNumber{
    QT_TRANSLATE_NOOP("CoreText", "You must choose a starting number to increment filenames.")};
inline constexpr CoreMessage kPrefix{QT_TRANSLATE_NOOP("CoreText", "You must enter prefix.")};
inline constexpr CoreMessage kSuffix{QT_TRANSLATE_NOOP("CoreText", "You must enter suffix.")};
inline constexpr CoreMessage kUnsafeFileName{
    QT_TRANSLATE_NOOP("CoreText", "The file name must not contain a slash (/) or a null character.")};
inline constexpr CoreMessage kUnsafeExtension{
    QT_TRANSLATE_NOOP("CoreText", "The file extension must not contain a slash (/) or a null character.")};
inline constexpr CoreMessage kUnsafePrefix{
    QT_TRANSLATE_NOOP("CoreText", "The prefix must not contain a slash (/) or a null character.")};
inline constexpr CoreMessage kUnsafeSuffix{
    QT_TRANSLATE_NOOP("CoreText", "The suffix must not contain a slash (/) or a null character.")};
inline constexpr CoreMessage kStartingNumberNotANumber{
    QT_TRANSLATE_NOOP("CoreText", "The starting number must be a whole number from -2147483648 to 2147483647.")};
inline constexpr CoreMessage kStartingNumberTooLarge{QT_TRANSLATE_NOOP(
    "CoreText", "The starting number is too large: counting up for every selected file would pass 2147483647.")};
inline constexpr CoreMessage kFolderChanged{
    QT_TRANSLATE_NOOP("CoreText", "The folder changed since it was listed; it has been read again.")};
inline constexpr CoreMessage kAnotherRun{QT_TRANSLATE_NOOP("CoreText", "Another rename is running in this folder.")};
// %1: the step's number, from 1; %2: its renaming type; %3: what is wrong with it.
inline constexpr CoreMessage kStepRefused{QT_TRANSLATE_NOOP("CoreText", "Step %1 (%2): %3")};
// %1: the folder, %2: why, in the system's words.
inline constexpr CoreMessage kFolderUnreadable{QT_TRANSLATE_NOOP("CoreText", "The folder %1 can't be read: %2")};
// %1: the folder.
inline constexpr CoreMessage kFolderMissing{QT_TRANSLATE_NOOP("CoreText", "The folder %1 does not exist.")};
// %1: what was given as the folder.
inline constexpr CoreMessage kNotAFolder{QT_TRANSLATE_NOOP("CoreText", "%1 is not a folder.")};
}

// Why the folder of a run can't be opened or read (`error` is the errno),
// the same for every caller.
QString FolderRefusal(const QString &folder, int error);

// The first failed check of one step, or none when it may run: missing
// inputs; a new name, prefix, suffix or extension that could leave the
// folder ("/") or cut a name short (NUL); an edit or a pattern that can't
// run (see NameEditor::problem, NamePattern::problem).
std::optional<QString> ValidateRenameStep(const RenameStep &step, const QString &startNumber);

// The first failed check of the job's steps, in their order, or none when it
// may run: each step's own, then a counter that is part of the names but
// cannot count up for every selected file. With several steps the message
// names the step by its number and type.
std::optional<QString> ValidateRenameJob(const RenameJob &job);
