/*
 * Turns a rename command line into a RenameJob, runs it through RenameNow and reports the outcome
 * as text or JSON. parseRenameArguments gathers the options into a RenameRequest; RunRenameCommand
 * then opens, locks and reads the folder, lists its names, marks the selected ones and hands the
 * job over. The selection is resolved only after the listing, because its positions count the
 * filtered names. A Refusal thrown while parsing ends here as kRefused, while a UsageError passes
 * through to the caller.
 */
#include "cli/renamecommand.h"

#include "cli/commandarguments.h"
#include "cli/exitcode.h"
#include "cli/runscommands.h"
#include "cli/textoutput.h"
#include "cli/usageerror.h"
#include "core/filesystem/folderlisting.h"
#include "core/filesystem/wildcard.h"
#include "core/naming/namelist.h"
#include "core/naming/renamevalidation.h"
#include "core/naming/renamingtype.h"
#include "core/naming/stepinputs.h"
#include "core/naming/timeshift.h"
#include "core/planning/changestatus.h"
#include "core/planning/datereading.h"
#include "core/planning/numberorder.h"
#include "core/presets/presetstore.h"
#include "core/records/runhistory.h"
#include "core/records/runrecovery.h"
#include "core/running/renamerun.h"
#include "core/running/runrecorder.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <unistd.h>

