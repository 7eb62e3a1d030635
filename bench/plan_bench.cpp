// Times planning a rename of every file of a folder against the bare
// renameat2 loop that carries the same renames out, in one process, side by
// side. Prints the medians in milliseconds and their ratio.
//
//   bench_plan FOLDER [REPEATS]     (default 5)
#include "core/folderlisting.h"
#include "core/renameplan.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Renames every pair from -> to and returns the milliseconds the loop took.
double renameLoop(int folder, const std::vector<QByteArray> &from, const std::vector<QByteArray> &to)
{
    QElapsedTimer timer;
    timer.start();
    for (size_t i = 0; i < from.size(); ++i)
        if (renameat2(folder, from[i].constData(), folder, to[i].constData(), RENAME_NOREPLACE) != 0)
            std::perror(from[i].constData());
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [REPEATS]\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int repeats = argc > 2 ? std::max(1, atoi(argv[2])) : 5;

    FolderListing listing = ListFolder(folder, QStringLiteral("*.*"), FileOperations::system(), true);
    if (listing.error != 0) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    RenameJob job;
    job.intRenamingType = RenamingType::NameOnly;
    job.strNewName = QStringLiteral("Trip");
    job.strStartNumber = QStringLiteral("1");
    job.strFolder = folder;
    for (const ListedFile &file : listing.files)
        job.colEntries.append(FileEntry{file.displayName, true, file.nativeName});

    std::vector<double> planning, renaming;
    std::vector<QByteArray> from, to;
    for (int r = 0; r < repeats; ++r) {
        QElapsedTimer timer;
        timer.start();
        const RenamePlan plan = PlanRename(job, FileOperations::system(), &listing.snapshot);
        planning.push_back(double(timer.nsecsElapsed()) / 1e6);

        if (from.empty()) {
            for (const RenameChange &change : plan.changes) {
                from.push_back(change.from);
                to.push_back(change.to);
            }
        }
    }
    const int fd = open(argv[1], O_RDONLY | O_DIRECTORY);
    // Each pass renames there and back; both directions count as samples.
    for (int r = 0; r < repeats; ++r) {
        renaming.push_back(renameLoop(fd, from, to));
        renaming.push_back(renameLoop(fd, to, from));
    }
    close(fd);

    const double plan = median(planning), loop = median(renaming);
    std::printf("%lld files: planning %.1f ms, bare rename loop %.1f ms, ratio %.3f (target at most 0.1)\n",
                static_cast<long long>(job.colEntries.size()), plan, loop, plan / loop);
    return 0;
}
