#include "core/filesystem/answeringfolder.h"

#include <condition_variable>
#include <dirent.h>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// Shared with a thread that may outlive the caller.
struct Probe
{
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool readable = false;
};

} // namespace

FolderAnswer AskFolder(const QByteArray &folder, std::chrono::milliseconds limit)
{
    auto probe = std::make_shared<Probe>();
    // Plain calls rather than the engine's file operations: the thread may
    // still wait in one long after whoever asked has gone.
    std::thread([probe, folder] {
        bool readable = false;
        if (DIR *dir = opendir(folder.constData())) {
            readable = readdir(dir) != nullptr; // "." at least, where it answers
            closedir(dir);
        }
        const std::lock_guard lock(probe->mutex);
        probe->finished = true;
        probe->readable = readable;
        probe->done.notify_all();
    }).detach();
    std::unique_lock lock(probe->mutex);
    if (!probe->done.wait_for(lock, limit, [&] { return probe->finished; }))
        return FolderAnswer::Silent;
    return probe->readable ? FolderAnswer::Readable : FolderAnswer::Unreadable;
}
