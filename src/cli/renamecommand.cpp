#include "cli/renamecommand.h"

#include "cli/commandarguments.h"
#include "cli/exitcode.h"
#include "cli/runscommands.h"
#include "cli/textoutput.h"
#include "cli/usageerror.h"
#include "core/filesystem/folderlisting.h"
#include "core/filesystem/wildcard.h"
#include "core/naming/renamevalidation.h"
#include "core/naming/renamingtype.h"
#include "core/planning/changestatus.h"
#include "core/planning/datereading.h"
#include "core/records/runhistory.h"
#include "core/records/runrecovery.h"
#include "core/running/renamerun.h"
#include "core/running/runrecorder.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <unistd.h>

namespace {

struct RenameRequest
{
    RenameJob job;
    QString selection = QStringLiteral("all");
    bool dryRun = false;
    bool json = false;
    NumberOrder order = NumberOrder::Name;
};

// A text value must be UTF-8: decoded lossily, it would name other files than
// the ones meant. Refused rather than guessed.
class Refusal
{
public:
    explicit Refusal(QString message)
        : text(std::move(message))
    { }
    QString text;
};

QString commandLineName(const RenamingTypeTraits &traits)
{
    return QString::fromLatin1(traits.commandLineName.data(), qsizetype(traits.commandLineName.size()));
}

QString textValue(const CommandOption &option)
{
    if (const std::optional<QString> text = StrictUtf8(option.value))
        return *text;
    throw Refusal(
        QCoreApplication::translate("RenameCommand", "The value of %1 is not valid UTF-8 text.").arg(option.name));
}

// One of a fixed set of words.
template<typename Value, size_t N>
Value choiceValue(const std::array<ChoiceKey<Value>, N> &keys, const CommandOption &option)
{
    if (const std::optional<Value> value = ChoiceFromKey(keys, option.value.toStdString()))
        return *value;
    QStringList words;
    for (const ChoiceKey<Value> &choice : keys)
        words.append(QString::fromLatin1(choice.key.data(), qsizetype(choice.key.size())));
    const QString last = words.takeLast();
    throw UsageError(QCoreApplication::translate("RenameCommand", "unknown value \"%1\" of %2 (use %3 or %4)")
                         .arg(DisplayName(option.value), option.name, words.join(QLatin1String(", ")), last));
}

// A whole number, negative ones too: those are refused with the window's
// message once the job is checked.
int wholeNumberValue(const CommandOption &option)
{
    bool ok = false;
    const int value = QString::fromUtf8(option.value).toInt(&ok);
    if (!ok)
        throw UsageError(QCoreApplication::translate("RenameCommand", "%1 needs a whole number, not \"%2\"")
                             .arg(option.name, DisplayName(option.value)));
    return value;
}

// An option of another type than the one asked for is a mistake the user
// wants to hear of, not an option silently ignored.
void checkOptionsFitType(const CommandArguments &parsed, RenamingType type)
{
    struct Owned
    {
        const char *option;
        std::initializer_list<RenamingType> types;
    };
    static const Owned owned[] = {
        {"--find", {RenamingType::ReplaceText}},
        {"--replace-with", {RenamingType::ReplaceText}},
        {"--regex", {RenamingType::ReplaceText}},
        {"--match-case", {RenamingType::ReplaceText}},
        {"--case", {RenamingType::ChangeCase}},
        {"--apply-to",
         {RenamingType::ReplaceText, RenamingType::ChangeCase, RenamingType::InsertText,
          RenamingType::RemoveCharacters}},
        {"--text", {RenamingType::InsertText}},
        {"--at", {RenamingType::InsertText, RenamingType::RemoveCharacters}},
        {"--from-end", {RenamingType::InsertText, RenamingType::RemoveCharacters}},
        {"--count", {RenamingType::RemoveCharacters}},
        {"--pattern", {RenamingType::NameFromPattern}},
    };
    for (const CommandOption &option : parsed.options)
        for (const Owned &rule : owned)
            if (option.name == QLatin1String(rule.option)
                && std::find(rule.types.begin(), rule.types.end(), type) == rule.types.end()) {
                QStringList types;
                for (const RenamingType t : rule.types)
                    types.append(commandLineName(TraitsOf(t)));
                throw UsageError(QCoreApplication::translate("RenameCommand", "%1 goes with --type %2")
                                     .arg(option.name, types.join(QLatin1String(" or --type "))));
            }
}

RenameRequest parseRenameArguments(const QList<QByteArray> &arguments)
{
    static const QStringList switches = {
        QStringLiteral("--pad"),       QStringLiteral("--no-pad"),  QStringLiteral("--remember"),
        QStringLiteral("--overwrite"), QStringLiteral("--dry-run"), QStringLiteral("--json"),
        QStringLiteral("--regex"),     QStringLiteral("--match-case"), QStringLiteral("--from-end"),
    };
    static const QStringList valued = {
        QStringLiteral("--type"),   QStringLiteral("--name"),   QStringLiteral("--ext"),   QStringLiteral("--start"),
        QStringLiteral("--filter"), QStringLiteral("--select"), QStringLiteral("--order"),
        QStringLiteral("--find"),   QStringLiteral("--replace-with"), QStringLiteral("--case"),
        QStringLiteral("--apply-to"), QStringLiteral("--text"), QStringLiteral("--at"), QStringLiteral("--count"),
        QStringLiteral("--pattern"),
    };
    const CommandArguments parsed = ParseCommandArguments(arguments, switches, valued);
    if (parsed.words.isEmpty())
        throw UsageError(QCoreApplication::translate("RenameCommand", "rename needs a folder"));
    if (parsed.words.size() > 1)
        throw UsageError(QCoreApplication::translate("RenameCommand", "only one folder may be given, not also \"%1\"")
                             .arg(DisplayName(parsed.words[1])));

    RenameRequest request;
    RenameJob &job = request.job;
    job.type = RenamingType::None;
    job.newExtension = kNewExtensionPlaceholder;
    job.startNumber = QStringLiteral("1");
    job.padNumbers = true;
    job.rememberStartNumber = false;
    job.dontOverwrite = true;
    job.filterOn = false;
    job.nativeFolder = parsed.words.first();
    job.folder = DisplayName(job.nativeFolder);

    for (const CommandOption &option : parsed.options) {
        const QString &o = option.name;
        if (o == QLatin1String("--type")) {
            const std::optional<RenamingType> type = RenamingTypeFromCommandLineName(option.value.toStdString());
            if (!type) {
                QStringList names = RenamingTypeNames();
                const QString last = names.takeLast();
                throw UsageError(
                    QCoreApplication::translate("RenameCommand", "unknown renaming type \"%1\" (use %2 or %3)")
                        .arg(DisplayName(option.value), names.join(QLatin1String(", ")), last));
            }
            job.type = *type;
        } else if (o == QLatin1String("--name")) {
            job.newName = textValue(option);
        } else if (o == QLatin1String("--ext")) {
            job.newExtension = textValue(option);
        } else if (o == QLatin1String("--start")) {
            job.startNumber = textValue(option);
        } else if (o == QLatin1String("--pad")) {
            job.padNumbers = true;
        } else if (o == QLatin1String("--no-pad")) {
            job.padNumbers = false;
        } else if (o == QLatin1String("--remember")) {
            job.rememberStartNumber = true;
        } else if (o == QLatin1String("--overwrite")) {
            job.dontOverwrite = false;
        } else if (o == QLatin1String("--filter")) {
            job.filterOn = true;
            job.filterExtension = textValue(option);
        } else if (o == QLatin1String("--order")) {
            const std::optional<NumberOrder> order = NumberOrderFromKey(QString::fromUtf8(option.value));
            if (!order) {
                QStringList keys;
                for (const NumberOrderTraits &traits : kNumberOrders)
                    keys.append(QString::fromLatin1(traits.key));
                const QString last = keys.takeLast();
                throw UsageError(QCoreApplication::translate("RenameCommand", "unknown order \"%1\" (use %2 or %3)")
                                     .arg(DisplayName(option.value), keys.join(QLatin1String(", ")), last));
            }
            request.order = *order;
        } else if (o == QLatin1String("--find")) {
            job.newName = textValue(option);
        } else if (o == QLatin1String("--replace-with")) {
            job.edit.replacement = textValue(option);
        } else if (o == QLatin1String("--regex")) {
            job.edit.regularExpression = true;
        } else if (o == QLatin1String("--match-case")) {
            job.edit.matchCase = true;
        } else if (o == QLatin1String("--case")) {
            job.edit.letterCase = choiceValue(kLetterCaseKeys, option);
        } else if (o == QLatin1String("--apply-to")) {
            job.edit.part = choiceValue(kNamePartKeys, option);
        } else if (o == QLatin1String("--text") || o == QLatin1String("--pattern")) {
            job.newName = textValue(option);
        } else if (o == QLatin1String("--at")) {
            job.edit.position = wholeNumberValue(option);
        } else if (o == QLatin1String("--from-end")) {
            job.edit.fromEnd = true;
        } else if (o == QLatin1String("--count")) {
            job.edit.count = wholeNumberValue(option);
        } else if (o == QLatin1String("--select")) {
            request.selection = QString::fromUtf8(option.value);
        } else if (o == QLatin1String("--dry-run")) {
            request.dryRun = true;
        } else if (o == QLatin1String("--json")) {
            request.json = true;
        }
    }
    checkOptionsFitType(parsed, job.type);
    return request;
}

// Why a folder can't be listed, in the user's words.
QString folderProblem(const QString &folder, int error)
{
    switch (error) {
    case ENOENT:
        return QCoreApplication::translate("RenameCommand", "\"%1\" does not exist").arg(folder);
    case ENOTDIR:
        return QCoreApplication::translate("RenameCommand", "\"%1\" is not a folder").arg(folder);
    default:
        return QCoreApplication::translate("RenameCommand", "\"%1\" can't be read: %2").arg(folder, ErrorText(error));
    }
}

// "all", or 1-based positions and ranges such as "2,5,7-9".
QList<bool> parseSelection(const QString &text, qsizetype count)
{
    QList<bool> selected(count, false);
    if (text == QLatin1String("all")) {
        selected.fill(true);
        return selected;
    }
    const auto bad = [&](const QString &why) {
        return UsageError(QCoreApplication::translate("RenameCommand", "--select \"%1\": %2").arg(text, why));
    };
    for (const QString &part : text.split(u',')) {
        const QStringList bounds = part.trimmed().split(u'-');
        if (bounds.size() > 2)
            throw bad(QCoreApplication::translate("RenameCommand", "\"%1\" is not a position or a range").arg(part));
        bool okFirst = false, okLast = false;
        const qint64 first = bounds.first().trimmed().toLongLong(&okFirst);
        const qint64 last = bounds.last().trimmed().toLongLong(&okLast);
        if (!okFirst || !okLast || first < 1 || last < first)
            throw bad(QCoreApplication::translate("RenameCommand", "\"%1\" is not a position or a range").arg(part));
        if (last > count)
            throw bad(QCoreApplication::translate("RenameCommand", "position %1 is beyond the %2 listed files")
                          .arg(last)
                          .arg(count));
        for (qint64 p = first; p <= last; ++p)
            selected[p - 1] = true;
    }
    return selected;
}

class SilentObserver : public RenameObserver
{
public:
    void refused(const QString &message) override { refusal = message; }
    void progressChanged(float) override { }
    QString refusal;
};

// Writes JSON to a stream in pieces, so 100,000 rows never sit in memory as
// a document.
class JsonWriter
{
public:
    explicit JsonWriter(FILE *out)
        : m_out(out)
    { }
    ~JsonWriter() { flush(); }

