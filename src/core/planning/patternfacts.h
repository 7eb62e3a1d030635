// What a name pattern's fields need of each file, read before the plan.
#pragma once

#include "core/naming/stepchain.h"
#include "core/planning/datereading.h"

// Name From a Pattern: reads what the fields of the job's patterns need of
// the selected files (the dates taken as numbering by date reads them,
// modification times, camera models) into reading.facts, and the folder's
// own name into reading.folderName.
// `orderDates` are the dates the files were numbered by (reading.numberBy),
// read already: a field of the same date reads them again for nothing.
void ReadPatternFacts(FileOperations &operations, const RenameJob &job, const PatternNeeds &needs, int dirFd,
                      JobReading &reading, DateCache *cache, std::stop_token stop = {},
                      const DateProgress &progress = {}, const std::vector<FileDate> &orderDates = {});