namespace {

// What the arguments asked for: `job` goes to the run, the rest steers the command around it.
// `selection` stays text, since positions like "2-4" can be checked only once the folder is
// listed.
struct RenameRequest
{
    RenameJob job;
    QString selection = QStringLiteral("all");
    bool dryRun = false;
    bool json = false;
    std::optional<QString> savePreset; // the name to save the chain under once it is planned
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

// Throws Refusal and not UsageError, so bad bytes end with kRefused rather than as a usage
// mistake.
QString textValue(const CommandOption &option)
{
    if (const std::optional<QString> text = StrictUtf8(option.value))
        return *text;
    throw Refusal(
        QCoreApplication::translate("RenameCommand", "The value of %1 is not valid UTF-8 text.").arg(option.name));
}

// The tables hold their words without dashes, so "filter" becomes "--filter". parseStep drops the
// same two characters to look a word up again.
QString optionWord(std::string_view word)
{
    return QStringLiteral("--") + QString::fromLatin1(word.data(), qsizetype(word.size()));
}

// The options of the run as a whole, whichever step they stand beside.
const QStringList kRunSwitches
    = {QStringLiteral("--pad"),       QStringLiteral("--no-pad"),  QStringLiteral("--remember"),
       QStringLiteral("--overwrite"), QStringLiteral("--dry-run"), QStringLiteral("--json")};
// An option in neither this list nor kRunSwitches counts as a step's (see isStepOption). A new run
// option must therefore be added to one of the two and handled in applyRunOption, or in
// parseRenameArguments as --preset is.
const QStringList kRunValued
    = {QStringLiteral("--start"),      QStringLiteral("--filter"),     QStringLiteral("--select"),
       QStringLiteral("--order"),      QStringLiteral("--time-shift"), QStringLiteral("--preset"),
       QStringLiteral("--save-preset")};
// Closes one step and opens the next. It stays out of the run lists because its place among the
// steps' options matters; parseRenameArguments adds it to the switches itself.
const QString kThen = QStringLiteral("--then");
// Names From a List's names, read from a file or "-", standard input.
const QString kList = QStringLiteral("--list");
const QString kType = QStringLiteral("--type");

// Every option a step of some type takes, from the table of kinds.
void addStepOptions(QStringList &switches, QStringList &valued)
{
    // parseStep treats these two apart from the table's inputs, so they are added by hand.
    valued.append(kType);
    valued.append(kList);
    for (const StepInputTraits &input : kStepInputs)
        if (!input.option.empty())
            (input.value == InputValue::Switch ? switches : valued).append(optionWord(input.option));
    // A name option that is already in the list, from the inputs or from an earlier type, is not
    // added twice.
    for (const RenamingTypeTraits &traits : kRenamingTypes)
        if (!valued.contains(optionWord(traits.nameOption)))
            valued.append(optionWord(traits.nameOption));
}

// Works by elimination, so it tells nothing about an unknown word: ask it only about options that
// ParseCommandArguments has returned.
bool isStepOption(const QString &option)
{
    return !kRunSwitches.contains(option) && !kRunValued.contains(option) && option != kThen;
}

RenamingType typeValue(const CommandOption &option)
{
    if (const std::optional<RenamingType> type = RenamingTypeFromCommandLineName(option.value.toStdString()))
        return *type;
    // The last word is taken off to stand after "or": the words a, b and c read "use a, b or c".
    // This needs at least one word.
    QStringList names = TypeWords();
    const QString last = names.takeLast();
    throw UsageError(QCoreApplication::translate("RenameCommand", "unknown renaming type \"%1\" (use %2 or %3)")
                         .arg(DisplayName(option.value), names.join(QLatin1String(", ")), last));
}

// One step from its options: its --type (none: renames like name) and the
// inputs that type takes. An option of another type than the step's is a
// mistake the user wants to hear of, not an option silently ignored.
// The names of a list file given to --list, as the step keeps them.
QString listText(FileOperations &operations, const CommandOption &option)
{
    QString text;
    std::optional<QString> problem;
    // Standard input is read to its end during parsing, before the folder is opened, so the run
    // lock is not held while the command waits for the list.
    if (option.value == "-") {
        QFile in;
        if (!in.open(stdin, QIODevice::ReadOnly))
            throw Refusal(RefusalMessage::kListUnreadable.arg(QStringLiteral("-"), in.errorString()));
        problem = ListTextOfFile(in.readAll(), false, text);
    } else {
        problem = ReadListFile(operations, QFile::decodeName(option.value), text);
    }
    if (problem)
        throw Refusal(*problem);
    return text;
}

// Works in two passes: the first settles the type, the second checks each input against it and
// stores it. That is why --type may stand after the options that depend on it. With several --type
// options the last one wins, and no options at all give a step of type None.
RenameStep parseStep(FileOperations &operations, const QList<CommandOption> &options)
{
    RenameStep step = RenameStep::ofType(RenamingType::None);
    for (const CommandOption &option : options)
        if (option.name == kType)
            step.type = typeValue(option);
    for (const CommandOption &option : options) {
        if (option.name == kType)
            continue;
        const bool list = option.name == kList;
        // --list is looked up under the option word of the Names input, so the same types accept
        // it and it fills the same input as that option would.
        const std::string word
            = list ? InputTraitsOf(StepInput::Names).option.data() : option.name.mid(2).toStdString();
        const std::optional<quint16> input = StepInputOfOption(step.type, word);
        if (!input) {
            throw UsageError(QCoreApplication::translate("RenameCommand", "%1 goes with --type %2")
                                 .arg(option.name, TypesTakingOption(word).join(QLatin1String(" or --type "))));
        }
        const bool isSwitch = InputTraitsOf(*input).value == InputValue::Switch;
        // A switch carries no value, so its presence is stored as "1". A list is read only here,
        // once the type is known to take it, so a misplaced --list is reported without reading
        // anything.
        const QString text = isSwitch ? QStringLiteral("1") : list ? listText(operations, option) : textValue(option);
        if (const std::optional<QString> problem = SetStepInput(step, *input, text, option.name))
            throw UsageError(*problem);
    }
    return step;
}

// A run option, taken in the order given: after --preset it overrides the preset's.
void applyRunOption(RenameRequest &request, const CommandOption &option)
{
    RenameJob &job = request.job;
    const QString &o = option.name;
    if (o == QLatin1String("--start")) {
        job.startNumber = textValue(option);
    } else if (o == QLatin1String("--pad")) {
        job.padNumbers = true;
    } else if (o == QLatin1String("--no-pad")) {
        // The last of --pad and --no-pad wins.
        job.padNumbers = false;
    } else if (o == QLatin1String("--remember")) {
        job.rememberStartNumber = true;
    } else if (o == QLatin1String("--overwrite")) {
        // The option is the reverse of the field, which starts as true in parseRenameArguments.
        job.dontOverwrite = false;
    } else if (o == QLatin1String("--filter")) {
        // Flag and pattern are set together: FilterPattern is handed both, and the flag is off by
        // default.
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
        job.numberBy = *order;
    } else if (o == QLatin1String("--time-shift")) {
        const std::optional<qint64> shift = ParseTimeShift(QString::fromUtf8(option.value));
        if (!shift)
            throw UsageError(QCoreApplication::translate(
                                 "RenameCommand", "--time-shift \"%1\": write [+|-][Nd]HH:MM[:SS], at most 365 days")
                                 .arg(DisplayName(option.value)));
        job.timeShift = *shift;
    } else if (o == QLatin1String("--select")) {
        request.selection = QString::fromUtf8(option.value);
    } else if (o == QLatin1String("--dry-run")) {
        request.dryRun = true;
    } else if (o == QLatin1String("--json")) {
        request.json = true;
    } else if (o == QLatin1String("--save-preset")) {
        // The name is checked while parsing, so an unusable one stops the command before any file
        // is renamed. The preset itself is saved only after RenameNow has returned an outcome.
        request.savePreset = textValue(option);
        if (const std::optional<QString> problem = PresetStore::nameProblem(*request.savePreset))
            throw Refusal(*problem);
    }
}

// Sets the defaults, then takes the options in the order given. Step options are only collected in
// the loop and built after it, once --then has split them into groups and a mix with --preset has
// been ruled out.
RenameRequest parseRenameArguments(const QList<QByteArray> &arguments, const PresetStore &presets,
                                   FileOperations &operations)
{
    // Copies of the run's lists, grown by the steps' options: the parser is told of every option
    // it may meet and whether a value goes with it.
    QStringList switches = kRunSwitches, valued = kRunValued;
    switches.append(kThen);
    addStepOptions(switches, valued);
    const CommandArguments parsed = ParseCommandArguments(arguments, switches, valued);
    if (parsed.words.isEmpty())
        throw UsageError(QCoreApplication::translate("RenameCommand", "rename needs a folder"));
    if (parsed.words.size() > 1)
        throw UsageError(QCoreApplication::translate("RenameCommand", "only one folder may be given, not also \"%1\"")
                             .arg(DisplayName(parsed.words[1])));

    RenameRequest request;
    RenameJob &job = request.job;
    // The defaults, which a preset or an option may change: numbers start at 1 and are padded,
    // nothing is overwritten or remembered, and no filter applies.
    job.startNumber = QStringLiteral("1");
    job.padNumbers = true;
    job.rememberStartNumber = false;
    job.dontOverwrite = true;
    job.filterOn = false;
    // RunFolder opens the exact bytes; the display form serves the messages of RunRenameCommand
    // and can't stand in for them when a name is not UTF-8.
    job.nativeFolder = parsed.words.first();
    job.folder = DisplayName(job.nativeFolder);

    // The steps' options, step by step: the first step's in any order, as
    // one type's options always were; after each --then, a --type first.
    QList<QList<CommandOption>> stepOptions(1);
    bool fromPreset = false;
    for (const CommandOption &option : parsed.options) {
        if (option.name == kThen) {
            stepOptions.append(QList<CommandOption>());
        } else if (isStepOption(option.name)) {
            if (stepOptions.size() > 1 && stepOptions.last().isEmpty() && option.name != kType)
                throw UsageError(QCoreApplication::translate("RenameCommand", "%1 must follow a --type after --then")
                                     .arg(option.name));
            stepOptions.last().append(option);
        } else if (option.name == QLatin1String("--preset")) {
            const std::variant<Preset, QString> preset = presets.load(textValue(option));
            if (const QString *problem = std::get_if<QString>(&preset))
                throw Refusal(*problem);
            ApplyPreset(std::get<Preset>(preset), job);
            fromPreset = true;
        } else {
            applyRunOption(request, option);
        }
    }
    // Checked after the loop, so order makes no difference: a step option before --preset is
    // refused like one after it.
    if (fromPreset && (stepOptions.size() > 1 || !stepOptions.first().isEmpty()))
        throw UsageError(QCoreApplication::translate(
            "RenameCommand", "--preset takes its steps from the preset: give no --type, --then or step option"));
    // Starts at 1, as an empty first group is allowed and becomes a step of type None. "--type X
    // --then --then --type Y" leaves group 1 empty and is refused.
    for (qsizetype i = 1; i < stepOptions.size(); ++i)
        if (stepOptions[i].isEmpty())
            throw UsageError(QCoreApplication::translate("RenameCommand",
                                                         "--then needs a step after it: --type and "
                                                         "its options"));
    // With a preset the steps come from ApplyPreset, and building them here would replace them.
    if (!fromPreset) {
        job.steps.clear();
        for (const QList<CommandOption> &options : stepOptions)
            job.steps.push_back(parseStep(operations, options));
    }
    return request;
}

} // namespace

// Returns one flag for each listed name, so the result's size is `count`. Positions count from 1
// and parts may overlap: "2-4,7" with 8 names sets the flags at indexes 1, 2, 3 and 6. Spaces
// around a number are allowed; an empty part, a reversed range or a position past the end throws
// UsageError.
QList<bool> ParseSelection(const QString &text, qsizetype count)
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
        // A single position has one bound, which is both first and last: "7" becomes 7 to 7. "-3"
        // splits into an empty bound and "3", and the empty one fails to convert, as does a number
        // too large for 64 bits.
        bool okFirst = false, okLast = false;
        const qint64 first = bounds.first().trimmed().toLongLong(&okFirst);
        const qint64 last = bounds.last().trimmed().toLongLong(&okLast);
        if (!okFirst || !okLast || first < 1 || last < first)
            throw bad(QCoreApplication::translate("RenameCommand", "\"%1\" is not a position or a range").arg(part));
        // Must come before the loop below, which writes selected[p - 1] with no test of its own.
        if (last > count)
            throw bad(QCoreApplication::translate("RenameCommand", "position %1 is beyond the %2 listed files")
                          .arg(last)
                          .arg(count));
        for (qint64 p = first; p <= last; ++p)
            selected[p - 1] = true;
    }
    return selected;
}

