/*
 * Keeps the record of one rename run: which file goes where, and where the files it replaces end
 * up. begin() comes before the first rename; it fills m_replaced and, where needed, m_trash, then
 * opens m_journal. The calls around each rename look up in m_replaced the Trash name settled
 * there, so what is moved matches what was journaled. finish() closes the journal after the last
 * rename.
 */
#include "core/runrecorder.h"

#include "core/renameplan.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

RunRecorder::RunRecorder(const RunHistory *history)
    : m_history(history)
{ }

std::optional<QString> RunRecorder::begin(int folderFd, const QByteArray &folderPath, QList<RenameChange> &changes)
{
    RunRecord run;
    run.started = QDateTime::currentDateTimeUtc();
    run.folder = folderPath;
    struct stat st;
    // Device and inode identify the folder itself; recovery compares them with whatever it finds
    // at the journaled path and refuses another folder.
    if (fstat(folderFd, &st) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    run.folderDevice = quint64(st.st_dev);
    run.folderInode = quint64(st.st_ino);

    // 1. Settle what each change records: its file's inode, and where the
    //    file it replaces goes. The journal is then written straight from
    //    the plan, so a run of 100,000 files never holds its record twice.
    std::optional<QString> noTrash;
    QSet<QByteArray> trashNames;
    // Changes still Planned after this loop. It is handed to record() ahead of the entries, so the
    // writer below must skip by the same status test: of three planned changes with one vanished,
    // count is 2 and two entries are added.
    qsizetype count = 0;
    for (RenameChange &change : changes) {
        if (change.status != RenameChange::Status::Planned)
            continue;
        // The plan's own reading of the folder, under the run lock, where it
        // gives the true inode: a lookup a file costs as much as its rename.
        if (change.inode == 0) {
            // Not following links gives a symbolic link's own inode, which is right because a
            // rename moves the link and not its target.
            if (fstatat(folderFd, change.from.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
                change.status = RenameChange::Status::Failed;
                change.reason = FailureReason::kVanished;
                continue;
            }
            change.inode = quint64(st.st_ino);
        }

        if (!change.replaces.isEmpty()) {
            // Looked up at the first change that replaces something; either m_trash or noTrash is
            // set afterwards, so later changes reuse the answer.
            if (!m_trash && !noTrash) {
                auto trash = Trash::forFolder(folderFd, folderPath);
                if (Trash *t = std::get_if<Trash>(&trash))
                    m_trash.emplace(std::move(*t));
                else
                    noTrash = std::get<QString>(trash);
            }
            const bool present = fstatat(folderFd, change.replaces.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
            // With no Trash, only a file really in the way fails the change. If its name is
            // already free, the change stays Planned and is journaled as replacing nothing.
            if (noTrash && present) {
                change.status = RenameChange::Status::Failed;
                change.reason = FailureReason::kNoTrash.arg(RenameChange::displayName(change.replaces), *noTrash);
                continue;
            }
            if (present) {
                m_replaced.insert(change.replaces,
                                  Replaced{m_trash->chooseName(change.replaces, trashNames), quint64(st.st_ino)});
                run.trashRoot = m_trash->root();
            }
        }
        ++count;
    }

    // 2. Write it.
    if (!m_history || count == 0)
        return std::nullopt;
    auto journal = m_history->record(std::move(run), count, [&](RunJournalFormat::PlanWriter &writer) {
        JournalChange entry;
        for (const RenameChange &change : std::as_const(changes)) {
            if (change.status != RenameChange::Status::Planned)
                continue;
            entry.from = change.from;
            entry.to = change.to;
            entry.inode = change.inode;
            const auto replaced = m_replaced.constFind(change.replaces);
            const bool replaces = !change.replaces.isEmpty() && replaced != m_replaced.cend();
            // The entry is reused for each change, so these fields are also set when nothing is
            // replaced; otherwise the previous change's replacement would be journaled again.
            entry.replaced = replaces ? change.replaces : QByteArray();
            entry.replacedInode = replaces ? replaced->inode : 0;
            entry.trashName = replaces ? replaced->trashName : QByteArray();
            writer.add(entry);
        }
    });
    if (const QString *reason = std::get_if<QString>(&journal))
        return *reason;
    m_journal.emplace(std::move(std::get<JournalFile>(journal)));
    return std::nullopt;
}

// A result of 0 does not mean a file was moved: it also covers a name begin() found free and a
// file gone since. `moved` tells these apart.
int RunRecorder::moveReplacedToTrash(int folderFd, const RenameChange &change, bool &moved) const
{
    moved = false;
    const auto replaced = m_replaced.constFind(change.replaces);
    if (replaced == m_replaced.cend() || !m_trash)
        return 0;
    const int error = m_trash->moveIn(folderFd, change.replaces, replaced->trashName);
    if (error == ENOENT)
        return 0;
    moved = error == 0;
    return error;
}

void RunRecorder::bringReplacedBack(int folderFd, const RenameChange &change) const
{
    const auto replaced = m_replaced.constFind(change.replaces);
    if (replaced != m_replaced.cend() && m_trash)
        m_trash->moveOut(replaced->trashName, folderFd, change.replaces);
}

QString ReplacementNote(const RenameChange &change)
{
    if (change.replaces.isEmpty())
        return QString();
    return QCoreApplication::translate("RunRecorder", "replaces %1 (moved to the Trash)")
        .arg(RenameChange::displayName(change.replaces));
}

void RunRecorder::finish()
{
    // A marker that can't be written leaves the run looking interrupted;
    // recovery then finds every file done by its inode.
    if (m_journal)
        m_journal->markFinished();
    // With the journal let go, a second call does nothing.
    m_journal.reset();
}
