// What a name pattern's fields need of each file, read before the plan.
#pragma once

#include "core/naming/stepchain.h"
#include "core/planning/datereading.h"

// Name From a Pattern: reads what the fields of the job's patterns need of
// the selected files (the dates taken as numbering by date reads them,
// modification times, camera models) into job.facts, and the folder's own
// name into job.folderName.
void ReadPatternFacts(FileOperations &operations, RenameJob &job, const PatternNeeds &needs, int dirFd,
                      DateCache *cache, std::stop_token stop = {}, const DateProgress &progress = {});
