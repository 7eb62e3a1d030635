/*
 * Decides whether the first argument asks for a command, builds the help text, and carries out one
 * command, giving its exit code. The entry point asks IsCommandLineRequest first and comes to
 * RunCommandLine when the answer is yes; otherwise the window opens. RunCommandLine answers help
 * and version on the spot, then sets up the run history and the preset store and hands over to the
 * command's own function. Wrong usage travels as a UsageError to a single catch, which prints it
 * and gives the usage exit code. The command names stand both in kCommands and in the chain of
 * comparisons, and the two have to agree.
 */
#include "cli/commandline.h"

#include "cli/exitcode.h"
#include "cli/presetcommands.h"
#include "cli/relabelcommand.h"
#include "cli/editcommand.h"
#include "cli/renamecommand.h"
#include "cli/runscommands.h"
#include "cli/textoutput.h"
#include "cli/usageerror.h"
#include "core/naming/stepinputs.h"
#include "core/presets/presetstore.h"
#include "core/records/runhistory.h"

#include <QCoreApplication>

namespace {

// A name added here alone ends as an unknown command in RunCommandLine; one added to the chain
// there alone opens the window, as if it were a path. The match is exact, letter case included, so
// a folder called rename in the working folder is opened in the window by writing ./rename.
const QStringList kCommands{QStringLiteral("rename"), QStringLiteral("relabel"), QStringLiteral("history"),
                            QStringLiteral("undo"), QStringLiteral("recover"),
                            QStringLiteral("presets"), QStringLiteral("edit")};

// The words of --type joined by "|", wrapped to the help's 80 columns under
// the option's description.
QString typeWordsWrapped()
{
    // The count of characters already on the line: two blanks, the six of --type and one more
    // blank make 9. It holds as long as %1 in the help text stands right after that option, in a
    // translated text too.
    constexpr qsizetype kFirstColumn = 9; // after "  --type "
    constexpr qsizetype kWidth = 80;
    // The 20 blanks match the column where the option descriptions begin in the help text, so a
    // change of that column has to be made in both places.
    const QString indent(20, u' ');
    QString text;
    // Kept apart from the length of text, which lacks the option's own 9 characters and, once
    // wrapped, holds the earlier lines as well.
    qsizetype column = kFirstColumn;
    const QStringList words = TypeWords();
    for (qsizetype i = 0; i < words.size(); ++i) {
        // The bar belongs to the word before it, so it is measured with that word and stays at the
        // line's end when the next word wraps. The last word gets none, and an empty list of words
        // gives an empty text.
        const QString word = words[i] + (i + 1 < words.size() ? QStringLiteral("|") : QString());
        // A line may fill the 80 columns exactly. With the words in the order the help describes
        // them, both| to pattern| take 63 characters and bring the column from 9 to 72, list|
        // brings it to 77, and plain| would reach 83, so it starts a new line. Words are not
        // split: one longer than 60 characters, bar included, would still run past the width.
        if (column + word.size() > kWidth) {
            text += u'\n' + indent;
            // The new line already holds the indent, so counting restarts at 20 and not at 0; in
            // the same example plain| brings it to 26 and safe to 30.
            column = indent.size();
        }
        text += word;
        column += word.size();
    }
    return text;
}

} // namespace

// Needs no application object, so the entry point can ask before it has chosen between command and
// window. Later arguments don't count: a path followed by --help still opens the window.
bool IsCommandLineRequest(const QStringList &arguments)
{
    // An empty list gives an empty string here instead of an access out of range; it matches
    // nothing below, so the answer is false.
    const QString first = arguments.value(0);
    // Two leading dashes are enough, known option or not, so a mistyped --hlep gets a usage error
    // on the terminal rather than a window. Of the forms with one dash only -h is taken; Qt's own
    // options, such as -platform, pass on to the window when written that way.
    return kCommands.contains(first) || first == QLatin1String("-h") || first.startsWith(QLatin1String("--"));
}


