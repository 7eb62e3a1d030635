// Times planning a rename of every file of a folder against the bare
// renameat2 loop that carries the same renames out, in one process, side by
// side. Prints the medians in milliseconds and their ratio.
//
//   bench_plan FOLDER [REPEATS]     (default 5)
#include "benchfolder.h"
#include "core/planning/renameplan.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// Wall time and this thread's processor time, in milliseconds; the machine is
// shared, so the processor time shows the work when others compete for it.
struct Clock
{
    QElapsedTimer wall;
    timespec cpu{};
    Clock()
    {
        wall.start();
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    }
    std::pair<double, double> elapsed() const
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return {double(wall.nsecsElapsed()) / 1e6,
                double(now.tv_sec - cpu.tv_sec) * 1e3 + double(now.tv_nsec - cpu.tv_nsec) / 1e6};
    }
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Renames every pair from -> to; returns the wall and processor milliseconds.
std::pair<double, double> renameLoop(int folder, const std::vector<QByteArray> &from, const std::vector<QByteArray> &to)
{
    const Clock clock;
    for (size_t i = 0; i < from.size(); ++i)
        if (renameat2(folder, from[i].constData(), folder, to[i].constData(), RENAME_NOREPLACE) != 0)
            std::perror(from[i].constData());
    return clock.elapsed();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const std::optional<BenchFolder> folder = BenchFolderFromArguments(argc, argv, 5);
    if (!folder)
        return 2;
    const int repeats = folder->repeats;
    RenameJob job = folder->job;
    job.firstStep().type = RenamingType::NameOnly;
    job.firstStep().newName = QStringLiteral("Trip");
    const QList<FolderEntry> &snapshot = folder->snapshot;

    std::vector<double> planning, renaming, planningCpu, renamingCpu;
    std::vector<QByteArray> from, to;
    for (int r = 0; r < repeats; ++r) {
        const Clock clock;
        const RenamePlan plan = PlanRename(job, {}, snapshot);
        const auto [wall, cpu] = clock.elapsed();
        planning.push_back(wall);
        planningCpu.push_back(cpu);

        if (from.empty()) {
            for (const RenameChange &change : plan.changes) {
                from.push_back(change.from);
                to.push_back(change.to);
            }
        }
    }
    const int fd = ::open(argv[1], O_RDONLY | O_DIRECTORY);
    // Each pass renames there and back; both directions count as samples.
    for (int r = 0; r < repeats; ++r) {
        for (const auto &[wall, cpu] : {renameLoop(fd, from, to), renameLoop(fd, to, from)}) {
            renaming.push_back(wall);
            renamingCpu.push_back(cpu);
        }
    }
    close(fd);

    const double plan = median(planning), loop = median(renaming);
    const double planCpu = median(planningCpu), loopCpu = median(renamingCpu);
    std::printf("%lld files, medians of %d: planning %.1f ms, bare rename loop %.1f ms, ratio %.3f (target at most "
                "0.1); processor time %.1f ms against %.1f ms, ratio %.3f\n",
                static_cast<long long>(job.entries.size()), repeats, plan, loop, plan / loop, planCpu, loopCpu,
                planCpu / loopCpu);
    return 0;
}
