/*
 * Lists the kept rename runs and undoes, finishes or forgets them from the command line. Each
 * command first checks its arguments, which throws UsageError before the history is touched, then
 * asks RunHistory for entries or for an opened journal. Undo and recover pass that journal to one
 * shared step that acts on it, prints the outcome and turns it into an exit code. Results go to
 * `out`, refusals and per-file problems to `err`. An opened journal lives inside the variant that
 * open() returned, so the variant has to stay in scope while the journal or its run is used.
 */
#include "cli/runscommands.h"

#include "cli/exitcode.h"
#include "cli/textoutput.h"
#include "cli/usageerror.h"
#include "core/records/runhistory.h"
#include "core/records/runrecovery.h"

#include <QByteArray>
#include <algorithm>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <QCoreApplication>

namespace {

// The states as `history` names them: the English word is the JSON's
// value, the same in every language; the table shows it translated.
constexpr const char *kStateNames[] = {
    QT_TRANSLATE_NOOP("RunsCommands", "running"),       QT_TRANSLATE_NOOP("RunsCommands", "interrupted"),
    QT_TRANSLATE_NOOP("RunsCommands", "finished"),      QT_TRANSLATE_NOOP("RunsCommands", "undone"),
    QT_TRANSLATE_NOOP("RunsCommands", "partly undone"), QT_TRANSLATE_NOOP("RunsCommands", "forgotten"),
    QT_TRANSLATE_NOOP("RunsCommands", "damaged"),       QT_TRANSLATE_NOOP("RunsCommands", "nothing renamed"),
};

// The indexes are tied by hand to the order of kStateNames, so a word inserted or moved there
// needs the same change here. Damaged leaves the switch and takes entry 6, as would a value
// outside the enum; NothingRenamed takes entry 7.
const char *stateWord(const RunRecord &run)
{
    switch (run.state) {
    case RunState::Running:
        return kStateNames[0];
    case RunState::Interrupted:
        return kStateNames[1];
    case RunState::Finished:
        return kStateNames[2];
    case RunState::Undone:
        return kStateNames[3];
    case RunState::PartlyUndone:
        return kStateNames[4];
    case RunState::Forgotten:
        return kStateNames[5];
    case RunState::NothingRenamed:
        return kStateNames[7];
    case RunState::Damaged:
        break;
    }
    return kStateNames[6];
}

// For JSON: skips the translation, so scripts can compare the word in each language. The words are
// plain ASCII, which makes Latin-1 decoding exact.
QString stateName(const RunRecord &run)
{
    return QString::fromLatin1(stateWord(run));
}

// For the table: looks the same word up in the "RunsCommands" context, which must match the one in
// QT_TRANSLATE_NOOP or the English word is shown.
QString stateText(const RunRecord &run)
{
    return QCoreApplication::translate("RunsCommands", stateWord(run));
}

// For messages and JSON strings only: bytes that are not valid UTF-8 turn into replacement
// characters, so the result can't be used to reach the folder again. Where the exact name matters,
// the bytes themselves are written or sent as base64.
QString folderText(const QByteArray &folder)
{
    return QString::fromUtf8(folder);
}

// Writes by length and without decoding, so a folder name that is not UTF-8 reaches the stream
// unchanged.
void writeBytes(FILE *stream, const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

// Says where the run's folder was found when its drive is mounted elsewhere now.
void writeMovedFolder(const RunRecord &run, const QByteArray &found, FILE *out)
{
    // An empty `found` means there is no other place to report, and an equal one means the folder
    // is where the run recorded it; both print nothing.
    if (found.isEmpty() || found == run.folder)
        return;
    // All three values go into one arg() call, which fills the places in a single pass: a folder
    // whose name contains "%2" is not filled in a second time.
    WriteText(out, QCoreApplication::translate("RunsCommands",
                                               "The folder %1 of run %2 is at %3 now: its drive is mounted there.\n")
                       .arg(folderText(run.folder), run.id, folderText(found)));
}

// One line per problem, as "name: reason". A problem without a name concerns no single file and
// prints its reason alone.
void writeProblems(const QList<RunProblem> &problems, FILE *err)
{
    for (const RunProblem &p : problems)
        WriteText(err,
                  (p.name.isEmpty() ? QString() : QString::fromUtf8(p.name) + QStringLiteral(": ")) + p.reason + u'\n');
}

// Takes the options a command allows; the first plain argument, if allowed, is the run id.
struct RunArguments
{
    // Empty when no id was given; undo then picks a run itself and recover takes every interrupted
    // one.
    QString id;
    // Each option at most once, in the order first given, so the size counts different options.
    QStringList flags;
};

// Expects the command's own name in arguments[0]: parsing starts at 1 and the name opens the error
// text. With an id allowed, "undo A B" takes A as the id and throws for B; with none allowed, A
// would already throw.
RunArguments parseRunArguments(const QStringList &arguments, const QStringList &allowedFlags, bool allowId)
{
    RunArguments parsed;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        if (allowedFlags.contains(a)) {
            // A repeated option counts once: "--undo --undo" leaves one flag, so recover doesn't
            // take it for two conflicting choices.
            if (!parsed.flags.contains(a))
                parsed.flags.append(a);
        } else if (a.startsWith(QLatin1String("--")) || !allowId || !parsed.id.isEmpty()) {
            // Unknown options are caught by their "--" before they could pass as a run id.
            throw UsageError(
                QCoreApplication::translate("RunsCommands", "%1: unexpected argument %2").arg(arguments[0], a));
        } else {
            parsed.id = a;
        }
    }
    return parsed;
}

// What to do with a run; recover offers all three, undo uses only Undo.
enum class Resolution { Finish, Undo, Forget };

// Undoes, finishes or forgets one opened run and reports it; the exit code.
int resolve(JournalFile &journal, Resolution how, const RunHistory &history, FILE *out, FILE *err)
{
    const RunRecord &run = journal.run();
    const RecoveryResult result = how == Resolution::Finish ? FinishRun(journal)
        : how == Resolution::Undo                           ? UndoRun(journal, &history)
                                                            : ForgetRun(journal);
    // A refusal ends here with its reason on `err`, before any success text is put together.
    if (result.refused()) {
        WriteText(err, result.refusal + u'\n');
        return ExitCode::kRefused;
    }
    QString what;
    switch (how) {
    case Resolution::Finish:
        what = QCoreApplication::translate("RunsCommands", "Run %1 in %2 finished: %3 files renamed.\n");
        break;
    case Resolution::Undo:
        // "Undone" is said when at least one file came back or none is left to restore. With 2
        // moved and 1 left the run counts as undone with 2 files restored; with 0 moved and 3 left
        // it was not undone and can be tried again.
        what = result.moved > 0 || result.left == 0
            ? QCoreApplication::translate("RunsCommands", "Run %1 in %2 undone: %3 files restored.\n")
            : QCoreApplication::translate("RunsCommands",
                                          "Run %1 in %2 was not undone: %3 files restored. It can still be undone.\n");
        break;
    case Resolution::Forget:
        what = QCoreApplication::translate("RunsCommands", "Run %1 in %2 is forgotten.\n");
        break;
    }
    writeMovedFolder(run, result.folder, out);
    // Names the folder where the work took place, and falls back to the recorded one when the
    // result carries none.
    WriteText(out,
              what.arg(run.id, folderText(result.folder.isEmpty() ? run.folder : result.folder)).arg(result.moved));
    writeProblems(result.problems, err);
    // A single problem is enough for kSomeFailed, even if other files were moved.
    return result.problems.isEmpty() ? ExitCode::kDone : ExitCode::kSomeFailed;
}

} // namespace

