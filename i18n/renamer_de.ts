<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Owned By:</source>
        <translation>Inhaber:</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Website:</translation>
    </message>
    <message>
        <source>This program is protected by copyright law. Copying or passing on this program, or any part of it, without the owner&apos;s permission is not allowed.</source>
        <translation>Dieses Programm ist urheberrechtlich geschützt. Es darf ohne Erlaubnis des Inhabers weder ganz noch in Teilen kopiert oder weitergegeben werden.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
</context>
<context>
    <name>BrowserWindow</name>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Los</translation>
    </message>
    <message>
        <source>browse the entered url</source>
        <translation>die eingegebene Adresse öffnen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>back</source>
        <translation>zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>vor</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>anhalten</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>neu laden</translation>
    </message>
    <message>
        <source>Opening page %1...</source>
        <translation>Seite %1 wird geöffnet …</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>CommandArguments</name>
    <message>
        <source>option %1 takes no value</source>
        <translation>Die Option %1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>Die Option %1 braucht einen Wert</translation>
    </message>
    <message>
        <source>option %1 needs a value, not the option %2 (to give that text, write %1=%2)</source>
        <translation>Die Option %1 braucht einen Wert, nicht die Option %2 (um diesen Text anzugeben, schreiben Sie %1=%2)</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>unbekannter Befehl „%1“</translation>
    </message>
    <message>
        <source>
Try &quot;renamer --help&quot;.
</source>
        <translation>
Siehe „renamer --help“.
</translation>
    </message>
    <message>
        <source>Usage:
  renamer [QT-OPTIONS] [PATH...]   start the program&apos;s window; a folder opens
                                   there, files open their folder with them
                                   selected
  renamer rename FOLDER STEP [--then STEP]... [options]
                                   rename FOLDER&apos;s listed files in one run; a
                                   STEP is --type and that type&apos;s options, and
                                   each step applies to the name the one before
                                   it gave
  renamer edit FOLDER [--select LIST] [--filter EXT] [--yes]
                                   edit the names of FOLDER&apos;s listed files in
                                   $VISUAL or $EDITOR (else vi), one a line, then
                                   rename them so, as a run that can be undone;
                                   it asks first on a terminal, and needs --yes
                                   where there is none
  renamer presets [--json]         list the saved presets, one name a line
  renamer presets show NAME        print the command line a preset stands for
  renamer presets delete NAME      delete a preset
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
                    which renames like name); replace: text found in each
                    name replaced; case: each name&apos;s letter case changed;
                    insert: text put in at a position; remove: characters
                    taken out at a position; pattern: the whole name from
                    a pattern with fields; list: the whole names from a
                    list; plain: the name in plain Latin letters; safe:
                    the whole name made safe for a Windows drive or the web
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
  --order ORDER     the order the files are numbered in: name (default),
                    taken (the date each photo was taken, from its metadata,
                    else its modification time) or modified
  --time-shift [+|-][Nd]HH:MM[:SS]
                    the camera&apos;s clock was off by this much: it is added to
                    every date taken before the files are numbered by it or
                    a pattern writes it (at most 365 days)
  --find TEXT       replace: the text to find; letter case is ignored unless
                    --match-case is given
  --replace-with TEXT
                    replace: what each match becomes (default empty)
  --regex           replace: TEXT is a Perl-compatible regular expression;
                    \1 to \9 in the replacement insert its groups
  --match-case      replace: letter case must match
  --case CASE       case: lower, upper, title (each word&apos;s first letter upper)
                    or sentence (the first letter upper, the rest lower)
  --apply-to PART   replace, case, insert, remove, plain: name (default,
                    the text before the last dot), ext (the text after it)
                    or whole
  --text TEXT       insert: the text to put in
  --at N            insert, remove: the position, in characters from the
                    start (default 0, before the first)
  --from-end        insert, remove: count the position from the end (0 is
                    after the last character)
  --count N         remove: how many characters go (default 1)
  --pattern TEXT    pattern: the new name, with the fields {name} (the old
                    name without its extension), {ext} (its extension; a
                    dot before it goes when there is none), {n} (the
                    counter, zero-filled as --pad says), {n:W} (the counter
                    zero-filled to width W, 1 to 9), {taken} and
                    {modified} (the date taken, else modified, and the date
                    modified; {taken:FORMAT} in Qt&apos;s date format, default
                    yyyy-MM-dd), {camera} (the camera&apos;s model), {folder}
                    (the folder&apos;s name); a song&apos;s tags {artist}, {album},
                    {title}, {track} ({track:W} zero-filled to width W),
                    {disc}, {year}, {genre} (MP3, FLAC, Ogg, Opus, M4A); a
                    document&apos;s {title} and {author} (PDF, OpenDocument,
                    Office); {exif:KEY}, any key of a photo&apos;s metadata
                    (Exif.Photo.LensModel); {{ and }} are braces
  --missing TEXT    pattern: what a detail a file lacks is written as
                    (default empty)
  --list FILE       list: the new names, one a line, for the selected files
                    in order, extension included; a line OLD&lt;TAB&gt;NEW renames
                    the file OLD, whatever the order; FILE.csv holds two
                    columns OLD,NEW; - reads standard input. The list must
                    name every selected file once
  --names TEXT      list: the list itself, its lines in one argument
  --ascii           plain: down to ASCII (Grosse for Größe), not only to
                    Latin letters; what is left becomes _
  --form FORM       plain: nfc (default, composed letters, as Linux programs
                    expect) or nfd (decomposed, as names from a Mac arrive)
  --for TARGET      safe: windows (default: &lt; &gt; : &quot; \ | ? * and control
                    characters become _, trailing dots and spaces go, CON,
                    AUX, COM1... get _ after them, long names are cut before
                    the extension) or web (lower case; all but letters,
                    digits, - _ and . becomes -, with no -- and no - at
                    either end)
  --then            the options that follow, from their --type on, are the
                    next step&apos;s; one counter serves every step, advancing
                    once per file, and only the last step&apos;s names are checked
  --preset NAME     take the steps and run options from a saved preset, or
                    from a file when NAME ends in .json; run options after it
                    override the preset&apos;s; with step options it is an error
  --save-preset NAME
                    save the steps and run options as a preset once the plan
                    is checked (replacing one of that name); presets are
                    kept as NAME.json in $XDG_CONFIG_HOME/&lt;product&gt;/presets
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
A folder whose last run was interrupted is not renamed in, not even as a dry
run, until that run is finished or undone. A run counts as undone only as far as its files came
back; while some are left it is &quot;partly undone&quot; and can be undone again.

Exit codes: 0 done, 1 refused or nothing to do (message on standard error),
2 usage error, 3 some files could not be renamed, restored or finished (they
are listed on standard error and stay as they are), or the files were renamed
but the end of the run could not be recorded.
</source>
        <translation>Aufruf:
  renamer [QT-OPTIONEN] [PFAD...]  das Programmfenster öffnen; ein Ordner wird
                                   dort geöffnet, Dateien öffnen ihren Ordner
                                   und sind darin ausgewählt
  renamer rename ORDNER SCHRITT [--then SCHRITT]... [Optionen]
                                   die aufgelisteten Dateien von ORDNER in
                                   einem Lauf umbenennen; ein SCHRITT ist --type
                                   mit den Optionen dieser Art, und jeder Schritt
                                   wirkt auf den Namen, den der davor ergab
  renamer edit ORDNER [--select LISTE] [--filter ENDUNG] [--yes]
                                   die Namen der gelisteten Dateien von ORDNER
                                   in $VISUAL oder $EDITOR (sonst vi) bearbeiten,
                                   einen je Zeile, dann so umbenennen, als Lauf,
                                   der sich rückgängig machen lässt; auf einem
                                   Terminal fragt es zuerst, ohne eines braucht
                                   es --yes
  renamer presets [--json]         die gespeicherten Vorlagen auflisten, ein
                                   Name je Zeile
  renamer presets show NAME        die Befehlszeile einer Vorlage ausgeben
  renamer presets delete NAME      eine Vorlage löschen
  renamer relabel INPUT OUTPUT [--product T] [--company T] [--website T]
                  [--file-version A.B.C.D]
                                   eine Kopie des Programms INPUT nach OUTPUT
                                   schreiben, mit anderen Versionsangaben
  renamer history [--json]         die aufbewahrten Läufe auflisten, neueste
                                   zuerst: Kennung, Zeit, Anzahl der Dateien,
                                   Zustand, Ordner
  renamer undo [ID]                den Dateien des neuesten abgeschlossenen oder
                                   teilweise rückgängig gemachten Laufs (oder des
                                   Laufs ID) ihre alten Namen zurückgeben und
                                   ersetzte Dateien aus dem Papierkorb holen
  renamer recover [ID] [--finish | --undo | --forget]
                                   einen unterbrochenen Lauf auflösen: ihn
                                   abschließen, rückgängig machen oder vergessen,
                                   wenn sein Ordner fehlt; ohne Schalter sagen,
                                   was jede Wahl täte, und nichts ändern
  renamer --help                   diesen Text zeigen
  renamer --version                Produktname und Version zeigen

