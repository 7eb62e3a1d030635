<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owned By:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program is protected by copyright law. Copying or passing on this program, or any part of it, without the owner&apos;s permission is not allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrowserWindow</name>
    <message>
        <source>Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>browse the entered url</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening page %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandArguments</name>
    <message>
        <source>option %1 takes no value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option %1 needs a value, not the option %2 (to give that text, write %1=%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage:
  renamer [QT-OPTIONS] [PATH...]   start the program&apos;s window; a folder opens
                                   there, files open their folder with them
                                   selected
  renamer rename FOLDER [options]  rename FOLDER&apos;s listed files in one run
  renamer relabel INPUT OUTPUT [--product T] [--company T] [--website T]
                  [--file-version A.B.C.D]
                                   write a copy of the executable INPUT to OUTPUT
                                   with other values in its version record
  renamer history [--json]         list the kept runs, newest first: id, time,
                                   number of files, state, folder
  renamer undo [ID]                give the files of the newest finished or partly
                                   undone run (or of run ID) their old names back,
                                   and replaced files back from the Trash
  renamer recover [ID] [--finish | --undo | --forget]
                                   resolve a run that was interrupted: finish it,
                                   or undo what it did, or forget it when its
                                   folder is gone; without a flag, say what each
                                   would do and change nothing
  renamer --help                   show this text
  renamer --version                show the product name and version

Options of rename:
  --type %1
                    both: new name, counter and new extension; name: new name
                    and counter; ext: new extension; prefix, suffix: text added
                    before the name or before its extension (default none,
                    which renames like name)
  --name TEXT       new name, prefix or suffix (default empty)
  --ext TEXT        new extension, without the dot
  --start TEXT      starting number of the counter (default 1)
  --pad, --no-pad   fill the counter with zeros to a width set by the number
                    of listed files (default --pad)
  --remember        report the advanced starting number after the run
  --overwrite       replace a plain file that has the new name, listed or not;
                    it goes to the Trash (by default the new name gets
                    underscores until it is free)
  --filter EXT      list only files ending in .EXT
  --select LIST     which listed files to rename: all (default), or 1-based
                    positions and ranges in name order, such as 2,5,7-9
  --dry-run         print what would be renamed and touch nothing
  --json            print the outcome as one JSON object

An option&apos;s value may also be written --name=TEXT; a value that is itself one
of the command&apos;s options, such as --name --dry-run, must be written that way.

Output of rename: one line OLD -&gt; NEW per renamed file, failures on standard
error. A name holding a control character (a line break, tab, escape...),
bytes that are not UTF-8, &quot; -&gt; &quot; or a leading $&apos; is written quoted as the
shell&apos;s $&apos;...&apos;: \n, \t, \r, \e, \\, \&apos; and \xHH for any other such byte,
so it reads back to the exact bytes. With --json every name is a string; a
name that is not UTF-8 shows replacement characters there and comes with its
exact bytes in base64 under the same key followed by &quot;Bytes&quot; (fromBytes,
toBytes, replacesBytes, nameBytes). Each renamed or failed file also has
&quot;status&quot; (renamed, underscores, replaces or failed) and &quot;note&quot; (who held
a taken name, where a replaced file went, why a file failed), as the
window&apos;s preview shows them; &quot;unchanged&quot; lists the selected files whose
name stays.

Every run is recorded before its first rename under
$XDG_STATE_HOME/&lt;product&gt;/runs (default ~/.local/state); the last 50 are kept.
A folder whose last run was interrupted is not renamed in until that run is
finished or undone. A run counts as undone only as far as its files came
back; while some are left it is &quot;partly undone&quot; and can be undone again.

Exit codes: 0 done, 1 refused or nothing to do (message on standard error),
2 usage error, 3 some files could not be renamed, restored or finished (they
are listed on standard error and stay as they are), or the files were renamed
but the end of the run could not be recorded.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Try &quot;renamer --help&quot;.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>%1 is taken by a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is taken by a hidden file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is taken by a special file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is taken by another selected file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is taken by another file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>renamed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gets underscores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>replaces a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>can&apos;t be renamed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new name is not a valid file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new name is too long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file with the new name appeared meanwhile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another file was put under this name after the run was planned; it was left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is a link to the file it would replace, which would be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new name is another link to this same file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be moved to the Trash, so it was not replaced: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must enter a file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must enter a file extension.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must choose a starting number to increment filenames.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must enter prefix.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must enter suffix.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name must not contain a slash (/) or a null character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file extension must not contain a slash (/) or a null character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The prefix must not contain a slash (/) or a null character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The suffix must not contain a slash (/) or a null character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The starting number must be a whole number from -2147483648 to 2147483647.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The starting number is too large: counting up for every selected file would pass 2147483647.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder changed since it was listed; it has been read again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another rename is running in this folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 can&apos;t be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its name is not one this program gives a journal, so it is not used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The journal is not a plain file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder of kept runs %1 can&apos;t be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 could not be made: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 could not be opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the journal could not be made in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the journal could not be written in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no run %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The journal of run %1 can&apos;t be opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run %1 is in the hands of another program just now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run %1 can&apos;t be used, so it was left as it is. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The journal is damaged: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The journal was written by another version of the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a run journal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its checksum does not match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its plan is not closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it ends within its header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it ends within its list of files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its start time can&apos;t be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder can&apos;t be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder&apos;s identity can&apos;t be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its Trash folder can&apos;t be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its number of files can&apos;t be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its header is incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its header holds an unknown line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 of its list of files can&apos;t be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 of its list of files names no file of its folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than any journal of a run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The journal can&apos;t be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a line of it is far too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>replaces %1 (moved to the Trash)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 can&apos;t be opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 is no longer the folder the run renamed in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program is renaming in the folder %1 just now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is taken by another file now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file was changed after the run: another file has its name now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo run %1 first: it renamed these files since.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its old name %1 is taken by another file now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The replaced file is no longer in the Trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It could not come back from the Trash: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The journal could not be marked undone: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run replaced no file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be moved to the Trash: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its new name %1 is taken by another file now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The journal could not be marked finished: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 of run %2 is still there: finish the run or undo it instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The journal could not be marked forgotten: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Trash folder %1 could not be made: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Trash folder %1 could not be opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Trash folder %1 is on another volume.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The volume of the folder has no Trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Trash folder %1 is not the user&apos;s own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Trash folder %1 is not the Trash of this folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopBrowser</name>
    <message>
        <source>No web browser could be started to open %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Readme/Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show at Startup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Undo Last Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These don&apos;t exist and were not opened:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These are not in the folder that opened and were not selected:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The files were renamed, but the record of the run could not be completed: %1. It can still be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>... and %Ln more.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files could not be renamed and keep their old names:</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rename Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preview New Names...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About &amp;this software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renaming Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t overwrite existing files if the new filename is already in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember the last starting number used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad numbers in file name with zeros (File001.jpg, File002.jpg, etc...)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Filter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renaming Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the files you want to rename:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewModel</name>
    <message>
        <source>%1 renamed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 gets underscores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 get underscores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 replaces a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 replace files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 can&apos;t be renamed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Preview New Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a row to see it in full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renaming... The new names show here again once the run is done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(updating...)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Relabel</name>
    <message>
        <source>the %1 is not valid UTF-8 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 contains a control character (such as a line break or a tab)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file version &quot;%1&quot; is not a version: give up to four whole numbers from 0 to 65535 separated by dots, such as 2.5.0.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a complete ELF program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an executable with a version record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the version record in &quot;%1&quot; is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the new version record takes %1 bytes, but &quot;%2&quot; has room for %3; shorten the product name, company name or website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUTPUT &quot;%1&quot; is the input itself; the input is never changed, so name another file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUTPUT &quot;%1&quot; is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUTPUT &quot;%1&quot; exists and is not a regular file; name a new file or a regular one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrote &quot;%1&quot;: product &quot;%2&quot;, company &quot;%3&quot;, website &quot;%4&quot;, version %5
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RelabelCommand</name>
    <message>
        <source> for relabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>relabel needs exactly two paths, INPUT and OUTPUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. Nothing was written.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the path %1 is not valid UTF-8, which relabel does not support</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RenameCommand</name>
    <message>
        <source>The value of %1 is not valid UTF-8 text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rename needs a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only one folder may be given, not also &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown renaming type &quot;%1&quot; (use %2 or %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; can&apos;t be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--select &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a position or a range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>position %1 is beyond the %2 listed files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The files were renamed, but the record of the run could not be completed: %1. It can still be undone.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to rename: no file in %1 is selected.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to rename: every selected file has its new name already.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunPrompts</name>
    <message numerus="yes">
        <source>&amp;Undo Renaming of %Ln Files in %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files renamed. Ctrl+Z undoes it.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %Ln more.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>These files were left as they are:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no rename to undo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Undo Renaming of %Ln Files in %1?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The files renamed in %1 get their old names back, and the files the run replaced come back from the Trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The files renamed in %1 get their old names back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln files have their old names again.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>A rename in %1 was interrupted, and the folder is gone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run can&apos;t be finished or undone. &quot;Forget It&quot; lets it go, so that this question doesn&apos;t come back; nothing on disk changes. &quot;Later&quot; asks again at the next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A rename in %1 was interrupted: %2 of %3 files have their new names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget It</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The interrupted run is finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The interrupted run is undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>&quot;Finish&quot; gives the other %Ln files their new names too.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;Undo&quot; gives the %Ln renamed files their old names back.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No file is lost either way. &quot;Later&quot; asks again at the next start.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunsCommands</name>
    <message>
        <source>%1: unexpected argument %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run %1 in %2 finished: %3 files renamed.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run %1 in %2 undone: %3 files restored.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run %1 in %2 was not undone: %3 files restored. It can still be undone.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run %1 in %2 is forgotten.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No runs are kept.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  (%1 files not restored yet)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  (the folder is gone: renamer recover %1 --forget lets the run go)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to undo.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run %1 was undone already.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recover: choose one of --finish, --undo and --forget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No run was interrupted.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run %1 is not an interrupted run.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run %1: %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  It can&apos;t be finished or undone any more; renamer recover %1 --forget lets it go.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run %1 in %2 was interrupted after %3 of %4 renames.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  renamer recover --finish  renames the other %1 files to their new names
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  renamer recover --undo    gives the %1 renamed files their old names back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and brings %1 replaced files back from the Trash
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  %1 files are under neither name any more; either way they stay as they are
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An earlier run in this folder was interrupted (run %1). Finish it with &quot;renamer recover --finish&quot; or undo it with &quot;renamer recover --undo&quot;, then rename again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
