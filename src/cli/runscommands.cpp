#include "cli/runscommands.h"

#include "cli/exitcode.h"
#include "cli/textoutput.h"
#include "cli/usageerror.h"
#include "core/runhistory.h"
#include "core/runrecovery.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <QCoreApplication>

namespace {

QString stateName(const RunRecord &run)
{
    switch (run.state) {
    case RunState::Running:
        return QStringLiteral("running");
    case RunState::Interrupted:
        return QStringLiteral("interrupted");
    case RunState::Finished:
        return QStringLiteral("finished");
    case RunState::Undone:
        return QStringLiteral("undone");
    case RunState::Damaged:
        break;
    }
    return QStringLiteral("damaged");
}

QString folderText(const QByteArray &folder)
{
    return QString::fromUtf8(folder);
}

void writeBytes(FILE *stream, const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

void writeProblems(const QList<RunProblem> &problems, FILE *err)
{
    for (const RunProblem &p : problems)
        WriteText(err,
                  (p.name.isEmpty() ? QString() : QString::fromUtf8(p.name) + QStringLiteral(": ")) + p.reason + u'\n');
}

// Takes the options a command allows; the first plain argument, if allowed, is the run id.
struct RunArguments
{
    QString id;
    QStringList flags;
};

RunArguments parseRunArguments(const QStringList &arguments, const QStringList &allowedFlags, bool allowId)
{
    RunArguments parsed;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        if (allowedFlags.contains(a)) {
            if (!parsed.flags.contains(a))
                parsed.flags.append(a);
        } else if (a.startsWith(QLatin1String("--")) || !allowId || !parsed.id.isEmpty()) {
            throw UsageError(
                QCoreApplication::translate("RunsCommands", "%1: unexpected argument %2").arg(arguments[0], a));
        } else {
            parsed.id = a;
        }
    }
    return parsed;
}

// Undoes or finishes one opened run and reports it; the exit code.
int resolve(JournalFile &journal, bool finish, FILE *out, FILE *err)
{
    const RunRecord &run = journal.run();
    const RecoveryResult result = finish ? FinishRun(journal) : UndoRun(journal);
    if (result.refused()) {
        WriteText(err, result.refusal + u'\n');
        return ExitCode::kRefused;
    }
    const QString what = finish
        ? QCoreApplication::translate("RunsCommands", "Run %1 in %2 finished: %3 files renamed.\n")
        : QCoreApplication::translate("RunsCommands", "Run %1 in %2 undone: %3 files restored.\n");
    WriteText(out, what.arg(run.id, folderText(run.folder)).arg(result.moved));
    writeProblems(result.problems, err);
    return result.problems.isEmpty() ? ExitCode::kDone : ExitCode::kSomeFailed;
}

} // namespace

