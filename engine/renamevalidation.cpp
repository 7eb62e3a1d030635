/*
 * Decides whether a rename job may start, giving the message to show if not and no value if it
 * may. Three checks run in a fixed order: missing inputs, unsafe characters, then the counter's
 * range. The first refusal wins, and each check looks only at the inputs that the chosen renaming
 * type uses.
 */
#include "renamevalidation.h"

#include "numbertext.h"

namespace {

bool isBlankName(const QString &text)
{
    // Just the empty text and a single space count as blank; two spaces pass as a name.
    return text.isEmpty() || text == QLatin1String(" ");
}

bool isUnsafe(const QString &text)
{
    return text.contains(u'/') || text.contains(QChar(u'\0'));
}

// Missing inputs, in the order the user is asked for them.
std::optional<QString> checkMissingInputs(const RenameJob &job)
{
    switch (job.intRenamingType) {
    case RenamingType::NameAndExtension:
        if (isBlankName(job.strNewName))
            return RefusalMessage::kFileName;
        // The extension is missing only while it still equals the placeholder; an empty one passes
        // this check.
        if (job.strNewExtension == kNewExtensionPlaceholder)
            return RefusalMessage::kFileExtension;
        if (job.strStartNumber.isEmpty())
            return RefusalMessage::kStartingNumber;
        break;
    case RenamingType::NameOnly:
    // None follows the same rules as NameOnly here and in the next check: a name is needed and the
    // extension is ignored.
    case RenamingType::None:
        if (isBlankName(job.strNewName))
            return RefusalMessage::kFileName;
        if (job.strStartNumber.isEmpty())
            return RefusalMessage::kStartingNumber;
        break;
    case RenamingType::ExtensionOnly:
        if (job.strNewExtension == kNewExtensionPlaceholder)
            return RefusalMessage::kFileExtension;
        break;
    case RenamingType::Prefix:
        if (isBlankName(job.strNewName))
            return RefusalMessage::kPrefix;
        break;
    case RenamingType::Suffix:
        if (isBlankName(job.strNewName))
            return RefusalMessage::kSuffix;
        break;
    }
    return std::nullopt;
}

// A "/" would move the file out of its folder; a NUL would cut the name short.
std::optional<QString> checkUnsafeCharacters(const RenameJob &job)
{
    // Inputs the type doesn't use are left alone, so a "/" remaining in the extension doesn't stop
    // a NameOnly job.
    switch (job.intRenamingType) {
    case RenamingType::NameAndExtension:
        if (isUnsafe(job.strNewName))
            return RefusalMessage::kUnsafeFileName;
        if (isUnsafe(job.strNewExtension))
            return RefusalMessage::kUnsafeExtension;
        break;
    case RenamingType::NameOnly:
    case RenamingType::None:
        if (isUnsafe(job.strNewName))
            return RefusalMessage::kUnsafeFileName;
        break;
    case RenamingType::ExtensionOnly:
        if (isUnsafe(job.strNewExtension))
            return RefusalMessage::kUnsafeExtension;
        break;
    case RenamingType::Prefix:
        if (isUnsafe(job.strNewName))
            return RefusalMessage::kUnsafePrefix;
        break;
    case RenamingType::Suffix:
        if (isUnsafe(job.strNewName))
            return RefusalMessage::kUnsafeSuffix;
        break;
    }
    return std::nullopt;
}

// A counter that stops counting would give later files the same name as
// earlier ones; refuse rather than let the run decide file by file.
std::optional<QString> checkCounter(const RenameJob &job)
{
    const int type = job.intRenamingType;
    // The other three types use no counter, so their starting number is never looked at, even if
    // it isn't a number.
    if (type != RenamingType::None && type != RenamingType::NameAndExtension && type != RenamingType::NameOnly)
        return std::nullopt;
    qint64 selected = 0;
    for (const FileEntry &entry : job.colEntries)
        if (entry.blnSelected)
            ++selected;
    // With nothing selected no number would be used, so even an unreadable starting number is not
    // refused.
    if (selected == 0)
        return std::nullopt;
    // The conversion rounds fractions, so "2.5" is accepted and counts from 2.
    const std::optional<qint64> start = ConvertToInt32(job.strStartNumber);
    if (!start)
        return RefusalMessage::kStartingNumberNotANumber;
    // The last file gets start + selected - 1: starting at 5 with 3 files uses 5, 6 and 7.
    // Reaching kCounterMaximum exactly is allowed. The sum is done in 64 bits, so a large 32-bit
    // start can't overflow it.
    if (*start + selected - 1 > kCounterMaximum)
        return RefusalMessage::kStartingNumberTooLarge;
    return std::nullopt;
}

} // namespace

std::optional<QString> ValidateRenameJob(const RenameJob &job)
{
    if (auto message = checkMissingInputs(job))
        return message;
    if (auto message = checkUnsafeCharacters(job))
        return message;
    // Relies on the first check having refused an empty starting number, which would otherwise be
    // reported here as not a number.
    return checkCounter(job);
}