    JsonWriter &raw(const char *text)
    {
        m_buffer += text;
        return *this;
    }

    JsonWriter &string(const QString &value)
    {
        const QByteArray bytes = value.toUtf8();
        m_buffer += '"';
        for (const char c : bytes) {
            const auto u = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                m_buffer += '\\';
                m_buffer += c;
            } else if (u < 0x20) {
                static const char hex[] = "0123456789abcdef";
                m_buffer += "\\u00";
                m_buffer += hex[u >> 4];
                m_buffer += hex[u & 15];
            } else {
                m_buffer += c;
            }
        }
        m_buffer += '"';
        if (m_buffer.size() > (1 << 16))
            flush();
        return *this;
    }

    // A name as text, with its exact bytes in base64 beside it under
    // key + "Bytes" when it is not UTF-8: the text then shows it with
    // replacement characters.
    JsonWriter &name(const char *key, const QByteArray &bytes)
    {
        raw("\"").raw(key).raw("\":").string(RenameChange::displayName(bytes));
        if (!StrictUtf8(bytes))
            raw(",\"").raw(key).raw("Bytes\":\"").raw(bytes.toBase64().constData()).raw("\"");
        return *this;
    }

    void flush()
    {
        std::fwrite(m_buffer.constData(), 1, size_t(m_buffer.size()), m_out);
        m_buffer.clear();
    }

private:
    FILE *m_out;
    QByteArray m_buffer;
};

