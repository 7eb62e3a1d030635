// The window's side of undo and recovery: it names what it is about to do,
// asks first, and reports the files it had to leave as they were.
#pragma once

#include "core/runhistory.h"
#include "core/runrecovery.h"

#include <QCoreApplication>
#include <QString>

class QWidget;

class RunPrompts
{
    Q_DECLARE_TR_FUNCTIONS(RunPrompts)

public:
    // `history` must outlive the prompts; messages take `title`.
    RunPrompts(QWidget *parent, QString title, const RunHistory &history);

    // "Undo Last Rename": the newest finished run not undone yet, in any
    // folder. Returns whether any file changed.
    bool undoLastRename();

    // At start: each interrupted run asks "Finish the run", "Undo it" or
    // "Later". Returns whether any file changed.
    bool resolveInterruptedRuns();

private:
    void report(const QString &done, const QString &refusal, const QList<RunProblem> &problems);

    QWidget *m_parent;
    QString m_title;
    const RunHistory &m_history;
};