Optionen von rename:
  --type %1
                    both: neuer Name, Zähler und neue Endung; name: neuer Name
                    und Zähler; ext: neue Endung; prefix, suffix: Text vor dem
                    Namen oder vor seiner Endung (Vorgabe none, benennt wie
                    name um); replace: gefundener Text in jedem Namen ersetzt;
                    case: Groß-/Kleinschreibung jedes Namens geändert;
                    insert: Text an einer Position eingefügt; remove: Zeichen
                    an einer Position entfernt; pattern: der ganze Name aus
                    einem Muster mit Feldern; list: die ganzen Namen aus einer
                    Liste; plain: der Name in schlichten lateinischen
                    Buchstaben; safe: der ganze Name sicher für ein
                    Windows-Laufwerk oder das Web
  --name TEXT       neuer Name, Präfix oder Suffix (Vorgabe leer)
  --ext TEXT        neue Endung, ohne Punkt
  --start TEXT      Startnummer des Zählers (Vorgabe 1)
  --pad, --no-pad   den Zähler mit Nullen auf eine Breite auffüllen, die sich
                    aus der Zahl der aufgelisteten Dateien ergibt (Vorgabe --pad)
  --remember        nach dem Lauf die weitergezählte Startnummer melden
  --overwrite       eine gewöhnliche Datei mit dem neuen Namen ersetzen,
                    aufgelistet oder nicht; sie kommt in den Papierkorb
                    (sonst erhält der neue Name Unterstriche, bis er frei ist)
  --filter EXT      nur Dateien mit der Endung .EXT auflisten
  --select LISTE    welche aufgelisteten Dateien umbenannt werden: all
                    (Vorgabe) oder Positionen ab 1 und Bereiche in
                    Namensreihenfolge, etwa 2,5,7-9
  --order ORDNUNG   die Reihenfolge, in der gezählt wird: name (Vorgabe),
                    taken (das Aufnahmedatum jedes Fotos aus seinen Metadaten,
                    sonst seine Änderungszeit) oder modified
  --time-shift [+|-][Nd]HH:MM[:SS]
                    um so viel ging die Uhr der Kamera falsch: es wird jedem
                    Aufnahmedatum hinzugefügt, bevor die Dateien danach
                    nummeriert werden oder ein Muster es schreibt (höchstens
                    365 Tage)
  --find TEXT       replace: der zu suchende Text; Groß-/Kleinschreibung zählt
                    nur mit --match-case
  --replace-with TEXT
                    replace: wodurch jeder Treffer ersetzt wird (Vorgabe leer)
  --regex           replace: TEXT ist ein Perl-kompatibler regulärer Ausdruck;
                    \1 bis \9 im Ersatztext fügen seine Gruppen ein
  --match-case      replace: Groß-/Kleinschreibung muss übereinstimmen
  --case SCHREIBUNG case: lower, upper, title (erster Buchstabe jedes Worts
                    groß) oder sentence (erster Buchstabe groß, der Rest klein)
  --apply-to TEIL   replace, case, insert, remove, plain: name (Vorgabe, der
                    Text vor dem letzten Punkt), ext (der Text danach) oder
                    whole
  --text TEXT       insert: der einzufügende Text
  --at N            insert, remove: die Position in Zeichen vom Anfang
                    (Vorgabe 0, vor dem ersten)
  --from-end        insert, remove: die Position vom Ende an zählen (0 ist
                    nach dem letzten Zeichen)
  --count N         remove: wie viele Zeichen wegfallen (Vorgabe 1)
  --pattern TEXT    pattern: der neue Name, mit den Feldern {name} (der alte
                    Name ohne Endung), {ext} (seine Endung; ein Punkt davor
                    entfällt, wenn es keine gibt), {n} (der Zähler, mit
                    Nullen aufgefüllt, wie --pad sagt), {n:W} (der Zähler auf
                    die Breite W aufgefüllt, 1 bis 9), {taken} und {modified}
                    (Aufnahmedatum, sonst Änderungsdatum, und Änderungsdatum;
                    {taken:FORMAT} im Datumsformat von Qt, Vorgabe
                    yyyy-MM-dd), {camera} (das Kameramodell), {folder} (der
                    Name des Ordners); die Tags eines Lieds {artist}, {album},
                    {title}, {track} ({track:B} mit Nullen auf Breite B),
                    {disc}, {year}, {genre} (MP3, FLAC, Ogg, Opus, M4A);
                    {title} und {author} eines Dokuments (PDF, OpenDocument,
                    Office); {exif:SCHLÜSSEL}, jeder Schlüssel der Metadaten
                    eines Fotos (Exif.Photo.LensModel); {{ und }} sind Klammern
  --missing TEXT    pattern: als was eine Angabe geschrieben wird, die einer
                    Datei fehlt (Vorgabe leer)
  --list DATEI      list: die neuen Namen, einer je Zeile, für die gewählten
                    Dateien der Reihe nach, mit Endung; eine Zeile ALT&lt;TAB&gt;NEU
                    benennt die Datei ALT um, gleich in welcher Reihenfolge;
                    DATEI.csv hält zwei Spalten ALT,NEU; - liest die
                    Standardeingabe. Die Liste muss jede gewählte Datei
                    einmal nennen
  --names TEXT      list: die Liste selbst, ihre Zeilen in einem Argument
  --ascii           plain: bis hinunter zu ASCII (Grosse für Größe), nicht nur
                    zu lateinischen Buchstaben; was übrig bleibt, wird zu _
  --form FORM       plain: nfc (Vorgabe, zusammengesetzte Buchstaben, wie
                    Linux-Programme sie erwarten) oder nfd (zerlegt, wie Namen
                    vom Mac ankommen)
  --for ZIEL        safe: windows (Vorgabe: &lt; &gt; : &quot; \ | ? * und Steuerzeichen
                    werden zu _, Punkte und Leerzeichen am Ende fallen weg,
                    CON, AUX, COM1... erhalten ein _ dahinter, lange Namen
                    werden vor der Endung gekürzt) oder web (Kleinschreibung;
                    alles außer Buchstaben, Ziffern, - _ und . wird zu -,
                    ohne -- und ohne - an einem der Enden)
  --then            die folgenden Optionen, ab ihrem --type, gehören zum
                    nächsten Schritt; ein Zähler dient allen Schritten und
                    zählt je Datei einmal weiter; geprüft werden nur die
                    Namen des letzten Schritts
  --preset NAME     Schritte und Laufoptionen aus einer gespeicherten Vorlage
                    nehmen, oder aus einer Datei, wenn NAME auf .json endet;
                    Laufoptionen danach gehen der Vorlage vor; mit
                    Schritt-Optionen ist es ein Fehler
  --save-preset NAME
                    Schritte und Laufoptionen als Vorlage speichern, sobald
                    der Plan geprüft ist (eine gleichnamige wird ersetzt);
                    Vorlagen liegen als NAME.json in
                    $XDG_CONFIG_HOME/&lt;product&gt;/presets
  --dry-run         zeigen, was umbenannt würde, und nichts anfassen
  --json            das Ergebnis als ein JSON-Objekt ausgeben

Der Wert einer Option kann auch als --name=TEXT geschrieben werden; ein Wert,
der selbst eine Option des Befehls ist, etwa --name --dry-run, muss so
geschrieben werden.

Ausgabe von rename: eine Zeile ALT -&gt; NEU je umbenannter Datei, Fehler auf der
Standardfehlerausgabe. Ein Name mit einem Steuerzeichen (Zeilenumbruch,
Tabulator, Escape ...), mit Bytes, die kein UTF-8 sind, mit &quot; -&gt; &quot; oder einem
führenden $&apos; wird in Anführung wie $&apos;...&apos; der Shell geschrieben: \n, \t, \r,
\e, \\, \&apos; und \xHH für jedes andere solche Byte, sodass er sich zu genau
denselben Bytes zurücklesen lässt. Mit --json ist jeder Name eine
Zeichenkette; ein Name, der kein UTF-8 ist, zeigt dort Ersatzzeichen und kommt
mit seinen genauen Bytes in Base64 unter demselben Schlüssel mit angehängtem
&quot;Bytes&quot; (fromBytes, toBytes, replacesBytes, nameBytes). Jede umbenannte oder
gescheiterte Datei hat auch &quot;status&quot; (renamed, underscores, replaces oder
failed) und &quot;note&quot; (wer einen belegten Namen hatte, wohin eine ersetzte Datei
kam, warum eine Datei scheiterte), wie die Vorschau im Fenster sie zeigt;
&quot;unchanged&quot; listet die ausgewählten Dateien, deren Name bleibt.

Jeder Lauf wird vor seiner ersten Umbenennung aufgezeichnet, unter
$XDG_STATE_HOME/&lt;Produkt&gt;/runs (Vorgabe ~/.local/state); die letzten 50 bleiben
erhalten. In einem Ordner, dessen letzter Lauf unterbrochen wurde, wird nichts
umbenannt, auch nicht zur Probe, bis dieser Lauf abgeschlossen oder rückgängig gemacht ist. Ein Lauf
gilt nur so weit als rückgängig gemacht, wie seine Dateien zurückkamen;
solange welche fehlen, ist er &quot;partly undone&quot; und kann erneut rückgängig
gemacht werden.

