// The rows of a planned preview: made by the planner off the window's
// thread, shown by the model.
#pragma once

#include "core/naming/renamejob.h"
#include "core/planning/changestatus.h"
#include "core/planning/numberorder.h"
#include "core/planning/quickplan.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <array>
#include <memory>
#include <vector>

// The rows of one planned job, compact: 100,000 of them take a few megabytes.
// A row's current name is its job entry's; the new names sit end to end in
// blocks; what only a few rows have (a replaced file, a reason, a name too
// long to be a file's) sits aside.
struct PreviewRows
{
    struct Row
    {
        quint32 nameOffset = 0; // in the blocks of names
        qint32 entry = 0; // in `entries`
        quint16 underscores = 0;
        quint8 nameLength = 0;
        bool nameAside = false; // the new name is in `rare`
        quint8 status = 0; // RenameChange::Status
        quint8 takenBy = 0; // RenameChange::TakenBy
        quint8 shownStatus = 0; // ChangeStatus
    };
    struct Rare
    {
        QByteArray to;
        QByteArray replaces;
        QString reason;
    };
    static constexpr qsizetype kBlockSize = 1 << 16;

    bool planned = false; // false for the empty rows of a cleared model
    QString message;
    QList<FileEntry> entries; // of the job the rows were planned for
    NumberOrder numberBy = NumberOrder::Name;
    std::vector<FileDate> dates; // by entry, when numbered by date
    // Name From a Pattern with a date taken: each entry's facts, so a file
    // that gives its modification time instead is told; none otherwise.
    std::shared_ptr<const std::vector<FileFacts>> takenFacts;
    std::vector<Row> rows;
    QList<QByteArray> nameBlocks; // filled blocks never grow, so they are never copied
    QHash<qsizetype, Rare> rare; // by row
    std::array<int, 5> counts{};
    // A run of several steps: its job without the entries and what was read
    // for it, for the name a file has after a step.
    struct Chain
    {
        RenameJob job;
        JobReading reading;
    };
    std::shared_ptr<const Chain> chain;
    // When set, the rows are this plan's, each made when it is asked for;
    // `rows` and the blocks stay empty.
    std::shared_ptr<const QuickPlan> quick;

    qsizetype size() const { return quick ? quick->size() : qsizetype(rows.size()); }
    Row rowAt(qsizetype at) const;
    QByteArray newName(qsizetype at) const;
    // Forgets the rows planned so far.
    void clearRows();
    void append(RenameChange &&change);
    // Every selected file renamed by the quick plan.
    void takeQuickPlan(std::shared_ptr<const QuickPlan> plan);
    // The row's change as the plan made it.
    RenameChange change(qsizetype at) const;

private:
    QByteArrayView storedName(const Row &row, qsizetype at) const;
};
