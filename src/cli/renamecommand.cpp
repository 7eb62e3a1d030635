#include "cli/renamecommand.h"

#include "cli/exitcode.h"
#include "cli/runscommands.h"
#include "cli/textoutput.h"
#include "cli/usageerror.h"
#include "core/folderlisting.h"
#include "core/renamerun.h"
#include "core/runhistory.h"
#include "core/runrecorder.h"
#include "core/wildcard.h"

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

RenameRequest parseRenameArguments(const QStringList &arguments)
{
    RenameRequest request;
    RenameJob &job = request.job;
    job.type = RenamingType::None;
    job.newExtension = kNewExtensionPlaceholder;
    job.startNumber = QStringLiteral("1");
    job.padNumbers = true;
    job.rememberStartNumber = false;
    job.dontOverwrite = true;
    job.filterOn = false;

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
            const std::optional<RenamingType> type = RenamingTypeFromCommandLineName(name.toStdString());
            if (!type)
                throw UsageError(
                    QStringLiteral("unknown renaming type \"%1\" (use both, name, ext, prefix, suffix or none)")
                        .arg(name));
            job.type = *type;
        } else if (a == QLatin1String("--name")) {
            job.newName = value();
        } else if (a == QLatin1String("--ext")) {
            job.newExtension = value();
        } else if (a == QLatin1String("--start")) {
            job.startNumber = value();
        } else if (a == QLatin1String("--pad")) {
            job.padNumbers = true;
        } else if (a == QLatin1String("--no-pad")) {
            job.padNumbers = false;
        } else if (a == QLatin1String("--remember")) {
            job.rememberStartNumber = true;
        } else if (a == QLatin1String("--overwrite")) {
            job.dontOverwrite = false;
        } else if (a == QLatin1String("--filter")) {
            job.filterOn = true;
            job.filterExtension = value();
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
    job.folder = folderInfo.absoluteFilePath();
    if (!request.dryRun) {
        if (const std::optional<QString> refusal = InterruptedRunRefusal(history, QFile::encodeName(job.folder))) {
            WriteText(err, *refusal + u'\n');
            return ExitCode::kRefused;
        }
    }

    FolderListing listing = ListFolder(job.folder, FilterPattern(job.filterOn, job.filterExtension));
    if (listing.error != 0)
        throw UsageError(QStringLiteral("cannot read the folder \"%1\": %2")
                             .arg(job.folder, QString::fromLocal8Bit(std::strerror(listing.error))));

    const QList<bool> selected = parseSelection(request.selection, listing.files.size());
    job.entries.reserve(listing.files.size());
    for (qsizetype i = 0; i < listing.files.size(); ++i) {
        ListedFile &file = listing.files[i];
        job.entries.append(FileEntry{std::move(file.displayName), selected[i], std::move(file.nativeName)});
    }
    listing.files.clear();
    job.listedFolder = listing.identity;

    SilentObserver observer;
    const RunMode mode = request.dryRun ? RunMode::DryRun : RunMode::Apply;
    const std::optional<RenameOutcome> outcome
        = RenameNow(job, observer, FileOperations::system(), mode, kRunLockWaitMs, &history);
    if (!outcome) {
        WriteText(err, observer.refusal + u'\n');
        return ExitCode::kRefused;
    }
    // A dry run reports what it would rename, a real run what it renamed.
    const RenameChange::Status done = request.dryRun ? RenameChange::Status::Planned : RenameChange::Status::Renamed;

    if (request.json) {
        const QByteArray text
            = outcomeToJson(outcome->changes, outcome->filterExtensionAfter, outcome->startNumberAfter, done);
        std::fwrite(text.constData(), 1, size_t(text.size()), out);
    } else {
        printChanges(outcome->changes, done, out, err);
    }
    std::fflush(out);

    return outcome->anyFailed() ? ExitCode::kSomeFailed : ExitCode::kDone;
}