Rückgabewerte: 0 erledigt, 1 abgelehnt oder nichts zu tun (Meldung auf der
Standardfehlerausgabe), 2 Aufruffehler, 3 einige Dateien konnten nicht
umbenannt, wiederhergestellt oder abgeschlossen werden (sie stehen auf der
Standardfehlerausgabe und bleiben, wie sie sind), oder die Dateien wurden
umbenannt, aber das Ende des Laufs konnte nicht aufgezeichnet werden.
</translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>%1 is taken by a folder</source>
        <translation>%1 ist durch einen Ordner belegt</translation>
    </message>
    <message>
        <source>%1 is taken by a hidden file</source>
        <translation>%1 ist durch eine versteckte Datei belegt</translation>
    </message>
    <message>
        <source>%1 is taken by a special file</source>
        <translation>%1 ist durch eine Spezialdatei belegt</translation>
    </message>
    <message>
        <source>%1 is taken by another selected file</source>
        <translation>%1 ist durch eine andere ausgewählte Datei belegt</translation>
    </message>
    <message>
        <source>%1 is taken by another file</source>
        <translation>%1 ist durch eine andere Datei belegt</translation>
    </message>
    <message>
        <source>renamed</source>
        <translation>umbenannt</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>unverändert</translation>
    </message>
    <message>
        <source>gets underscores</source>
        <translation>erhält Unterstriche</translation>
    </message>
    <message>
        <source>replaces a file</source>
        <translation>ersetzt eine Datei</translation>
    </message>
    <message>
        <source>can&apos;t be renamed</source>
        <translation>kann nicht umbenannt werden</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation>Die Datei existiert nicht mehr.</translation>
    </message>
    <message>
        <source>The new name is not a valid file name.</source>
        <translation>Der neue Name ist kein gültiger Dateiname.</translation>
    </message>
    <message>
        <source>The new name is too long.</source>
        <translation>Der neue Name ist zu lang.</translation>
    </message>
    <message>
        <source>A file with the new name appeared meanwhile.</source>
        <translation>Inzwischen ist eine Datei mit dem neuen Namen aufgetaucht.</translation>
    </message>
    <message>
        <source>Another file was put under this name after the run was planned; it was left as it is.</source>
        <translation>Nach der Planung des Laufs wurde eine andere Datei unter diesem Namen abgelegt; sie blieb unverändert.</translation>
    </message>
    <message>
        <source>The file is a link to the file it would replace, which would be lost.</source>
        <translation>Die Datei ist eine Verknüpfung zu der Datei, die sie ersetzen würde; diese ginge verloren.</translation>
    </message>
    <message>
        <source>The new name is another link to this same file.</source>
        <translation>Der neue Name ist eine weitere Verknüpfung zu genau dieser Datei.</translation>
    </message>
    <message>
        <source>%1 could not be moved to the Trash, so it was not replaced: %2</source>
        <translation>%1 konnte nicht in den Papierkorb verschoben werden und wurde daher nicht ersetzt: %2</translation>
    </message>
    <message>
        <source>You must enter a file name.</source>
        <translation>Bitte geben Sie einen Dateinamen ein.</translation>
    </message>
    <message>
        <source>You must enter a file extension.</source>
        <translation>Bitte geben Sie eine Dateiendung ein.</translation>
    </message>
    <message>
        <source>You must choose a starting number to increment filenames.</source>
        <translation>Bitte wählen Sie eine Startnummer für die Zählung der Dateinamen.</translation>
    </message>
    <message>
        <source>You must enter prefix.</source>
        <translation>Bitte geben Sie ein Präfix ein.</translation>
    </message>
    <message>
        <source>You must enter suffix.</source>
        <translation>Bitte geben Sie ein Suffix ein.</translation>
    </message>
    <message>
        <source>The file name must not contain a slash (/) or a null character.</source>
        <translation>Der Dateiname darf keinen Schrägstrich (/) und kein Nullzeichen enthalten.</translation>
    </message>
    <message>
        <source>The file extension must not contain a slash (/) or a null character.</source>
        <translation>Die Dateiendung darf keinen Schrägstrich (/) und kein Nullzeichen enthalten.</translation>
    </message>
    <message>
        <source>The prefix must not contain a slash (/) or a null character.</source>
        <translation>Das Präfix darf keinen Schrägstrich (/) und kein Nullzeichen enthalten.</translation>
    </message>
    <message>
        <source>The suffix must not contain a slash (/) or a null character.</source>
        <translation>Das Suffix darf keinen Schrägstrich (/) und kein Nullzeichen enthalten.</translation>
    </message>
    <message>
        <source>The starting number must be a whole number from -2147483648 to 2147483647.</source>
        <translation>Die Startnummer muss eine ganze Zahl von -2147483648 bis 2147483647 sein.</translation>
    </message>
    <message>
        <source>The starting number is too large: counting up for every selected file would pass 2147483647.</source>
        <translation>Die Startnummer ist zu groß: Beim Hochzählen für jede ausgewählte Datei würde 2147483647 überschritten.</translation>
    </message>
    <message>
        <source>The folder changed since it was listed; it has been read again.</source>
        <translation>Der Ordner hat sich seit dem Auflisten geändert; er wurde neu eingelesen.</translation>
    </message>
    <message>
        <source>Another rename is running in this folder.</source>
        <translation>In diesem Ordner läuft bereits eine andere Umbenennung.</translation>
    </message>
    <message>
        <source>The folder %1 can&apos;t be read: %2</source>
        <translation>Der Ordner %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Its name is not one this program gives a journal, so it is not used.</source>
        <translation>Diesen Namen gibt das Programm keinem Protokoll; die Datei wird daher nicht verwendet.</translation>
    </message>
    <message>
        <source>The journal is not a plain file.</source>
        <translation>Das Protokoll ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The folder of kept runs %1 can&apos;t be read: %2</source>
        <translation>Der Ordner der aufbewahrten Läufe %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the folder %1 could not be made: %2</source>
        <translation>der Ordner %1 konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>the folder %1 could not be opened: %2</source>
        <translation>der Ordner %1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>the journal could not be made in %1: %2</source>
        <translation>das Protokoll konnte in %1 nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>the journal could not be written in %1: %2</source>
        <translation>das Protokoll konnte in %1 nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>There is no run %1.</source>
        <translation>Es gibt keinen Lauf %1.</translation>
    </message>
    <message>
        <source>The journal of run %1 can&apos;t be opened: %2</source>
        <translation>Das Protokoll des Laufs %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Run %1 is in the hands of another program just now.</source>
        <translation>Lauf %1 wird gerade von einem anderen Programm bearbeitet.</translation>
    </message>
    <message>
        <source>Run %1 can&apos;t be used, so it was left as it is. %2</source>
        <translation>Lauf %1 kann nicht verwendet werden und blieb daher unverändert. %2</translation>
    </message>
    <message>
        <source>The journal is damaged: %1.</source>
        <translation>Das Protokoll ist beschädigt: %1.</translation>
    </message>
    <message>
        <source>The journal was written by another version of the program.</source>
        <translation>Das Protokoll wurde von einer anderen Version des Programms geschrieben.</translation>
    </message>
    <message>
        <source>The file is not a run journal.</source>
        <translation>Die Datei ist kein Protokoll eines Laufs.</translation>
    </message>
    <message>
        <source>its checksum does not match</source>
        <translation>seine Prüfsumme stimmt nicht</translation>
    </message>
    <message>
        <source>its plan is not closed</source>
        <translation>sein Plan ist nicht abgeschlossen</translation>
    </message>
    <message>
        <source>it ends within its header</source>
        <translation>es endet mitten im Kopf</translation>
    </message>
    <message>
        <source>it ends within its list of files</source>
        <translation>es endet mitten in der Dateiliste</translation>
    </message>
    <message>
        <source>its start time can&apos;t be read</source>
        <translation>seine Startzeit ist nicht lesbar</translation>
    </message>
    <message>
        <source>its folder can&apos;t be read</source>
        <translation>sein Ordner ist nicht lesbar</translation>
    </message>
    <message>
        <source>its folder&apos;s identity can&apos;t be read</source>
        <translation>die Kennung seines Ordners ist nicht lesbar</translation>
    </message>
    <message>
        <source>its Trash folder can&apos;t be read</source>
        <translation>sein Papierkorbordner ist nicht lesbar</translation>
    </message>
    <message>
        <source>its number of files can&apos;t be read</source>
        <translation>seine Dateianzahl ist nicht lesbar</translation>
    </message>
    <message>
        <source>its header is incomplete</source>
        <translation>sein Kopf ist unvollständig</translation>
    </message>
    <message>
        <source>its header holds an unknown line</source>
        <translation>sein Kopf enthält eine unbekannte Zeile</translation>
    </message>
    <message>
        <source>line %1 of its list of files can&apos;t be read</source>
        <translation>Zeile %1 seiner Dateiliste ist nicht lesbar</translation>
    </message>
    <message>
        <source>line %1 of its list of files names no file of its folder</source>
        <translation>Zeile %1 seiner Dateiliste nennt keine Datei seines Ordners</translation>
    </message>
    <message>
        <source>it is larger than any journal of a run</source>
        <translation>es ist größer als jedes Protokoll eines Laufs</translation>
    </message>
    <message>
        <source>The journal can&apos;t be read: %1</source>
        <translation>Das Protokoll kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>a line of it is far too long</source>
        <translation>eine seiner Zeilen ist viel zu lang</translation>
    </message>
    <message>
        <source>replaces %1 (moved to the Trash)</source>
        <translation>ersetzt %1 (in den Papierkorb verschoben)</translation>
    </message>
    <message>
        <source>The folder %1 can&apos;t be opened: %2</source>
        <translation>Der Ordner %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The folder %1 is no longer the folder the run renamed in.</source>
        <translation>Der Ordner %1 ist nicht mehr der Ordner, in dem der Lauf umbenannt hat.</translation>
    </message>
    <message>
        <source>Another program is renaming in the folder %1 just now.</source>
        <translation>Ein anderes Programm benennt gerade im Ordner %1 um.</translation>
    </message>
    <message>
        <source>%1 is taken by another file now.</source>
        <translation>%1 ist jetzt durch eine andere Datei belegt.</translation>
    </message>
    <message>
        <source>The file was changed after the run: another file has its name now.</source>
        <translation>Die Datei wurde nach dem Lauf geändert: Eine andere Datei trägt jetzt ihren Namen.</translation>
    </message>
    <message>
        <source>Undo run %1 first: it renamed these files since.</source>
        <translation>Machen Sie zuerst Lauf %1 rückgängig: Er hat diese Dateien seither umbenannt.</translation>
    </message>
    <message>
        <source>Its old name %1 is taken by another file now.</source>
        <translation>Ihr alter Name %1 ist jetzt durch eine andere Datei belegt.</translation>
    </message>
    <message>
        <source>The replaced file is no longer in the Trash.</source>
        <translation>Die ersetzte Datei liegt nicht mehr im Papierkorb.</translation>
    </message>
    <message>
        <source>It could not come back from the Trash: %1</source>
        <translation>Sie konnte nicht aus dem Papierkorb zurückgeholt werden: %1</translation>
    </message>
    <message>
        <source>The journal could not be marked undone: %1</source>
        <translation>Das Protokoll konnte nicht als rückgängig gemacht markiert werden: %1</translation>
    </message>
    <message>
        <source>The run replaced no file.</source>
        <translation>Der Lauf hat keine Datei ersetzt.</translation>
    </message>
    <message>
        <source>%1 could not be moved to the Trash: %2</source>
        <translation>%1 konnte nicht in den Papierkorb verschoben werden: %2</translation>
    </message>
    <message>
        <source>Its new name %1 is taken by another file now.</source>
        <translation>Ihr neuer Name %1 ist jetzt durch eine andere Datei belegt.</translation>
    </message>
    <message>
        <source>The journal could not be marked finished: %1</source>
        <translation>Das Protokoll konnte nicht als abgeschlossen markiert werden: %1</translation>
    </message>
    <message>
        <source>The folder %1 of run %2 is still there: finish the run or undo it instead.</source>
        <translation>Der Ordner %1 von Lauf %2 existiert noch: Schließen Sie den Lauf stattdessen ab oder machen Sie ihn rückgängig.</translation>
    </message>
    <message>
        <source>The journal could not be marked forgotten: %1</source>
        <translation>Das Protokoll konnte nicht als vergessen markiert werden: %1</translation>
    </message>
    <message>
        <source>The Trash folder %1 could not be made: %2</source>
        <translation>Der Papierkorbordner %1 konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>The Trash folder %1 could not be opened: %2</source>
        <translation>Der Papierkorbordner %1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The Trash folder %1 is on another volume.</source>
        <translation>Der Papierkorbordner %1 liegt auf einem anderen Datenträger.</translation>
    </message>
    <message>
        <source>The volume of the folder has no Trash.</source>
        <translation>Der Datenträger des Ordners hat keinen Papierkorb.</translation>
    </message>
    <message>
        <source>The Trash folder %1 is not the user&apos;s own.</source>
        <translation>Der Papierkorbordner %1 gehört nicht dem Benutzer.</translation>
    </message>
    <message>
        <source>The Trash folder %1 is not the Trash of this folder.</source>
        <translation>Der Papierkorbordner %1 ist nicht der Papierkorb dieses Ordners.</translation>
    </message>
    <message>
        <source>Choose or Type the File Extension</source>
        <translation>Endung wählen oder eingeben</translation>
    </message>
    <message>
        <source>Change only the file name</source>
        <translation>Nur den Dateinamen ändern</translation>
    </message>
    <message>
        <source>New Name:</source>
        <translation>&amp;Neuer Name:</translation>
    </message>
    <message>
        <source>Change both file name and extension</source>
        <translation>Dateiname und Endung ändern</translation>
    </message>
    <message>
        <source>Change only the extension</source>
        <translation>Nur die Endung ändern</translation>
    </message>
    <message>
        <source>Add A Prefix</source>
        <translation>Präfix voranstellen</translation>
    </message>
    <message>
        <source>New Prefix:</source>
        <translation>&amp;Neues Präfix:</translation>
    </message>
    <message>
        <source>Add A Suffix</source>
        <translation>Suffix anhängen</translation>
    </message>
    <message>
        <source>New Suffix:</source>
        <translation>&amp;Neues Suffix:</translation>
    </message>
    <message>
        <source>Choose or Type</source>
        <translation>Wählen oder eingeben</translation>
    </message>
    <message>
        <source>An earlier run in this folder was interrupted (run %1). Finish it or undo it, then rename again.</source>
        <translation>Ein früherer Lauf in diesem Ordner wurde unterbrochen (Lauf %1). Schließen Sie ihn ab oder machen Sie ihn rückgängig, und benennen Sie dann erneut um.</translation>
    </message>
    <message>
        <source>The run could not be recorded, so nothing was renamed: %1</source>
        <translation>Der Lauf konnte nicht aufgezeichnet werden, deshalb wurde nichts umbenannt: %1</translation>
    </message>
    <message>
        <source>Nothing would be left of the name.</source>
        <translation>Vom Namen bliebe nichts übrig.</translation>
    </message>
    <message>
        <source>The regular expression takes too long to match this name.</source>
        <translation>Der reguläre Ausdruck braucht für diesen Namen zu lange.</translation>
    </message>
    <message>
        <source>The regular expression could not be matched against this name: %1</source>
        <translation>Der reguläre Ausdruck ließ sich nicht auf diesen Namen anwenden: %1</translation>
    </message>
    <message>
        <source>You must enter the text to find.</source>
        <translation>Bitte geben Sie den zu suchenden Text ein.</translation>
    </message>
    <message>
        <source>The replacement must not contain a slash (/) or a null character.</source>
        <translation>Der Ersatztext darf keinen Schrägstrich (/) und kein Nullzeichen enthalten.</translation>
    </message>
    <message>
        <source>The regular expression is not valid: %1 (at character %2).</source>
        <translation>Der reguläre Ausdruck ist ungültig: %1 (bei Zeichen %2).</translation>
    </message>
    <message>
        <source>The replacement inserts group \%1, but the regular expression has no group %1.</source>
        <translation>Der Ersatztext fügt die Gruppe \%1 ein, aber der reguläre Ausdruck hat keine Gruppe %1.</translation>
    </message>
    <message>
        <source>Replace Text</source>
        <translation>Text ersetzen</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Suche&amp;n:</translation>
    </message>
    <message>
        <source>Change Letter Case</source>
        <translation>Groß-/Kleinschreibung ändern</translation>
    </message>
    <message>
        <source>You must enter the text to insert.</source>
        <translation>Sie müssen den einzufügenden Text eingeben.</translation>
    </message>
    <message>
        <source>The text to insert must not contain a slash (/) or a null character.</source>
        <translation>Der einzufügende Text darf keinen Schrägstrich (/) und kein Nullzeichen enthalten.</translation>
    </message>
    <message>
        <source>The position must be a whole number, 0 or more.</source>
        <translation>Die Position muss eine ganze Zahl ab 0 sein.</translation>
    </message>
    <message>
        <source>The number of characters to remove must be a whole number, 0 or more.</source>
        <translation>Die Anzahl der zu entfernenden Zeichen muss eine ganze Zahl ab 0 sein.</translation>
    </message>
    <message>
        <source>Insert Text</source>
        <translation>Text einfügen</translation>
    </message>
    <message>
        <source>Insert:</source>
        <translation>Einfügen:</translation>
    </message>
    <message>
        <source>Remove Characters</source>
        <translation>Zeichen entfernen</translation>
    </message>
    <message>
        <source>You must enter a pattern.</source>
        <translation>Sie müssen ein Muster eingeben.</translation>
    </message>
    <message>
        <source>The pattern must not contain a slash (/) or a null character.</source>
        <translation>Das Muster darf keinen Schrägstrich (/) und kein Nullzeichen enthalten.</translation>
    </message>
    <message>
        <source>The pattern holds an unknown field: %1.</source>
        <translation>Das Muster enthält ein unbekanntes Feld: %1.</translation>
    </message>
    <message>
        <source>A field of the pattern is not closed: %1</source>
        <translation>Ein Feld des Musters ist nicht geschlossen: %1</translation>
    </message>
    <message>
        <source>The pattern holds a } that closes no field; write }} for a brace in the name.</source>
        <translation>Das Muster enthält ein }, das kein Feld schließt; schreiben Sie }} für eine Klammer im Namen.</translation>
    </message>
    <message>
        <source>The counter&apos;s width in %1 must be 1 to 9.</source>
        <translation>Die Breite des Zählers in %1 muss 1 bis 9 sein.</translation>
    </message>
    <message>
        <source>The date format in %1 gives nothing.</source>
        <translation>Das Datumsformat in %1 ergibt nichts.</translation>
    </message>
    <message>
        <source>Name From a Pattern</source>
        <translation>Name aus einem Muster</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Namensmuster:</translation>
    </message>
    <message>
        <source>missing closing parenthesis</source>
        <translation>schließende Klammer fehlt</translation>
    </message>
    <message>
        <source>a closing parenthesis without its opening one</source>
        <translation>eine schließende Klammer ohne öffnende</translation>
    </message>
    <message>
        <source>missing terminating ] for character class</source>
        <translation>schließende ] der Zeichenklasse fehlt</translation>
    </message>
    <message>
        <source>nothing to repeat</source>
        <translation>nichts zu wiederholen</translation>
    </message>
    <message>
        <source>the numbers of a repeat are in the wrong order</source>
        <translation>die Zahlen einer Wiederholung stehen in falscher Reihenfolge</translation>
    </message>
    <message>
        <source>a range of characters in the wrong order</source>
        <translation>ein Zeichenbereich in falscher Reihenfolge</translation>
    </message>
    <message>
        <source>a backslash at the end</source>
        <translation>ein umgekehrter Schrägstrich am Ende</translation>
    </message>
    <message>
        <source>a backslash followed by a character it can&apos;t escape</source>
        <translation>ein umgekehrter Schrägstrich vor einem Zeichen, das er nicht maskieren kann</translation>
    </message>
    <message>
        <source>a reference to a group that doesn&apos;t exist</source>
        <translation>ein Verweis auf eine Gruppe, die es nicht gibt</translation>
    </message>
    <message>
        <source>a lookbehind must match a fixed number of characters</source>
        <translation>ein Rückwärtsblick muss eine feste Zahl von Zeichen treffen</translation>
    </message>
    <message>
        <source>This drive is too full for the longer names: its folder would need more room than is left, and files could be lost. Make room on the drive, then rename again.</source>
        <translation>Dieses Laufwerk ist für die längeren Namen zu voll: Sein Ordner bräuchte mehr Platz, als frei ist, und Dateien könnten verloren gehen. Schaffen Sie Platz auf dem Laufwerk und benennen Sie dann erneut um.</translation>
    </message>
    <message>
        <source>the new name would hide the file</source>
        <translation>der neue Name würde die Datei verstecken</translation>
    </message>
    <message>
        <source>The drive lost this file when it refused the new name (%1), so the run stopped: check the drive before writing to it.</source>
        <translation>Das Laufwerk hat diese Datei verloren, als es den neuen Namen ablehnte (%1), daher wurde das Umbenennen angehalten: Prüfen Sie das Laufwerk, bevor Sie darauf schreiben.</translation>
    </message>
    <message>
        <source>Not renamed: the run stopped when the drive lost a file.</source>
        <translation>Nicht umbenannt: Das Umbenennen wurde angehalten, als das Laufwerk eine Datei verlor.</translation>
    </message>
    <message>
        <source>The file is left under its temporary name %1, so the run is not finished: recover finishes or undoes it.</source>
        <translation>Die Datei liegt noch unter ihrem vorläufigen Namen %1, daher ist der Lauf nicht abgeschlossen: recover schließt ihn ab oder macht ihn rückgängig.</translation>
    </message>
    <message>
        <source>Step %1 (%2): %3</source>
        <translation>Schritt %1 (%2): %3</translation>
    </message>
    <message>
        <source>unknown value &quot;%1&quot; of %2 (use %3 or %4)</source>
        <translation>unbekannter Wert „%1“ von %2 (%3 oder %4 verwenden)</translation>
    </message>
    <message>
        <source>%1 needs a whole number, not &quot;%2&quot;</source>
        <translation>%1 braucht eine ganze Zahl, nicht „%2“</translation>
    </message>
    <message>
        <source>The preset %1 is not valid JSON: line %2, column %3: %4.</source>
        <translation>Die Vorlage %1 ist kein gültiges JSON: Zeile %2, Spalte %3: %4.</translation>
    </message>
    <message>
        <source>The preset %1 has format %2, which is newer than this program reads.</source>
        <translation>Die Vorlage %1 hat das Format %2, das neuer ist, als dieses Programm lesen kann.</translation>
    </message>
    <message>
        <source>The preset %1 holds an unknown renaming type: &quot;%2&quot;.</source>
        <translation>Die Vorlage %1 enthält eine unbekannte Umbenennungsart: „%2“.</translation>
    </message>
    <message>
        <source>The preset %1 holds an unknown key: &quot;%2&quot;.</source>
        <translation>Die Vorlage %1 enthält einen unbekannten Schlüssel: „%2“.</translation>
    </message>
    <message>
        <source>The preset %1 holds a value of the wrong kind under &quot;%2&quot;.</source>
        <translation>Die Vorlage %1 enthält unter „%2“ einen Wert der falschen Art.</translation>
    </message>
    <message>
        <source>The preset %1 can&apos;t be used: %2</source>
        <translation>Die Vorlage %1 kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>The preset %1 holds no steps.</source>
        <translation>Die Vorlage %1 enthält keine Schritte.</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>sie existiert nicht</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is far too large for a preset</source>
        <translation>sie ist viel zu groß für eine Vorlage</translation>
    </message>
    <message>
        <source>its folder %1 can&apos;t be made</source>
        <translation>ihr Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>A preset needs a name.</source>
        <translation>Eine Vorlage braucht einen Namen.</translation>
    </message>
    <message>
        <source>A preset&apos;s name must not contain a slash (/) or a null character.</source>
        <translation>Der Name einer Vorlage darf keinen Schrägstrich (/) und kein Nullzeichen enthalten.</translation>
    </message>
    <message>
        <source>A preset&apos;s name must not start with a dot.</source>
        <translation>Der Name einer Vorlage darf nicht mit einem Punkt beginnen.</translation>
    </message>
    <message>
        <source>The preset&apos;s name is too long.</source>
        <translation>Der Name der Vorlage ist zu lang.</translation>
    </message>
    <message>
        <source>There is no preset &quot;%1&quot;.</source>
        <translation>Es gibt keine Vorlage „%1“.</translation>
    </message>
    <message>
        <source>The preset %1 can&apos;t be read: %2</source>
        <translation>Die Vorlage %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The preset %1 can&apos;t be saved: %2</source>
        <translation>Die Vorlage %1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>A preset &quot;%1&quot; exists already.</source>
        <translation>Eine Vorlage „%1“ gibt es schon.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>The list %1 can&apos;t be read: %2</source>
        <translation>Die Liste %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>You must enter the new names, one on each line.</source>
        <translation>Sie müssen die neuen Namen eingeben, einen je Zeile.</translation>
    </message>
    <message>
        <source>Line %1 of the list is empty.</source>
        <translation>Zeile %1 der Liste ist leer.</translation>
    </message>
    <message>
        <source>Line %1 of the list holds a slash (/) or a null character.</source>
        <translation>Zeile %1 der Liste enthält einen Schrägstrich (/) oder ein Nullzeichen.</translation>
    </message>
    <message>
        <source>Line %1 of the list holds no tab, but the first line is a pair of names with a tab between.</source>
        <translation>Zeile %1 der Liste enthält keinen Tabulator, die erste Zeile aber ist ein Paar von Namen mit einem Tabulator dazwischen.</translation>
    </message>
    <message>
        <source>Line %1 of the list holds a tab, but the first line does not: a list is names or pairs.</source>
        <translation>Zeile %1 der Liste enthält einen Tabulator, die erste Zeile aber nicht: Eine Liste hält Namen oder Paare.</translation>
    </message>
    <message>
        <source>Line %1 of the list holds more than one tab.</source>
        <translation>Zeile %1 der Liste enthält mehr als einen Tabulator.</translation>
    </message>
    <message>
        <source>Line %1 of the list names %2 a second time.</source>
        <translation>Zeile %1 der Liste nennt %2 ein zweites Mal.</translation>
    </message>
    <message>
        <source>Line %1 of the list holds a null character: the file is not text.</source>
        <translation>Zeile %1 der Liste enthält ein Nullzeichen: Die Datei ist kein Text.</translation>
    </message>
    <message>
        <source>Line %1 of the list is not UTF-8 text.</source>
        <translation>Zeile %1 der Liste ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>The quote that opens on line %1 of the list is never closed.</source>
        <translation>Das Anführungszeichen, das in Zeile %1 der Liste beginnt, wird nie geschlossen.</translation>
    </message>
    <message>
        <source>Line %1 of the list has %2 columns; it must have two: the old name and the new.</source>
        <translation>Zeile %1 der Liste hat %2 Spalten; sie muss zwei haben: den alten Namen und den neuen.</translation>
    </message>
    <message>
        <source>Line %1 of the list holds a name with a tab or a line break in it.</source>
        <translation>Zeile %1 der Liste enthält einen Namen mit einem Tabulator oder Zeilenumbruch darin.</translation>
    </message>
    <message>
        <source>The list must hold a name for each selected file: it holds %1, and %2 files are selected.</source>
        <translation>Die Liste muss für jede gewählte Datei einen Namen halten: Sie hält %1, und %2 Dateien sind gewählt.</translation>
    </message>
    <message>
        <source>The list renames %1, which is not among the selected files.</source>
        <translation>Die Liste benennt %1 um, das nicht unter den gewählten Dateien ist.</translation>
    </message>
    <message>
        <source>The list gives no new name for this file.</source>
        <translation>Die Liste gibt für diese Datei keinen neuen Namen.</translation>
    </message>
    <message>
        <source>Names From a List</source>
        <translation>Namen aus einer Liste</translation>
    </message>
    <message>
        <source>Plain Letters</source>
        <translation>Schlichte Buchstaben</translation>
    </message>
    <message>
        <source>Safe Names</source>
        <translation>Sichere Namen</translation>
    </message>
    <message>
        <source>this drive can&apos;t hold this name (a Safe Names step makes names it can hold)</source>
        <translation>dieses Laufwerk kann diesen Namen nicht aufnehmen (ein Schritt „Sichere Namen“ macht Namen, die es aufnehmen kann)</translation>
    </message>
    <message>
        <source>The width in %1 must be 1 to 9.</source>
        <translation>Die Breite in %1 muss 1 bis 9 sein.</translation>
    </message>
