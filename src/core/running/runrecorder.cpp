#include "core/running/runrecorder.h"

#include "core/filesystem/coretext.h"

#include "core/filesystem/volumeplace.h"
#include "core/planning/renameplan.h"

#include <QCoreApplication>
#include <cerrno>
#include <unistd.h>
#include <vector>

RunRecorder::RunRecorder(FileOperations &operations, const RunHistory *history)
    : m_operations(operations)
    , m_history(history)
{ }

std::optional<QString> RunRecorder::begin(int folderFd, const QByteArray &folderPath, QList<RenameChange> &changes,
                                          int steps)
{
    RunRecord run;
    run.started = QDateTime::currentDateTimeUtc();
    run.steps = steps;
    // The folder's real path, from the descriptor the run uses: a relative
    // path or one through a link would not lead back to it later.
    run.folder = RealPathOf(folderFd);
    if (run.folder.isEmpty())
        run.folder = folderPath;
    EntryStamp stamp;
    if (const int error = m_operations.stampAt(folderFd, QByteArray(), stamp))
        return ErrorText(error);
    run.folderDevice = stamp.device;
    run.folderInode = stamp.inode;
    run.folderBorn = stamp.born;
    run.identity = IdentityRuleOf(folderFd);
    const bool byInode = run.identity == IdentityRule::Inode;
    // The drives that come back at another mount point are those whose files
    // are known by size and time (cards, disks shared with Windows): their
    // volume is noted, which a run on the computer's own disk is spared.
    if (!byInode) {
        const VolumePlace place = VolumePlaceOf(folderFd);
        run.volume = place.volume;
        run.volumePath = place.path;
    }

    // 1. Settle what each change records: its file's identity, and where the
    //    file it replaces goes. The journal is then written straight from
    //    the plan, so a run of 100,000 files never holds its record twice.
    //    The change keeps its inode for the check right before its rename;
    //    by size and time its size and time are kept, for that check too.
    std::optional<QString> noTrash;
    QSet<QByteArray> trashNames;
    std::vector<quint64> births;
    births.reserve(size_t(changes.size()));
    if (!byInode)
        m_sizesAndTimes.reserve(size_t(changes.size()));
    for (RenameChange &change : changes) {
        if (change.status != RenameChange::Status::Planned)
            continue;
        if (m_operations.stampAt(folderFd, change.from, stamp) != 0) {
            change.status = RenameChange::Status::Failed;
            change.setReason(FailureReason::kVanished);
            continue;
        }
        change.inode = stamp.inode;
        const JournaledIdentity identity = IdentityOf(stamp, run.identity);
        births.push_back(identity.second);
        if (!byInode)
            m_sizesAndTimes.push_back(identity);

        if (!change.replaces().isEmpty()) {
            if (!m_trash && !noTrash) {
                auto trash = Trash::forFolder(m_operations, folderFd, run.folder);
                if (Trash *t = std::get_if<Trash>(&trash))
                    m_trash.emplace(std::move(*t));
                else
                    noTrash = std::get<QString>(trash);
            }
            EntryStamp replaced;
            const bool present = m_operations.stampAt(folderFd, change.replaces(), replaced) == 0;
            if (noTrash && present) {
                change.status = RenameChange::Status::Failed;
                change.setReason(FailureReason::kNoTrash.arg(RenameChange::displayName(change.replaces()), *noTrash));
                births.pop_back();
                if (!byInode)
                    m_sizesAndTimes.pop_back();
                continue;
            }
            if (present) {
                const JournaledIdentity replacedIdentity = IdentityOf(replaced, run.identity);
                m_replaced.insert(change.replaces(),
                                  Replaced{m_trash->chooseName(change.replaces(), trashNames), replacedIdentity.first,
                                           replacedIdentity.second});
                run.trashRoot = m_trash->root();
            }
        }
    }
    const qsizetype count = qsizetype(births.size());

    // 2. Write it.
    if (!m_history || count == 0)
        return std::nullopt;
    auto journal = m_history->record(std::move(run), count, [&](RunJournalFormat::PlanWriter &writer) {
        JournalChange entry;
        size_t planned = 0;
        for (const RenameChange &change : std::as_const(changes)) {
            if (change.status != RenameChange::Status::Planned)
                continue;
            entry.from = change.from;
            entry.to = change.to;
            entry.inode = byInode ? change.inode : m_sizesAndTimes[planned].first;
            entry.born = births[planned++];
            const auto replaced = m_replaced.constFind(change.replaces());
            const bool replaces = !change.replaces().isEmpty() && replaced != m_replaced.cend();
            entry.replacement.reset();
            if (replaces)
                entry.replacement.make()
                    = JournalReplacement{change.replaces(), replaced->inode, replaced->trashName, replaced->born};
            writer.add(entry);
        }
    });
    if (const QString *reason = std::get_if<QString>(&journal))
        return *reason;
    m_journal.emplace(std::move(std::get<JournalFile>(journal)));
    return std::nullopt;
}

int RunRecorder::moveReplacedToTrash(int folderFd, qsizetype journalIndex, const RenameChange &change, bool &moved)
{
    moved = false;
    const auto replaced = m_replaced.constFind(change.replaces());
    if (replaced == m_replaced.cend() || !m_trash)
        return 0;
    const int error = m_trash->moveIn(folderFd, change.replaces(), replaced->trashName);
    if (error == ENOENT) {
        // Undo then looks for nothing in the Trash. Should this note be lost
        // to a crash, undo says the file is no longer in the Trash.
        if (m_journal)
            m_journal->markNothingReplaced(journalIndex);
        return 0;
    }
    moved = error == 0;
    return error;
}

bool RunRecorder::isJournaledFile(int folderFd, qsizetype journalIndex, const QByteArray &name) const
{
    if (journalIndex < 0 || size_t(journalIndex) >= m_sizesAndTimes.size())
        return false;
    EntryStamp stamp;
    if (m_operations.stampAt(folderFd, name, stamp) != 0)
        return false;
    const JournaledIdentity now = IdentityOf(stamp, IdentityRule::SizeAndTime);
    const JournaledIdentity journaled = m_sizesAndTimes[size_t(journalIndex)];
    return now.first == journaled.first && now.second == journaled.second;
}

QByteArray RunRecorder::parkingName(qsizetype journalIndex) const
{
    // Unrecorded (tests of the walk alone): a name of this process's own.
    const QString id = m_journal ? m_journal->run().id : QStringLiteral("unrecorded-%1").arg(getpid());
    return RunJournalFormat::parkingName(id, journalIndex);
}

void RunRecorder::bringReplacedBack(int folderFd, const RenameChange &change) const
{
    const auto replaced = m_replaced.constFind(change.replaces());
    if (replaced != m_replaced.cend() && m_trash)
        m_trash->moveOut(replaced->trashName, folderFd, change.replaces());
}

std::optional<QString> RunRecorder::finish(bool renamedAny, qsizetype failed)
{
    std::optional<QString> problem;
    if (m_journal)
        problem = renamedAny ? m_journal->markFinished(failed) : m_journal->markNothingRenamed();
    m_journal.reset();
    return problem;
}
