// The checks a rename job must pass before any file is touched, with the
// messages the user sees when one fails.
#pragma once

#include "core/renamejob.h"

#include <QString>
#include <optional>

namespace RefusalMessage {
inline const QString kFileName = QStringLiteral("You must enter a file name.");
inline const QString kFileExtension = QStringLiteral("You must enter a file extension.");
inline const QString kStartingNumber = QStringLiteral("You must choose a starting number to increment filenames.");
inline const QString kPrefix = QStringLiteral("You must enter prefix.");
inline const QString kSuffix = QStringLiteral("You must enter suffix.");
inline const QString kUnsafeFileName
    = QStringLiteral("The file name must not contain a slash (/) or a null character.");
inline const QString kUnsafeExtension
    = QStringLiteral("The file extension must not contain a slash (/) or a null character.");
inline const QString kUnsafePrefix = QStringLiteral("The prefix must not contain a slash (/) or a null character.");
inline const QString kUnsafeSuffix = QStringLiteral("The suffix must not contain a slash (/) or a null character.");
inline const QString kStartingNumberNotANumber
    = QStringLiteral("The starting number must be a whole number from -2147483648 to 2147483647.");
inline const QString kStartingNumberTooLarge
    = QStringLiteral("The starting number is too large: counting up for every selected file would pass 2147483647.");
inline const QString kFolderChanged = QStringLiteral("The folder changed since it was listed; it has been read again.");
inline const QString kAnotherRun = QStringLiteral("Another rename is running in this folder.");
// %1: the folder, %2: why, in the system's words.
inline const QString kFolderUnreadable = QStringLiteral("The folder %1 can't be read: %2");
}

// The first failed check of the job's renaming type, or none when it may run.
// Besides the missing inputs it refuses a new name, prefix, suffix or
// extension that could leave the folder ("/") or cut a name short (NUL), and
// a counter that is part of the names but cannot count up for every selected file.
std::optional<QString> ValidateRenameJob(const RenameJob &job);
