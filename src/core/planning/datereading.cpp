/*
 * Reads the dates of the selected files on several threads and makes a numbering order of them.
 * NumberByDate has ReadFileDates read them, shifts the dates taken, then sorts. ReadFileDates
 * relies on ForEachSelectedFile, whose threads draw batches from a shared counter while the
 * calling thread reports progress and waits for them. A DateCache locks its own mutex in each
 * method, so these threads can share one.
 */
#include "core/planning/datereading.h"

#include <QThread>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <sys/stat.h>
#include <thread>

namespace {

// Files are handed out a few at a time: small enough to share a short list
// fairly, large enough that handing out costs nothing.
constexpr qsizetype kBatch = 16;
constexpr auto kProgressInterval = std::chrono::milliseconds(50);

// Reading waits on the disk more than on the processor: a few more threads
// than cores keep both busy.
int readerCount(qsizetype files)
{
    const int threads = std::clamp(QThread::idealThreadCount() * 2, 2, 8);
    // No more threads than batches, and at least one: 40 files make three batches, so three
    // threads at most, while an empty list still gets one.
    return int(std::clamp<qsizetype>((files + kBatch - 1) / kBatch, 1, threads));
}

} // namespace

std::optional<std::optional<qint64>> DateCache::find(const struct stat &st) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_dates.constFind(ContentStamp::of(st));
    if (found == m_dates.cend())
        return std::nullopt;
    // The outer optional tells whether the file is known, the inner one whether it has a date. A
    // file found to have none is thus remembered too.
    return *found;
}

void DateCache::insert(const struct stat &st, std::optional<qint64> taken)
{
    const std::lock_guard lock(m_mutex);
    m_dates.insert(ContentStamp::of(st), taken);
}

void DateCache::clear()
{
    const std::lock_guard lock(m_mutex);
    m_dates.clear();
}

void ForEachSelectedFile(const QList<FileEntry> &entries, std::stop_token stop, const DateProgress &progress,
                         const std::function<void(qsizetype entry)> &read)
{
    std::vector<qsizetype> selected;
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (entries[i].selected)
            selected.push_back(i);
    const auto total = qsizetype(selected.size());

    std::atomic<qsizetype> next{0};
    std::atomic<qsizetype> done{0};
    std::mutex mutex;
    std::condition_variable finished;
    // Set before a thread starts; from then on it is read and changed under the mutex only.
    int running = readerCount(total);
    {
        // Leaving this block joins the threads, so the variables they capture by reference,
        // declared outside it, outlive them.
        std::vector<std::jthread> readers;
        for (int n = running; n > 0; --n) {
            readers.emplace_back([&] {
                for (;;) {
                    // Each call hands out a different range, so no entry is read twice. With 40
                    // files the threads get 0, 16 and 32; 48 is past the end and stops the one
                    // that draws it. A stop request is noticed here, between batches, so a batch
                    // once begun is finished.
                    const qsizetype first = next.fetch_add(kBatch);
                    if (first >= total || stop.stop_requested())
                        break;
                    const qsizetype last = std::min(first + kBatch, total);
                    for (qsizetype k = first; k < last; ++k)
                        read(selected[size_t(k)]);
                    done += last - first;
                }
                const std::lock_guard lock(mutex);
                --running;
                finished.notify_one();
            });
        }
        std::unique_lock lock(mutex);
        while (!finished.wait_for(lock, kProgressInterval, [&] { return running == 0; })) {
            if (progress) {
                // Unlocked during the callback, so that a slow one doesn't hold up readers that
                // are finishing.
                lock.unlock();
                progress(done.load(), total);
                lock.lock();
            }
        }
    }
    if (progress)
        progress(done.load(), total);
}

std::vector<FileDate> ReadFileDates(FileOperations &operations, int dirFd, const QList<FileEntry> &entries,
                                    NumberOrder order, DateCache *cache, std::stop_token stop,
                                    const DateProgress &progress)
{
    // One slot for each entry, selected or not, so indices match the list; unselected ones keep a
    // default FileDate. The threads write to different slots and need no lock.
    std::vector<FileDate> dates(size_t(entries.size()));
    ForEachSelectedFile(entries, stop, progress, [&](qsizetype i) {
        dates[size_t(i)] = ReadFileDate(operations, dirFd, entries[i].nativeBytes(), order, cache);
    });
    return dates;
}

void ShiftDatesTaken(std::vector<FileDate> &dates, qint64 seconds)
{
    if (seconds == 0)
        return;
    // A modification time standing in for a missing date taken is left alone, as it didn't come
    // from the camera's clock.
    for (FileDate &date : dates)
        if (date.source == DateSource::Taken)
            date.nanoseconds += seconds * 1000000000LL;
}

std::vector<FileDate> NumberByDate(FileOperations &operations, const RenameJob &job, JobReading &reading, int dirFd,
                                   DateCache *cache, std::stop_token stop, const DateProgress &progress)
{
    // Cleared first, so numbering by name or a stopped run leaves no order from an earlier
    // reading.
    reading.numberingOrder.clear();
    if (reading.numberBy == NumberOrder::Name)
        return {};
    std::vector<FileDate> dates
        = ReadFileDates(operations, dirFd, job.entries, reading.numberBy, cache, stop, progress);
    // Must come before the sort: with a shift of one hour, a photo taken at 10:00 moves behind a
    // file dated 10:30 by its modification time.
    ShiftDatesTaken(dates, job.timeShift);
    if (!stop.stop_requested())
        reading.numberingOrder = NumberingOrder(job.entries, dates);
    return dates;
}