namespace {

// Keeps the message of a refusal until RenameNow has returned, when RunRenameCommand writes it to
// the error stream. Progress is dropped.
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
    // The last piece goes out here, so the writer must be destroyed before the stream is flushed
    // or closed.
    ~JsonWriter() { flush(); }

    // Adds the text unescaped, so pass only JSON syntax, fixed keys or text that needs no
    // escaping, such as base64.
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
            // Unsigned, because where char is signed the UTF-8 bytes from 0x80 up would be
            // negative and fall into the control character branch.
            const auto u = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                m_buffer += '\\';
                m_buffer += c;
            } else if (u < 0x20) {
                static const char hex[] = "0123456789abcdef";
                // A control character becomes four hex digits, the first two being zero. For a
                // line feed, 10, the last two are 10 >> 4 = 0 and 10 & 15 = 10, giving "0" and
                // "a".
                m_buffer += "\\u00";
                m_buffer += hex[u >> 4];
                m_buffer += hex[u & 15];
            } else {
                m_buffer += c;
            }
        }
        m_buffer += '"';
        // Only strings trigger a write, once the buffer passes 65,536 bytes. Each row holds
        // strings, so the buffer can't grow with the number of rows.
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
    // Writes one array: `key` brings the syntax that opens it, `wanted` picks the changes and
    // `write` adds the fields of that array. The status, the note and any date follow in the same
    // way for all three arrays.
    const auto rows = [&](const char *key, auto wanted, auto write) {
        json.raw(key);
        bool first = true;
        for (const RenameChange &c : changes) {
            if (!wanted(c))
                continue;
            // The comma stands before each row but the first, so a change that is passed over
            // leaves no stray comma.
            json.raw(first ? "{" : ",{");
            first = false;
            write(c);
            const ChangeStatus status = StatusOf(c);
            json.raw(",\"status\":").string(StatusKey(status)).raw(",\"note\":").string(ChangeNote(c));
            // Numbered by date: the date each file was numbered by, and where it came from.
            if (size_t(c.index) < dates.size()) {
                // The change's own index picks the date, not its place in this array, as the
                // changes are spread over three arrays.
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
    // `done` is Planned for a dry run and Renamed for a real one, so the key "renamed" also holds
    // the rows of a plan.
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

// Writes the changes with the status `done` to `out` and the failures to `err`. RunEditCommand
// relies on this split: it sends `out` to /dev/null and the failures are still seen. Unchanged
// files are not mentioned.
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
        // Written in pieces of about 64 KiB, so a long run needs no buffer for its whole report.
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

// RunEditCommand calls this first with --dry-run and takes kDone or kSomeFailed as a plan worth
// asking about; any other code ends the edit. Keep that in mind when changing what a code stands
// for.
int RunRenameCommand(const QList<QByteArray> &arguments, const RunHistory &history, const PresetStore &presets,
                     FILE *out, FILE *err)
{
    RenameRequest request;
    try {
        request = parseRenameArguments(arguments, presets, history.operations());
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
        WriteText(err, FolderRefusal(job.folder, folder.error()) + u'\n');
        return ExitCode::kRefused;
    }
    // Locked before the reading, so that another run holding the lock can't change names between
    // the reading and the plan.
    if (!folder.lock()) {
        WriteText(err, RefusalMessage::kAnotherRun + u'\n');
        return ExitCode::kRefused;
    }
    if (folder.read() != 0) {
        WriteText(err, FolderRefusal(job.folder, folder.error()) + u'\n');
        return ExitCode::kRefused;
    }

    // The run needs only each name's bytes.
    QList<QByteArray> files = ListedNames(folder.entries(), FilterPattern(job.filterOn, job.filterExtension));
    // Throws UsageError for a bad --select. Nothing has been renamed by then.
    const QList<bool> selected = ParseSelection(request.selection, files.size());
    job.entries.reserve(files.size());
    // Flag i belongs to name i, so `files` must keep its order between ParseSelection and this
    // loop.
    for (qsizetype i = 0; i < files.size(); ++i)
        job.entries.append(FileEntry{QString(), selected[i], std::move(files[i])});
    // The names have been moved into the entries; this lets go of the emptied list as well.
    files = QList<QByteArray>();
    folder.listedHere();

    // Taken now because `job` is moved from below, while --save-preset needs the chain afterwards.
    // `folderShown` is copied for the same reason.
    const Preset chain = PresetOf(job);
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
    if (request.savePreset) {
        // Asked before saving, since afterwards the name would be there either way. A refused run
        // has returned above and saves no preset.
        const bool replacing = presets.contains(*request.savePreset);
        if (const std::optional<QString> problem = presets.save(*request.savePreset, chain)) {
            WriteText(err, *problem + u'\n');
            return ExitCode::kRefused;
        }
        // Told on `err`, so that with --json the document stays alone on `out`.
        WriteText(err,
                  (replacing ? QCoreApplication::translate("RenameCommand", "Replaced the preset \"%1\".\n")
                             : QCoreApplication::translate("RenameCommand", "Saved the preset \"%1\".\n"))
                      .arg(*request.savePreset));
    }
    // A dry run reports what it would rename, a real run what it renamed.
    const RenameChange::Status done = request.dryRun ? RenameChange::Status::Planned : RenameChange::Status::Renamed;

    if (request.json) {
        writeOutcomeJson(out, outcome->changes, outcome->filterExtensionAfter, outcome->startNumberAfter, done,
                         outcome->dates);
    } else {
        printChanges(outcome->changes, done, out, err);
    }
    // Pushes the report out before the closing messages go to `err`, so that the two keep their
    // order on a terminal.
    std::fflush(out);

    if (!outcome->recordProblem.isEmpty()) {
        WriteText(err,
                  QCoreApplication::translate("RenameCommand",
                                              "The files were renamed, but the record of the run could not be "
                                              "completed: %1. It can still be undone.\n")
                      .arg(outcome->recordProblem));
        return ExitCode::kSomeFailed;
    }
    // Failed changes count as well, so a run in which every file failed ends as kSomeFailed and
    // not as "nothing to rename". An empty list gives false and gets a message of its own.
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