// Keys in a fixed, documented order: renamed, failed, unchanged, filterAfter,
// startNumberAfter. Every row also says what the preview says of it: its
// status and note.
void writeOutcomeJson(FILE *out, const QList<RenameChange> &changes, const QString &filterAfter,
                      const QString &startAfter, RenameChange::Status done, const std::vector<FileDate> &dates)
{
    JsonWriter json(out);
    const auto rows = [&](const char *key, auto wanted, auto write) {
        json.raw(key);
        bool first = true;
        for (const RenameChange &c : changes) {
            if (!wanted(c))
                continue;
            json.raw(first ? "{" : ",{");
            first = false;
            write(c);
            const ChangeStatus status = StatusOf(c);
            json.raw(",\"status\":").string(StatusKey(status)).raw(",\"note\":").string(ChangeNote(c));
            // Numbered by date: the date each file was numbered by, and where it came from.
            if (size_t(c.index) < dates.size()) {
                const FileDate &date = dates[size_t(c.index)];
                if (date.source != DateSource::None)
                    json.raw(",\"date\":")
                        .string(DateText(date))
                        .raw(",\"dateSource\":")
                        .string(date.source == DateSource::Taken ? QStringLiteral("taken")
                                                                 : QStringLiteral("modified"));
            }
            json.raw("}");
        }
        json.raw("]");
    };
    rows(
        "{\"renamed\":[", [&](const RenameChange &c) { return c.status == done; },
        [&](const RenameChange &c) {
            json.name("from", c.from).raw(",").name("to", c.to);
            if (!c.replaces().isEmpty())
                json.raw(",").name("replaces", c.replaces());
        });
    rows(
        ",\"failed\":[", [](const RenameChange &c) { return c.status == RenameChange::Status::Failed; },
        [&](const RenameChange &c) { json.name("name", c.from).raw(",\"reason\":").string(c.reason()); });
    rows(
        ",\"unchanged\":[", [](const RenameChange &c) { return c.status == RenameChange::Status::Unchanged; },
        [&](const RenameChange &c) { json.name("name", c.from); });
    json.raw(",\"filterAfter\":").string(filterAfter);
    json.raw(",\"startNumberAfter\":").string(startAfter).raw("}\n");
}

