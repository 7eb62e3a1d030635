// Carrying a planned run out in its folder.
#pragma once

#include "core/filesystem/fileoperations.h"
#include "core/naming/renamejob.h"
#include "core/planning/renameplan.h"

#include <functional>
#include <vector>

class RunRecorder;

// Carries out the planned changes in the open folder: a change whose new
// name another planned file still holds waits until that file has moved on,
// and a ring of them goes round through one temporary name (MoveOrder). A
// file a change replaces goes to the Trash through `recorder`. A change that
// fails is marked Failed with its reason and its file keeps its old name; the
// rest go on. `progress` gets every entry index of the list (`entryCount` of
// them), in order, as the files are done. `directoryOrder`, the job's entry
// indices in the order the folder lists them (see EntriesInDirectoryOrder),
// is the order files whose new names are free go in; empty: the plan's.
// False when a file is left under its temporary name (its change says so):
// the run must then stay interrupted, for recovery to end it.
bool ApplyRenamePlan(qsizetype entryCount, RenamePlan &plan, FileOperations &operations, int folderFd,
                     RunRecorder &recorder, const std::function<void(qsizetype entryIndex)> &progress,
                     const std::vector<quint32> &directoryOrder = {});

// The selected entries' indices in the order the folder lists them: renamed
// in that order, each file's old name is found in the directory block the
// one before left warm, which spares a tenth of a large folder's renaming
// time on ext4. Entries whose names are not among `folder` are left out.
// Cost: O(n), one hash of each name.
std::vector<quint32> EntriesInDirectoryOrder(const QList<FileEntry> &entries, const QList<FolderEntry> &folder);
