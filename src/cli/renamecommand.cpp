#include "cli/renamecommand.h"

#include "cli/commandline.h"
#include "cli/commandlineerror.h"
#include "cli/runscommands.h"
#include "core/folderlisting.h"
#include "core/renameplan.h"
#include "core/renamerun.h"
#include "core/renamevalidation.h"
#include "core/runhistory.h"
#include "core/runrecorder.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstring>
#include <optional>

namespace {

struct RenameRequest
{
    QString folder;
    RenameJob job;
    QString selection = QStringLiteral("all");
    bool dryRun = false;
    bool json = false;
};

std::optional<int> renamingTypeFromName(const QString &name)
{
    static const QHash<QString, int> types = {
        {QStringLiteral("both"), RenamingType::NameAndExtension}, {QStringLiteral("name"), RenamingType::NameOnly},
        {QStringLiteral("ext"), RenamingType::ExtensionOnly},     {QStringLiteral("prefix"), RenamingType::Prefix},
        {QStringLiteral("suffix"), RenamingType::Suffix},         {QStringLiteral("none"), RenamingType::None},
    };
    const auto it = types.constFind(name);
    if (it == types.cend())
        return std::nullopt;
    return it.value();
}

RenameRequest parseRenameArguments(const QStringList &arguments)
{
    RenameRequest request;
    RenameJob &job = request.job;
    job.intRenamingType = RenamingType::None;
    job.strNewExtension = kNewExtensionPlaceholder;
    job.strStartNumber = QStringLiteral("1");
    job.blnPadNumbers = true;
    job.blnRememberStartNumber = false;
    job.blnDontOverwrite = true;
    job.blnFilterOn = false;

    bool haveFolder = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        auto value = [&]() -> QString {
            if (i + 1 >= arguments.size())
                throw UsageError(QStringLiteral("option %1 needs a value").arg(a));
            return arguments[++i];
        };
        if (a == QLatin1String("--type")) {
            const QString name = value();
            const std::optional<int> type = renamingTypeFromName(name);
            if (!type)
                throw UsageError(
                    QStringLiteral("unknown renaming type \"%1\" (use both, name, ext, prefix, suffix or none)")
                        .arg(name));
            job.intRenamingType = *type;
        } else if (a == QLatin1String("--name")) {
            job.strNewName = value();
        } else if (a == QLatin1String("--ext")) {
            job.strNewExtension = value();
        } else if (a == QLatin1String("--start")) {
            job.strStartNumber = value();
        } else if (a == QLatin1String("--pad")) {
            job.blnPadNumbers = true;
        } else if (a == QLatin1String("--no-pad")) {
            job.blnPadNumbers = false;
        } else if (a == QLatin1String("--remember")) {
            job.blnRememberStartNumber = true;
        } else if (a == QLatin1String("--overwrite")) {
            job.blnDontOverwrite = false;
        } else if (a == QLatin1String("--filter")) {
            job.blnFilterOn = true;
            job.strFilterExtension = value();
        } else if (a == QLatin1String("--select")) {
            request.selection = value();
        } else if (a == QLatin1String("--dry-run")) {
            request.dryRun = true;
        } else if (a == QLatin1String("--json")) {
            request.json = true;
        } else if (a.startsWith(QLatin1String("--"))) {
            throw UsageError(QStringLiteral("unknown option %1").arg(a));
        } else if (!haveFolder) {
            request.folder = a;
            haveFolder = true;
        } else {
            throw UsageError(QStringLiteral("only one folder may be given, not also \"%1\"").arg(a));
        }
    }
    if (!haveFolder)
        throw UsageError(QStringLiteral("rename needs a folder"));
    return request;
}

// "all", or 1-based positions and ranges such as "2,5,7-9".
QList<bool> parseSelection(const QString &text, qsizetype count)
{
    QList<bool> selected(count, false);
    if (text == QLatin1String("all")) {
        selected.fill(true);
        return selected;
    }
    const auto bad
        = [&](const QString &why) { return UsageError(QStringLiteral("--select \"%1\": %2").arg(text, why)); };
    for (const QString &part : text.split(u',')) {
        const QStringList bounds = part.trimmed().split(u'-');
        if (bounds.size() > 2)
            throw bad(QStringLiteral("\"%1\" is not a position or a range").arg(part));
        bool okFirst = false, okLast = false;
        const qint64 first = bounds.first().trimmed().toLongLong(&okFirst);
        const qint64 last = bounds.last().trimmed().toLongLong(&okLast);
        if (!okFirst || !okLast || first < 1 || last < first)
            throw bad(QStringLiteral("\"%1\" is not a position or a range").arg(part));
        if (last > count)
            throw bad(QStringLiteral("position %1 is beyond the %2 listed files").arg(last).arg(count));
        for (qint64 p = first; p <= last; ++p)
            selected[p - 1] = true;
    }
    return selected;
}

class SilentObserver : public RenameObserver
{
public:
    void refused(const QString &message) override { refusal = message; }
    void progressChanged(float) override { }
    QString refusal;
};