void printChanges(const QList<RenameChange> &changes, RenameChange::Status done, FILE *out, FILE *err)
{
    QByteArray lines;
    for (const RenameChange &c : changes) {
        if (c.status != done)
            continue;
        lines += QuotedName(c.from);
        lines += " -> ";
        lines += QuotedName(c.to);
        if (!c.replaces().isEmpty())
            lines += ", replaces " + QuotedName(c.replaces()) + " (moved to the Trash)";
        lines += '\n';
        if (lines.size() > (1 << 16)) {
            std::fwrite(lines.constData(), 1, size_t(lines.size()), out);
            lines.clear();
        }
    }
    std::fwrite(lines.constData(), 1, size_t(lines.size()), out);
    for (const RenameChange &c : changes)
        if (c.status == RenameChange::Status::Failed)
            WriteText(err, DisplayName(c.from) + QStringLiteral(": ") + c.reason() + u'\n');
}

} // namespace

QStringList RenamingTypeNames()
{
    QStringList names;
    for (const RenamingTypeTraits &traits : kRenamingTypes)
        if (traits.type != RenamingType::None)
            names.append(commandLineName(traits));
    names.append(commandLineName(TraitsOf(RenamingType::None)));
    return names;
}

int RunRenameCommand(const QList<QByteArray> &arguments, const RunHistory &history, FILE *out, FILE *err)
{
    RenameRequest request;
    try {
        request = parseRenameArguments(arguments);
    } catch (const Refusal &refusal) {
        WriteText(err, refusal.text + u'\n');
        return ExitCode::kRefused;
    }
    RenameJob &job = request.job;
    FileOperations &operations = history.operations();

    // The folder is read once, under the run lock, and listed from that
    // reading; the run plans against the same reading.
    RunFolder folder(operations, job.nativeFolder);
    if (folder.error() != 0) {
        WriteText(err, folderProblem(job.folder, folder.error()) + u'\n');
        return ExitCode::kRefused;
    }
    if (!folder.lock()) {
        WriteText(err, RefusalMessage::kAnotherRun + u'\n');
        return ExitCode::kRefused;
    }
    if (folder.read() != 0) {
        WriteText(err, folderProblem(job.folder, folder.error()) + u'\n');
        return ExitCode::kRefused;
    }

    // The run needs only each name's bytes.
    QList<QByteArray> files = ListedNames(folder.entries(), FilterPattern(job.filterOn, job.filterExtension));
    const QList<bool> selected = parseSelection(request.selection, files.size());
    job.entries.reserve(files.size());
    for (qsizetype i = 0; i < files.size(); ++i)
        job.entries.append(FileEntry{QString(), selected[i], std::move(files[i])});
    files = QList<QByteArray>();
    folder.listedHere();
    job.numberBy = request.order;

    SilentObserver observer;
    RunSettings settings;
    settings.mode = request.dryRun ? RunMode::DryRun : RunMode::Apply;
    settings.history = &history;
    const QString folderShown = job.folder;
    // Handed over: the run lets the job's list go once it is planned.
    const std::optional<RenameOutcome> outcome = RenameNow(std::move(job), observer, folder, operations, settings);
    if (!outcome) {
        WriteText(err, observer.refusal + u'\n');
        // How to resolve a run that holds the folder up, from here.
        if (!InterruptedRuns(history, folder.fd()).isEmpty())
            WriteText(err,
                      QCoreApplication::translate("RenameCommand",
                                                  "Finish it with \"renamer recover --finish\" or undo it with "
                                                  "\"renamer recover --undo\".\n"));
        return ExitCode::kRefused;
    }
    // A dry run reports what it would rename, a real run what it renamed.
    const RenameChange::Status done = request.dryRun ? RenameChange::Status::Planned : RenameChange::Status::Renamed;

    if (request.json) {
        writeOutcomeJson(out, outcome->changes, outcome->filterExtensionAfter, outcome->startNumberAfter, done,
                         outcome->dates);
    } else {
        printChanges(outcome->changes, done, out, err);
    }
    std::fflush(out);

    if (!outcome->recordProblem.isEmpty()) {
        WriteText(err,
                  QCoreApplication::translate("RenameCommand",
                                              "The files were renamed, but the record of the run could not be "
                                              "completed: %1. It can still be undone.\n")
                      .arg(outcome->recordProblem));
        return ExitCode::kSomeFailed;
    }
    const bool anyToRename = std::any_of(outcome->changes.cbegin(), outcome->changes.cend(), [](const RenameChange &c) {
        return c.status != RenameChange::Status::Unchanged;
    });
    if (!anyToRename) {
        WriteText(err,
                  outcome->changes.isEmpty()
                      ? QCoreApplication::translate("RenameCommand", "Nothing to rename: no file in %1 is selected.\n")
                            .arg(folderShown)
                      : QCoreApplication::translate("RenameCommand",
                                                    "Nothing to rename: every selected file has its new name "
                                                    "already.\n"));
        return ExitCode::kRefused;
    }
    return outcome->anyFailed() ? ExitCode::kSomeFailed : ExitCode::kDone;
}