// The text is put together anew on each call, so it follows the translator installed at that
// moment and the words TypeWords gives.
QString CommandLineHelp()
{
    // translate is static and works without an application object, giving the source text back
    // when no catalogue has a translation; the entry point relies on this for English. The joined
    // literals form one key into the catalogue, so even a small change of wording makes an
    // existing translation of the whole text miss. As the result goes through arg, a percent sign
    // followed by a digit would be taken as a place marker anywhere in it.
    return QCoreApplication::translate(
               "CommandLine",
               "Usage:\n"
               "  renamer [QT-OPTIONS] [PATH...]   start the program's window; a folder opens\n"
               "                                   there, files open their folder with them\n"
               "                                   selected\n"
               "  renamer rename FOLDER STEP [--then STEP]... [options]\n"
               "                                   rename FOLDER's listed files in one run; a\n"
               "                                   STEP is --type and that type's options, and\n"
               "                                   each step applies to the name the one before\n"
               "                                   it gave\n"
               "  renamer edit FOLDER [--select LIST] [--filter EXT] [--yes]\n"
               "                                   edit the names of FOLDER's listed files in\n"
               "                                   $VISUAL or $EDITOR (else vi), one a line, then\n"
               "                                   rename them so, as a run that can be undone;\n"
               "                                   it asks first on a terminal, and needs --yes\n"
               "                                   where there is none\n"
               "  renamer presets [--json]         list the saved presets, one name a line\n"
               "  renamer presets show NAME        print the command line a preset stands for\n"
               "  renamer presets delete NAME      delete a preset\n"
               "  renamer relabel INPUT OUTPUT [--product T] [--company T] [--website T]\n"
               "                  [--file-version A.B.C.D]\n"
               "                                   write a copy of the executable INPUT to OUTPUT\n"
               "                                   with other values in its version record\n"
               "  renamer history [--json]         list the kept runs, newest first: id, time,\n"
               "                                   number of files, state, folder\n"
               "  renamer undo [ID]                give the files of the newest finished or partly\n"
               "                                   undone run (or of run ID) their old names back,\n"
               "                                   and replaced files back from the Trash\n"
               "  renamer recover [ID] [--finish | --undo | --forget]\n"
               "                                   resolve a run that was interrupted: finish it,\n"
               "                                   or undo what it did, or forget it when its\n"
               "                                   folder is gone; without a flag, say what each\n"
               "                                   would do and change nothing\n"
               "  renamer --help                   show this text\n"
               "  renamer --version                show the product name and version\n"
               "\n"
               "Options of rename:\n"
               "  --type %1\n"
               "                    both: new name, counter and new extension; name: new name\n"
               "                    and counter; ext: new extension; prefix, suffix: text added\n"
               "                    before the name or before its extension (default none,\n"
               "                    which renames like name); replace: text found in each\n"
               "                    name replaced; case: each name's letter case changed;\n"
               "                    insert: text put in at a position; remove: characters\n"
               "                    taken out at a position; pattern: the whole name from\n"
               "                    a pattern with fields; list: the whole names from a\n"
               "                    list; plain: the name in plain Latin letters; safe:\n"
               "                    the whole name made safe for a Windows drive or the web\n"
               "  --name TEXT       new name, prefix or suffix (default empty)\n"
               "  --ext TEXT        new extension, without the dot\n"
               "  --start TEXT      starting number of the counter (default 1)\n"
               "  --pad, --no-pad   fill the counter with zeros to a width set by the number\n"
               "                    of listed files (default --pad)\n"
               "  --remember        report the advanced starting number after the run\n"
               "  --overwrite       replace a plain file that has the new name, listed or not;\n"
               "                    it goes to the Trash (by default the new name gets\n"
               "                    underscores until it is free)\n"
               "  --filter EXT      list only files ending in .EXT\n"
               "  --select LIST     which listed files to rename: all (default), or 1-based\n"
               "                    positions and ranges in name order, such as 2,5,7-9\n"
               "  --order ORDER     the order the files are numbered in: name (default),\n"
               "                    taken (the date each photo was taken, from its metadata,\n"
               "                    else its modification time) or modified\n"
               "  --time-shift [+|-][Nd]HH:MM[:SS]\n"
               "                    the camera's clock was off by this much: it is added to\n"
               "                    every date taken before the files are numbered by it or\n"
               "                    a pattern writes it (at most 365 days)\n"
               "  --find TEXT       replace: the text to find; letter case is ignored unless\n"
               "                    --match-case is given\n"
               "  --replace-with TEXT\n"
               "                    replace: what each match becomes (default empty)\n"
               "  --regex           replace: TEXT is a Perl-compatible regular expression;\n"
               "                    \\1 to \\9 in the replacement insert its groups\n"
               "  --match-case      replace: letter case must match\n"
               "  --case CASE       case: lower, upper, title (each word's first letter upper)\n"
               "                    or sentence (the first letter upper, the rest lower)\n"
               "  --apply-to PART   replace, case, insert, remove, plain: name (default,\n"
               "                    the text before the last dot), ext (the text after it)\n"
               "                    or whole\n"
               "  --text TEXT       insert: the text to put in\n"
               "  --at N            insert, remove: the position, in characters from the\n"
               "                    start (default 0, before the first)\n"
               "  --from-end        insert, remove: count the position from the end (0 is\n"
               "                    after the last character)\n"
               "  --count N         remove: how many characters go (default 1)\n"
               "  --pattern TEXT    pattern: the new name, with the fields {name} (the old\n"
               "                    name without its extension), {ext} (its extension; a\n"
               "                    dot before it goes when there is none), {n} (the\n"
               "                    counter, zero-filled as --pad says), {n:W} (the counter\n"
               "                    zero-filled to width W, 1 to 9), {taken} and\n"
               "                    {modified} (the date taken, else modified, and the date\n"
               "                    modified; {taken:FORMAT} in Qt's date format, default\n"
               "                    yyyy-MM-dd), {camera} (the camera's model), {folder}\n"
               "                    (the folder's name); a song's tags {artist}, {album},\n"
               "                    {title}, {track} ({track:W} zero-filled to width W),\n"
               "                    {disc}, {year}, {genre} (MP3, FLAC, Ogg, Opus, M4A); a\n"
               "                    document's {title} and {author} (PDF, OpenDocument,\n"
               "                    Office); {exif:KEY}, any key of a photo's metadata\n"
               "                    (Exif.Photo.LensModel); {{ and }} are braces\n"
               "  --missing TEXT    pattern: what a detail a file lacks is written as\n"
               "                    (default empty)\n"
               "  --list FILE       list: the new names, one a line, for the selected files\n"
               "                    in order, extension included; a line OLD<TAB>NEW renames\n"
               "                    the file OLD, whatever the order; FILE.csv holds two\n"
               "                    columns OLD,NEW; - reads standard input. The list must\n"
               "                    name every selected file once\n"
               "  --names TEXT      list: the list itself, its lines in one argument\n"
               "  --ascii           plain: down to ASCII (Grosse for Größe), not only to\n"
               "                    Latin letters; what is left becomes _\n"
               "  --form FORM       plain: nfc (default, composed letters, as Linux programs\n"
               "                    expect) or nfd (decomposed, as names from a Mac arrive)\n"
               "  --for TARGET      safe: windows (default: < > : \" \\ | ? * and control\n"
               "                    characters become _, trailing dots and spaces go, CON,\n"
               "                    AUX, COM1... get _ after them, long names are cut before\n"
               "                    the extension) or web (lower case; all but letters,\n"
               "                    digits, - _ and . becomes -, with no -- and no - at\n"
               "                    either end)\n"
               "  --then            the options that follow, from their --type on, are the\n"
               "                    next step's; one counter serves every step, advancing\n"
               "                    once per file, and only the last step's names are checked\n"
               "  --preset NAME     take the steps and run options from a saved preset, or\n"
               "                    from a file when NAME ends in .json; run options after it\n"
               "                    override the preset's; with step options it is an error\n"
               "  --save-preset NAME\n"
               "                    save the steps and run options as a preset once the plan\n"
               "                    is checked (replacing one of that name); presets are\n"
               "                    kept as NAME.json in $XDG_CONFIG_HOME/<product>/presets\n"
               "  --dry-run         print what would be renamed and touch nothing\n"
               "  --json            print the outcome as one JSON object\n"
               "\n"
               "An option's value may also be written --name=TEXT; a value that is itself one\n"
               "of the command's options, such as --name --dry-run, must be written that way.\n"
               "\n"
               "Output of rename: one line OLD -> NEW per renamed file, failures on standard\n"
               "error. A name holding a control character (a line break, tab, escape...),\n"
               "bytes that are not UTF-8, \" -> \" or a leading $' is written quoted as the\n"
               "shell's $'...': \\n, \\t, \\r, \\e, \\\\, \\' and \\xHH for any other such byte,\n"
               "so it reads back to the exact bytes. With --json every name is a string; a\n"
               "name that is not UTF-8 shows replacement characters there and comes with its\n"
               "exact bytes in base64 under the same key followed by \"Bytes\" (fromBytes,\n"
               "toBytes, replacesBytes, nameBytes). Each renamed or failed file also has\n"
               "\"status\" (renamed, underscores, replaces or failed) and \"note\" (who held\n"
               "a taken name, where a replaced file went, why a file failed), as the\n"
               "window's preview shows them; \"unchanged\" lists the selected files whose\n"
               "name stays.\n"
               "\n"
               "Every run is recorded before its first rename under\n"
               "$XDG_STATE_HOME/<product>/runs (default ~/.local/state); the last 50 are kept.\n"
               "A folder whose last run was interrupted is not renamed in, not even as a dry\n"
               "run, until that run is finished or undone. A run counts as undone only as far as its files came\n"
               "back; while some are left it is \"partly undone\" and can be undone again.\n"
               "\n"
               "Exit codes: 0 done, 1 refused or nothing to do (message on standard error),\n"
               "2 usage error, 3 some files could not be renamed, restored or finished (they\n"
               "are listed on standard error and stay as they are), or the files were renamed\n"
               "but the end of the run could not be recorded.\n")
        .arg(typeWordsWrapped());
}

