// The preview of a rename: one row per selected file, in list order, with its
// current name, its new name and what happens to it, from the run's own plan.
#pragma once

#include "core/filesystem/fileoperations.h"
#include "core/naming/renamejob.h"
#include "core/planning/changestatus.h"
#include "models/filelistmodel.h"
#include "models/previewplanner.h"
#include "models/previewrows.h"

#include <QAbstractTableModel>
#include <memory>

// The rows come from a PreviewPlanner (see there for when they are planned);
// a folder moved, renamed or removed while shown is seen too.
//
// When the run would be refused, or the folder can't be read, the model
// holds no rows and message() says why, word for word as the run would.
class PreviewModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // The date column has text only when the files are numbered by date.
    enum Column { CurrentNameColumn, NewNameColumn, DateColumn, StatusColumn, ColumnCount };
    // Qt::UserRole: the row's ChangeStatus, as an int.
    static constexpr int StatusRole = Qt::UserRole;

    // See PreviewPlanner.
    PreviewModel(FileOperations &operations, const RunHistory *history, QObject *parent = nullptr);
    ~PreviewModel() override;

    // How long the model waits after a change of the job before planning it.
    void setDelay(int milliseconds) { m_planner.setDelay(milliseconds); }

    // A new job to preview; replaces any job not yet shown. The first job
    // is planned at once, later ones after the delay.
    void setJob(const RenameJob &job);
    // The same, the job's entries made from `entries` off the window's
    // thread, planned against `reading` (see PreviewPlanner::setJob).
    void setJob(const RenameJob &job, std::shared_ptr<const ListedEntries> entries,
                FolderReading reading = FolderReading());

    // Drops the job, its rows and its message, and frees them off the
    // window's thread; nothing is planned or watched until the next job,
    // which is then planned at once. `entries`, the caller's own hold on the
    // job's entries, goes with them.
    void clear(std::shared_ptr<const ListedEntries> entries = {});
    // Waits, on any thread, until what clear() let go is freed.
    void waitForFreed() { m_planner.waitForFreed(); }
    // Lets a reading no plan will take go off the window's thread.
    void dispose(FolderReading reading) { m_planner.dispose(std::move(reading)); }

    // True from a new job until its rows (or message) are shown.
    bool isPending() const { return m_planner.isPending(); }
    // While pending: "Reading dates… 4,000 of 10,000" as the files' dates
    // are read for numbering by date, else empty.
    QString progressText() const;

    // The order the shown rows are numbered in.
    NumberOrder numberOrder() const { return m_shown->numberBy; }
    // The dates taken read so far; see PreviewPlanner.
    const std::shared_ptr<DateCache> &dateCache() const { return m_planner.dateCache(); }

    // Why there are no rows: the run's refusal, or a folder that can't be read.
    QString message() const;

    // "12 selected: 10 renamed, 1 unchanged, 1 gets underscores"; empty while
    // a message is shown and before the first job is shown.
    QString summary() const;
    int count(ChangeStatus status) const;

    // The row's change as the plan made it.
    RenameChange change(int row) const;
    // A run of several steps: the row's name after its first `steps` steps,
    // with the counter the row's file has. Empty for a run of one step.
    QString nameAfterSteps(int row, int steps) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // New rows or a new message are shown.
    void updated();
    void pendingChanged(bool pending);
    void progressChanged();

private:
    void show(std::shared_ptr<const PreviewRows> rows);
    QString dateText(const FileDate &date) const;
    QString statusText(int at, const PreviewRows::Row &row) const;

    std::shared_ptr<const PreviewRows> m_shown;
    qsizetype m_datesRead = 0;
    qsizetype m_datesToRead = 0;
    PreviewPlanner m_planner; // last: it waits for a running plan before the rest goes
};