</context>
<context>
    <name>DesktopBrowser</name>
    <message>
        <source>No web browser could be started to open %1.</source>
        <translation>Es konnte kein Webbrowser gestartet werden, um %1 zu öffnen.</translation>
    </message>
</context>
<context>
    <name>EditCommand</name>
    <message>
        <source>edit needs one folder</source>
        <translation>edit braucht einen Ordner</translation>
    </message>
    <message>
        <source>The editor &quot;%1&quot; did not end normally; nothing was renamed.</source>
        <translation>Der Editor „%1“ endete nicht normal; nichts wurde umbenannt.</translation>
    </message>
    <message>
        <source>The editor &quot;%1&quot; could not be started; nothing was renamed. Set VISUAL or EDITOR to the editor to use.</source>
        <translation>Der Editor „%1“ konnte nicht gestartet werden; nichts wurde umbenannt. Setzen Sie VISUAL oder EDITOR auf den gewünschten Editor.</translation>
    </message>
    <message>
        <source>The editor &quot;%1&quot; ended with exit code %2; nothing was renamed.</source>
        <translation>Der Editor „%1“ endete mit dem Exit-Code %2; nichts wurde umbenannt.</translation>
    </message>
    <message>
        <source>%1 holds a line break, so its name can&apos;t be edited one a line; rename it another way first, or leave it out with --select.</source>
        <translation>%1 enthält einen Zeilenumbruch, sein Name lässt sich also nicht als eine Zeile bearbeiten; benennen Sie die Datei zuerst anders um, oder lassen Sie sie mit --select weg.</translation>
    </message>
    <message>
        <source>%1 is not UTF-8, so its name can&apos;t be edited as text; rename it another way first, or leave it out with --select.</source>
        <translation>%1 ist kein UTF-8, sein Name lässt sich also nicht als Text bearbeiten; benennen Sie die Datei zuerst anders um, oder lassen Sie sie mit --select weg.</translation>
    </message>
    <message>
        <source>Nothing to edit: no file in %1 is selected.
