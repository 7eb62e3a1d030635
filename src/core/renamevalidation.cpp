#include "core/renamevalidation.h"

#include "core/numbertext.h"

namespace {

bool isBlankName(const QString &text)
{
    return text.isEmpty() || text == QLatin1String(" ");
}

bool isUnsafe(const QString &text)
{
    return text.contains(u'/') || text.contains(QChar(u'\0'));
}

// The inputs a renaming type uses, and what the user is told about its name field.
struct TypeInputs
{
    bool name;
    bool extension;
    bool startNumber;
    const QString *missingName;
    const QString *unsafeName;
};

TypeInputs inputsOf(int type)
{
    switch (type) {
    case RenamingType::NameAndExtension:
        return {true, true, true, &RefusalMessage::kFileName, &RefusalMessage::kUnsafeFileName};
    case RenamingType::ExtensionOnly:
        return {false, true, false, nullptr, nullptr};
    case RenamingType::Prefix:
        return {true, false, false, &RefusalMessage::kPrefix, &RefusalMessage::kUnsafePrefix};
    case RenamingType::Suffix:
        return {true, false, false, &RefusalMessage::kSuffix, &RefusalMessage::kUnsafeSuffix};
    default: // name only, and no type chosen
        return {true, false, true, &RefusalMessage::kFileName, &RefusalMessage::kUnsafeFileName};
    }
}

// Missing inputs, in the order the user is asked for them.
std::optional<QString> checkMissingInputs(const RenameJob &job, const TypeInputs &inputs)
{
    if (inputs.name && isBlankName(job.strNewName))
        return *inputs.missingName;
    if (inputs.extension && job.strNewExtension == kNewExtensionPlaceholder)
        return RefusalMessage::kFileExtension;
    if (inputs.startNumber && job.strStartNumber.isEmpty())
        return RefusalMessage::kStartingNumber;
    return std::nullopt;
}

// A "/" would move the file out of its folder; a NUL would cut the name short.
std::optional<QString> checkUnsafeCharacters(const RenameJob &job, const TypeInputs &inputs)
{
    if (inputs.name && isUnsafe(job.strNewName))
        return *inputs.unsafeName;
    if (inputs.extension && isUnsafe(job.strNewExtension))
        return RefusalMessage::kUnsafeExtension;
    return std::nullopt;
}

// A counter that stops counting would give later files the same name as
// earlier ones; refuse rather than let the run decide file by file.
std::optional<QString> checkCounter(const RenameJob &job)
{
    const int type = job.intRenamingType;
    if (type != RenamingType::None && type != RenamingType::NameAndExtension && type != RenamingType::NameOnly)
        return std::nullopt;
    qint64 selected = 0;
    for (const FileEntry &entry : job.colEntries)
        if (entry.blnSelected)
            ++selected;
    if (selected == 0)
        return std::nullopt;
    const std::optional<qint64> start = ConvertToInt32(job.strStartNumber);
    if (!start)
        return RefusalMessage::kStartingNumberNotANumber;
    if (*start + selected - 1 > kCounterMaximum)
        return RefusalMessage::kStartingNumberTooLarge;
    return std::nullopt;
}

} // namespace

std::optional<QString> ValidateRenameJob(const RenameJob &job)
{
    const TypeInputs inputs = inputsOf(job.intRenamingType);
    if (auto message = checkMissingInputs(job, inputs))
        return message;
    if (auto message = checkUnsafeCharacters(job, inputs))
        return message;
    return checkCounter(job);
}