// Prints the kept runs as a table, or with --json as one compact array. Accepts no run id. A
// damaged run is still listed, with its problem in place of the details, and doesn't change the
// exit code.
int RunHistoryCommand(const QStringList &arguments, const RunHistory &history, FILE *out, FILE *err)
{
    // Comparing with 1 works because --json is the only option allowed and repeats are dropped.
    const bool json = parseRunArguments(arguments, {QStringLiteral("--json")}, false).flags.size() == 1;
    QString problem;
    const QList<RunHistory::Entry> entries = history.list(RunHistory::Check::Whole, &problem);
    // A history that can't be listed ends the command before anything is written to `out`, so a
    // script never receives a partial array.
    if (!problem.isEmpty()) {
        WriteText(err, problem + u'\n');
        return ExitCode::kRefused;
    }
    // An interrupted run whose folder is gone can't be finished or undone.
    const auto folderGone = [&history](const RunRecord &run) {
        // The state is tested first, so the folder is looked up only for interrupted runs and a
        // finished run is never marked as gone.
        return run.state == RunState::Interrupted && !RunFolderIsThere(history.operations(), run);
    };
    // Comes before the test for an empty list: without runs, JSON readers get "[]" and not the
    // sentence meant for people.
    if (json) {
        QJsonArray runs;
        for (const RunHistory::Entry &e : entries) {
            QJsonObject run{{QStringLiteral("id"), e.run.id}, {QStringLiteral("state"), stateName(e.run)}};
            // A damaged run carries only id, state and problem; readers must not expect time,
            // folder or files there.
            if (e.run.state == RunState::Damaged) {
                run.insert(QStringLiteral("problem"), e.problem);
            } else {
                run.insert(QStringLiteral("time"), e.run.started.toString(Qt::ISODateWithMs));
                run.insert(QStringLiteral("folder"), folderText(e.run.folder));
                // As with rename --json: the exact bytes of a folder that is not UTF-8.
                if (StrictUtf8(e.run.folder) == std::nullopt)
                    run.insert(QStringLiteral("folderBytes"), QString::fromLatin1(e.run.folder.toBase64()));
                run.insert(QStringLiteral("files"), e.run.fileCount);
                run.insert(QStringLiteral("steps"), e.run.steps);
                if (e.run.state == RunState::PartlyUndone)
                    run.insert(QStringLiteral("filesLeft"), e.run.leftAfterUndo);
                // A finished run whose failed files kept their names.
                if (e.run.failedFiles > 0)
                    run.insert(QStringLiteral("filesFailed"), e.run.failedFiles);
                if (folderGone(e.run))
                    run.insert(QStringLiteral("folderGone"), true);
            }
            runs.append(run);
        }
        writeBytes(out, QJsonDocument(runs).toJson(QJsonDocument::Compact) + '\n');
        return ExitCode::kDone;
    }
    if (entries.isEmpty()) {
        WriteText(out, QCoreApplication::translate("RunsCommands", "No runs are kept.\n"));
        return ExitCode::kDone;
    }
    // The state column as wide as its longest word in the user's language.
    const QString stateHeading = QCoreApplication::translate("RunsCommands", "STATE");
    // Measured over the translated words. Untranslated, the longest is "nothing renamed", so the
    // column is 15 wide. A state missing from kStateNames would not be measured and could push the
    // folder out of line.
    int stateWidth = int(stateHeading.size());
    for (const char *word : kStateNames)
        stateWidth = std::max(stateWidth, int(QCoreApplication::translate("RunsCommands", word).size()));
    const QString filesHeading = QCoreApplication::translate("RunsCommands", "FILES");
    // At least 6 wide for the numbers, and wider if the translated heading needs it: "FILES" gives
    // 6, a heading of 8 letters gives 8.
    const int filesWidth = std::max(6, int(filesHeading.size()));
    // Negative widths align left, positive ones right. The rows below use the same widths and have
    // to change together with these.
    WriteText(out,
              QStringLiteral("%1  %2  %3  %4  %5\n")
                  .arg(QCoreApplication::translate("RunsCommands", "ID"), -17)
                  .arg(QCoreApplication::translate("RunsCommands", "TIME"), -19)
                  .arg(filesHeading, filesWidth)
                  .arg(stateHeading, -stateWidth)
                  .arg(QCoreApplication::translate("RunsCommands", "FOLDER")));
    for (const RunHistory::Entry &e : entries) {
        const bool damaged = e.run.state == RunState::Damaged;
        // Shown in the user's local time; its 19 characters are exactly the width of the TIME
        // column.
        const QString time
            = damaged ? QString() : e.run.started.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        const QString files = damaged ? QString() : QString::number(e.run.fileCount);
        WriteText(out,
                  QStringLiteral("%1  %2  %3  %4  ")
                      .arg(e.run.id, -17)
                      .arg(time, -19)
                      .arg(files, filesWidth)
                      .arg(stateText(e.run), -stateWidth));
        // The folder as its exact bytes, like the names of "rename".
        writeBytes(out, damaged ? e.problem.toUtf8() : e.run.folder);
        // The notes follow the folder, the last column, so their varying length disturbs no
        // alignment. The line break is written after all of them.
        if (e.run.state == RunState::PartlyUndone)
            WriteText(
                out,
                QCoreApplication::translate("RunsCommands", "  (%1 files not restored yet)").arg(e.run.leftAfterUndo));
        if (e.run.steps > 1 && !damaged)
            WriteText(out, QCoreApplication::translate("RunsCommands", "  (%1 steps)").arg(e.run.steps));
        if (e.run.failedFiles > 0 && e.run.state != RunState::Damaged)
            WriteText(out,
                      QCoreApplication::translate("RunsCommands", "  (%1 files failed and kept their names)")
                          .arg(e.run.failedFiles));
        if (!damaged && folderGone(e.run))
            WriteText(out,
                      QCoreApplication::translate("RunsCommands",
                                                  "  (the folder is gone: renamer recover %1 "
                                                  "--forget lets the run go)")
                          .arg(e.run.id));
        writeBytes(out, "\n");
    }
    return ExitCode::kDone;
}

