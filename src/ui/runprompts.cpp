#include "ui/runprompts.h"

#include "core/runrecovery.h"
#include "ui/messagebox.h"

#include <QMessageBox>
#include <QPushButton>

RunPrompts::RunPrompts(QWidget *parent, QString title, const RunHistory &history)
    : m_parent(parent)
    , m_title(std::move(title))
    , m_history(history)
{ }

void RunPrompts::report(const QString &done, const QString &refusal, const QList<RunProblem> &problems)
{
    if (!refusal.isEmpty()) {
        ShowMessage(m_parent, m_title, refusal);
        return;
    }
    if (problems.isEmpty())
        return;
    constexpr int kShown = 20;
    QStringList lines;
    for (const RunProblem &p : problems.first(std::min<qsizetype>(problems.size(), kShown)))
        lines.append(p.name.isEmpty() ? p.reason : QString::fromUtf8(p.name) + QStringLiteral(": ") + p.reason);
    if (problems.size() > kShown)
        lines.append(tr("... and %n more.", nullptr, int(problems.size() - kShown)));
    ShowMessage(m_parent, m_title, done + u'\n' + tr("These files were left as they are:") + u'\n' + lines.join(u'\n'));
}

bool RunPrompts::undoLastRename()
{
    QString problem;
    const QString id = m_history.newestUndoable(&problem);
    if (!problem.isEmpty()) {
        ShowMessage(m_parent, m_title, problem);
        return false;
    }
    if (id.isEmpty()) {
        ShowMessage(m_parent, m_title, tr("There is no rename to undo."));
        return false;
    }
    auto opened = m_history.open(id);
    if (const QString *problem = std::get_if<QString>(&opened)) {
        ShowMessage(m_parent, m_title, *problem);
        return false;
    }
    JournalFile &journal = std::get<JournalFile>(opened);
    const RunRecord &run = journal.run();
    const QString folder = QString::fromUtf8(run.folder);
    QMessageBox question(
        QMessageBox::Question, m_title,
        tr("Undo the last rename in %1? %n file(s) get their old names back.", nullptr, int(run.changes.size()))
            .arg(folder),
        QMessageBox::Yes | QMessageBox::No, m_parent);
    if (ExecAboveAll(question) != QMessageBox::Yes)
        return false;
    const RecoveryResult result = UndoRun(journal, &m_history);
    report(tr("%n file(s) got their old names back.", nullptr, int(result.moved)), result.refusal, result.problems);
    return result.moved > 0;
}

bool RunPrompts::resolveInterruptedRuns()
{
    bool changed = false;
    for (const RunHistory::Entry &entry : InterruptedRuns(m_history)) {
        auto opened = m_history.open(entry.run.id);
        if (!std::holds_alternative<JournalFile>(opened))
            continue; // another program has it in hand just now
        JournalFile &journal = std::get<JournalFile>(opened);
        const RunRecord &run = journal.run();
        const auto examined = ExamineRun(run);
        const qsizetype renamed
            = std::holds_alternative<RunExamination>(examined) ? std::get<RunExamination>(examined).renamed : 0;
        // A run whose folder is gone can only be let go, or it asks at every start.
        const bool folderGone = !RunFolderIsThere(run);

        QMessageBox box(QMessageBox::NoIcon, m_title,
                        folderGone ? tr("A rename in %1 was interrupted, and the folder is gone, so the run can't "
                                        "be finished or undone.")
                                         .arg(QString::fromUtf8(run.folder))
                                   : tr("A rename in %1 was interrupted after %2 of %3 files.")
                                         .arg(QString::fromUtf8(run.folder))
                                         .arg(renamed)
                                         .arg(run.changes.size()),
                        QMessageBox::NoButton, m_parent);
        QPushButton *finish = folderGone ? nullptr : box.addButton(tr("Finish the run"), QMessageBox::AcceptRole);
        QPushButton *undo = folderGone ? nullptr : box.addButton(tr("Undo it"), QMessageBox::DestructiveRole);
        QPushButton *forget = folderGone ? box.addButton(tr("Forget It"), QMessageBox::AcceptRole) : nullptr;
        QPushButton *later = box.addButton(tr("Later"), QMessageBox::RejectRole);
        box.setDefaultButton(later);
        ExecAboveAll(box);
        if (forget && box.clickedButton() == forget) {
            const RecoveryResult result = ForgetRun(journal);
            report(QString(), result.refusal, result.problems);
        } else if (finish && box.clickedButton() == finish) {
            const RecoveryResult result = FinishRun(journal);
            report(tr("The run was finished."), result.refusal, result.problems);
            changed = changed || !result.refused();
        } else if (undo && box.clickedButton() == undo) {
            const RecoveryResult result = UndoRun(journal, &m_history);
            report(tr("The run was undone."), result.refusal, result.problems);
            changed = changed || !result.refused();
        }
    }
    return changed;
}
