// Carrying a planned run out in its folder.
#pragma once

#include "core/filesystem/fileoperations.h"
#include "core/naming/renamejob.h"
#include "core/planning/renameplan.h"

#include <functional>

class RunRecorder;

// Carries out the planned changes in the open folder: a change whose new
// name another planned file still holds waits until that file has moved on,
// and a ring of them goes round through one temporary name (MoveOrder). A
// file a change replaces goes to the Trash through `recorder`. A change that
// fails is marked Failed with its reason and its file keeps its old name; the
// rest go on. `progress` gets every entry index of the list (`entryCount` of
// them), in order, as the files are done.
void ApplyRenamePlan(qsizetype entryCount, RenamePlan &plan, FileOperations &operations, int folderFd,
                     RunRecorder &recorder, const std::function<void(qsizetype entryIndex)> &progress);
