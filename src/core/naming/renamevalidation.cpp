#include "core/naming/renamevalidation.h"

#include "core/naming/nameeditor.h"
#include "core/naming/namelist.h"
#include "core/naming/namepattern.h"
#include "core/naming/numbertext.h"
#include "core/naming/stepchain.h"

#include <QSet>
#include <cerrno>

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
std::optional<QString> checkMissingInputs(const RenameStep &step, const QString &startNumber)
{
    const RenamingTypeTraits &traits = step.traits();
    if (traits.takes(StepInput::Name) && isBlankName(step.newName, traits.nameRole))
        return missingNameMessage(traits.nameRole);
    if (traits.takes(StepInput::Extension) && step.newExtension == kNewExtensionPlaceholder)
        return RefusalMessage::kFileExtension;
    if (traits.usesCounter && startNumber.isEmpty())
        return RefusalMessage::kStartingNumber;
    return std::nullopt;
}

// A "/" would move the file out of its folder; a NUL would cut the name short.
std::optional<QString> checkUnsafeCharacters(const RenameStep &step)
{
    const RenamingTypeTraits &traits = step.traits();
    if (traits.takes(StepInput::Name) && traits.nameRole != NameRole::Find && isUnsafe(step.newName))
        return unsafeNameMessage(traits.nameRole);
    if (traits.takes(StepInput::Extension) && isUnsafe(step.newExtension))
        return RefusalMessage::kUnsafeExtension;
    return std::nullopt;
}

// A counter that stops counting would give later files the same name as
// earlier ones; refuse rather than let the run decide file by file.
std::optional<QString> checkCounter(const RenameJob &job)
{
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

// A list must give each selected file one name; its pairs, as the first
// step, must name selected files (later steps' pairs meet the names the
// steps before give, known only as each file is named).
std::optional<QString> checkList(const RenameJob &job, size_t index)
{
    NameList list;
    if (NameList::read(job.steps[index].edit.names, list))
        return std::nullopt; // refused as the step's own check
    const qsizetype selected = SelectedCount(job.entries);
    if (list.size() != selected)
        return RefusalMessage::kListCount.arg(QString::number(list.size()), QString::number(selected));
    if (!list.paired() || index != 0)
        return std::nullopt;
    QSet<QByteArray> names;
    names.reserve(selected);
    for (const FileEntry &entry : job.entries)
        if (entry.selected)
            names.insert(entry.nativeBytes());
    for (qsizetype line = 0; line < list.size(); ++line)
        if (!names.contains(list.oldNameAt(line)))
            return RefusalMessage::kListNamesOther.arg(QString::fromUtf8(list.oldNameAt(line)));
    return std::nullopt;
}

// A refusal of one step of several says which.
QString ofStep(const RenameJob &job, size_t index, const QString &message)
{
    if (job.steps.size() == 1)
        return message;
    return RefusalMessage::kStepRefused.arg(QString::number(index + 1), TypeCaption(job.steps[index].type), message);
}

} // namespace

std::optional<QString> ValidateRenameStep(const RenameStep &step, const QString &startNumber)
{
    if (auto message = checkMissingInputs(step, startNumber))
        return message;
    if (auto message = checkUnsafeCharacters(step))
        return message;
    if (auto message = NameEditor::problem(step))
        return message;
    if (step.traits().shape == NameShape::Pattern)
        return NamePattern::problem(step.newName);
    if (step.traits().shape == NameShape::Listed) {
        NameList list;
        return NameList::read(step.edit.names, list);
    }
    return std::nullopt;
}

std::optional<QString> ValidateRenameJob(const RenameJob &job)
{
    for (size_t i = 0; i < job.steps.size(); ++i)
        if (auto message = ValidateRenameStep(job.steps[i], job.startNumber))
            return ofStep(job, i, *message);
    // The counter is the run's: its refusal names the first step that writes it.
    for (size_t i = 0; i < job.steps.size(); ++i)
        if (StepWritesCounter(job.steps[i]))
            if (auto message = checkCounter(job))
                return ofStep(job, i, *message);
    if (SelectedCount(job.entries) > 0)
        for (size_t i = 0; i < job.steps.size(); ++i)
            if (job.steps[i].traits().shape == NameShape::Listed)
                if (auto message = checkList(job, i))
                    return ofStep(job, i, *message);
    return std::nullopt;
}

QString FolderRefusal(const QString &folder, int error)
{
    switch (error) {
    case ENOENT:
        return RefusalMessage::kFolderMissing.arg(folder);
    case ENOTDIR:
        return RefusalMessage::kNotAFolder.arg(folder);
    default:
        return RefusalMessage::kFolderUnreadable.arg(folder, ErrorText(error));
    }
}