</source>
        <translation>Nichts zu bearbeiten: Keine Datei in %1 ist gewählt.
</translation>
    </message>
    <message>
        <source>The names could not be written for the editor: %1
</source>
        <translation>Die Namen konnten nicht für den Editor geschrieben werden: %1
</translation>
    </message>
    <message>
        <source>The edited names hold a tab, which a name edited here can&apos;t hold.</source>
        <translation>Die bearbeiteten Namen enthalten einen Tabulator, den ein hier bearbeiteter Name nicht enthalten kann.</translation>
    </message>
    <message>
        <source>The edited file holds %1 names for %2 files: each file&apos;s name must keep its own line.</source>
        <translation>Die bearbeitete Datei hält %1 Namen für %2 Dateien: Der Name jeder Datei muss seine eigene Zeile behalten.</translation>
    </message>
    <message>
        <source>Nothing was renamed. The edited names are kept in %1
</source>
        <translation>Nichts wurde umbenannt. Die bearbeiteten Namen bleiben in %1
</translation>
    </message>
    <message>
        <source>Nothing was renamed: there is no terminal to ask on. Give --yes to rename without the question.
</source>
        <translation>Nichts wurde umbenannt: Es gibt kein Terminal für die Frage. Geben Sie --yes an, um ohne Frage umzubenennen.
</translation>
    </message>
    <message>
        <source>Nothing was renamed.
</source>
        <translation>Nichts wurde umbenannt.
