#include "core/naming/renamevalidation.h"

#include "core/naming/nameeditor.h"
#include "core/naming/namepattern.h"
#include "core/naming/numbertext.h"

namespace {

// A single blank counts as no name; a blank is a text to find, though.
bool isBlankName(const QString &text, NameRole role)
{
    return text.isEmpty()
        || (role != NameRole::Find && role != NameRole::Insert && role != NameRole::Pattern
            && text == QLatin1String(" "));
}

bool isUnsafe(const QString &text)
{
    return text.contains(u'/') || text.contains(QChar(u'\0'));
}

QString missingNameMessage(NameRole role)
{
    switch (role) {
    case NameRole::Prefix:
        return RefusalMessage::kPrefix;
    case NameRole::Suffix:
        return RefusalMessage::kSuffix;
    case NameRole::Find:
        return RefusalMessage::kFindText;
    case NameRole::Insert:
        return RefusalMessage::kInsertText;
    case NameRole::Pattern:
        return RefusalMessage::kPattern;
    case NameRole::NewName:
        break;
    }
    return RefusalMessage::kFileName;
}

QString unsafeNameMessage(NameRole role)
{
    switch (role) {
    case NameRole::Prefix:
        return RefusalMessage::kUnsafePrefix;
    case NameRole::Suffix:
        return RefusalMessage::kUnsafeSuffix;
    case NameRole::Insert:
        return RefusalMessage::kUnsafeInsertText;
    case NameRole::Pattern:
        return RefusalMessage::kUnsafePattern;
    case NameRole::NewName:
    case NameRole::Find: // never asked: a text to find goes into no name
        break;
    }
    return RefusalMessage::kUnsafeFileName;
}

// Missing inputs, in the order the user is asked for them.
std::optional<QString> checkMissingInputs(const RenameJob &job, const RenamingTypeTraits &traits)
{
    if (traits.usesName && isBlankName(job.newName, traits.nameRole))
        return missingNameMessage(traits.nameRole);
    if (traits.usesExtension && job.newExtension == kNewExtensionPlaceholder)
        return RefusalMessage::kFileExtension;
    if (traits.usesCounter && job.startNumber.isEmpty())
        return RefusalMessage::kStartingNumber;
    return std::nullopt;
}

// A "/" would move the file out of its folder; a NUL would cut the name short.
std::optional<QString> checkUnsafeCharacters(const RenameJob &job, const RenamingTypeTraits &traits)
{
    if (traits.usesName && traits.nameRole != NameRole::Find && isUnsafe(job.newName))
        return unsafeNameMessage(traits.nameRole);
    if (traits.usesExtension && isUnsafe(job.newExtension))
        return RefusalMessage::kUnsafeExtension;
    return std::nullopt;
}

// A counter that stops counting would give later files the same name as
// earlier ones; refuse rather than let the run decide file by file.
std::optional<QString> checkCounter(const RenameJob &job, const RenamingTypeTraits &traits)
{
    if (!traits.usesCounter)
        return std::nullopt;
    // A pattern without the counter has no use for the starting number.
    if (traits.shape == NameShape::Pattern && !NamePattern(job.newName).usesCounter())
        return std::nullopt;
    const qsizetype selected = SelectedCount(job.entries);
    if (selected == 0)
        return std::nullopt;
    const std::optional<qint64> start = ConvertToInt32(job.startNumber);
    if (!start)
        return RefusalMessage::kStartingNumberNotANumber;
    if (!LastCounter(*start, selected))
        return RefusalMessage::kStartingNumberTooLarge;
    return std::nullopt;
}

} // namespace

std::optional<QString> ValidateRenameJob(const RenameJob &job)
{
    const RenamingTypeTraits &traits = TraitsOf(job.type);
    if (auto message = checkMissingInputs(job, traits))
        return message;
    if (auto message = checkUnsafeCharacters(job, traits))
        return message;
    if (auto message = NameEditor::problem(job))
        return message;
    if (traits.shape == NameShape::Pattern) {
        if (auto message = NamePattern::problem(job.newName))
            return message;
    }
    return checkCounter(job, traits);
}
