// Whether a folder's drive answers at all. A FUSE drive whose program has
// stopped, or a network share that sleeps, holds every look-up in it for as
// long as it doesn't answer, and no signal ends the wait: asked on the
// window's thread, the window would hang with it.
#pragma once

#include <QByteArray>
#include <chrono>

enum class FolderAnswer {
    Readable,
    Unreadable, // missing, not a folder, no permission: known at once
    Silent, // no answer within the time allowed
};

// Opens the folder and reads its first entries on a thread of its own, and
// waits at most `limit` for them. When the drive hasn't answered by then,
// the thread is left to finish whenever it does.
FolderAnswer AskFolder(const QByteArray &folder, std::chrono::milliseconds limit);
