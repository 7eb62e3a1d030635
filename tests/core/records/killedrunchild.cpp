// A rename run that kills itself with SIGKILL just before its rename number
// N+1, so that tests can recover a run stopped at an exact point, between any
// two steps (a replaced file already in the Trash, its rename not yet done).
//
//   killed_run_child FOLDER N [--overwrite] [--keep NAME] [--start NUMBER]
//
// Renames every listed file but NAME to "Trip" + counter (from 1, or
// NUMBER), journaled in the
// history of the product "Renamer" under $XDG_STATE_HOME. N = -1: never killed.
#include "core/filesystem/folderlisting.h"
#include "core/records/runhistory.h"
#include "core/running/renamerun.h"

#include <QCoreApplication>
#include <csignal>
#include <cstdio>

namespace {

class KillingOperations : public FileOperations
{
public:
    explicit KillingOperations(int renamesBeforeKill)
        : m_left(renamesBeforeKill)
    { }
    int renameNoReplace(int folderFd, const QByteArray &from, const QByteArray &to) override
    {
        if (m_left-- == 0)
            raise(SIGKILL);
        return FileOperations::renameNoReplace(folderFd, from, to);
    }

private:
    int m_left;
};

class PrintingObserver : public RenameObserver
{
public:
    void refused(const QString &message) override { std::fprintf(stderr, "%s\n", qPrintable(message)); }
    void progressChanged(float) override { }
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3)
        return 2;
    RenameJob job;
    job.firstStep().type = RenamingType::NameOnly;
    job.firstStep().newName = QStringLiteral("Trip");
    const qsizetype start = arguments.indexOf(QStringLiteral("--start"));
    job.startNumber = start > 0 ? arguments.value(start + 1) : QStringLiteral("1");
    job.padNumbers = false;
    job.dontOverwrite = !arguments.contains(QStringLiteral("--overwrite"));
    job.folder = arguments[1];
    const qsizetype keep = arguments.indexOf(QStringLiteral("--keep"));
    const QString kept = keep > 0 ? arguments.value(keep + 1) : QString();
    FileOperations files;
    for (ListedFile &file : ListFolder(job.folder, QStringLiteral("*.*"), files).files)
        job.entries.append(FileEntry{file.displayName, file.displayName != kept, file.nativeName});

    KillingOperations operations(arguments[2].toInt());
    PrintingObserver observer;
    const RunHistory history(RunHistory::folderFor(QStringLiteral("Renamer")), files);
    return RenameNow(job, observer, operations, RunSettings{RunMode::Apply, kRunLockWaitMs, &history}) ? 0 : 1;
}