</translation>
    </message>
    <message>
        <source>y</source>
        <comment>the short answer yes, as the question&apos;s [y/N] offers it</comment>
        <translation>j</translation>
    </message>
    <message>
        <source>yes</source>
        <comment>the answer yes, written out</comment>
        <translation>ja</translation>
    </message>
    <message>
        <source>Rename 1 file? [y/N] </source>
        <translation>1 Datei umbenennen? [j/N] </translation>
    </message>
    <message>
        <source>Rename %1 files? [y/N] </source>
        <translation>%1 Dateien umbenennen? [j/N] </translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Readme/Help</source>
        <translation>Liesmich/Hilfe</translation>
    </message>
    <message>
        <source>Show at Startup</source>
        <translation>Beim Start zeigen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Undo Last Rename</source>
        <translation>&amp;Letzte Umbenennung rückgängig</translation>
    </message>
    <message>
        <source>These don&apos;t exist and were not opened:</source>
        <translation>Diese existieren nicht und wurden nicht geöffnet:</translation>
    </message>
    <message>
        <source>These are not in the folder that opened and were not selected:</source>
        <translation>Diese liegen nicht im geöffneten Ordner und wurden nicht ausgewählt:</translation>
    </message>
    <message>
        <source>The files were renamed, but the record of the run could not be completed: %1. It can still be undone.</source>
        <translation>Die Dateien wurden umbenannt, aber das Protokoll des Laufs konnte nicht abgeschlossen werden: %1. Der Lauf kann trotzdem rückgängig gemacht werden.</translation>
    </message>
    <message numerus="yes">
        <source>... and %Ln more.</source>
        <translation>
            <numerusform>… und %Ln weitere.</numerusform>
            <numerusform>… und %Ln weitere.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files could not be renamed and keep their old names:</source>
        <translation>
            <numerusform>Eine Datei konnte nicht umbenannt werden und behält ihren alten Namen:</numerusform>
            <numerusform>%Ln Dateien konnten nicht umbenannt werden und behalten ihre alten Namen:</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Rename Now</source>
        <translation>&amp;Jetzt umbenennen</translation>
    </message>
    <message>
        <source>&amp;Preview New Names...</source>
        <translation>&amp;Vorschau der neuen Namen …</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;View Help</source>
        <translation>Hilfe &amp;anzeigen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>About &amp;this software</source>
        <translation>Über &amp;dieses Programm</translation>
    </message>
    <message>
        <source>Rename Now</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>Renaming Options</source>
        <translation>Umbenennungsoptionen</translation>
    </message>
    <message>
        <source>File Selection</source>
        <translation>Dateiauswahl</translation>
    </message>
    <message>
        <source>Don&apos;t overwrite existing files if the new filename is already in use</source>
        <translation>&amp;Vorhandene Dateien gleichen Namens nicht überschreiben</translation>
    </message>
    <message>
        <source>Remember the last starting number used</source>
        <translation>Zuletzt verwendete Startnummer &amp;merken</translation>
    </message>
    <message>
        <source>Pad numbers in file name with zeros (File001.jpg, File002.jpg, etc...)</source>
        <translation>Nummern im Dateinamen mit Nullen au&amp;ffüllen (File001.jpg, File002.jpg usw.)</translation>
    </message>
    <message>
        <source>File Filter:</source>
        <translation>F&amp;ilter:</translation>
    </message>
    <message>
        <source>Renaming Type:</source>
        <translation>Umbenennungs&amp;art:</translation>
    </message>
    <message>
        <source>Starting Number:</source>
        <translation>&amp;Startnummer:</translation>
    </message>
    <message>
        <source>New Name:</source>
        <translation>&amp;Neuer Name:</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>A&amp;lle auswählen</translation>
    </message>
    <message>
        <source>Choose a directory:</source>
        <translation>&amp;Ordner wählen:</translation>
    </message>
    <message>
        <source>Select the files you want to rename:</source>
        <translation>Da&amp;teien zum Umbenennen auswählen:</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>%1 besu&amp;chen</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Banner</translation>
    </message>
    <message>
        <source>Its links open in the browser window</source>
        <translation>Seine Links öffnen sich im Browserfenster</translation>
    </message>
    <message>
        <source>New extension</source>
        <translation>Neue Endung</translation>
    </message>
    <message>
        <source>Extension of the files listed</source>
        <translation>Endung der aufgelisteten Dateien</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>The folders of the drive; opening one lists its files</source>
        <translation>Die Ordner des Laufwerks; ein geöffneter Ordner listet seine Dateien</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>The files of the folder; the selected ones are renamed</source>
        <translation>Die Dateien des Ordners; die ausgewählten werden umbenannt</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Progress of the run</source>
        <translation>Fortschritt des Laufs</translation>
    </message>
    <message>
        <source>Reading dates… %L1 of %L2</source>
        <translation>Daten werden gelesen… %L1 von %L2</translation>
    </message>
    <message>
        <source>&amp;Number Files By</source>
        <translation>Dateien &amp;nummerieren nach</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>E&amp;rsetzen durch:</translation>
    </message>
    <message>
        <source>What each match becomes; leave it empty to remove the text found. With a regular expression, \1 to \9 insert what its groups matched.</source>
        <translation>Wodurch jeder Treffer ersetzt wird; leer lassen, um den gefundenen Text zu entfernen. Bei einem regulären Ausdruck fügen \1 bis \9 ein, was seine Gruppen gefunden haben.</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Ersetzen durch</translation>
    </message>
    <message>
        <source>Change to:</source>
        <translation>Ändern &amp;zu:</translation>
    </message>
    <message>
        <source>Title Case puts each word&apos;s first letter in upper case and its other letters in lower case; Sentence case does so for the first letter only.</source>
        <translation>Wortanfänge groß schreibt den ersten Buchstaben jedes Worts groß und die übrigen klein; Satzanfang groß nur den ersten Buchstaben.</translation>
    </message>
    <message>
        <source>Letter case</source>
        <translation>Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <source>Apply to:</source>
        <translation>An&amp;wenden auf:</translation>
    </message>
    <message>
        <source>The name is the text before the last dot, the extension the text after it.</source>
        <translation>Der Name ist der Text vor dem letzten Punkt, die Endung der Text danach.</translation>
    </message>
    <message>
        <source>Apply to</source>
        <translation>Anwenden auf</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Re&amp;gulärer Ausdruck</translation>
    </message>
    <message>
        <source>The text to find is a Perl-compatible regular expression.</source>
        <translation>Der zu suchende Text ist ein Perl-kompatibler regulärer Ausdruck.</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Groß-/&amp;Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Find the text only where its letter case matches.</source>
        <translation>Den Text nur finden, wo seine Groß- und Kleinschreibung übereinstimmt.</translation>
    </message>
    <message>
        <source>The drive of %1 doesn&apos;t answer: it may have been disconnected, or its network share may be asleep. Choose it again once it answers.</source>
        <translation>Das Laufwerk von %1 antwortet nicht: Es wurde vielleicht getrennt, oder seine Netzwerkfreigabe schläft. Wählen Sie es erneut, sobald es antwortet.</translation>
    </message>
    <message>
        <source>At position:</source>
        <translation>An Position:</translation>
    </message>
    <message>
        <source>Counted in characters: 0 is before the first one, or after the last one when counting from the end.</source>
        <translation>In Zeichen gezählt: 0 ist vor dem ersten, beim Zählen vom Ende nach dem letzten.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>How many characters go, from the position on.</source>
        <translation>Wie viele Zeichen ab der Position wegfallen.</translation>
    </message>
    <message>
        <source>Characters to remove</source>
        <translation>Zu entfernende Zeichen</translation>
    </message>
    <message>
        <source>Count the position from the end</source>
        <translation>Position vom Ende an zählen</translation>
    </message>
    <message>
        <source>Count the position from the last character back instead of from the first.</source>
        <translation>Die Position vom letzten Zeichen rückwärts statt vom ersten an zählen.</translation>
    </message>
    <message>
        <source>Remove:</source>
        <translation>Entfernen:</translation>
    </message>
    <message>
        <source>Insert Field</source>
        <translation>Feld einfügen</translation>
    </message>
    <message>
        <source>Puts a field into the pattern where the cursor is.</source>
        <translation>Fügt ein Feld an der Cursorposition in das Muster ein.</translation>
    </message>
    <message>
        <source>the old name without its extension</source>
        <translation>der alte Name ohne Endung</translation>
    </message>
    <message>
        <source>the old extension, without its dot</source>
        <translation>die alte Endung, ohne Punkt</translation>
    </message>
    <message>
        <source>the counter, zero-filled as the box below says</source>
        <translation>der Zähler, mit Nullen aufgefüllt, wie das Feld darunter sagt</translation>
    </message>
    <message>
        <source>the counter with three digits (any width from 1 to 9)</source>
        <translation>der Zähler mit drei Ziffern (jede Breite von 1 bis 9)</translation>
    </message>
    <message>
        <source>the date the photo was taken, else its modification date</source>
        <translation>das Aufnahmedatum des Fotos, sonst sein Änderungsdatum</translation>
    </message>
    <message>
        <source>the same with its time (any date and time format)</source>
        <translation>dasselbe mit Uhrzeit (jedes Datums- und Zeitformat)</translation>
    </message>
    <message>
        <source>the date the file was last modified</source>
        <translation>das Datum der letzten Änderung der Datei</translation>
    </message>
    <message>
        <source>the camera&apos;s model, from the photo</source>
        <translation>das Kameramodell, aus dem Foto</translation>
    </message>
    <message>
        <source>the folder&apos;s name</source>
        <translation>der Name des Ordners</translation>
    </message>
    <message>
        <source>Choose the order in the File menu, under Number Files By, or in the preview.</source>
        <translation>Die Reihenfolge wählen Sie im Menü „Datei“ unter „Dateien nummerieren nach“ oder in der Vorschau.</translation>
    </message>
    <message>
        <source>Numbered by date taken</source>
        <translation>Nummeriert nach Aufnahmedatum</translation>
    </message>
    <message>
        <source>Numbered by date modified</source>
        <translation>Nummeriert nach Änderungsdatum</translation>
    </message>
    <message>
        <source>Opens the list of the run&apos;s steps, where steps are added, removed and reordered.</source>
        <translation>Öffnet die Liste der Schritte des Laufs, wo Schritte hinzugefügt, entfernt und umgestellt werden.</translation>
    </message>
    <message>
        <source>Pre&amp;sets</source>
        <translation>&amp;Vorlagen</translation>
    </message>
    <message>
        <source>No presets saved</source>
        <translation>Keine Vorlagen gespeichert</translation>
    </message>
    <message>
        <source>&amp;Save as Preset...</source>
        <translation>Als Vorlage &amp;speichern...</translation>
    </message>
    <message>
        <source>&amp;Manage Presets...</source>
        <translation>Vorlagen &amp;verwalten...</translation>
    </message>
    <message>
        <source>Steps...</source>
        <translation>Kette (&amp;Q)...</translation>
    </message>
    <message numerus="yes">
        <source>%n Steps...</source>
        <translation>
            <numerusform>Kette %n (&amp;Q)...</numerusform>
            <numerusform>Kette %n (&amp;Q)...</numerusform>
        </translation>
    </message>
    <message>
        <source>The run has one step.</source>
        <translation>Der Lauf hat einen Schritt.</translation>
    </message>
    <message>
        <source>The run has %1 steps; the options show step %2.</source>
        <translation>Der Lauf hat %1 Schritte; die Optionen zeigen Schritt %2.</translation>
    </message>
    <message>
        <source>Save as Preset</source>
        <translation>Als Vorlage speichern</translation>
    </message>
    <message>
        <source>Name of the preset:</source>
        <translation>Name der Vorlage:</translation>
    </message>
    <message>
        <source>A preset &quot;%1&quot; exists already. Replace it?</source>
        <translation>Eine Vorlage „%1“ gibt es schon. Ersetzen?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Letters as:</source>
        <translation>Buchstaben al&amp;s:</translation>
    </message>
    <message>
        <source>Composed (NFC)</source>
        <translation>Zusammengesetzt (NFC)</translation>
    </message>
    <message>
        <source>Decomposed (NFD)</source>
        <translation>Zerlegt (NFD)</translation>
    </message>
    <message>
        <source>Composed letters are what Linux programs expect; names copied from a Mac arrive decomposed, each accent a character of its own.</source>
        <translation>Zusammengesetzte Buchstaben erwarten Linux-Programme; vom Mac kopierte Namen kommen zerlegt an, jeder Akzent ein eigenes Zeichen.</translation>
    </message>
    <message>
        <source>Letters as</source>
        <translation>Buchstaben als</translation>
    </message>
    <message>
        <source>ASCII only (Grosse for Größe)</source>
        <translation>&amp;Nur ASCII (Grosse für Größe)</translation>
    </message>
    <message>
        <source>Drops the accents too, and writes what no letter stands for as &quot;_&quot;.</source>
        <translation>Lässt auch die Akzente weg und schreibt, wofür kein Buchstabe steht, als „_“.</translation>
    </message>
    <message>
        <source>Safe for:</source>
        <translation>&amp;Sicher für:</translation>
    </message>
    <message>
        <source>Windows and FAT drives</source>
        <translation>Windows- und FAT-Laufwerke</translation>
    </message>
    <message>
        <source>The web</source>
        <translation>Das Web</translation>
    </message>
    <message>
        <source>Windows: characters such as : ? * become &quot;_&quot; and device names such as CON get &quot;_&quot;. The web: lower case, and &quot;-&quot; for spaces and signs.</source>
        <translation>Windows: Zeichen wie : ? * werden zu „_“, und Gerätenamen wie CON erhalten ein „_“. Das Web: Kleinschreibung und „-“ für Leerzeichen und Zeichen.</translation>
    </message>
    <message>
        <source>Safe for</source>
        <translation>Sicher für</translation>
    </message>
    <message>
        <source>New names:</source>
        <translation>&amp;Neue Namen:</translation>
    </message>
    <message>
        <source>One new name a line, for the selected files in order; or OLD, a tab, NEW on each line</source>
        <translation>Ein neuer Name je Zeile, für die gewählten Dateien der Reihe nach; oder ALT, ein Tabulator, NEU in jeder Zeile</translation>
    </message>
    <message>
        <source>New names</source>
        <translation>Neue Namen</translation>
    </message>
    <message>
        <source>Load List...</source>
        <translation>Liste lad&amp;en...</translation>
    </message>
    <message>
        <source>Reads the names from a text file, or the pairs of a CSV file&apos;s two columns.</source>
        <translation>Liest die Namen aus einer Textdatei oder die Paare aus den zwei Spalten einer CSV-Datei.</translation>
    </message>
    <message>
        <source>Load List</source>
        <translation>Liste laden</translation>
    </message>
    <message>
        <source>Lists (*.txt *.csv);;All files (*)</source>
        <translation>Listen (*.txt *.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>the song&apos;s artist, from its tags</source>
        <translation>der Interpret des Lieds, aus seinen Tags</translation>
    </message>
    <message>
        <source>the song&apos;s album</source>
        <translation>das Album des Lieds</translation>
    </message>
    <message>
        <source>the song&apos;s or the document&apos;s title</source>
        <translation>der Titel des Lieds oder des Dokuments</translation>
    </message>
    <message>
        <source>the song&apos;s track number with two digits (any width from 1 to 9)</source>
        <translation>die Titelnummer des Lieds mit zwei Ziffern (jede Breite von 1 bis 9)</translation>
    </message>
    <message>
        <source>the song&apos;s disc number</source>
        <translation>die CD-Nummer des Lieds</translation>
    </message>
    <message>
        <source>the song&apos;s year</source>
        <translation>das Jahr des Lieds</translation>
    </message>
    <message>
        <source>the song&apos;s genre</source>
        <translation>das Genre des Lieds</translation>
    </message>
    <message>
        <source>the document&apos;s author, from a PDF or an office file</source>
        <translation>der Autor des Dokuments, aus einer PDF- oder Office-Datei</translation>
    </message>
    <message>
        <source>any key of the photo&apos;s metadata, here its lens</source>
        <translation>jeder Schlüssel der Metadaten des Fotos, hier sein Objektiv</translation>
    </message>
    <message>
        <source>If missing</source>
        <translation>Falls fehlend</translation>
    </message>
    <message>
        <source>Written where a file has no such detail: a song without an album, a photo without a lens. Left empty, the field gives nothing.</source>
        <translation>Steht dort, wo einer Datei diese Angabe fehlt: ein Lied ohne Album, ein Foto ohne Objektiv. Leer gelassen, gibt das Feld nichts.</translation>
    </message>
    <message>
        <source>Text for a missing detail</source>
        <translation>Text für eine fehlende Angabe</translation>
    </message>
    <message>
        <source>Camera &amp;Clock Was Off By...</source>
        <translation>Kamera&amp;uhr ging falsch um...</translation>
    </message>
    <message>
        <source>Camera &amp;Clock Was Off By %1...</source>
        <translation>Kamera&amp;uhr ging falsch um %1...</translation>
    </message>
    <message>
        <source>Every date taken is moved by %1, as the camera&apos;s clock was off. Choose it in the File menu, under Number Files By.</source>
        <translation>Jedes Aufnahmedatum rückt um %1, da die Uhr der Kamera falsch ging. Wählen Sie es im Menü Datei unter Dateien nummerieren nach.</translation>
    </message>
    <message>
        <source>How far was the camera&apos;s clock off? For example +01:00 when it showed 9:00 at 10:00, -00:30, or +2d03:00 with days. Leave it empty when it was right.</source>
        <translation>Um wie viel ging die Uhr der Kamera falsch? Etwa +01:00, wenn sie um 10:00 Uhr 9:00 zeigte, -00:30 oder +2d03:00 mit Tagen. Lassen Sie es leer, wenn sie richtig ging.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time: write it as +01:00, -00:30 or +2d03:00, at most 365 days.</source>
        <translation>„%1“ ist keine Zeitangabe: Schreiben Sie sie als +01:00, -00:30 oder +2d03:00, höchstens 365 Tage.</translation>
    </message>
</context>
<context>
    <name>PresetsCommand</name>
    <message>
        <source>use &quot;presets [--json]&quot;, &quot;presets show NAME&quot; or &quot;presets delete NAME&quot;</source>
        <translation>„presets [--json]“, „presets show NAME“ oder „presets delete NAME“ verwenden</translation>
    </message>
</context>
<context>
    <name>PresetsDialog</name>
    <message>
        <source>Rename...</source>
        <translation>&amp;Umbenennen...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Saved presets</source>
        <translation>Gespeicherte Vorlagen</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation>Vorlage umbenennen</translation>
    </message>
    <message>
        <source>New name of the preset:</source>
        <translation>Neuer Name der Vorlage:</translation>
    </message>
    <message>
        <source>Import Preset</source>
        <translation>Vorlage importieren</translation>
    </message>
    <message>
        <source>Presets (*.json)</source>
        <translation>Vorlagen (*.json)</translation>
    </message>
    <message>
        <source>Export Preset</source>
        <translation>Vorlage exportieren</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>PreviewModel</name>
    <message>
        <source>%1 renamed</source>
        <translation>%1 umbenannt</translation>
    </message>
    <message>
        <source>%1 unchanged</source>
        <translation>%1 unverändert</translation>
    </message>
    <message>
        <source>%1 gets underscores</source>
        <translation>%1 erhält Unterstriche</translation>
    </message>
    <message>
        <source>%1 get underscores</source>
        <translation>%1 erhalten Unterstriche</translation>
    </message>
    <message>
        <source>%1 replaces a file</source>
        <translation>%1 ersetzt eine Datei</translation>
    </message>
    <message>
        <source>%1 replace files</source>
        <translation>%1 ersetzen Dateien</translation>
    </message>
    <message>
        <source>%1 can&apos;t be renamed</source>
        <translation>%1 nicht umbenennbar</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 ausgewählt</translation>
    </message>
    <message>
        <source>Current Name</source>
        <translation>Aktueller Name</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>Neuer Name</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Reading dates… %L1 of %L2</source>
        <translation>Daten werden gelesen… %L1 von %L2</translation>
    </message>
    <message>
        <source>No date: numbered after the dated files</source>
        <translation>Kein Datum: nach den Dateien mit Datum nummeriert</translation>
    </message>
    <message>
        <source>%1, taken</source>
        <translation>%1, aufgenommen</translation>
    </message>
    <message>
        <source>%1, modified (no date taken in the file)</source>
        <translation>%1, geändert (kein Aufnahmedatum in der Datei)</translation>
    </message>
    <message>
        <source>%1, modified</source>
        <translation>%1, geändert</translation>
    </message>
    <message>
        <source>Numbered By</source>
        <translation>Nummeriert nach</translation>
    </message>
    <message>
        <source>{taken} is the modification time (no date taken in the file)</source>
        <translation>{taken} ist das Änderungsdatum (kein Aufnahmedatum in der Datei)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>how many are selected: what happens to them</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a file&apos;s status: its notes</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between notes</comment>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Preview New Names</source>
        <translation>Vorschau der neuen Namen</translation>
    </message>
    <message>
        <source>Rename Now</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>Choose a row to see it in full.</source>
        <translation>Wählen Sie eine Zeile, um sie vollständig zu sehen.</translation>
    </message>
    <message>
        <source>Renaming... The new names show here again once the run is done.</source>
        <translation>Umbenennung läuft … Die neuen Namen erscheinen hier wieder, sobald der Lauf fertig ist.</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Wird aktualisiert …</translation>
    </message>
    <message>
        <source>(updating...)</source>
        <translation>(wird aktualisiert …)</translation>
    </message>
    <message>
        <source>New names</source>
        <translation>Neue Namen</translation>
    </message>
    <message>
        <source>Each selected file&apos;s current name, new name and what happens to it</source>
        <translation>Aktueller und neuer Name jeder ausgewählten Datei und was mit ihr geschieht</translation>
    </message>
    <message>
        <source>Number files by:</source>
        <translation>Dateien &amp;nummerieren nach:</translation>
    </message>
    <message>
        <source>After step %1 (%2): %3</source>
        <translation>Nach Schritt %1 (%2): %3</translation>
    </message>
</context>
<context>
    <name>Relabel</name>
    <message>
        <source>the %1 is not valid UTF-8 text</source>
        <translation>%1 ist kein gültiger UTF-8-Text</translation>
    </message>
    <message>
        <source>the %1 contains a control character (such as a line break or a tab)</source>
        <translation>%1 enthält ein Steuerzeichen (etwa einen Zeilenumbruch oder Tabulator)</translation>
    </message>
    <message>
        <source>the file version &quot;%1&quot; is not a version: give up to four whole numbers from 0 to 65535 separated by dots, such as 2.5.0.0</source>
        <translation>die Dateiversion „%1“ ist keine Version: Geben Sie bis zu vier ganze Zahlen von 0 bis 65535 an, durch Punkte getrennt, etwa 2.5.0.0</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a complete ELF program</source>
        <translation>„%1“ ist kein vollständiges ELF-Programm</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an executable with a version record</source>
        <translation>„%1“ ist kein Programm mit Versionsangaben</translation>
    </message>
    <message>
        <source>the version record in &quot;%1&quot; is damaged</source>
        <translation>die Versionsangaben in „%1“ sind beschädigt</translation>
    </message>
    <message>
        <source>the new version record takes %1 bytes, but &quot;%2&quot; has room for %3; shorten the product name, company name or website</source>
        <translation>die neuen Versionsangaben brauchen %1 Bytes, „%2“ hat aber nur Platz für %3; kürzen Sie Produktnamen, Firmennamen oder Website</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not exist</source>
        <translation>„%1“ existiert nicht</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file</source>
        <translation>„%1“ ist keine Datei</translation>
    </message>
    <message>
        <source>OUTPUT &quot;%1&quot; is the input itself; the input is never changed, so name another file</source>
        <translation>OUTPUT „%1“ ist die Eingabe selbst; die Eingabe wird nie verändert, nennen Sie also eine andere Datei</translation>
    </message>
    <message>
        <source>OUTPUT &quot;%1&quot; is a folder</source>
        <translation>OUTPUT „%1“ ist ein Ordner</translation>
    </message>
    <message>
        <source>OUTPUT &quot;%1&quot; exists and is not a regular file; name a new file or a regular one</source>
        <translation>OUTPUT „%1“ existiert und ist keine gewöhnliche Datei; nennen Sie eine neue oder eine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Wrote &quot;%1&quot;: product &quot;%2&quot;, company &quot;%3&quot;, website &quot;%4&quot;, version %5
</source>
        <translation>„%1“ geschrieben: Produkt „%2“, Firma „%3“, Website „%4“, Version %5
</translation>
    </message>
</context>
<context>
    <name>RelabelCommand</name>
    <message>
        <source> for relabel</source>
        <translation> für relabel</translation>
    </message>
    <message>
        <source>relabel needs exactly two paths, INPUT and OUTPUT</source>
        <translation>relabel braucht genau zwei Pfade, INPUT und OUTPUT</translation>
    </message>
    <message>
        <source>. Nothing was written.
</source>
        <translation>. Es wurde nichts geschrieben.
</translation>
    </message>
    <message>
        <source>the path %1 is not valid UTF-8, which relabel does not support</source>
        <translation>der Pfad %1 ist kein gültiges UTF-8, was relabel nicht unterstützt</translation>
    </message>
</context>
<context>
    <name>RenameCommand</name>
    <message>
        <source>The value of %1 is not valid UTF-8 text.</source>
        <translation>Der Wert von %1 ist kein gültiger UTF-8-Text.</translation>
    </message>
    <message>
        <source>rename needs a folder</source>
        <translation>rename braucht einen Ordner</translation>
    </message>
    <message>
        <source>only one folder may be given, not also &quot;%1&quot;</source>
        <translation>nur ein Ordner ist erlaubt, nicht auch „%1“</translation>
    </message>
    <message>
        <source>unknown renaming type &quot;%1&quot; (use %2 or %3)</source>
        <translation>unbekannte Umbenennungsart „%1“ (verwenden Sie %2 oder %3)</translation>
    </message>
    <message>
        <source>--select &quot;%1&quot;: %2</source>
        <translation>--select „%1“: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a position or a range</source>
        <translation>„%1“ ist keine Position und kein Bereich</translation>
    </message>
    <message>
        <source>position %1 is beyond the %2 listed files</source>
        <translation>Position %1 liegt hinter den %2 aufgelisteten Dateien</translation>
    </message>
    <message>
        <source>The files were renamed, but the record of the run could not be completed: %1. It can still be undone.
</source>
        <translation>Die Dateien wurden umbenannt, aber das Protokoll des Laufs konnte nicht abgeschlossen werden: %1. Der Lauf kann trotzdem rückgängig gemacht werden.
</translation>
    </message>
    <message>
        <source>Nothing to rename: no file in %1 is selected.
</source>
        <translation>Nichts umzubenennen: In %1 ist keine Datei ausgewählt.
</translation>
    </message>
    <message>
        <source>Nothing to rename: every selected file has its new name already.
</source>
        <translation>Nichts umzubenennen: Jede ausgewählte Datei hat ihren neuen Namen schon.
</translation>
    </message>
    <message>
        <source>unknown order &quot;%1&quot; (use %2 or %3)</source>
        <translation>unbekannte Reihenfolge „%1“ (verwenden Sie %2 oder %3)</translation>
    </message>
    <message>
        <source>Finish it with &quot;renamer recover --finish&quot; or undo it with &quot;renamer recover --undo&quot;.
</source>
        <translation>Schließen Sie ihn mit „renamer recover --finish“ ab oder machen Sie ihn mit „renamer recover --undo“ rückgängig.
</translation>
    </message>
    <message>
        <source>%1 goes with --type %2</source>
        <translation>%1 gehört zu --type %2</translation>
    </message>
    <message>
        <source>%1 must follow a --type after --then</source>
        <translation>%1 muss nach --then auf ein --type folgen</translation>
    </message>
    <message>
        <source>--preset takes its steps from the preset: give no --type, --then or step option</source>
        <translation>--preset nimmt die Schritte aus der Vorlage: kein --type, --then oder Schritt-Option angeben</translation>
    </message>
    <message>
        <source>--then needs a step after it: --type and its options</source>
        <translation>--then braucht danach einen Schritt: --type und seine Optionen</translation>
    </message>
    <message>
        <source>Replaced the preset &quot;%1&quot;.
</source>
        <translation>Die Vorlage „%1“ wurde ersetzt.
</translation>
    </message>
    <message>
        <source>Saved the preset &quot;%1&quot;.
</source>
        <translation>Die Vorlage „%1“ wurde gespeichert.
</translation>
    </message>
    <message>
        <source>--time-shift &quot;%1&quot;: write [+|-][Nd]HH:MM[:SS], at most 365 days</source>
        <translation>--time-shift „%1“: schreiben Sie [+|-][Nd]HH:MM[:SS], höchstens 365 Tage</translation>
    </message>
</context>
<context>
    <name>RenamingOptionsPanel</name>
    <message>
        <source>Date Taken</source>
        <translation>Aufnahmedatum</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>UPPER CASE</source>
        <translation>GROSSBUCHSTABEN</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Wortanfänge Groß</translation>
    </message>
    <message>
        <source>Sentence case</source>
        <translation>Satzanfang groß</translation>
    </message>
    <message>
        <source>lower case</source>
        <translation>kleinbuchstaben</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Endung</translation>
    </message>
    <message>
        <source>Whole Name</source>
        <translation>Ganzer Name</translation>
    </message>
    <message>
        <source> in the extension</source>
        <translation> in der Endung</translation>
    </message>
    <message>
        <source> in the whole name</source>
        <translation> im ganzen Namen</translation>
    </message>
    <message>
        <source>%1 from the end</source>
        <translation>%1 vom Ende</translation>
    </message>
    <message>
        <source>New name &quot;%1&quot; with the counter</source>
        <translation>Neuer Name „%1“ mit dem Zähler</translation>
    </message>
    <message>
        <source>New name &quot;%1&quot; with the counter, extension &quot;%2&quot;</source>
        <translation>Neuer Name „%1“ mit dem Zähler, Endung „%2“</translation>
    </message>
    <message>
        <source>Extension &quot;%1&quot;</source>
        <translation>Endung „%1“</translation>
    </message>
    <message>
        <source>Prefix &quot;%1&quot;</source>
        <translation>Präfix „%1“</translation>
    </message>
    <message>
        <source>Suffix &quot;%1&quot;</source>
        <translation>Suffix „%1“</translation>
    </message>
    <message>
        <source>Replace the expression &quot;%1&quot; with &quot;%2&quot;</source>
        <translation>Den Ausdruck „%1“ durch „%2“ ersetzen</translation>
    </message>
    <message>
        <source>Replace &quot;%1&quot; with &quot;%2&quot;</source>
        <translation>„%1“ durch „%2“ ersetzen</translation>
    </message>
    <message>
        <source>Insert &quot;%1&quot; at %2</source>
        <translation>„%1“ an %2 einfügen</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n character(s) at %1</source>
        <translation>
            <numerusform>%n Zeichen an %1 entfernen</numerusform>
            <numerusform>%n Zeichen an %1 entfernen</numerusform>
        </translation>
    </message>
    <message>
        <source>Pattern &quot;%1&quot;</source>
        <translation>Muster „%1“</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) from a list</source>
        <translation>
            <numerusform>%n Name aus einer Liste</numerusform>
            <numerusform>%n Namen aus einer Liste</numerusform>
        </translation>
    </message>
    <message>
        <source>Plain letters, ASCII only</source>
        <translation>Schlichte Buchstaben, nur ASCII</translation>
    </message>
    <message>
        <source>Plain letters</source>
        <translation>Schlichte Buchstaben</translation>
    </message>
    <message>
        <source>Names safe for the web</source>
        <translation>Namen sicher für das Web</translation>
    </message>
    <message>
        <source>Names safe for Windows</source>
        <translation>Namen sicher für Windows</translation>
    </message>
