#include "cli/editcommand.h"

#include "cli/commandarguments.h"
#include "cli/exitcode.h"
#include "cli/renamecommand.h"
#include "cli/textoutput.h"
#include "cli/usageerror.h"
#include "core/filesystem/folderlisting.h"
#include "core/filesystem/wildcard.h"
#include "core/naming/namelist.h"
#include "core/naming/renamevalidation.h"
#include "core/records/runhistory.h"
#include "core/running/renamerun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryFile>

#include <unistd.h>

namespace {

// The command's own words, in the user's language.
class EditCommand
{
    Q_DECLARE_TR_FUNCTIONS(EditCommand)
};

struct EditRequest
{
    QByteArray folder;
    QString selection = QStringLiteral("all");
    std::optional<QString> filter;
    bool yes = false;
};

EditRequest parseEditArguments(const QList<QByteArray> &arguments)
{
    const CommandArguments parsed = ParseCommandArguments(arguments, {QStringLiteral("--yes")},
                                                          {QStringLiteral("--select"), QStringLiteral("--filter")});
    if (parsed.words.size() != 1)
        throw UsageError(EditCommand::tr("edit needs one folder"));
    EditRequest request;
    request.folder = parsed.words.first();
    for (const CommandOption &option : parsed.options) {
        if (option.name == QLatin1String("--yes"))
            request.yes = true;
        else if (option.name == QLatin1String("--select"))
            request.selection = QString::fromUtf8(option.value);
        else
            request.filter = QString::fromUtf8(option.value);
    }
    return request;
}

// The editor the user asked for, as the shell reads it; vi without one.
QString editorCommand()
{
    for (const char *variable : {"VISUAL", "EDITOR"}) {
        const QString value = qEnvironmentVariable(variable).trimmed();
        if (!value.isEmpty())
            return value;
    }
    return QStringLiteral("vi");
}

// Runs the editor on `path` with the terminal as it is; the shell reads the
// command as a user's $EDITOR is read ("code --wait" holds an option), and
// takes the file as its own argument, so no name is read as shell text.
std::optional<QString> runEditor(const QString &path)
{
    const QString editor = editorCommand();
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    process.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), editor + QStringLiteral(" \"$1\""), QStringLiteral("sh"), path});
    if (!process.waitForStarted(-1) || !process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
        return EditCommand::tr("The editor \"%1\" did not end normally; nothing was renamed.").arg(editor);
    // The shell's own answers for a command it can't find or run.
    if (process.exitCode() == 127 || process.exitCode() == 126)
        return EditCommand::tr(
                   "The editor \"%1\" could not be started; nothing was renamed. Set VISUAL or EDITOR to the "
                   "editor to use.")
            .arg(editor);
    if (process.exitCode() != 0)
        return EditCommand::tr("The editor \"%1\" ended with exit code %2; nothing was renamed.")
            .arg(editor)
            .arg(process.exitCode());
    return std::nullopt;
}

// The names the user may edit: those with a line break or bytes that are not
// UTF-8 can't be written one a line and read back.
std::optional<QString> namesProblem(const QList<QByteArray> &names)
{
    for (const QByteArray &name : names) {
        if (name.contains('\n') || name.contains('\r'))
            return EditCommand::tr(
                       "%1 holds a line break, so its name can't be edited one a line; rename it another way "
                       "first, or leave it out with --select.")
                .arg(DisplayName(name));
        if (!QUtf8StringView(name).isValidUtf8())
            return EditCommand::tr(
                       "%1 is not UTF-8, so its name can't be edited as text; rename it another way first, or "
                       "leave it out with --select.")
                .arg(DisplayName(name));
    }
    return std::nullopt;
}

bool asksYes(FILE *in, FILE *err, qsizetype count)
{
    // The commands load no plural forms (see main.cpp): one and more are told apart here.
    WriteText(err, count == 1 ? EditCommand::tr("Rename 1 file? [y/N] ")
                              : EditCommand::tr("Rename %1 files? [y/N] ").arg(count));
    std::fflush(err);
    char answer[64] = {};
    if (!std::fgets(answer, sizeof answer, in))
        return false;
    const QString text = QString::fromLocal8Bit(answer).trimmed().toLower();
    // The user's language's answer, as its question offers it, or English's.
    const QStringList yes{QStringLiteral("y"), QStringLiteral("yes"),
                          EditCommand::tr("y", "the short answer yes, as the question's [y/N] offers it"),
                          EditCommand::tr("yes", "the answer yes, written out")};
    return yes.contains(text);
}

} // namespace