// Keys in a fixed, documented order: renamed, failed, filterAfter, startNumberAfter.
QByteArray outcomeToJson(const QList<RenameChange> &changes, const QString &filterAfter, const QString &startAfter,
                         RenameChange::Status done)
{
    QJsonArray renamed, failed;
    for (const RenameChange &c : changes) {
        if (c.status == done) {
            QJsonObject change{{QStringLiteral("from"), RenameChange::displayName(c.from)},
                               {QStringLiteral("to"), RenameChange::displayName(c.to)}};
            if (!c.replaces.isEmpty())
                change.insert(QStringLiteral("replaces"), RenameChange::displayName(c.replaces));
            renamed.append(change);
        } else if (c.status == RenameChange::Status::Failed)
            failed.append(QJsonObject{{QStringLiteral("name"), RenameChange::displayName(c.from)},
                                      {QStringLiteral("reason"), c.reason}});
    }
    const auto text = [](const QString &value) {
        // A one-element array is the shortest way to have Qt escape a lone string.
        const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        return array.mid(1, array.size() - 2);
    };
    return "{\"renamed\":" + QJsonDocument(renamed).toJson(QJsonDocument::Compact)
        + ",\"failed\":" + QJsonDocument(failed).toJson(QJsonDocument::Compact)
        + ",\"filterAfter\":" + text(filterAfter) + ",\"startNumberAfter\":" + text(startAfter) + "}\n";
}

void printChanges(const QList<RenameChange> &changes, RenameChange::Status done, FILE *out, FILE *err)
{
    // Names are written as their exact bytes, so a name that is not UTF-8 can
    // be told apart from one that merely shows like it.
    QByteArray lines;
    for (const RenameChange &c : changes) {
        if (c.status != done)
            continue;
        lines += c.from + " -> " + c.to;
        if (!c.replaces.isEmpty())
            lines += ", " + ReplacementNote(c).toUtf8();
        lines += '\n';
        if (lines.size() > (1 << 16)) {
            std::fwrite(lines.constData(), 1, size_t(lines.size()), out);
            lines.clear();
        }
    }
    std::fwrite(lines.constData(), 1, size_t(lines.size()), out);
    for (const RenameChange &c : changes)
        if (c.status == RenameChange::Status::Failed)
            WriteText(err, QString::fromUtf8(c.from) + QStringLiteral(": ") + c.reason + u'\n');
}

} // namespace

int RunRenameCommand(const QStringList &arguments, const RunHistory &history, FILE *out, FILE *err)
{
    RenameRequest request = parseRenameArguments(arguments);
    RenameJob &job = request.job;

    const QFileInfo folderInfo(request.folder);
    if (!folderInfo.isDir())
        throw UsageError(QStringLiteral("\"%1\" is not a folder").arg(request.folder));
    job.strFolder = folderInfo.absoluteFilePath();
    if (!request.dryRun) {
        if (const std::optional<QString> refusal = InterruptedRunRefusal(history, QFile::encodeName(job.strFolder))) {
            WriteText(err, *refusal + u'\n');
            return ExitCode::kRefused;
        }
    }

    const QString pattern = job.blnFilterOn ? QStringLiteral("*.") + job.strFilterExtension : QStringLiteral("*.*");
    FolderListing listing = ListFolder(job.strFolder, pattern, FileOperations::system(), true);
    if (listing.error != 0)
        throw UsageError(QStringLiteral("cannot read the folder \"%1\": %2")
                             .arg(job.strFolder, QString::fromLocal8Bit(std::strerror(listing.error))));

    const QList<bool> selected = parseSelection(request.selection, listing.files.size());
    job.colEntries.reserve(listing.files.size());
    for (qsizetype i = 0; i < listing.files.size(); ++i) {
        ListedFile &file = listing.files[i];
        job.colEntries.append(FileEntry{std::move(file.displayName), selected[i], std::move(file.nativeName)});
    }
    listing.files.clear();

    QList<RenameChange> changes;
    QString filterAfter, startAfter;
    RenameChange::Status done = RenameChange::Status::Renamed;
    if (request.dryRun) {
        if (const std::optional<QString> message = ValidateRenameJob(job)) {
            WriteText(err, *message + u'\n');
            return ExitCode::kRefused;
        }
        RenamePlan plan = PlanRename(job, FileOperations::system(), &listing.snapshot);
        changes = std::move(plan.changes);
        filterAfter = FilterExtensionAfter(job);
        startAfter = job.blnRememberStartNumber ? plan.counterAfter : job.strStartNumber;
        done = RenameChange::Status::Planned;
    } else {
        SilentObserver observer;
        std::optional<RenameOutcome> outcome
            = RenameNow(job, observer, FileOperations::system(), &listing.snapshot, &history);
        if (!outcome) {
            WriteText(err, observer.refusal + u'\n');
            return ExitCode::kRefused;
        }
        changes = std::move(outcome->changes);
        filterAfter = outcome->strFilterExtensionAfter;
        startAfter = outcome->strStartNumberAfter;
    }

    if (request.json) {
        const QByteArray text = outcomeToJson(changes, filterAfter, startAfter, done);
        std::fwrite(text.constData(), 1, size_t(text.size()), out);
    } else {
        printChanges(changes, done, out, err);
    }
    std::fflush(out);

    for (const RenameChange &c : changes)
        if (c.status == RenameChange::Status::Failed)
            return ExitCode::kSomeFailed;
    return ExitCode::kDone;
}