</context>
<context>
    <name>RunPrompts</name>
    <message numerus="yes">
        <source>&amp;Undo Renaming of %Ln Files in %1</source>
        <translation>
            <numerusform>Umbenennung von %Ln Datei in %1 &amp;rückgängig</numerusform>
            <numerusform>Umbenennung von %Ln Dateien in %1 &amp;rückgängig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files renamed. Ctrl+Z undoes it.</source>
        <translation>
            <numerusform>%Ln Datei umbenannt. Strg+Z macht es rückgängig.</numerusform>
            <numerusform>%Ln Dateien umbenannt. Strg+Z macht es rückgängig.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %Ln more.</source>
        <translation>
            <numerusform>… und %Ln weitere.</numerusform>
            <numerusform>… und %Ln weitere.</numerusform>
        </translation>
    </message>
    <message>
        <source>These files were left as they are:</source>
        <translation>Diese Dateien blieben unverändert:</translation>
    </message>
    <message>
        <source>There is no rename to undo.</source>
        <translation>Es gibt keine Umbenennung, die rückgängig gemacht werden kann.</translation>
    </message>
    <message numerus="yes">
        <source>Undo Renaming of %Ln Files in %1?</source>
        <translation>
            <numerusform>Umbenennung von %Ln Datei in %1 rückgängig machen?</numerusform>
            <numerusform>Umbenennung von %Ln Dateien in %1 rückgängig machen?</numerusform>
        </translation>
    </message>
    <message>
        <source>The files renamed in %1 get their old names back, and the files the run replaced come back from the Trash.</source>
        <translation>Die in %1 umbenannten Dateien erhalten ihre alten Namen zurück, und die vom Lauf ersetzten Dateien kommen aus dem Papierkorb zurück.</translation>
    </message>
    <message>
        <source>The files renamed in %1 get their old names back.</source>
        <translation>Die in %1 umbenannten Dateien erhalten ihre alten Namen zurück.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files have their old names again.</source>
        <translation>
            <numerusform>%Ln Datei hat wieder ihren alten Namen.</numerusform>
            <numerusform>%Ln Dateien haben wieder ihre alten Namen.</numerusform>
        </translation>
    </message>
    <message>
        <source>A rename in %1 was interrupted, and the folder is gone.</source>
        <translation>Eine Umbenennung in %1 wurde unterbrochen, und der Ordner existiert nicht mehr.</translation>
    </message>
    <message>
        <source>The run can&apos;t be finished or undone. &quot;Forget It&quot; lets it go, so that this question doesn&apos;t come back; nothing on disk changes. &quot;Later&quot; asks again at the next start.</source>
        <translation>Der Lauf kann weder abgeschlossen noch rückgängig gemacht werden. „Vergessen“ lässt ihn fallen, damit diese Frage nicht wiederkommt; auf dem Datenträger ändert sich nichts. „Später“ fragt beim nächsten Start erneut.</translation>
    </message>
    <message>
        <source>A rename in %1 was interrupted: %2 of %3 files have their new names.</source>
        <translation>Eine Umbenennung in %1 wurde unterbrochen: %2 von %3 Dateien haben ihre neuen Namen.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Abschließen</translation>
    </message>
    <message>
        <source>Forget It</source>
        <translation>Vergessen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>The interrupted run is finished.</source>
        <translation>Der unterbrochene Lauf ist abgeschlossen.</translation>
    </message>
    <message>
        <source>The interrupted run is undone.</source>
        <translation>Der unterbrochene Lauf ist rückgängig gemacht.</translation>
    </message>
    <message numerus="yes">
        <source>&quot;Finish&quot; gives the other %Ln files their new names too.</source>
        <translation>
            <numerusform>„Abschließen“ gibt auch der übrigen Datei ihren neuen Namen.</numerusform>
            <numerusform>„Abschließen“ gibt auch den übrigen %Ln Dateien ihre neuen Namen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;Undo&quot; gives the %Ln renamed files their old names back.</source>
        <translation>
            <numerusform>„Rückgängig“ gibt der umbenannten Datei ihren alten Namen zurück.</numerusform>
            <numerusform>„Rückgängig“ gibt den %Ln umbenannten Dateien ihre alten Namen zurück.</numerusform>
        </translation>
    </message>
    <message>
        <source>No file is lost either way. &quot;Later&quot; asks again at the next start; until then nothing more is renamed in this folder.</source>
        <translation>In beiden Fällen geht keine Datei verloren. „Später“ fragt beim nächsten Start erneut; bis dahin wird in diesem Ordner nichts mehr umbenannt.</translation>
    </message>
    <message>
        <source>&amp;Undo Renaming</source>
        <translation>&amp;Umbenennen rückgängig machen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>RunsCommands</name>
    <message>
        <source>%1: unexpected argument %2</source>
        <translation>%1: unerwartetes Argument %2</translation>
    </message>
    <message>
        <source>Run %1 in %2 finished: %3 files renamed.