// The arguments start with the command itself, without the program's name, as exact bytes.
// productName picks the folders for runs and presets, while versionText is printed as it stands.
// The entry point returns the result as the exit code of the process.
int RunCommandLine(const QList<QByteArray> &arguments, const QString &productName, const QString &versionText,
                   FILE *out, FILE *err)
{
    const QByteArray command = arguments.value(0);
    // A UsageError that leaves a command's function, such as one from ParseCommandArguments, ends
    // in the same catch as the unknown command below, so the functions called here need not print
    // usage errors themselves.
    try {
        // Help and version are answered before the history and the preset store are made, so they
        // don't depend on either folder. Arguments after them are ignored.
        if (command == "--help" || command == "-h") {
            WriteText(out, CommandLineHelp());
            return ExitCode::kDone;
        }
        if (command == "--version") {
            WriteText(out, versionText + u'\n');
            return ExitCode::kDone;
        }
        // Declared before the history that is given it, so it is destroyed after it; swapping the
        // two would break that order.
        FileOperations operations;
        // Both folders follow from the product name in the version record, so a copy relabelled
        // with another product name looks elsewhere and doesn't find the runs and presets kept
        // under this one.
        const RunHistory history(RunHistory::folderFor(productName), operations);
        const PresetStore presets(PresetStore::folderFor(productName));
        // This command and the next two get their arguments as bytes, since a path turned into
        // text and back could name another file when it isn't valid UTF-8.
        if (command == "rename")
            return RunRenameCommand(arguments.mid(1), history, presets, out, err);
        // The one command handed standard input here, next to the two output streams.
        if (command == "edit")
            return RunEditCommand(arguments.mid(1), history, presets, stdin, out, err);
        // Works on the two executables named in its arguments and gets neither the history nor the
        // presets, so a relabel isn't recorded as a run.
        if (command == "relabel")
            return RunRelabelCommand(arguments.mid(1), out, err);
        // These take ids and flags only, never paths.
        QStringList text;
        // Decoding loses bytes that aren't valid UTF-8, which become replacement characters. A
        // command that takes paths therefore has to be matched above this loop and be given the
        // bytes.
        for (const QByteArray &argument : arguments)
            text.append(QString::fromUtf8(argument));
        if (command == "history")
            return RunHistoryCommand(text, history, out, err);
        if (command == "undo")
            return RunUndoCommand(text, history, out, err);
        if (command == "recover")
            return RunRecoverCommand(text, history, out, err);
        // Gets the preset store where the three commands above get the run history.
        if (command == "presets")
            return RunPresetsCommand(text, presets, out, err);
        // Reached mainly by unknown options with two dashes, which IsCommandLineRequest lets
        // through: --foo matches no comparison above and ends here. A mistyped plain word such as
        // renam doesn't come this far from the entry point, as it counts as a path for the window.
        throw UsageError(
            QCoreApplication::translate("CommandLine", "unknown command \"%1\"").arg(DisplayName(command)));
    } catch (const UsageError &error) {
        // Goes to the error stream, so a script that reads the command's output doesn't take the
        // message for a result. The line break before the hint is part of the translated text, so
        // a translation has to keep it.
        WriteText(err,
                  QStringLiteral("renamer: ") + error.text
                      + QCoreApplication::translate("CommandLine", "\nTry \"renamer --help\".\n"));
        // Only a UsageError becomes this code; the other outcomes are the values the commands'
        // functions return, passed on unchanged.
        return ExitCode::kUsage;
    }
}
