/*
 * Asks the user before a finished or interrupted rename run is taken back, completed or let go,
 * carries out the answer and shows what went wrong. Undo and finish go through working(), which
 * keeps the renaming off the window's thread, and their result goes to report(). The two prompts
 * differ in when they open the journal: undoLastRename() does so after the answer, as part of the
 * work, while resolveInterruptedRuns() needs it open to word its question. Good news is not shown
 * here but handed back in the PromptOutcome.
 */
#include "ui/runprompts.h"

#include "core/records/runrecovery.h"
#include "ui/messagebox.h"

#include <QDir>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

namespace {

// The folder as a menu or a question names it: its last part.
QString folderName(const QString &path)
{
    // "/data/photos" gives "photos". The root folder has no last part, so its path is used
    // instead, or the text would name no folder.
    const QString name = QDir(path).dirName();
    return name.isEmpty() ? path : name;
}

} // namespace

RunPrompts::RunPrompts(QWidget *parent, QString title, const RunHistory &history)
    : m_parent(parent)
    , m_title(std::move(title))
    , m_history(history)
{ }

// A run in a folder that is gone (a drive taken out, say) can't be undone
// from here: the window passes over it to the newest it can undo. The run is
// described from the reading that checked it, so its journal is read once.
std::optional<UndoableRun> RunPrompts::newestUndoable(const RunHistory &history, QString *problem)
{
    // Set by the callback when it accepts a run by returning true; stays empty when it turns down
    // every run it is given.
    std::optional<UndoableRun> found;
    history.newestUndoable(problem, [&found, &history](const RunRecord &run) {
        if (!RunFolderIsThere(history.operations(), run))
            return false;
        // Only a run that replaced a file names a Trash.
        found = UndoableRun{run.id, run.fileCount, QString::fromUtf8(run.folder), !run.trashRoot.isEmpty()};
        return true;
    });
    return found;
}

QString RunPrompts::undoItemText(const UndoableRun &run)
{
    QString folder = folderName(run.folder);
    // A long name keeps its first 19 and last 20 characters around an ellipsis, 40 in all: a name
    // of 50 characters loses the 11 in the middle.
    if (folder.size() > 40)
        folder = folder.left(19) + QChar(0x2026) + folder.right(20);
    // A menu takes a single "&" for an access key, so "R&D" has to be written "R&&D". This comes
    // after the shortening, which could otherwise cut a doubled pair in two.
    folder.replace(u'&', QStringLiteral("&&"));
    // tr() fills in %Ln and picks the plural form by the count, which leaves %1 for the folder.
    return tr("&Undo Renaming of %Ln Files in %1", nullptr, int(run.files)).arg(folder);
}

QString RunPrompts::renamedConfirmation(qsizetype files)
{
    return tr("%Ln files renamed. Ctrl+Z undoes it.", nullptr, int(files));
}

// A refusal is shown alone, and `done` is dropped. Without a refusal or problems nothing pops up,
// since the caller passes `done` on in its outcome; with problems, `done` heads the list of files
// left alone.
void RunPrompts::report(const QString &done, const QString &refusal, const QList<RunProblem> &problems)
{
    if (!refusal.isEmpty()) {
        ShowMessage(m_parent, m_title, refusal);
        return;
    }
    if (problems.isEmpty())
        return;
    // At most 20 problems are listed: of 25, the first 20 get a line each and a last line counts
    // the other 5. first() must not be asked for more than the list holds, hence the min(). A
    // problem without a file name shows its reason only.
    constexpr int kShown = 20;
    QStringList lines;
    for (const RunProblem &p : problems.first(std::min<qsizetype>(problems.size(), kShown)))
        lines.append(p.name.isEmpty() ? p.reason : QString::fromUtf8(p.name) + QStringLiteral(": ") + p.reason);
    if (problems.size() > kShown)
        lines.append(tr("... and %Ln more.", nullptr, int(problems.size() - kShown)));
    ShowMessage(m_parent, m_title, done + u'\n' + tr("These files were left as they are:") + u'\n' + lines.join(u'\n'));
}

PromptOutcome RunPrompts::undoLastRename(const QList<QByteArray> &listedNames)
{
    QString problem;
    const std::optional<UndoableRun> undoable = newestUndoable(m_history, &problem);
    // Empty when no run was found. The check for that returns early, so `undoable` is dereferenced
    // further down only when it holds a run.
    const QString id = undoable ? undoable->id : QString();
    // Comes before the look at the run: a problem in reading the history ends the prompt even if a
    // run was found.
    if (!problem.isEmpty()) {
        ShowMessage(m_parent, m_title, problem);
        return {};
    }
    if (id.isEmpty()) {
        ShowMessage(m_parent, m_title, tr("There is no rename to undo."));
        return {};
    }
    // Asked from the run's description; its journal, a hundred megabytes for
    // a million files, is read once the answer is given, off the window's thread.
    const int files = int(undoable->files);
    const QString folder = folderName(undoable->folder);
    QMessageBox question(QMessageBox::Question, m_title,
                         tr("Undo Renaming of %Ln Files in %1?", nullptr, files).arg(folder), QMessageBox::NoButton,
                         m_parent);
    question.setInformativeText(
        undoable->replacedFiles
            ? tr("The files renamed in %1 get their old names back, and the files the run replaced come back "
                 "from the Trash.")
                  .arg(undoable->folder)
            : tr("The files renamed in %1 get their old names back.").arg(undoable->folder));
    // The action by its name: in some languages the word for undo is the word for cancel.
    QPushButton *undo = question.addButton(tr("&Undo Renaming"), QMessageBox::AcceptRole);
    question.addButton(tr("&Cancel"), QMessageBox::RejectRole);
    question.setDefaultButton(undo);
    ExecAboveAll(question);
    // Compared with the one button that means yes, so Cancel, Escape and closing the box all leave
    // the files alone.
    if (question.clickedButton() != undo)
        return {};
    // Held here, so that the list may change meanwhile.
    const QList<QByteArray> names = listedNames;
    // The work may capture locals by reference because working() returns only once the result is
    // back. open() gives either a journal or a reason in words; the reason becomes the result's
    // refusal, so report() shows it just like a refusal from UndoRun().
    const RecoveryResult result = working([&] {
        auto opened = m_history.open(id, &names);
        if (const QString *problem = std::get_if<QString>(&opened)) {
            RecoveryResult refused;
            refused.refusal = *problem;
            return refused;
        }
        return UndoRun(std::get<JournalFile>(opened), &m_history);
    });
    const QString done = tr("%Ln files have their old names again.", nullptr, int(result.moved));
    report(done, result.refusal, result.problems);
    if (result.refused())
        return {};
    // An undo that was not refused may still have moved no file, so `changed` goes by the count.
    return {result.moved > 0, done};
}