// Undoes the named run, or without an id the newest one that can be undone. Exits with kRefused if
// there is none, if the journal can't be opened, or if the run has nothing to give back.
int RunUndoCommand(const QStringList &arguments, const RunHistory &history, FILE *out, FILE *err)
{
    QString id = parseRunArguments(arguments, {}, true).id;
    if (id.isEmpty()) {
        // Only a journal that passes its whole check is picked: a damaged
        // one never hides the good runs behind it.
        QString problem;
        id = history.newestUndoable(&problem);
        // Two different outcomes: a problem means the search itself failed, while an empty id
        // without a problem means no run qualifies.
        if (!problem.isEmpty()) {
            WriteText(err, problem + u'\n');
            return ExitCode::kRefused;
        }
        if (id.isEmpty()) {
            WriteText(err, QCoreApplication::translate("RunsCommands", "Nothing to undo.\n"));
            return ExitCode::kRefused;
        }
    }
    auto opened = history.open(id);
    if (const QString *problem = std::get_if<QString>(&opened)) {
        WriteText(err, *problem + u'\n');
        return ExitCode::kRefused;
    }
    JournalFile &journal = std::get<JournalFile>(opened);
    // A run named by hand hasn't passed through newestUndoable(), so these two states get their
    // own message here. Other states go on to UndoRun, whose refusal is printed by resolve().
    if (journal.run().state == RunState::Undone) {
        WriteText(err, QCoreApplication::translate("RunsCommands", "Run %1 was undone already.\n").arg(id));
        return ExitCode::kRefused;
    }
    if (journal.run().state == RunState::NothingRenamed) {
        WriteText(err, QCoreApplication::translate("RunsCommands", "Run %1 renamed no file: there is nothing to undo.\n")
                           .arg(id));
        return ExitCode::kRefused;
    }
    return resolve(journal, Resolution::Undo, history, out, err);
}

