// The plan of a run whose new names can meet no name of the folder nor each
// other: every selected file is simply renamed, and the new name of any one
// of them is known without planning the others. That is the common case of a
// new name with a counter that no name in the folder starts with, or of an
// edit whose new names meet no name, and it lets a preview of a million files
// follow each key typed.
#pragma once

#include "core/filesystem/fileoperations.h"
#include "core/naming/namecomposer.h"
#include "core/naming/renamejob.h"
#include "core/planning/renameplan.h"

#include <memory>
#include <vector>

class QuickPlan
{
public:
    // The quick plan of `job` against `folderEntries`, every entry of its
    // folder; none when a new name might be taken or be no name at all (only
    // the full plan can tell then). `everyListedFilePresent`: every entry of
    // the job is a plain file among `folderEntries`. Cost: one pass over the
    // folder's names, comparing their starts.
    static std::shared_ptr<QuickPlan> For(RenameJob job, JobReading reading, const QList<FolderEntry> &folderEntries,
                                          bool everyListedFilePresent);

    QuickPlan(const QuickPlan &) = delete;
    QuickPlan &operator=(const QuickPlan &) = delete;

    // One row a selected file, in numbering order.
    qsizetype size() const { return qsizetype(m_order.size()); }
    // The row's position in the job's entries.
    qsizetype entryAt(qsizetype row) const { return m_order[size_t(row)]; }
    // The row's new name, as the full plan would give it.
    QByteArray newName(qsizetype row) const;
    // Every row as the full plan's change, and the counter after them: a run
    // planned without indexing its folder's names. Takes the old names out
    // of the plan's entries and lets the entries go before the changes are
    // made, so that a million of each are not held at once (a caller holding
    // the same entries lets go of them first). The plan has no rows after.
    RenamePlan takePlan();

private:
    QuickPlan(RenameJob job, JobReading reading);
    // An edit's quick plan: where every new name differs from every other
    // and from every name of the folder.
    static std::shared_ptr<QuickPlan> forEdit(RenameJob job, JobReading reading,
                                              const QList<FolderEntry> &folderEntries);

    RenameJob m_job;
    JobReading m_reading;
    NameComposer m_composer; // composes from m_job and m_reading
    std::vector<qsizetype> m_order; // entries in numbering order
    std::vector<QByteArray> m_names; // an edit's new names, by row; empty: composed when asked for
};