int RunEditCommand(const QList<QByteArray> &arguments, const RunHistory &history, const PresetStore &presets, FILE *in,
                   FILE *out, FILE *err)
{
    const EditRequest request = parseEditArguments(arguments);
    const QString folderShown = DisplayName(request.folder);

    // The names as rename lists them, read under the run lock, which goes
    // before the editor opens.
    QList<QByteArray> names;
    {
        RunFolder folder(history.operations(), request.folder);
        if (folder.error() != 0 || (folder.lock() && folder.read() != 0)) {
            WriteText(err, FolderRefusal(folderShown, folder.error()) + u'\n');
            return ExitCode::kRefused;
        }
        const QList<QByteArray> listed = ListedNames(
            folder.entries(), FilterPattern(request.filter.has_value(), request.filter.value_or(QString())));
        const QList<bool> selected = ParseSelection(request.selection, listed.size());
        for (qsizetype i = 0; i < listed.size(); ++i)
            if (selected[i])
                names.append(listed[i]);
    }
    if (names.isEmpty()) {
        WriteText(err, EditCommand::tr("Nothing to edit: no file in %1 is selected.\n").arg(folderShown));
        return ExitCode::kRefused;
    }
    if (const std::optional<QString> problem = namesProblem(names)) {
        WriteText(err, *problem + u'\n');
        return ExitCode::kRefused;
    }

    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/renamer-names-XXXXXX.txt"));
    QByteArray written = names.join('\n') + '\n';
    if (!file.open() || file.write(written) != written.size() || !file.flush()) {
        WriteText(err, EditCommand::tr("The names could not be written for the editor: %1\n").arg(file.errorString()));
        return ExitCode::kRefused;
    }
    file.close();
    if (const std::optional<QString> problem = runEditor(file.fileName())) {
        WriteText(err, *problem + u'\n');
        return ExitCode::kRefused;
    }

    // Each edited line goes with the name it was written for: the run finds
    // the files by their old names, so a folder changed meanwhile renames no
    // file to another's new name.
    QString edited;
    std::optional<QString> problem = RefusalMessage::kListUnreadable.arg(file.fileName(), QString());
    // By its name: an editor may have written a new file in its place.
    QFile back(file.fileName());
    if (back.open(QIODevice::ReadOnly))
        problem = ListTextOfFile(back.readAll(), false, edited);
    NameList list;
    if (!problem && edited.contains(u'\t'))
        problem = EditCommand::tr("The edited names hold a tab, which a name edited here can't hold.");
    if (!problem)
        problem = NameList::read(edited, list);
    if (!problem && list.size() != names.size())
        problem
            = EditCommand::tr("The edited file holds %1 names for %2 files: each file's name must keep its own line.")
                  .arg(list.size())
                  .arg(names.size());
    if (problem) {
        file.setAutoRemove(false); // the user's work stays
        WriteText(err, *problem + u'\n');
        WriteText(err, EditCommand::tr("Nothing was renamed. The edited names are kept in %1\n").arg(file.fileName()));
        return ExitCode::kRefused;
    }
    QStringList pairs;
    qsizetype changing = 0;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QByteArray newName = list.nameAt(i);
        changing += newName != names[i];
        pairs.append(QString::fromUtf8(names[i]) + u'\t' + QString::fromUtf8(newName));
    }

    // Values after "=", so that no name is ever read as an option.
    QList<QByteArray> rename{request.folder, "--type", "list", "--names=" + pairs.join(u'\n').toUtf8()};
    if (request.filter)
        rename << "--filter=" + request.filter->toUtf8();
    rename << "--select=" + request.selection.toUtf8();
    // With --yes the run's own report is the plan carried out.
    if (request.yes)
        return RunRenameCommand(rename, history, presets, out, err);
    if (!isatty(fileno(in))) {
        WriteText(err,
                  EditCommand::tr("Nothing was renamed: there is no terminal to ask on. Give --yes to "
                                  "rename without the question.\n"));
        return ExitCode::kRefused;
    }
    const int planned = RunRenameCommand(rename + QList<QByteArray>{"--dry-run"}, history, presets, out, err);
    if (planned != ExitCode::kDone && planned != ExitCode::kSomeFailed)
        return planned;
    if (!asksYes(in, err, changing)) {
        WriteText(err, EditCommand::tr("Nothing was renamed.\n"));
        return ExitCode::kRefused;
    }
    // The plan was shown and taken: the run tells only what went otherwise.
    FILE *quiet = std::fopen("/dev/null", "w");
    const int done = RunRenameCommand(rename, history, presets, quiet ? quiet : out, err);
    if (quiet)
        std::fclose(quiet);
    return done;
}