PromptOutcome RunPrompts::resolveInterruptedRuns()
{
    // One outcome serves all the runs: each one finished or undone replaces the confirmation of
    // the one before, while "Later" and "Forget It" leave it as it was.
    PromptOutcome outcome;
    for (const RunHistory::Entry &entry : InterruptedRuns(m_history)) {
        auto opened = m_history.open(entry.run.id);
        if (!std::holds_alternative<JournalFile>(opened))
            continue; // another program has it in hand just now
        // Refers into `opened`, as `run` does in turn, so both are good for this turn of the loop
        // only. The journal stays open while the question is up.
        JournalFile &journal = std::get<JournalFile>(opened);
        const RunRecord &run = journal.run();
        // Counts how many files already have their new names. If no examination comes back, the
        // count is 0 and the question is asked all the same.
        const auto examined = ExamineRun(m_history.operations(), run);
        const qsizetype renamed
            = std::holds_alternative<RunExamination>(examined) ? std::get<RunExamination>(examined).renamed : 0;
        const qsizetype total = run.changes.size();
        const QString folder = QString::fromUtf8(run.folder);
        // A run whose folder is gone can only be let go, or it asks at every start.
        const bool folderGone = !RunFolderIsThere(m_history.operations(), run);

        QMessageBox box(QMessageBox::Warning, m_title, QString(), QMessageBox::NoButton, m_parent);
        if (folderGone) {
            box.setText(tr("A rename in %1 was interrupted, and the folder is gone.").arg(folder));
            box.setInformativeText(tr("The run can't be finished or undone. \"Forget It\" lets it go, so that "
                                      "this question doesn't come back; nothing on disk changes. \"Later\" asks "
                                      "again at the next start."));
        } else {
            // With 12 of 30 files renamed, "Finish" speaks of the other 18 and "Undo" of the 12.
            // The three values go into one arg() call, so a "%2" within the folder's name is not
            // taken for a place to fill.
            box.setText(tr("A rename in %1 was interrupted: %2 of %3 files have their new names.")
                            .arg(folder, QLocale().toString(renamed), QLocale().toString(total)));
            box.setInformativeText(
                tr("\"Finish\" gives the other %Ln files their new names too.", nullptr, int(total - renamed)) + u' '
                + tr("\"Undo\" gives the %Ln renamed files their old names back.", nullptr, int(renamed)) + u' '
                + tr("No file is lost either way. \"Later\" asks again at the next start; until then nothing "
                     "more is renamed in this folder."));
        }
        // Buttons that are not offered stay null. Each test below checks its pointer first,
        // because clickedButton() can be null as well and would then match a missing button.
        QPushButton *finish = folderGone ? nullptr : box.addButton(tr("Finish"), QMessageBox::AcceptRole);
        QPushButton *undo = folderGone ? nullptr : box.addButton(tr("Undo"), QMessageBox::DestructiveRole);
        QPushButton *forget = folderGone ? box.addButton(tr("Forget It"), QMessageBox::AcceptRole) : nullptr;
        QPushButton *later = box.addButton(tr("Later"), QMessageBox::RejectRole);
        // A stray Enter at start-up picks the answer that changes nothing.
        box.setDefaultButton(later);
        ExecAboveAll(box);
        // Forgetting is done right here on the window's thread, without working() and its busy
        // indicator, and leaves the outcome alone. "Later" matches no branch, so its run is asked
        // about again.
        if (forget && box.clickedButton() == forget) {
            const RecoveryResult result = ForgetRun(journal);
            report(QString(), result.refusal, result.problems);
        } else if (finish && box.clickedButton() == finish) {
            const RecoveryResult result = working([&] { return FinishRun(journal); });
            const QString done = tr("The interrupted run is finished.");
            report(done, result.refusal, result.problems);
            if (!result.refused())
                outcome = {true, done};
        } else if (undo && box.clickedButton() == undo) {
            const RecoveryResult result = working([&] { return UndoRun(journal, &m_history); });
            const QString done = tr("The interrupted run is undone.");
            report(done, result.refusal, result.problems);
            if (!result.refused())
                outcome = {true, done};
        }
    }
    return outcome;
}
