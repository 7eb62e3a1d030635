/*
 * Gathers what the job's patterns need to know about its files: the folder's name, then dates,
 * camera models and details, each group read only when asked for. The results share one vector
 * indexed like the job's entries, handed to the reading at the end. A requested stop leaves it
 * partly filled, and PlanJob then marks the plan stopped.
 */
#include "core/planning/patternfacts.h"

#include "core/filedetails/filedetails.h"

void ReadPatternFacts(FileOperations &operations, const RenameJob &job, const PatternNeeds &needs, int dirFd,
                      JobReading &reading, DateCache *cache, std::stop_token stop, const DateProgress &progress,
                      const std::vector<FileDate> &orderDates)
{
    QByteArray path = RealPathOf(dirFd);
    if (path.isEmpty())
        path = job.folderPath();
    // "/photos/2024/" gives "2024"; the root keeps its slash here and ends with an empty name.
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    reading.folderName = path.mid(path.lastIndexOf('/') + 1);
    reading.facts.reset();
    if (!needs.taken && !needs.modified && !needs.camera && needs.details.isEmpty())
        return;
    auto facts = std::make_shared<std::vector<FileFacts>>(size_t(job.entries.size()));
    const auto datesBy = [&](NumberOrder order) {
        // Dates already read for the numbering serve again only if they are of this order and
        // cover every entry.
        if (reading.numberBy == order && orderDates.size() == size_t(job.entries.size()))
            return orderDates; // moved by the time shift already
        std::vector<FileDate> dates = ReadFileDates(operations, dirFd, job.entries, order, cache, stop, progress);
        ShiftDatesTaken(dates, job.timeShift);
        return dates;
    };
    if (needs.taken) {
        // A photo without a date taken gives its modification time instead.
        const std::vector<FileDate> dates = datesBy(NumberOrder::Taken);
        for (size_t i = 0; i < dates.size(); ++i) {
            if (dates[i].source == DateSource::Taken)
                (*facts)[i].taken = dates[i].nanoseconds;
            else
                (*facts)[i].modified = dates[i].nanoseconds;
        }
    }
    // Files with a date taken got no modification time above, so this fills theirs too.
    if (needs.modified && !stop.stop_requested()) {
        const std::vector<FileDate> dates = datesBy(NumberOrder::Modified);
        for (size_t i = 0; i < dates.size(); ++i)
            (*facts)[i].modified = dates[i].nanoseconds;
    }
    if (needs.camera) {
        for (qsizetype i = 0; i < job.entries.size() && !stop.stop_requested(); ++i)
            if (job.entries[i].selected)
                (*facts)[size_t(i)].camera = ReadCameraModel(operations, dirFd, job.entries[i].nativeBytes());
    }
    if (!needs.details.isEmpty() && !stop.stop_requested()) {
        // Called from several threads: each writes only its own entry's slot, and the vector must
        // not be resized meanwhile.
        ForEachSelectedFile(job.entries, stop, progress, [&](qsizetype i) {
            (*facts)[size_t(i)].details
                = ReadFileDetails(operations, dirFd, job.entries[i].nativeBytes(), needs.details);
        });
    }
    reading.facts = std::move(facts);
}
