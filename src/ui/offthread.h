// Long file work away from the window's thread: the window goes on painting
// and answering the window system (a progress bar moves, the window doesn't
// turn grey), while input waits until the work is done.
#pragma once

#include <QEventLoop>
#include <QMetaObject>
#include <optional>
#include <thread>
#include <type_traits>

// Runs `work` on a thread of its own and returns its result. `work` must
// touch no widget; whatever it tells the window goes through thread-safe
// values or queued calls.
template<typename Work>
auto RunOffThread(Work &&work) -> std::invoke_result_t<Work &>
{
    std::optional<std::invoke_result_t<Work &>> result;
    QEventLoop loop;
    std::thread worker([&] {
        result.emplace(work());
        // Queued, so it also ends a loop that has not started yet.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    return std::move(*result);
}