// Without an option, describes each interrupted run and what could be done with it; with one,
// carries it out. An id narrows this to a single run. One run's failure doesn't stop the rest.
int RunRecoverCommand(const QStringList &arguments, const RunHistory &history, FILE *out, FILE *err)
{
    const QString finishFlag = QStringLiteral("--finish"), undoFlag = QStringLiteral("--undo"),
                  forgetFlag = QStringLiteral("--forget");
    const RunArguments parsed = parseRunArguments(arguments, {finishFlag, undoFlag, forgetFlag}, true);
    if (parsed.flags.size() > 1)
        throw UsageError(
            QCoreApplication::translate("RunsCommands", "recover: choose one of --finish, --undo and --forget"));
    const bool act = !parsed.flags.isEmpty();
    // Also ends up as Forget when no option was given, so `how` means nothing unless `act` is
    // true. Testing it alone would forget runs the user only asked to see.
    const Resolution how = parsed.flags.contains(finishFlag) ? Resolution::Finish
        : parsed.flags.contains(undoFlag)                    ? Resolution::Undo
                                                             : Resolution::Forget;

    QString problem;
    QList<RunHistory::Entry> runs = InterruptedRuns(history, -1, &problem);
    if (!problem.isEmpty()) {
        WriteText(err, problem + u'\n');
        return ExitCode::kRefused;
    }
    if (!parsed.id.isEmpty())
        runs.removeIf([&](const RunHistory::Entry &e) { return e.run.id != parsed.id; });
    // A run that can still be undone is let go by its id: its files are gone for good.
    if (runs.isEmpty() && how == Resolution::Forget && act && !parsed.id.isEmpty()) {
        // Reached with --forget and an id that is not among the interrupted runs, such as a
        // finished one. If the journal doesn't open or its run can't be undone, control falls
        // through to the "not an interrupted run" message.
        auto opened = history.open(parsed.id);
        if (JournalFile *journal = std::get_if<JournalFile>(&opened); journal && canBeUndone(journal->run().state))
            return resolve(*journal, Resolution::Forget, history, out, err);
    }
    if (runs.isEmpty()) {
        WriteText(
            err,
            parsed.id.isEmpty()
                ? QCoreApplication::translate("RunsCommands", "No run was interrupted.\n")
                : QCoreApplication::translate("RunsCommands", "Run %1 is not an interrupted run.\n").arg(parsed.id));
        return ExitCode::kRefused;
    }

    // Keeps the highest code of all runs, so a later success can't hide an earlier failure. This
    // relies on the numeric order of the exit codes.
    int exitCode = ExitCode::kDone;
    for (const RunHistory::Entry &entry : std::as_const(runs)) {
        // The list holds only entries; each run is opened by its id here, and its journal is
        // released at the end of its turn.
        auto opened = history.open(entry.run.id);
        if (const QString *problem = std::get_if<QString>(&opened)) {
            WriteText(err, *problem + u'\n');
            exitCode = std::max(exitCode, int(ExitCode::kRefused));
            continue;
        }
        JournalFile &journal = std::get<JournalFile>(opened);
        const RunRecord &run = journal.run();
        if (act) {
            exitCode = std::max(exitCode, resolve(journal, how, history, out, err));
            continue;
        }
        const auto examined = ExamineRun(history.operations(), run);
        if (const QString *problem = std::get_if<QString>(&examined)) {
            WriteText(err, QCoreApplication::translate("RunsCommands", "Run %1: %2\n").arg(run.id, *problem));
            // With the folder gone, only --forget is left, so the hint names it with the id. Other
            // examination problems get no such advice.
            if (!RunFolderIsThere(history.operations(), run))
                WriteText(err,
                          QCoreApplication::translate("RunsCommands",
                                                      "  It can't be finished or undone any more; renamer "
                                                      "recover %1 --forget lets it go.\n")
                              .arg(run.id));
            exitCode = std::max(exitCode, int(ExitCode::kRefused));
            continue;
        }
        const RunExamination &e = std::get<RunExamination>(examined);
        writeMovedFolder(run, e.folder, out);
        // The text grows piece by piece and is written once. With 4 of 10 files renamed, 5 waiting
        // and 1 missing, it says "after 4 of 10", offers to rename the other 5 or give 4 their old
        // names back, and adds a line for the missing one.
        QString text
            = QCoreApplication::translate("RunsCommands", "Run %1 in %2 was interrupted after %3 of %4 renames.\n")
                  .arg(run.id, folderText(e.folder))
                  .arg(e.renamed)
                  .arg(run.changes.size());
        text += QCoreApplication::translate(
                    "RunsCommands", "  renamer recover --finish  renames the other %1 files to their new names\n")
                    .arg(e.waiting);
        text += QCoreApplication::translate(
                    "RunsCommands", "  renamer recover --undo    gives the %1 renamed files their old names back")
                    .arg(e.renamed);
        // Finishes the --undo line, which was left without a line break: either the note on
        // replaced files or the bare break has to be added.
        text += e.trashed > 0
            ? QCoreApplication::translate("RunsCommands", " and brings %1 replaced files back from the Trash\n")
                  .arg(e.trashed)
            : QStringLiteral("\n");
        if (e.missing > 0)
            text
                += QCoreApplication::translate(
                       "RunsCommands", "  %1 files are under neither name any more; either way they stay as they are\n")
                       .arg(e.missing);
        WriteText(out, text);
    }
    return exitCode;
}