</source>
        <translation>Lauf %1 in %2 abgeschlossen: %3 Dateien umbenannt.
</translation>
    </message>
    <message>
        <source>Run %1 in %2 undone: %3 files restored.
</source>
        <translation>Lauf %1 in %2 rückgängig gemacht: %3 Dateien wiederhergestellt.
</translation>
    </message>
    <message>
        <source>Run %1 in %2 was not undone: %3 files restored. It can still be undone.
</source>
        <translation>Lauf %1 in %2 wurde nicht rückgängig gemacht: %3 Dateien wiederhergestellt. Er kann weiterhin rückgängig gemacht werden.
</translation>
    </message>
    <message>
        <source>Run %1 in %2 is forgotten.
</source>
        <translation>Lauf %1 in %2 ist vergessen.
</translation>
    </message>
    <message>
        <source>No runs are kept.
</source>
        <translation>Es sind keine Läufe aufbewahrt.
</translation>
    </message>
    <message>
        <source>  (%1 files not restored yet)</source>
        <translation>  (%1 Dateien noch nicht wiederhergestellt)</translation>
    </message>
    <message>
        <source>  (the folder is gone: renamer recover %1 --forget lets the run go)</source>
        <translation>  (der Ordner existiert nicht mehr: renamer recover %1 --forget lässt den Lauf fallen)</translation>
    </message>
    <message>
        <source>Nothing to undo.
</source>
        <translation>Nichts rückgängig zu machen.
</translation>
    </message>
    <message>
        <source>Run %1 was undone already.
</source>
        <translation>Lauf %1 wurde schon rückgängig gemacht.
</translation>
    </message>
    <message>
        <source>recover: choose one of --finish, --undo and --forget</source>
        <translation>recover: wählen Sie eine von --finish, --undo und --forget</translation>
    </message>
    <message>
        <source>No run was interrupted.
</source>
        <translation>Kein Lauf wurde unterbrochen.
</translation>
    </message>
    <message>
        <source>Run %1 is not an interrupted run.
</source>
        <translation>Lauf %1 ist kein unterbrochener Lauf.
</translation>
    </message>
    <message>
        <source>Run %1: %2
</source>
        <translation>Lauf %1: %2
</translation>
    </message>
    <message>
        <source>  It can&apos;t be finished or undone any more; renamer recover %1 --forget lets it go.
</source>
        <translation>  Er kann nicht mehr abgeschlossen oder rückgängig gemacht werden; renamer recover %1 --forget lässt ihn fallen.
</translation>
    </message>
    <message>
        <source>Run %1 in %2 was interrupted after %3 of %4 renames.
</source>
        <translation>Lauf %1 in %2 wurde nach %3 von %4 Umbenennungen unterbrochen.
</translation>
    </message>
    <message>
        <source>  renamer recover --finish  renames the other %1 files to their new names
</source>
        <translation>  renamer recover --finish  gibt den übrigen %1 Dateien ihre neuen Namen
</translation>
    </message>
    <message>
        <source>  renamer recover --undo    gives the %1 renamed files their old names back</source>
        <translation>  renamer recover --undo    gibt den %1 umbenannten Dateien ihre alten Namen zurück</translation>
    </message>
    <message>
        <source> and brings %1 replaced files back from the Trash
</source>
        <translation> und holt %1 ersetzte Dateien aus dem Papierkorb zurück
</translation>
    </message>
    <message>
        <source>  %1 files are under neither name any more; either way they stay as they are
</source>
        <translation>  %1 Dateien tragen keinen der beiden Namen mehr; sie bleiben in jedem Fall unverändert
</translation>
    </message>
    <message>
        <source>running</source>
        <translation>läuft</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>unterbrochen</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>fertig</translation>
    </message>
    <message>
        <source>undone</source>
        <translation>rückgängig</translation>
    </message>
    <message>
        <source>partly undone</source>
        <translation>teils rückgängig</translation>
    </message>
    <message>
        <source>forgotten</source>
        <translation>vergessen</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>beschädigt</translation>
    </message>
    <message>
        <source>STATE</source>
        <translation>ZUSTAND</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>ZEIT</translation>
    </message>
    <message>
        <source>FILES</source>
        <translation>DATEIEN</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <translation>ORDNER</translation>
    </message>
    <message>
        <source>nothing renamed</source>
        <translation>nichts umbenannt</translation>
    </message>
    <message>
        <source>Run %1 renamed no file: there is nothing to undo.
</source>
        <translation>Lauf %1 hat keine Datei umbenannt: Es gibt nichts rückgängig zu machen.
</translation>
    </message>
    <message>
        <source>  (%1 files failed and kept their names)</source>
        <translation>  (%1 Dateien fehlgeschlagen, sie behalten ihre Namen)</translation>
    </message>
    <message>
        <source>The folder %1 of run %2 is at %3 now: its drive is mounted there.
</source>
        <translation>Der Ordner %1 des Laufs %2 ist jetzt unter %3: Sein Laufwerk ist dort eingehängt.
</translation>
    </message>
    <message>
        <source>  (%1 steps)</source>
        <translation>  (%1 Schritte)</translation>
    </message>
</context>
<context>
    <name>StepListPanel</name>
    <message>
        <source>Steps of the Run</source>
        <translation>Schritte des Laufs</translation>
    </message>
    <message>
        <source>Add Step</source>
        <translation>Schritt &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Remove Step</source>
        <translation>Schritt ent&amp;fernen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Steps of the run</source>
        <translation>Schritte des Laufs</translation>
    </message>
    <message>
        <source>Each step applies to the name the step before gave. The chosen step is the one the renaming options show.</source>
        <translation>Jeder Schritt wirkt auf den Namen, den der Schritt davor ergab. Der gewählte Schritt ist der, den die Umbenennungsoptionen zeigen.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
</context>
</TS>