int RunHistoryCommand(const QStringList &arguments, const RunHistory &history, FILE *out, FILE *)
{
    const bool json = parseRunArguments(arguments, {QStringLiteral("--json")}, false).flags.size() == 1;
    const QList<RunHistory::Entry> entries = history.list();
    if (json) {
        QJsonArray runs;
        for (const RunHistory::Entry &e : entries) {
            QJsonObject run{{QStringLiteral("id"), e.run.id}, {QStringLiteral("state"), stateName(e.run)}};
            if (e.run.state == RunState::Damaged) {
                run.insert(QStringLiteral("problem"), e.problem);
            } else {
                run.insert(QStringLiteral("time"), e.run.started.toString(Qt::ISODateWithMs));
                run.insert(QStringLiteral("folder"), folderText(e.run.folder));
                run.insert(QStringLiteral("files"), e.run.fileCount);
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
    WriteText(out,
              QStringLiteral("%1  %2  %3  %4  FOLDER\n")
                  .arg(QStringLiteral("ID"), -17)
                  .arg(QStringLiteral("TIME"), -19)
                  .arg(QStringLiteral("FILES"), 6)
                  .arg(QStringLiteral("STATE"), -11));
    for (const RunHistory::Entry &e : entries) {
        const bool damaged = e.run.state == RunState::Damaged;
        const QString time
            = damaged ? QString() : e.run.started.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        const QString files = damaged ? QString() : QString::number(e.run.fileCount);
        WriteText(out,
                  QStringLiteral("%1  %2  %3  %4  ")
                      .arg(e.run.id, -17)
                      .arg(time, -19)
                      .arg(files, 6)
                      .arg(stateName(e.run), -11));
        // The folder as its exact bytes, like the names of "rename".
        writeBytes(out, (damaged ? e.problem.toUtf8() : e.run.folder) + '\n');
    }
    return ExitCode::kDone;
}

int RunUndoCommand(const QStringList &arguments, const RunHistory &history, FILE *out, FILE *err)
{
    QString id = parseRunArguments(arguments, {}, true).id;
    if (id.isEmpty()) {
        for (const RunHistory::Entry &e : history.list())
            if (e.run.state == RunState::Finished) {
                id = e.run.id;
                break;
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
    if (journal.run().state == RunState::Undone) {
        WriteText(err, QCoreApplication::translate("RunsCommands", "Run %1 was undone already.\n").arg(id));
        return ExitCode::kRefused;
    }
    return resolve(journal, false, out, err);
}

int RunRecoverCommand(const QStringList &arguments, const RunHistory &history, FILE *out, FILE *err)
{
    const QString finishFlag = QStringLiteral("--finish"), undoFlag = QStringLiteral("--undo");
    const RunArguments parsed = parseRunArguments(arguments, {finishFlag, undoFlag}, true);
    if (parsed.flags.size() > 1)
        throw UsageError(QCoreApplication::translate("RunsCommands", "recover: choose either --finish or --undo"));
    const bool act = !parsed.flags.isEmpty();
    const bool finish = parsed.flags.contains(finishFlag);

    QList<RunHistory::Entry> runs = InterruptedRuns(history);
    if (!parsed.id.isEmpty())
        runs.removeIf([&](const RunHistory::Entry &e) { return e.run.id != parsed.id; });
    if (runs.isEmpty()) {
        WriteText(
            err,
            parsed.id.isEmpty()
                ? QCoreApplication::translate("RunsCommands", "No run was interrupted.\n")
                : QCoreApplication::translate("RunsCommands", "Run %1 is not an interrupted run.\n").arg(parsed.id));
        return ExitCode::kRefused;
    }

    int exitCode = ExitCode::kDone;
    for (const RunHistory::Entry &entry : std::as_const(runs)) {
        auto opened = history.open(entry.run.id);
        if (const QString *problem = std::get_if<QString>(&opened)) {
            WriteText(err, *problem + u'\n');
            exitCode = std::max(exitCode, int(ExitCode::kRefused));
            continue;
        }
        JournalFile &journal = std::get<JournalFile>(opened);
        const RunRecord &run = journal.run();
        if (act) {
            exitCode = std::max(exitCode, resolve(journal, finish, out, err));
            continue;
        }
        const auto examined = ExamineRun(run);
        if (const QString *problem = std::get_if<QString>(&examined)) {
            WriteText(err, QCoreApplication::translate("RunsCommands", "Run %1: %2\n").arg(run.id, *problem));
            exitCode = std::max(exitCode, int(ExitCode::kRefused));
            continue;
        }
        const RunExamination &e = std::get<RunExamination>(examined);
        QString text
            = QCoreApplication::translate("RunsCommands", "Run %1 in %2 was interrupted after %3 of %4 renames.\n")
                  .arg(run.id, folderText(run.folder))
                  .arg(e.renamed)
                  .arg(run.changes.size());
        text += QCoreApplication::translate(
                    "RunsCommands", "  renamer recover --finish  renames the other %1 files to their new names\n")
                    .arg(e.waiting);
        text += QCoreApplication::translate(
                    "RunsCommands", "  renamer recover --undo    gives the %1 renamed files their old names back")
                    .arg(e.renamed);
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

std::optional<QString> InterruptedRunRefusal(const RunHistory &history, FileIdentity folder)
{
    const QList<RunHistory::Entry> runs = InterruptedRuns(history, quint64(folder.device), quint64(folder.inode));
    if (runs.isEmpty())
        return std::nullopt;
    return QCoreApplication::translate(
               "RunsCommands",
               "An earlier run in this folder was interrupted (run %1). Finish it with \"renamer recover "
               "--finish\" or undo it with \"renamer recover --undo\", then rename again.")
        .arg(runs.first().run.id);
}
