// The window's side of undo and recovery: it names what it is about to do,
// asks first, and reports the files it had to leave as they were.
#pragma once

#include "core/records/runhistory.h"
#include "core/records/runrecovery.h"

#include "ui/offthread.h"

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

// What an answered prompt did.
struct PromptOutcome
{
    bool changed = false; // some file has another name now
    QString confirmation; // says what was done, to be shown without a click; empty when nothing was
};

// The run "Undo" would take back.
struct UndoableRun
{
    QString id;
    qsizetype files = 0;
    QString folder;
    bool replacedFiles = false; // some file it replaced is to come back from the Trash
};

class RunPrompts
{
    Q_DECLARE_TR_FUNCTIONS(RunPrompts)

public:
    // `history` must outlive the prompts; messages take `title`.
    RunPrompts(QWidget *parent, QString title, const RunHistory &history);

    // The newest finished run not undone yet, in any folder; none when there
    // is none or the runs can't be read.
    // `problem` as for RunHistory::list().
    static std::optional<UndoableRun> newestUndoable(const RunHistory &history, QString *problem = nullptr);
    // "Undo Renaming of 31 Files in photos", with the menu's access key.
    static QString undoItemText(const UndoableRun &run);
    // "31 files renamed. Ctrl+Z undoes it."
    static QString renamedConfirmation(qsizetype files);

    // Shown while an undo or recovery renames files: true as it starts,
    // false once it is done.
    void setBusyIndicator(std::function<void(bool busy)> show) { m_showBusy = std::move(show); }
    // Called off the window's thread before an undo or recovery renames, and after it.
    void setAroundWork(std::function<void()> before, std::function<void()> after)
    {
        m_beforeWork = std::move(before);
        m_afterWork = std::move(after);
    }

    // Asks first, naming the folder and the number of files. `listedNames`,
    // the window's list (mostly the run's new names), lends the journal their bytes.
    PromptOutcome undoLastRename(const QList<QByteArray> &listedNames = {});

    // At start: each interrupted run asks to be finished, undone or left
    // for later; one whose folder is gone asks to be forgotten.
    PromptOutcome resolveInterruptedRuns();

private:
    // Renames off the window's thread, which keeps drawing the window.
    template<typename Work>
    RecoveryResult working(Work &&work)
    {
        if (m_showBusy)
            m_showBusy(true);
        RecoveryResult result = RunOffThread([&] {
            if (m_beforeWork)
                m_beforeWork();
            RecoveryResult done = work();
            if (m_afterWork)
                m_afterWork();
            return done;
        });
        if (m_showBusy)
            m_showBusy(false);
        return result;
    }

    void report(const QString &done, const QString &refusal, const QList<RunProblem> &problems);

    QWidget *m_parent;
    QString m_title;
    const RunHistory &m_history;
    std::function<void(bool)> m_showBusy;
    std::function<void()> m_beforeWork;
    std::function<void()> m_afterWork;
};
