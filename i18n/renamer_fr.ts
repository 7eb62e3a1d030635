<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Version&#xa0;:</translation>
    </message>
    <message>
        <source>Owned By:</source>
        <translation>Propriétaire&#xa0;:</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Site web&#xa0;:</translation>
    </message>
    <message>
        <source>This program is protected by copyright law. Copying or passing on this program, or any part of it, without the owner&apos;s permission is not allowed.</source>
        <translation>Ce programme est protégé par le droit d&apos;auteur. Il est interdit de le copier ou de le transmettre, en tout ou en partie, sans l&apos;autorisation du propriétaire.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
</context>
<context>
    <name>BrowserWindow</name>
    <message>
        <source>Browser</source>
        <translation>Navigateur</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL&#xa0;:</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Aller</translation>
    </message>
    <message>
        <source>browse the entered url</source>
        <translation>ouvrir l&apos;adresse saisie</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>back</source>
        <translation>précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>suivant</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>arrêter</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>actualiser</translation>
    </message>
    <message>
        <source>Opening page %1...</source>
        <translation>Ouverture de la page %1…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>CommandArguments</name>
    <message>
        <source>option %1 takes no value</source>
        <translation>l&apos;option %1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>l&apos;option %1 demande une valeur</translation>
    </message>
    <message>
        <source>option %1 needs a value, not the option %2 (to give that text, write %1=%2)</source>
        <translation>l&apos;option %1 demande une valeur, pas l&apos;option %2 (pour donner ce texte, écrivez %1=%2)</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>commande inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>
Try &quot;renamer --help&quot;.
</source>
        <translation>
Essayez «&#xa0;renamer --help&#xa0;».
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
        <translation>Utilisation :
  renamer [OPTIONS-QT] [CHEMIN...] ouvrir la fenêtre du programme ; un dossier
                                   s&apos;y ouvre, des fichiers ouvrent leur dossier
                                   et y sont sélectionnés
  renamer rename DOSSIER ÉTAPE [--then ÉTAPE]... [options]
                                   renommer en une passe les fichiers listés
                                   de DOSSIER ; une ÉTAPE est --type avec les
                                   options de ce type, et chaque étape
                                   s&apos;applique au nom qu&apos;a donné la précédente
  renamer edit DOSSIER [--select LISTE] [--filter EXT] [--yes]
                                   modifier les noms des fichiers listés de
                                   DOSSIER dans $VISUAL ou $EDITOR (sinon vi), un
                                   par ligne, puis les renommer ainsi, en une
                                   passe annulable ; sur un terminal il demande
                                   d&apos;abord, sans terminal il faut --yes
  renamer presets [--json]         lister les préréglages enregistrés, un nom
                                   par ligne
  renamer presets show NOM         afficher la ligne de commande d&apos;un préréglage
  renamer presets delete NOM       supprimer un préréglage
  renamer relabel INPUT OUTPUT [--product T] [--company T] [--website T]
                  [--file-version A.B.C.D]
                                   écrire dans OUTPUT une copie du programme
                                   INPUT avec d&apos;autres informations de version
  renamer history [--json]         lister les passes conservées, la plus récente
                                   d&apos;abord : identifiant, heure, nombre de
                                   fichiers, état, dossier
  renamer undo [ID]                rendre leurs anciens noms aux fichiers de la
                                   dernière passe terminée ou en partie annulée
                                   (ou de la passe ID), et sortir de la
                                   corbeille les fichiers remplacés
  renamer recover [ID] [--finish | --undo | --forget]
                                   régler une passe interrompue : la terminer,
                                   annuler ce qu&apos;elle a fait, ou l&apos;oublier si son
                                   dossier a disparu ; sans option, dire ce que
                                   ferait chaque choix sans rien changer
  renamer --help                   afficher ce texte
  renamer --version                afficher le nom du produit et sa version

Options de rename :
  --type %1
                    both : nouveau nom, compteur et nouvelle extension ; name :
                    nouveau nom et compteur ; ext : nouvelle extension ;
                    prefix, suffix : texte ajouté avant le nom ou avant son
                    extension (par défaut none, qui renomme comme name) ;
                    replace : texte trouvé dans chaque nom remplacé ; case :
                    casse de chaque nom changée ; insert : texte inséré à une
                    position ; remove : caractères supprimés à une position ;
                    pattern : le nom entier d&apos;après un modèle à champs ;
                    list : les noms entiers tirés d&apos;une liste ; plain : le
                    nom en simples lettres latines ; safe : le nom entier
                    rendu sûr pour un disque Windows ou pour le web
  --name TEXTE      nouveau nom, préfixe ou suffixe (vide par défaut)
  --ext TEXTE       nouvelle extension, sans le point
  --start TEXTE     numéro de départ du compteur (1 par défaut)
  --pad, --no-pad   compléter le compteur par des zéros jusqu&apos;à une largeur
                    fixée par le nombre de fichiers listés (--pad par défaut)
  --remember        indiquer après la passe le numéro de départ avancé
  --overwrite       remplacer un fichier ordinaire qui porte le nouveau nom,
                    listé ou non ; il va à la corbeille (sinon le nouveau nom
                    reçoit des tirets bas jusqu&apos;à ce qu&apos;il soit libre)
  --filter EXT      ne lister que les fichiers se terminant par .EXT
  --select LISTE    les fichiers listés à renommer : all (par défaut), ou des
                    positions à partir de 1 et des plages dans l&apos;ordre des
                    noms, par exemple 2,5,7-9
  --order ORDRE     l&apos;ordre de numérotation : name (par défaut), taken (la
                    date de prise de vue de chaque photo, lue dans ses
                    métadonnées, sinon sa date de modification) ou modified
  --time-shift [+|-][Nd]HH:MM[:SS]
                    l&apos;horloge de l&apos;appareil était décalée d&apos;autant : ce
                    décalage est ajouté à chaque date de prise de vue avant
                    que les fichiers soient numérotés d&apos;après elle ou qu&apos;un
                    modèle l&apos;écrive (365 jours au plus)
  --find TEXTE      replace : le texte à rechercher ; la casse est ignorée sauf
                    avec --match-case
  --replace-with TEXTE
                    replace : ce que devient chaque occurrence (vide par défaut)
  --regex           replace : TEXTE est une expression régulière compatible
                    Perl ; \1 à \9 dans le remplacement insèrent ses groupes
  --match-case      replace : la casse doit correspondre
  --case CASSE      case : lower, upper, title (première lettre de chaque mot
                    en majuscule) ou sentence (première lettre en majuscule,
                    le reste en minuscules)
  --apply-to PARTIE replace, case, insert, remove, plain : name (par
                    défaut, le texte avant le dernier point), ext (le texte
                    après) ou whole
  --text TEXTE      insert : le texte à insérer
  --at N            insert, remove : la position, en caractères depuis le
                    début (0 par défaut, avant le premier)
  --from-end        insert, remove : compter la position depuis la fin (0 est
                    après le dernier caractère)
  --count N         remove : combien de caractères disparaissent (1 par défaut)
  --pattern TEXTE   pattern : le nouveau nom, avec les champs {name} (l&apos;ancien
                    nom sans son extension), {ext} (son extension ; un point
                    juste avant disparaît s&apos;il n&apos;y en a pas), {n} (le compteur,
                    complété par des zéros comme le dit --pad), {n:L} (le
                    compteur complété jusqu&apos;à la largeur L, de 1 à 9), {taken}
                    et {modified} (la date de prise de vue, sinon de
                    modification, et la date de modification ; {taken:FORMAT}
                    au format de date de Qt, yyyy-MM-dd par défaut), {camera}
                    (le modèle de l&apos;appareil), {folder} (le nom du dossier) ;
                    les étiquettes d&apos;un morceau {artist}, {album}, {title},
                    {track} ({track:L} complété par des zéros sur L chiffres),
                    {disc}, {year}, {genre} (MP3, FLAC, Ogg, Opus, M4A) ; le
                    {title} et l&apos;{author} d&apos;un document (PDF, OpenDocument,
                    Office) ; {exif:CLÉ}, toute clé des métadonnées d&apos;une
                    photo (Exif.Photo.LensModel) ; {{ et }} sont des accolades
  --missing TEXTE   pattern : ce qu&apos;on écrit pour un détail qui manque à un
                    fichier (vide par défaut)
  --list FICHIER    list : les nouveaux noms, un par ligne, pour les fichiers
                    sélectionnés dans l&apos;ordre, extension comprise ; une ligne
                    ANCIEN&lt;TAB&gt;NOUVEAU renomme le fichier ANCIEN, quel que soit
                    l&apos;ordre ; FICHIER.csv tient deux colonnes ANCIEN,NOUVEAU ;
                    - lit l&apos;entrée standard. La liste doit nommer chaque
                    fichier sélectionné une fois
  --names TEXTE     list : la liste elle-même, ses lignes en un argument
  --ascii           plain : jusqu&apos;à l&apos;ASCII (Grosse pour Größe), pas
                    seulement en lettres latines ; ce qui reste devient _
  --form FORME      plain : nfc (par défaut, lettres composées, comme les
                    programmes Linux les attendent) ou nfd (décomposées, comme
                    arrivent les noms venus d&apos;un Mac)
  --for CIBLE       safe : windows (par défaut : &lt; &gt; : &quot; \ | ? * et les
                    caractères de contrôle deviennent _, points et espaces
                    finaux disparaissent, CON, AUX, COM1... reçoivent un _
                    après eux, les noms longs sont coupés avant l&apos;extension)
                    ou web (minuscules ; tout sauf lettres, chiffres, - _ et .
                    devient -, sans -- ni - à l&apos;un des bouts)
  --then            les options qui suivent, à partir de leur --type, sont
                    celles de l&apos;étape suivante ; un seul compteur sert
                    toutes les étapes et avance une fois par fichier ; seuls
                    les noms de la dernière étape sont vérifiés
  --preset NOM      prendre les étapes et les options de la passe dans un
                    préréglage enregistré, ou dans un fichier si NOM finit
                    par .json ; les options de passe données après priment ;
                    avec des options d&apos;étape, c&apos;est une erreur
  --save-preset NOM
                    enregistrer les étapes et les options de la passe comme
                    préréglage une fois le plan vérifié (un préréglage du
                    même nom est remplacé) ; les préréglages sont rangés en
                    NOM.json dans $XDG_CONFIG_HOME/&lt;product&gt;/presets
  --dry-run         afficher ce qui serait renommé sans rien toucher
  --json            écrire le résultat comme un seul objet JSON

La valeur d&apos;une option peut aussi s&apos;écrire --name=TEXTE ; une valeur qui est
elle-même une option de la commande, comme --name --dry-run, doit s&apos;écrire
ainsi.

Sortie de rename : une ligne ANCIEN -&gt; NOUVEAU par fichier renommé, les échecs
sur la sortie d&apos;erreur. Un nom qui contient un caractère de contrôle (saut de
ligne, tabulation, échappement...), des octets qui ne sont pas de l&apos;UTF-8,
&quot; -&gt; &quot; ou un $&apos; en tête s&apos;écrit entre guillemets comme le $&apos;...&apos; du shell :
\n, \t, \r, \e, \\, \&apos; et \xHH pour tout autre octet de ce genre, afin qu&apos;il
se relise en exactement les mêmes octets. Avec --json chaque nom est une
chaîne ; un nom qui n&apos;est pas de l&apos;UTF-8 y montre des caractères de
remplacement et vient avec ses octets exacts en base64 sous la même clé
suivie de &quot;Bytes&quot; (fromBytes, toBytes, replacesBytes, nameBytes). Chaque
fichier renommé ou en échec a aussi &quot;status&quot; (renamed, underscores, replaces
ou failed) et &quot;note&quot; (qui occupait un nom pris, où est allé un fichier
remplacé, pourquoi un fichier a échoué), comme l&apos;aperçu de la fenêtre les
montre ; &quot;unchanged&quot; liste les fichiers sélectionnés dont le nom ne change pas.

Chaque passe est enregistrée avant son premier renommage dans
$XDG_STATE_HOME/&lt;produit&gt;/runs (par défaut ~/.local/state) ; les 50 dernières
sont conservées. Un dossier dont la dernière passe a été interrompue n&apos;est
plus renommé, pas même à blanc, tant que cette passe n&apos;est pas terminée ou annulée. Une passe ne
compte comme annulée que dans la mesure où ses fichiers sont revenus ; tant
qu&apos;il en manque, elle est &quot;partly undone&quot; et peut être annulée de nouveau.

Codes de sortie : 0 fait, 1 refusé ou rien à faire (message sur la sortie
d&apos;erreur), 2 erreur d&apos;utilisation, 3 certains fichiers n&apos;ont pas pu être
renommés, restaurés ou terminés (ils sont listés sur la sortie d&apos;erreur et
restent tels quels), ou les fichiers ont été renommés mais la fin de la passe
n&apos;a pas pu être enregistrée.
</translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>%1 is taken by a folder</source>
        <translation>%1 est pris par un dossier</translation>
    </message>
    <message>
        <source>%1 is taken by a hidden file</source>
        <translation>%1 est pris par un fichier caché</translation>
    </message>
    <message>
        <source>%1 is taken by a special file</source>
        <translation>%1 est pris par un fichier spécial</translation>
    </message>
    <message>
        <source>%1 is taken by another selected file</source>
        <translation>%1 est pris par un autre fichier sélectionné</translation>
    </message>
    <message>
        <source>%1 is taken by another file</source>
        <translation>%1 est pris par un autre fichier</translation>
    </message>
    <message>
        <source>renamed</source>
        <translation>renommé</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>inchangé</translation>
    </message>
    <message>
        <source>gets underscores</source>
        <translation>reçoit des tirets bas</translation>
    </message>
    <message>
        <source>replaces a file</source>
        <translation>remplace un fichier</translation>
    </message>
    <message>
        <source>can&apos;t be renamed</source>
        <translation>ne peut pas être renommé</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation>Le fichier n&apos;existe plus.</translation>
    </message>
    <message>
        <source>The new name is not a valid file name.</source>
        <translation>Le nouveau nom n&apos;est pas un nom de fichier valide.</translation>
    </message>
    <message>
        <source>The new name is too long.</source>
        <translation>Le nouveau nom est trop long.</translation>
    </message>
    <message>
        <source>A file with the new name appeared meanwhile.</source>
        <translation>Un fichier portant le nouveau nom est apparu entre-temps.</translation>
    </message>
    <message>
        <source>Another file was put under this name after the run was planned; it was left as it is.</source>
        <translation>Un autre fichier a pris ce nom après la préparation de la passe&#xa0;; il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The file is a link to the file it would replace, which would be lost.</source>
        <translation>Le fichier est un lien vers le fichier qu&apos;il remplacerait, qui serait perdu.</translation>
    </message>
    <message>
        <source>The new name is another link to this same file.</source>
        <translation>Le nouveau nom est un autre lien vers ce même fichier.</translation>
    </message>
    <message>
        <source>%1 could not be moved to the Trash, so it was not replaced: %2</source>
        <translation>%1 n&apos;a pas pu être mis à la corbeille, il n&apos;a donc pas été remplacé&#xa0;: %2</translation>
    </message>
    <message>
        <source>You must enter a file name.</source>
        <translation>Vous devez saisir un nom de fichier.</translation>
    </message>
    <message>
        <source>You must enter a file extension.</source>
        <translation>Vous devez saisir une extension de fichier.</translation>
    </message>
    <message>
        <source>You must choose a starting number to increment filenames.</source>
        <translation>Vous devez choisir un numéro de départ pour numéroter les fichiers.</translation>
    </message>
    <message>
        <source>You must enter prefix.</source>
        <translation>Vous devez saisir un préfixe.</translation>
    </message>
    <message>
        <source>You must enter suffix.</source>
        <translation>Vous devez saisir un suffixe.</translation>
    </message>
    <message>
        <source>The file name must not contain a slash (/) or a null character.</source>
        <translation>Le nom de fichier ne doit contenir ni barre oblique (/) ni caractère nul.</translation>
    </message>
    <message>
        <source>The file extension must not contain a slash (/) or a null character.</source>
        <translation>L&apos;extension ne doit contenir ni barre oblique (/) ni caractère nul.</translation>
    </message>
    <message>
        <source>The prefix must not contain a slash (/) or a null character.</source>
        <translation>Le préfixe ne doit contenir ni barre oblique (/) ni caractère nul.</translation>
    </message>
    <message>
        <source>The suffix must not contain a slash (/) or a null character.</source>
        <translation>Le suffixe ne doit contenir ni barre oblique (/) ni caractère nul.</translation>
    </message>
    <message>
        <source>The starting number must be a whole number from -2147483648 to 2147483647.</source>
        <translation>Le numéro de départ doit être un nombre entier de -2147483648 à 2147483647.</translation>
    </message>
    <message>
        <source>The starting number is too large: counting up for every selected file would pass 2147483647.</source>
        <translation>Le numéro de départ est trop grand&#xa0;: en comptant chaque fichier sélectionné, on dépasserait 2147483647.</translation>
    </message>
    <message>
        <source>The folder changed since it was listed; it has been read again.</source>
        <translation>Le dossier a changé depuis son affichage&#xa0;; il a été relu.</translation>
    </message>
    <message>
        <source>Another rename is running in this folder.</source>
        <translation>Un autre renommage est en cours dans ce dossier.</translation>
    </message>
    <message>
        <source>The folder %1 can&apos;t be read: %2</source>
        <translation>Le dossier %1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>Its name is not one this program gives a journal, so it is not used.</source>
        <translation>Ce programme ne donne pas ce nom à un journal&#xa0;; il n&apos;est donc pas utilisé.</translation>
    </message>
    <message>
        <source>The journal is not a plain file.</source>
        <translation>Le journal n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The folder of kept runs %1 can&apos;t be read: %2</source>
        <translation>Le dossier des passes conservées %1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>the folder %1 could not be made: %2</source>
        <translation>le dossier %1 n&apos;a pas pu être créé&#xa0;: %2</translation>
    </message>
    <message>
        <source>the folder %1 could not be opened: %2</source>
        <translation>le dossier %1 n&apos;a pas pu être ouvert&#xa0;: %2</translation>
    </message>
    <message>
        <source>the journal could not be made in %1: %2</source>
        <translation>le journal n&apos;a pas pu être créé dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the journal could not be written in %1: %2</source>
        <translation>le journal n&apos;a pas pu être écrit dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>There is no run %1.</source>
        <translation>Il n&apos;y a pas de passe %1.</translation>
    </message>
    <message>
        <source>The journal of run %1 can&apos;t be opened: %2</source>
        <translation>Le journal de la passe %1 ne peut pas être ouvert&#xa0;: %2</translation>
    </message>
    <message>
        <source>Run %1 is in the hands of another program just now.</source>
        <translation>La passe %1 est en ce moment entre les mains d&apos;un autre programme.</translation>
    </message>
    <message>
        <source>Run %1 can&apos;t be used, so it was left as it is. %2</source>
        <translation>La passe %1 est inutilisable&#xa0;; elle a été laissée telle quelle. %2</translation>
    </message>
    <message>
        <source>The journal is damaged: %1.</source>
        <translation>Le journal est endommagé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The journal was written by another version of the program.</source>
        <translation>Le journal a été écrit par une autre version du programme.</translation>
    </message>
    <message>
        <source>The file is not a run journal.</source>
        <translation>Le fichier n&apos;est pas un journal de passe.</translation>
    </message>
    <message>
        <source>its checksum does not match</source>
        <translation>sa somme de contrôle ne correspond pas</translation>
    </message>
    <message>
        <source>its plan is not closed</source>
        <translation>son plan n&apos;est pas clos</translation>
    </message>
    <message>
        <source>it ends within its header</source>
        <translation>il se termine dans son en-tête</translation>
    </message>
    <message>
        <source>it ends within its list of files</source>
        <translation>il se termine dans sa liste de fichiers</translation>
    </message>
    <message>
        <source>its start time can&apos;t be read</source>
        <translation>son heure de début est illisible</translation>
    </message>
    <message>
        <source>its folder can&apos;t be read</source>
        <translation>son dossier est illisible</translation>
    </message>
    <message>
        <source>its folder&apos;s identity can&apos;t be read</source>
        <translation>l&apos;identité de son dossier est illisible</translation>
    </message>
    <message>
        <source>its Trash folder can&apos;t be read</source>
        <translation>son dossier de corbeille est illisible</translation>
    </message>
    <message>
        <source>its number of files can&apos;t be read</source>
        <translation>son nombre de fichiers est illisible</translation>
    </message>
    <message>
        <source>its header is incomplete</source>
        <translation>son en-tête est incomplet</translation>
    </message>
    <message>
        <source>its header holds an unknown line</source>
        <translation>son en-tête contient une ligne inconnue</translation>
    </message>
    <message>
        <source>line %1 of its list of files can&apos;t be read</source>
        <translation>la ligne %1 de sa liste de fichiers est illisible</translation>
    </message>
    <message>
        <source>line %1 of its list of files names no file of its folder</source>
        <translation>la ligne %1 de sa liste de fichiers ne désigne aucun fichier de son dossier</translation>
    </message>
    <message>
        <source>it is larger than any journal of a run</source>
        <translation>il est plus grand que n&apos;importe quel journal de passe</translation>
    </message>
    <message>
        <source>The journal can&apos;t be read: %1</source>
        <translation>Le journal ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>a line of it is far too long</source>
        <translation>l&apos;une de ses lignes est bien trop longue</translation>
    </message>
    <message>
        <source>replaces %1 (moved to the Trash)</source>
        <translation>remplace %1 (mis à la corbeille)</translation>
    </message>
    <message>
        <source>The folder %1 can&apos;t be opened: %2</source>
        <translation>Le dossier %1 ne peut pas être ouvert&#xa0;: %2</translation>
    </message>
    <message>
        <source>The folder %1 is no longer the folder the run renamed in.</source>
        <translation>Le dossier %1 n&apos;est plus celui où la passe a renommé.</translation>
    </message>
    <message>
        <source>Another program is renaming in the folder %1 just now.</source>
        <translation>Un autre programme renomme en ce moment dans le dossier %1.</translation>
    </message>
    <message>
        <source>%1 is taken by another file now.</source>
        <translation>%1 est maintenant pris par un autre fichier.</translation>
    </message>
    <message>
        <source>The file was changed after the run: another file has its name now.</source>
        <translation>Le fichier a changé après la passe&#xa0;: un autre fichier porte maintenant son nom.</translation>
    </message>
    <message>
        <source>Undo run %1 first: it renamed these files since.</source>
        <translation>Annulez d&apos;abord la passe %1&#xa0;: elle a renommé ces fichiers depuis.</translation>
    </message>
    <message>
        <source>Its old name %1 is taken by another file now.</source>
        <translation>Son ancien nom %1 est maintenant pris par un autre fichier.</translation>
    </message>
    <message>
        <source>The replaced file is no longer in the Trash.</source>
        <translation>Le fichier remplacé n&apos;est plus dans la corbeille.</translation>
    </message>
    <message>
        <source>It could not come back from the Trash: %1</source>
        <translation>Il n&apos;a pas pu revenir de la corbeille&#xa0;: %1</translation>
    </message>
    <message>
        <source>The journal could not be marked undone: %1</source>
        <translation>Le journal n&apos;a pas pu être marqué comme annulé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The run replaced no file.</source>
        <translation>La passe n&apos;a remplacé aucun fichier.</translation>
    </message>
    <message>
        <source>%1 could not be moved to the Trash: %2</source>
        <translation>%1 n&apos;a pas pu être mis à la corbeille&#xa0;: %2</translation>
    </message>
    <message>
        <source>Its new name %1 is taken by another file now.</source>
        <translation>Son nouveau nom %1 est maintenant pris par un autre fichier.</translation>
    </message>
    <message>
        <source>The journal could not be marked finished: %1</source>
        <translation>Le journal n&apos;a pas pu être marqué comme terminé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The folder %1 of run %2 is still there: finish the run or undo it instead.</source>
        <translation>Le dossier %1 de la passe %2 existe toujours&#xa0;: terminez plutôt la passe ou annulez-la.</translation>
    </message>
    <message>
        <source>The journal could not be marked forgotten: %1</source>
        <translation>Le journal n&apos;a pas pu être marqué comme oublié&#xa0;: %1</translation>
    </message>
    <message>
        <source>The Trash folder %1 could not be made: %2</source>
        <translation>Le dossier de corbeille %1 n&apos;a pas pu être créé&#xa0;: %2</translation>
    </message>
    <message>
        <source>The Trash folder %1 could not be opened: %2</source>
        <translation>Le dossier de corbeille %1 n&apos;a pas pu être ouvert&#xa0;: %2</translation>
    </message>
    <message>
        <source>The Trash folder %1 is on another volume.</source>
        <translation>Le dossier de corbeille %1 est sur un autre volume.</translation>
    </message>
    <message>
        <source>The volume of the folder has no Trash.</source>
        <translation>Le volume du dossier n&apos;a pas de corbeille.</translation>
    </message>
    <message>
        <source>The Trash folder %1 is not the user&apos;s own.</source>
        <translation>Le dossier de corbeille %1 n&apos;appartient pas à l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>The Trash folder %1 is not the Trash of this folder.</source>
        <translation>Le dossier de corbeille %1 n&apos;est pas la corbeille de ce dossier.</translation>
    </message>
    <message>
        <source>Choose or Type the File Extension</source>
        <translation>Choisir ou saisir l&apos;extension</translation>
    </message>
    <message>
        <source>Change only the file name</source>
        <translation>Changer seulement le nom</translation>
    </message>
    <message>
        <source>New Name:</source>
        <translation>&amp;Nouveau nom&#xa0;:</translation>
    </message>
    <message>
        <source>Change both file name and extension</source>
        <translation>Changer le nom et l&apos;extension</translation>
    </message>
    <message>
        <source>Change only the extension</source>
        <translation>Changer seulement l&apos;extension</translation>
    </message>
    <message>
        <source>Add A Prefix</source>
        <translation>Ajouter un préfixe</translation>
    </message>
    <message>
        <source>New Prefix:</source>
        <translation>&amp;Nouveau préfixe&#xa0;:</translation>
    </message>
    <message>
        <source>Add A Suffix</source>
        <translation>Ajouter un suffixe</translation>
    </message>
    <message>
        <source>New Suffix:</source>
        <translation>&amp;Nouveau suffixe&#xa0;:</translation>
    </message>
    <message>
        <source>Choose or Type</source>
        <translation>Choisir ou saisir</translation>
    </message>
    <message>
        <source>An earlier run in this folder was interrupted (run %1). Finish it or undo it, then rename again.</source>
        <translation>Une exécution précédente dans ce dossier a été interrompue (exécution %1). Terminez-la ou annulez-la, puis renommez à nouveau.</translation>
    </message>
    <message>
        <source>The run could not be recorded, so nothing was renamed: %1</source>
        <translation>L’exécution n’a pas pu être enregistrée, aucun fichier n’a donc été renommé : %1</translation>
    </message>
    <message>
        <source>Nothing would be left of the name.</source>
        <translation>Il ne resterait rien du nom.</translation>
    </message>
    <message>
        <source>The regular expression takes too long to match this name.</source>
        <translation>L&apos;expression régulière met trop de temps sur ce nom.</translation>
    </message>
    <message>
        <source>The regular expression could not be matched against this name: %1</source>
        <translation>L&apos;expression régulière n&apos;a pas pu être appliquée à ce nom&#xa0;: %1</translation>
    </message>
    <message>
        <source>You must enter the text to find.</source>
        <translation>Vous devez saisir le texte à rechercher.</translation>
    </message>
    <message>
        <source>The replacement must not contain a slash (/) or a null character.</source>
        <translation>Le remplacement ne doit contenir ni barre oblique (/) ni caractère nul.</translation>
    </message>
    <message>
        <source>The regular expression is not valid: %1 (at character %2).</source>
        <translation>L&apos;expression régulière n&apos;est pas valide&#xa0;: %1 (au caractère %2).</translation>
    </message>
    <message>
        <source>The replacement inserts group \%1, but the regular expression has no group %1.</source>
        <translation>Le remplacement insère le groupe \%1, mais l&apos;expression régulière n&apos;a pas de groupe %1.</translation>
    </message>
    <message>
        <source>Replace Text</source>
        <translation>Remplacer du texte</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Rec&amp;hercher&#xa0;:</translation>
    </message>
    <message>
        <source>Change Letter Case</source>
        <translation>Changer la casse</translation>
    </message>
    <message>
        <source>You must enter the text to insert.</source>
        <translation>Vous devez saisir le texte à insérer.</translation>
    </message>
    <message>
        <source>The text to insert must not contain a slash (/) or a null character.</source>
        <translation>Le texte à insérer ne doit contenir ni barre oblique (/) ni caractère nul.</translation>
    </message>
    <message>
        <source>The position must be a whole number, 0 or more.</source>
        <translation>La position doit être un nombre entier, 0 ou plus.</translation>
    </message>
    <message>
        <source>The number of characters to remove must be a whole number, 0 or more.</source>
        <translation>Le nombre de caractères à supprimer doit être un nombre entier, 0 ou plus.</translation>
    </message>
    <message>
        <source>Insert Text</source>
        <translation>Insérer du texte</translation>
    </message>
    <message>
        <source>Insert:</source>
        <translation>Insérer :</translation>
    </message>
    <message>
        <source>Remove Characters</source>
        <translation>Supprimer des caractères</translation>
    </message>
    <message>
        <source>You must enter a pattern.</source>
        <translation>Vous devez saisir un modèle.</translation>
    </message>
    <message>
        <source>The pattern must not contain a slash (/) or a null character.</source>
        <translation>Le modèle ne doit contenir ni barre oblique (/) ni caractère nul.</translation>
    </message>
    <message>
        <source>The pattern holds an unknown field: %1.</source>
        <translation>Le modèle contient un champ inconnu : %1.</translation>
    </message>
    <message>
        <source>A field of the pattern is not closed: %1</source>
        <translation>Un champ du modèle n&apos;est pas fermé : %1</translation>
    </message>
    <message>
        <source>The pattern holds a } that closes no field; write }} for a brace in the name.</source>
        <translation>Le modèle contient une } qui ne ferme aucun champ ; écrivez }} pour une accolade dans le nom.</translation>
    </message>
    <message>
        <source>The counter&apos;s width in %1 must be 1 to 9.</source>
        <translation>La largeur du compteur dans %1 doit être de 1 à 9.</translation>
    </message>
    <message>
        <source>The date format in %1 gives nothing.</source>
        <translation>Le format de date dans %1 ne donne rien.</translation>
    </message>
    <message>
        <source>Name From a Pattern</source>
        <translation>Nom d&apos;après un modèle</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Modèle du nom :</translation>
    </message>
    <message>
        <source>missing closing parenthesis</source>
        <translation>parenthèse fermante manquante</translation>
    </message>
    <message>
        <source>a closing parenthesis without its opening one</source>
        <translation>une parenthèse fermante sans parenthèse ouvrante</translation>
    </message>
    <message>
        <source>missing terminating ] for character class</source>
        <translation>] fermant manquant pour la classe de caractères</translation>
    </message>
    <message>
        <source>nothing to repeat</source>
        <translation>rien à répéter</translation>
    </message>
    <message>
        <source>the numbers of a repeat are in the wrong order</source>
        <translation>les nombres d’une répétition sont dans le mauvais ordre</translation>
    </message>
    <message>
        <source>a range of characters in the wrong order</source>
        <translation>une plage de caractères dans le mauvais ordre</translation>
    </message>
    <message>
        <source>a backslash at the end</source>
        <translation>une barre oblique inverse à la fin</translation>
    </message>
    <message>
        <source>a backslash followed by a character it can&apos;t escape</source>
        <translation>une barre oblique inverse suivie d’un caractère qu’elle ne peut pas échapper</translation>
    </message>
    <message>
        <source>a reference to a group that doesn&apos;t exist</source>
        <translation>une référence à un groupe qui n’existe pas</translation>
    </message>
    <message>
        <source>a lookbehind must match a fixed number of characters</source>
        <translation>une assertion arrière doit correspondre à un nombre fixe de caractères</translation>
    </message>
    <message>
        <source>This drive is too full for the longer names: its folder would need more room than is left, and files could be lost. Make room on the drive, then rename again.</source>
        <translation>Ce lecteur est trop plein pour les noms plus longs : son dossier aurait besoin de plus de place qu’il n’en reste, et des fichiers pourraient être perdus. Libérez de la place sur le lecteur, puis renommez à nouveau.</translation>
    </message>
    <message>
        <source>the new name would hide the file</source>
        <translation>le nouveau nom masquerait le fichier</translation>
    </message>
    <message>
        <source>The drive lost this file when it refused the new name (%1), so the run stopped: check the drive before writing to it.</source>
        <translation>Le lecteur a perdu ce fichier en refusant le nouveau nom (%1), le renommage s’est donc arrêté : vérifiez le lecteur avant d’y écrire.</translation>
    </message>
    <message>
        <source>Not renamed: the run stopped when the drive lost a file.</source>
        <translation>Non renommé : le renommage s’est arrêté quand le lecteur a perdu un fichier.</translation>
    </message>
    <message>
        <source>The file is left under its temporary name %1, so the run is not finished: recover finishes or undoes it.</source>
        <translation>Le fichier est resté sous son nom temporaire %1, la passe n’est donc pas terminée : recover la termine ou l’annule.</translation>
    </message>
    <message>
        <source>Step %1 (%2): %3</source>
        <translation>Étape %1 (%2) : %3</translation>
    </message>
    <message>
        <source>unknown value &quot;%1&quot; of %2 (use %3 or %4)</source>
        <translation>valeur « %1 » inconnue pour %2 (utiliser %3 ou %4)</translation>
    </message>
    <message>
        <source>%1 needs a whole number, not &quot;%2&quot;</source>
        <translation>%1 demande un nombre entier, pas « %2 »</translation>
    </message>
    <message>
        <source>The preset %1 is not valid JSON: line %2, column %3: %4.</source>
        <translation>Le préréglage %1 n’est pas du JSON valide : ligne %2, colonne %3 : %4.</translation>
    </message>
    <message>
        <source>The preset %1 has format %2, which is newer than this program reads.</source>
        <translation>Le préréglage %1 est au format %2, plus récent que ce que ce programme sait lire.</translation>
    </message>
    <message>
        <source>The preset %1 holds an unknown renaming type: &quot;%2&quot;.</source>
        <translation>Le préréglage %1 contient un type de renommage inconnu : « %2 ».</translation>
    </message>
    <message>
        <source>The preset %1 holds an unknown key: &quot;%2&quot;.</source>
        <translation>Le préréglage %1 contient une clé inconnue : « %2 ».</translation>
    </message>
    <message>
        <source>The preset %1 holds a value of the wrong kind under &quot;%2&quot;.</source>
        <translation>Le préréglage %1 contient une valeur du mauvais genre sous « %2 ».</translation>
    </message>
    <message>
        <source>The preset %1 can&apos;t be used: %2</source>
        <translation>Le préréglage %1 ne peut pas servir : %2</translation>
    </message>
    <message>
        <source>The preset %1 holds no steps.</source>
        <translation>Le préréglage %1 ne contient aucune étape.</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>il n’existe pas</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is far too large for a preset</source>
        <translation>il est bien trop gros pour un préréglage</translation>
    </message>
    <message>
        <source>its folder %1 can&apos;t be made</source>
        <translation>son dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>A preset needs a name.</source>
        <translation>Un préréglage a besoin d’un nom.</translation>
    </message>
    <message>
        <source>A preset&apos;s name must not contain a slash (/) or a null character.</source>
        <translation>Le nom d’un préréglage ne doit contenir ni barre oblique (/) ni caractère nul.</translation>
    </message>
    <message>
        <source>A preset&apos;s name must not start with a dot.</source>
        <translation>Le nom d’un préréglage ne doit pas commencer par un point.</translation>
    </message>
    <message>
        <source>The preset&apos;s name is too long.</source>
        <translation>Le nom du préréglage est trop long.</translation>
    </message>
    <message>
        <source>There is no preset &quot;%1&quot;.</source>
        <translation>Il n’y a pas de préréglage « %1 ».</translation>
    </message>
    <message>
        <source>The preset %1 can&apos;t be read: %2</source>
        <translation>Le préréglage %1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>The preset %1 can&apos;t be saved: %2</source>
        <translation>Le préréglage %1 ne peut pas être enregistré : %2</translation>
    </message>
    <message>
        <source>A preset &quot;%1&quot; exists already.</source>
        <translation>Un préréglage « %1 » existe déjà.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>The list %1 can&apos;t be read: %2</source>
        <translation>La liste %1 ne peut pas être lue&#xa0;: %2</translation>
    </message>
    <message>
        <source>You must enter the new names, one on each line.</source>
        <translation>Vous devez saisir les nouveaux noms, un par ligne.</translation>
    </message>
    <message>
        <source>Line %1 of the list is empty.</source>
        <translation>La ligne %1 de la liste est vide.</translation>
    </message>
    <message>
        <source>Line %1 of the list holds a slash (/) or a null character.</source>
        <translation>La ligne %1 de la liste contient une barre oblique (/) ou un caractère nul.</translation>
    </message>
    <message>
        <source>Line %1 of the list holds no tab, but the first line is a pair of names with a tab between.</source>
        <translation>La ligne %1 de la liste ne contient pas de tabulation, mais la première ligne est une paire de noms séparés par une tabulation.</translation>
    </message>
    <message>
        <source>Line %1 of the list holds a tab, but the first line does not: a list is names or pairs.</source>
        <translation>La ligne %1 de la liste contient une tabulation, mais pas la première ligne&#xa0;: une liste tient des noms ou des paires.</translation>
    </message>
    <message>
        <source>Line %1 of the list holds more than one tab.</source>
        <translation>La ligne %1 de la liste contient plus d&apos;une tabulation.</translation>
    </message>
    <message>
        <source>Line %1 of the list names %2 a second time.</source>
        <translation>La ligne %1 de la liste nomme %2 une seconde fois.</translation>
    </message>
    <message>
        <source>Line %1 of the list holds a null character: the file is not text.</source>
        <translation>La ligne %1 de la liste contient un caractère nul&#xa0;: le fichier n&apos;est pas du texte.</translation>
    </message>
    <message>
        <source>Line %1 of the list is not UTF-8 text.</source>
        <translation>La ligne %1 de la liste n&apos;est pas du texte UTF-8.</translation>
    </message>
    <message>
        <source>The quote that opens on line %1 of the list is never closed.</source>
        <translation>Le guillemet ouvert à la ligne %1 de la liste n&apos;est jamais fermé.</translation>
    </message>
    <message>
        <source>Line %1 of the list has %2 columns; it must have two: the old name and the new.</source>
        <translation>La ligne %1 de la liste a %2 colonnes&#xa0;; elle doit en avoir deux&#xa0;: l&apos;ancien nom et le nouveau.</translation>
    </message>
    <message>
        <source>Line %1 of the list holds a name with a tab or a line break in it.</source>
        <translation>La ligne %1 de la liste contient un nom avec une tabulation ou un saut de ligne.</translation>
    </message>
    <message>
        <source>The list must hold a name for each selected file: it holds %1, and %2 files are selected.</source>
        <translation>La liste doit tenir un nom pour chaque fichier sélectionné&#xa0;: elle en tient %1, et %2 fichiers sont sélectionnés.</translation>
    </message>
    <message>
        <source>The list renames %1, which is not among the selected files.</source>
        <translation>La liste renomme %1, qui n&apos;est pas parmi les fichiers sélectionnés.</translation>
    </message>
    <message>
        <source>The list gives no new name for this file.</source>
        <translation>La liste ne donne pas de nouveau nom pour ce fichier.</translation>
    </message>
    <message>
        <source>Names From a List</source>
        <translation>Noms tirés d&apos;une liste</translation>
    </message>
    <message>
        <source>Plain Letters</source>
        <translation>Lettres simples</translation>
    </message>
    <message>
        <source>Safe Names</source>
        <translation>Noms sûrs</translation>
    </message>
    <message>
        <source>this drive can&apos;t hold this name (a Safe Names step makes names it can hold)</source>
        <translation>ce disque ne peut pas contenir ce nom (une étape «&#xa0;Noms sûrs&#xa0;» fait des noms qu&apos;il peut contenir)</translation>
    </message>
    <message>
        <source>The width in %1 must be 1 to 9.</source>
        <translation>La largeur dans %1 doit aller de 1 à 9.</translation>
    </message>
</context>
<context>
    <name>DesktopBrowser</name>
    <message>
        <source>No web browser could be started to open %1.</source>
        <translation>Aucun navigateur web n&apos;a pu être lancé pour ouvrir %1.</translation>
    </message>
</context>
<context>
    <name>EditCommand</name>
    <message>
        <source>edit needs one folder</source>
        <translation>edit demande un dossier</translation>
    </message>
    <message>
        <source>The editor &quot;%1&quot; did not end normally; nothing was renamed.</source>
        <translation>L&apos;éditeur «&#xa0;%1&#xa0;» ne s&apos;est pas terminé normalement&#xa0;; rien n&apos;a été renommé.</translation>
    </message>
    <message>
        <source>The editor &quot;%1&quot; could not be started; nothing was renamed. Set VISUAL or EDITOR to the editor to use.</source>
        <translation>L&apos;éditeur «&#xa0;%1&#xa0;» n&apos;a pas pu être lancé&#xa0;; rien n&apos;a été renommé. Réglez VISUAL ou EDITOR sur l&apos;éditeur voulu.</translation>
    </message>
    <message>
        <source>The editor &quot;%1&quot; ended with exit code %2; nothing was renamed.</source>
        <translation>L&apos;éditeur «&#xa0;%1&#xa0;» s&apos;est terminé avec le code %2&#xa0;; rien n&apos;a été renommé.</translation>
    </message>
    <message>
        <source>%1 holds a line break, so its name can&apos;t be edited one a line; rename it another way first, or leave it out with --select.</source>
        <translation>%1 contient un saut de ligne, son nom ne peut donc pas être modifié sur une ligne&#xa0;; renommez-le d&apos;abord autrement, ou laissez-le de côté avec --select.</translation>
    </message>
    <message>
        <source>%1 is not UTF-8, so its name can&apos;t be edited as text; rename it another way first, or leave it out with --select.</source>
        <translation>%1 n&apos;est pas en UTF-8, son nom ne peut donc pas être modifié comme texte&#xa0;; renommez-le d&apos;abord autrement, ou laissez-le de côté avec --select.</translation>
    </message>
    <message>
        <source>Nothing to edit: no file in %1 is selected.
</source>
        <translation>Rien à modifier&#xa0;: aucun fichier de %1 n&apos;est sélectionné.
</translation>
    </message>
    <message>
        <source>The names could not be written for the editor: %1
</source>
        <translation>Les noms n&apos;ont pas pu être écrits pour l&apos;éditeur&#xa0;: %1
</translation>
    </message>
    <message>
        <source>The edited names hold a tab, which a name edited here can&apos;t hold.</source>
        <translation>Les noms modifiés contiennent une tabulation, qu&apos;un nom modifié ici ne peut pas contenir.</translation>
    </message>
    <message>
        <source>The edited file holds %1 names for %2 files: each file&apos;s name must keep its own line.</source>
        <translation>Le fichier modifié tient %1 noms pour %2 fichiers&#xa0;: le nom de chaque fichier doit garder sa ligne.</translation>
    </message>
    <message>
        <source>Nothing was renamed. The edited names are kept in %1
</source>
        <translation>Rien n&apos;a été renommé. Les noms modifiés sont gardés dans %1
</translation>
    </message>
    <message>
        <source>Nothing was renamed: there is no terminal to ask on. Give --yes to rename without the question.
</source>
        <translation>Rien n&apos;a été renommé&#xa0;: il n&apos;y a pas de terminal où demander. Donnez --yes pour renommer sans la question.
</translation>
    </message>
    <message>
        <source>Nothing was renamed.
</source>
        <translation>Rien n&apos;a été renommé.
</translation>
    </message>
    <message>
        <source>y</source>
        <comment>the short answer yes, as the question&apos;s [y/N] offers it</comment>
        <translation>o</translation>
    </message>
    <message>
        <source>yes</source>
        <comment>the answer yes, written out</comment>
        <translation>oui</translation>
    </message>
    <message>
        <source>Rename 1 file? [y/N] </source>
        <translation>Renommer 1 fichier ? [o/N] </translation>
    </message>
    <message>
        <source>Rename %1 files? [y/N] </source>
        <translation>Renommer %1 fichiers ? [o/N] </translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Readme/Help</source>
        <translation>Lisez-moi/Aide</translation>
    </message>
    <message>
        <source>Show at Startup</source>
        <translation>Afficher au démarrage</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Undo Last Rename</source>
        <translation>&amp;Annuler le dernier renommage</translation>
    </message>
    <message>
        <source>These don&apos;t exist and were not opened:</source>
        <translation>Ces éléments n&apos;existent pas et n&apos;ont pas été ouverts&#xa0;:</translation>
    </message>
    <message>
        <source>These are not in the folder that opened and were not selected:</source>
        <translation>Ces éléments ne sont pas dans le dossier ouvert et n&apos;ont pas été sélectionnés&#xa0;:</translation>
    </message>
    <message>
        <source>The files were renamed, but the record of the run could not be completed: %1. It can still be undone.</source>
        <translation>Les fichiers ont été renommés, mais l&apos;enregistrement de la passe n&apos;a pas pu être achevé&#xa0;: %1. Elle peut tout de même être annulée.</translation>
    </message>
    <message numerus="yes">
        <source>... and %Ln more.</source>
        <translation>
            <numerusform>… et %Ln autre.</numerusform>
            <numerusform>… et %Ln autres.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files could not be renamed and keep their old names:</source>
        <translation>
            <numerusform>%Ln fichier n&apos;a pas pu être renommé et garde son ancien nom&#xa0;:</numerusform>
            <numerusform>%Ln fichiers n&apos;ont pas pu être renommés et gardent leurs anciens noms&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Rename Now</source>
        <translation>&amp;Renommer maintenant</translation>
    </message>
    <message>
        <source>&amp;Preview New Names...</source>
        <translation>&amp;Aperçu des nouveaux noms…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;View Help</source>
        <translation>&amp;Afficher l&apos;aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>About &amp;this software</source>
        <translation>À propos de &amp;ce logiciel</translation>
    </message>
    <message>
        <source>Rename Now</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>Renaming Options</source>
        <translation>Options de renommage</translation>
    </message>
    <message>
        <source>File Selection</source>
        <translation>Sélection des fichiers</translation>
    </message>
    <message>
        <source>Don&apos;t overwrite existing files if the new filename is already in use</source>
        <translation>Ne pas écraser les fichiers e&amp;xistants si le nouveau nom est déjà pris</translation>
    </message>
    <message>
        <source>Remember the last starting number used</source>
        <translation>&amp;Mémoriser le dernier numéro de départ utilisé</translation>
    </message>
    <message>
        <source>Pad numbers in file name with zeros (File001.jpg, File002.jpg, etc...)</source>
        <translation>Compléter les numéros par des &amp;zéros (File001.jpg, File002.jpg, etc.)</translation>
    </message>
    <message>
        <source>File Filter:</source>
        <translation>Fi&amp;ltre&#xa0;:</translation>
    </message>
    <message>
        <source>Renaming Type:</source>
        <translation>&amp;Opération&#xa0;:</translation>
    </message>
    <message>
        <source>Starting Number:</source>
        <translation>N° de &amp;départ&#xa0;:</translation>
    </message>
    <message>
        <source>New Name:</source>
        <translation>&amp;Nouveau nom&#xa0;:</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Choose a directory:</source>
        <translation>&amp;Choisir un dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Select the files you want to rename:</source>
        <translation>&amp;Sélectionner les fichiers à renommer&#xa0;:</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <translation>%1 par %2</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>&amp;Visiter %1</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Bannière</translation>
    </message>
    <message>
        <source>Its links open in the browser window</source>
        <translation>Ses liens s&apos;ouvrent dans la fenêtre du navigateur</translation>
    </message>
    <message>
        <source>New extension</source>
        <translation>Nouvelle extension</translation>
    </message>
    <message>
        <source>Extension of the files listed</source>
        <translation>Extension des fichiers listés</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>The folders of the drive; opening one lists its files</source>
        <translation>Les dossiers du lecteur&#xa0;; en ouvrir un liste ses fichiers</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>The files of the folder; the selected ones are renamed</source>
        <translation>Les fichiers du dossier&#xa0;; ceux qui sont sélectionnés sont renommés</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Progress of the run</source>
        <translation>Progression de la passe</translation>
    </message>
    <message>
        <source>Reading dates… %L1 of %L2</source>
        <translation>Lecture des dates… %L1 sur %L2</translation>
    </message>
    <message>
        <source>&amp;Number Files By</source>
        <translation>&amp;Numéroter selon</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Remplacer p&amp;ar&#xa0;:</translation>
    </message>
    <message>
        <source>What each match becomes; leave it empty to remove the text found. With a regular expression, \1 to \9 insert what its groups matched.</source>
        <translation>Ce que devient chaque occurrence&#xa0;; laisser vide pour supprimer le texte trouvé. Avec une expression régulière, \1 à \9 insèrent ce que ses groupes ont trouvé.</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Remplacer par</translation>
    </message>
    <message>
        <source>Change to:</source>
        <translation>No&amp;uvelle casse&#xa0;:</translation>
    </message>
    <message>
        <source>Title Case puts each word&apos;s first letter in upper case and its other letters in lower case; Sentence case does so for the first letter only.</source>
        <translation>Majuscule À Chaque Mot met en majuscule la première lettre de chaque mot et ses autres lettres en minuscules&#xa0;; Majuscule en début le fait pour la première lettre seulement.</translation>
    </message>
    <message>
        <source>Letter case</source>
        <translation>Casse</translation>
    </message>
    <message>
        <source>Apply to:</source>
        <translation>Appli&amp;quer à&#xa0;:</translation>
    </message>
    <message>
        <source>The name is the text before the last dot, the extension the text after it.</source>
        <translation>Le nom est le texte avant le dernier point, l&apos;extension le texte après.</translation>
    </message>
    <message>
        <source>Apply to</source>
        <translation>Appliquer à</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Expression ré&amp;gulière</translation>
    </message>
    <message>
        <source>The text to find is a Perl-compatible regular expression.</source>
        <translation>Le texte à rechercher est une expression régulière compatible Perl.</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Respecter la cass&amp;e</translation>
    </message>
    <message>
        <source>Find the text only where its letter case matches.</source>
        <translation>Ne trouver le texte que là où sa casse correspond.</translation>
    </message>
    <message>
        <source>The drive of %1 doesn&apos;t answer: it may have been disconnected, or its network share may be asleep. Choose it again once it answers.</source>
        <translation>Le lecteur de %1 ne répond pas : il a peut-être été déconnecté, ou son partage réseau est en veille. Choisissez-le de nouveau dès qu&apos;il répond.</translation>
    </message>
    <message>
        <source>At position:</source>
        <translation>À l&amp;a position :</translation>
    </message>
    <message>
        <source>Counted in characters: 0 is before the first one, or after the last one when counting from the end.</source>
        <translation>Comptée en caractères : 0 est avant le premier, ou après le dernier en comptant depuis la fin.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>How many characters go, from the position on.</source>
        <translation>Combien de caractères disparaissent, à partir de la position.</translation>
    </message>
    <message>
        <source>Characters to remove</source>
        <translation>Caractères à supprimer</translation>
    </message>
    <message>
        <source>Count the position from the end</source>
        <translation>Co&amp;mpter la position depuis la fin</translation>
    </message>
    <message>
        <source>Count the position from the last character back instead of from the first.</source>
        <translation>Compter la position à rebours depuis le dernier caractère plutôt que depuis le premier.</translation>
    </message>
    <message>
        <source>Remove:</source>
        <translation>Supprimer :</translation>
    </message>
    <message>
        <source>Insert Field</source>
        <translation>Insérer un champ</translation>
    </message>
    <message>
        <source>Puts a field into the pattern where the cursor is.</source>
        <translation>Insère un champ dans le modèle à l&apos;emplacement du curseur.</translation>
    </message>
    <message>
        <source>the old name without its extension</source>
        <translation>l&apos;ancien nom sans son extension</translation>
    </message>
    <message>
        <source>the old extension, without its dot</source>
        <translation>l&apos;ancienne extension, sans son point</translation>
    </message>
    <message>
        <source>the counter, zero-filled as the box below says</source>
        <translation>le compteur, complété par des zéros comme l&apos;indique la case ci-dessous</translation>
    </message>
    <message>
        <source>the counter with three digits (any width from 1 to 9)</source>
        <translation>le compteur sur trois chiffres (toute largeur de 1 à 9)</translation>
    </message>
    <message>
        <source>the date the photo was taken, else its modification date</source>
        <translation>la date de prise de vue, sinon la date de modification</translation>
    </message>
    <message>
        <source>the same with its time (any date and time format)</source>
        <translation>la même avec l&apos;heure (tout format de date et d&apos;heure)</translation>
    </message>
    <message>
        <source>the date the file was last modified</source>
        <translation>la date de dernière modification du fichier</translation>
    </message>
    <message>
        <source>the camera&apos;s model, from the photo</source>
        <translation>le modèle de l&apos;appareil, d&apos;après la photo</translation>
    </message>
    <message>
        <source>the folder&apos;s name</source>
        <translation>le nom du dossier</translation>
    </message>
    <message>
        <source>Choose the order in the File menu, under Number Files By, or in the preview.</source>
        <translation>Choisissez l’ordre dans le menu Fichier, sous «&#xa0;Numéroter selon&#xa0;», ou dans l’aperçu.</translation>
    </message>
    <message>
        <source>Numbered by date taken</source>
        <translation>Numérotation selon la date de prise de vue</translation>
    </message>
    <message>
        <source>Numbered by date modified</source>
        <translation>Numérotation selon la date de modification</translation>
    </message>
    <message>
        <source>Opens the list of the run&apos;s steps, where steps are added, removed and reordered.</source>
        <translation>Ouvre la liste des étapes de la passe, où l’on ajoute, retire et réordonne les étapes.</translation>
    </message>
    <message>
        <source>Pre&amp;sets</source>
        <translation>Pré&amp;réglages</translation>
    </message>
    <message>
        <source>No presets saved</source>
        <translation>Aucun préréglage enregistré</translation>
    </message>
    <message>
        <source>&amp;Save as Preset...</source>
        <translation>&amp;Enregistrer comme préréglage...</translation>
    </message>
    <message>
        <source>&amp;Manage Presets...</source>
        <translation>&amp;Gérer les préréglages...</translation>
    </message>
    <message>
        <source>Steps...</source>
        <translation>&amp;Étapes...</translation>
    </message>
    <message numerus="yes">
        <source>%n Steps...</source>
        <translation>
            <numerusform>%n &amp;étape...</numerusform>
            <numerusform>%n &amp;étapes...</numerusform>
        </translation>
    </message>
    <message>
        <source>The run has one step.</source>
        <translation>La passe a une étape.</translation>
    </message>
    <message>
        <source>The run has %1 steps; the options show step %2.</source>
        <translation>La passe a %1 étapes ; les options montrent l’étape %2.</translation>
    </message>
    <message>
        <source>Save as Preset</source>
        <translation>Enregistrer comme préréglage</translation>
    </message>
    <message>
        <source>Name of the preset:</source>
        <translation>Nom du préréglage :</translation>
    </message>
    <message>
        <source>A preset &quot;%1&quot; exists already. Replace it?</source>
        <translation>Un préréglage « %1 » existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Letters as:</source>
        <translation>Lettr&amp;es&#xa0;:</translation>
    </message>
    <message>
        <source>Composed (NFC)</source>
        <translation>Composées (NFC)</translation>
    </message>
    <message>
        <source>Decomposed (NFD)</source>
        <translation>Décomposées (NFD)</translation>
    </message>
    <message>
        <source>Composed letters are what Linux programs expect; names copied from a Mac arrive decomposed, each accent a character of its own.</source>
        <translation>Les programmes Linux attendent des lettres composées&#xa0;; les noms copiés depuis un Mac arrivent décomposés, chaque accent étant un caractère à part.</translation>
    </message>
    <message>
        <source>Letters as</source>
        <translation>Lettres</translation>
    </message>
    <message>
        <source>ASCII only (Grosse for Größe)</source>
        <translation>ASCII seule&amp;ment (Grosse pour Größe)</translation>
    </message>
    <message>
        <source>Drops the accents too, and writes what no letter stands for as &quot;_&quot;.</source>
        <translation>Enlève aussi les accents, et écrit «&#xa0;_&#xa0;» pour ce qu&apos;aucune lettre ne rend.</translation>
    </message>
    <message>
        <source>Safe for:</source>
        <translation>Sûrs po&amp;ur&#xa0;:</translation>
    </message>
    <message>
        <source>Windows and FAT drives</source>
        <translation>Disques Windows et FAT</translation>
    </message>
    <message>
        <source>The web</source>
        <translation>Le web</translation>
    </message>
    <message>
        <source>Windows: characters such as : ? * become &quot;_&quot; and device names such as CON get &quot;_&quot;. The web: lower case, and &quot;-&quot; for spaces and signs.</source>
        <translation>Windows&#xa0;: les caractères comme : ? * deviennent «&#xa0;_&#xa0;» et les noms de périphérique comme CON reçoivent «&#xa0;_&#xa0;». Le web&#xa0;: minuscules, et «&#xa0;-&#xa0;» pour les espaces et les signes.</translation>
    </message>
    <message>
        <source>Safe for</source>
        <translation>Sûrs pour</translation>
    </message>
    <message>
        <source>New names:</source>
        <translation>&amp;Nouveaux noms&#xa0;:</translation>
    </message>
    <message>
        <source>One new name a line, for the selected files in order; or OLD, a tab, NEW on each line</source>
        <translation>Un nouveau nom par ligne, pour les fichiers sélectionnés dans l&apos;ordre&#xa0;; ou ANCIEN, une tabulation, NOUVEAU sur chaque ligne</translation>
    </message>
    <message>
        <source>New names</source>
        <translation>Nouveaux noms</translation>
    </message>
    <message>
        <source>Load List...</source>
        <translation>C&amp;harger...</translation>
    </message>
    <message>
        <source>Reads the names from a text file, or the pairs of a CSV file&apos;s two columns.</source>
        <translation>Lit les noms dans un fichier texte, ou les paires des deux colonnes d&apos;un fichier CSV.</translation>
    </message>
    <message>
        <source>Load List</source>
        <translation>Charger une liste</translation>
    </message>
    <message>
        <source>Lists (*.txt *.csv);;All files (*)</source>
        <translation>Listes (*.txt *.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>the song&apos;s artist, from its tags</source>
        <translation>l&apos;artiste du morceau, d&apos;après ses étiquettes</translation>
    </message>
    <message>
        <source>the song&apos;s album</source>
        <translation>l&apos;album du morceau</translation>
    </message>
    <message>
        <source>the song&apos;s or the document&apos;s title</source>
        <translation>le titre du morceau ou du document</translation>
    </message>
    <message>
        <source>the song&apos;s track number with two digits (any width from 1 to 9)</source>
        <translation>le numéro de piste du morceau sur deux chiffres (toute largeur de 1 à 9)</translation>
    </message>
    <message>
        <source>the song&apos;s disc number</source>
        <translation>le numéro de disque du morceau</translation>
    </message>
    <message>
        <source>the song&apos;s year</source>
        <translation>l&apos;année du morceau</translation>
    </message>
    <message>
        <source>the song&apos;s genre</source>
        <translation>le genre du morceau</translation>
    </message>
    <message>
        <source>the document&apos;s author, from a PDF or an office file</source>
        <translation>l&apos;auteur du document, d&apos;après un PDF ou un fichier bureautique</translation>
    </message>
    <message>
        <source>any key of the photo&apos;s metadata, here its lens</source>
        <translation>toute clé des métadonnées de la photo, ici son objectif</translation>
    </message>
    <message>
        <source>If missing</source>
        <translation>Si absent</translation>
    </message>
    <message>
        <source>Written where a file has no such detail: a song without an album, a photo without a lens. Left empty, the field gives nothing.</source>
        <translation>Écrit là où un fichier n&apos;a pas ce détail&#xa0;: un morceau sans album, une photo sans objectif. Laissé vide, le champ ne donne rien.</translation>
    </message>
    <message>
        <source>Text for a missing detail</source>
        <translation>Texte pour un détail absent</translation>
    </message>
    <message>
        <source>Camera &amp;Clock Was Off By...</source>
        <translation>&amp;Horloge de l&apos;appareil décalée de...</translation>
    </message>
    <message>
        <source>Camera &amp;Clock Was Off By %1...</source>
        <translation>&amp;Horloge de l&apos;appareil décalée de %1...</translation>
    </message>
    <message>
        <source>Every date taken is moved by %1, as the camera&apos;s clock was off. Choose it in the File menu, under Number Files By.</source>
        <translation>Chaque date de prise de vue est décalée de %1, car l&apos;horloge de l&apos;appareil l&apos;était. Choisissez-le dans le menu Fichier, sous Numéroter selon.</translation>
    </message>
    <message>
        <source>How far was the camera&apos;s clock off? For example +01:00 when it showed 9:00 at 10:00, -00:30, or +2d03:00 with days. Leave it empty when it was right.</source>
        <translation>De combien l&apos;horloge de l&apos;appareil était-elle décalée ? Par exemple +01:00 si elle affichait 9:00 à 10:00, -00:30, ou +2d03:00 avec des jours. Laissez vide si elle était juste.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time: write it as +01:00, -00:30 or +2d03:00, at most 365 days.</source>
        <translation>« %1 » n&apos;est pas une durée : écrivez-la +01:00, -00:30 ou +2d03:00, 365 jours au plus.</translation>
    </message>
</context>
<context>
    <name>PresetsCommand</name>
    <message>
        <source>use &quot;presets [--json]&quot;, &quot;presets show NAME&quot; or &quot;presets delete NAME&quot;</source>
        <translation>utiliser « presets [--json] », « presets show NOM » ou « presets delete NOM »</translation>
    </message>
</context>
<context>
    <name>PresetsDialog</name>
    <message>
        <source>Rename...</source>
        <translation>&amp;Renommer...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Saved presets</source>
        <translation>Préréglages enregistrés</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation>Renommer le préréglage</translation>
    </message>
    <message>
        <source>New name of the preset:</source>
        <translation>Nouveau nom du préréglage :</translation>
    </message>
    <message>
        <source>Import Preset</source>
        <translation>Importer un préréglage</translation>
    </message>
    <message>
        <source>Presets (*.json)</source>
        <translation>Préréglages (*.json)</translation>
    </message>
    <message>
        <source>Export Preset</source>
        <translation>Exporter le préréglage</translation>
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
        <translation>%1 renommés</translation>
    </message>
    <message>
        <source>%1 unchanged</source>
        <translation>%1 inchangés</translation>
    </message>
    <message>
        <source>%1 gets underscores</source>
        <translation>%1 reçoit des tirets bas</translation>
    </message>
    <message>
        <source>%1 get underscores</source>
        <translation>%1 reçoivent des tirets bas</translation>
    </message>
    <message>
        <source>%1 replaces a file</source>
        <translation>%1 remplace un fichier</translation>
    </message>
    <message>
        <source>%1 replace files</source>
        <translation>%1 remplacent des fichiers</translation>
    </message>
    <message>
        <source>%1 can&apos;t be renamed</source>
        <translation>%1 impossibles à renommer</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 sélectionnés</translation>
    </message>
    <message>
        <source>Current Name</source>
        <translation>Nom actuel</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>Nouveau nom</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Reading dates… %L1 of %L2</source>
        <translation>Lecture des dates… %L1 sur %L2</translation>
    </message>
    <message>
        <source>No date: numbered after the dated files</source>
        <translation>Sans date&#xa0;: numéroté après les fichiers datés</translation>
    </message>
    <message>
        <source>%1, taken</source>
        <translation>%1, prise de vue</translation>
    </message>
    <message>
        <source>%1, modified (no date taken in the file)</source>
        <translation>%1, modifié (pas de date de prise de vue dans le fichier)</translation>
    </message>
    <message>
        <source>%1, modified</source>
        <translation>%1, modifié</translation>
    </message>
    <message>
        <source>Numbered By</source>
        <translation>Numéroté selon</translation>
    </message>
    <message>
        <source>{taken} is the modification time (no date taken in the file)</source>
        <translation>{taken} est la date de modification (pas de date de prise de vue dans le fichier)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>how many are selected: what happens to them</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a file&apos;s status: its notes</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between notes</comment>
        <translation>&#xa0;; </translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Preview New Names</source>
        <translation>Aperçu des nouveaux noms</translation>
    </message>
    <message>
        <source>Rename Now</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>Choose a row to see it in full.</source>
        <translation>Choisissez une ligne pour la voir en entier.</translation>
    </message>
    <message>
        <source>Renaming... The new names show here again once the run is done.</source>
        <translation>Renommage en cours… Les nouveaux noms réapparaissent ici une fois la passe terminée.</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Mise à jour…</translation>
    </message>
    <message>
        <source>(updating...)</source>
        <translation>(mise à jour…)</translation>
    </message>
    <message>
        <source>New names</source>
        <translation>Nouveaux noms</translation>
    </message>
    <message>
        <source>Each selected file&apos;s current name, new name and what happens to it</source>
        <translation>Nom actuel et nouveau nom de chaque fichier sélectionné, et ce qui lui arrive</translation>
    </message>
    <message>
        <source>Number files by:</source>
        <translation>&amp;Numéroter selon&#xa0;:</translation>
    </message>
    <message>
        <source>After step %1 (%2): %3</source>
        <translation>Après l’étape %1 (%2) : %3</translation>
    </message>
</context>
<context>
    <name>Relabel</name>
    <message>
        <source>the %1 is not valid UTF-8 text</source>
        <translation>%1 n&apos;est pas un texte UTF-8 valide</translation>
    </message>
    <message>
        <source>the %1 contains a control character (such as a line break or a tab)</source>
        <translation>%1 contient un caractère de contrôle (comme un saut de ligne ou une tabulation)</translation>
    </message>
    <message>
        <source>the file version &quot;%1&quot; is not a version: give up to four whole numbers from 0 to 65535 separated by dots, such as 2.5.0.0</source>
        <translation>la version de fichier «&#xa0;%1&#xa0;» n&apos;est pas une version&#xa0;: donnez jusqu&apos;à quatre nombres entiers de 0 à 65535 séparés par des points, par exemple 2.5.0.0</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a complete ELF program</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un programme ELF complet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an executable with a version record</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un exécutable doté d&apos;informations de version</translation>
    </message>
    <message>
        <source>the version record in &quot;%1&quot; is damaged</source>
        <translation>les informations de version de «&#xa0;%1&#xa0;» sont endommagées</translation>
    </message>
    <message>
        <source>the new version record takes %1 bytes, but &quot;%2&quot; has room for %3; shorten the product name, company name or website</source>
        <translation>les nouvelles informations de version occupent %1 octets, mais «&#xa0;%2&#xa0;» n&apos;a de place que pour %3&#xa0;; raccourcissez le nom du produit, de l&apos;entreprise ou le site web</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not exist</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;existe pas</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>OUTPUT &quot;%1&quot; is the input itself; the input is never changed, so name another file</source>
        <translation>OUTPUT «&#xa0;%1&#xa0;» est l&apos;entrée elle-même&#xa0;; l&apos;entrée n&apos;est jamais modifiée, nommez donc un autre fichier</translation>
    </message>
    <message>
        <source>OUTPUT &quot;%1&quot; is a folder</source>
        <translation>OUTPUT «&#xa0;%1&#xa0;» est un dossier</translation>
    </message>
    <message>
        <source>OUTPUT &quot;%1&quot; exists and is not a regular file; name a new file or a regular one</source>
        <translation>OUTPUT «&#xa0;%1&#xa0;» existe et n&apos;est pas un fichier ordinaire&#xa0;; nommez un nouveau fichier ou un fichier ordinaire</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot;: %2</source>
        <translation>impossible de lire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>impossible d&apos;écrire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Wrote &quot;%1&quot;: product &quot;%2&quot;, company &quot;%3&quot;, website &quot;%4&quot;, version %5
</source>
        <translation>«&#xa0;%1&#xa0;» écrit&#xa0;: produit «&#xa0;%2&#xa0;», entreprise «&#xa0;%3&#xa0;», site web «&#xa0;%4&#xa0;», version %5
</translation>
    </message>
</context>
<context>
    <name>RelabelCommand</name>
    <message>
        <source> for relabel</source>
        <translation> pour relabel</translation>
    </message>
    <message>
        <source>relabel needs exactly two paths, INPUT and OUTPUT</source>
        <translation>relabel demande exactement deux chemins, INPUT et OUTPUT</translation>
    </message>
    <message>
        <source>. Nothing was written.
</source>
        <translation>. Rien n&apos;a été écrit.
</translation>
    </message>
    <message>
        <source>the path %1 is not valid UTF-8, which relabel does not support</source>
        <translation>le chemin %1 n&apos;est pas de l&apos;UTF-8 valide, ce que relabel ne prend pas en charge</translation>
    </message>
</context>
<context>
    <name>RenameCommand</name>
    <message>
        <source>The value of %1 is not valid UTF-8 text.</source>
        <translation>La valeur de %1 n&apos;est pas un texte UTF-8 valide.</translation>
    </message>
    <message>
        <source>rename needs a folder</source>
        <translation>rename demande un dossier</translation>
    </message>
    <message>
        <source>only one folder may be given, not also &quot;%1&quot;</source>
        <translation>un seul dossier est permis, pas aussi «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>unknown renaming type &quot;%1&quot; (use %2 or %3)</source>
        <translation>type de renommage inconnu «&#xa0;%1&#xa0;» (utilisez %2 ou %3)</translation>
    </message>
    <message>
        <source>--select &quot;%1&quot;: %2</source>
        <translation>--select «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a position or a range</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est ni une position ni une plage</translation>
    </message>
    <message>
        <source>position %1 is beyond the %2 listed files</source>
        <translation>la position %1 dépasse les %2 fichiers listés</translation>
    </message>
    <message>
        <source>The files were renamed, but the record of the run could not be completed: %1. It can still be undone.
</source>
        <translation>Les fichiers ont été renommés, mais l&apos;enregistrement de la passe n&apos;a pas pu être achevé&#xa0;: %1. Elle peut tout de même être annulée.
</translation>
    </message>
    <message>
        <source>Nothing to rename: no file in %1 is selected.
</source>
        <translation>Rien à renommer&#xa0;: aucun fichier de %1 n&apos;est sélectionné.
</translation>
    </message>
    <message>
        <source>Nothing to rename: every selected file has its new name already.
</source>
        <translation>Rien à renommer&#xa0;: chaque fichier sélectionné porte déjà son nouveau nom.
</translation>
    </message>
    <message>
        <source>unknown order &quot;%1&quot; (use %2 or %3)</source>
        <translation>ordre inconnu «&#xa0;%1&#xa0;» (utilisez %2 ou %3)</translation>
    </message>
    <message>
        <source>Finish it with &quot;renamer recover --finish&quot; or undo it with &quot;renamer recover --undo&quot;.
</source>
        <translation>Terminez-la avec « renamer recover --finish » ou annulez-la avec « renamer recover --undo ».
</translation>
    </message>
    <message>
        <source>%1 goes with --type %2</source>
        <translation>%1 va avec --type %2</translation>
    </message>
    <message>
        <source>%1 must follow a --type after --then</source>
        <translation>%1 doit suivre un --type après --then</translation>
    </message>
    <message>
        <source>--preset takes its steps from the preset: give no --type, --then or step option</source>
        <translation>--preset prend ses étapes dans le préréglage : ne donner ni --type, ni --then, ni option d’étape</translation>
    </message>
    <message>
        <source>--then needs a step after it: --type and its options</source>
        <translation>--then doit être suivi d’une étape : --type et ses options</translation>
    </message>
    <message>
        <source>Replaced the preset &quot;%1&quot;.
</source>
        <translation>Le préréglage « %1 » a été remplacé.
</translation>
    </message>
    <message>
        <source>Saved the preset &quot;%1&quot;.
</source>
        <translation>Le préréglage « %1 » a été enregistré.
</translation>
    </message>
    <message>
        <source>--time-shift &quot;%1&quot;: write [+|-][Nd]HH:MM[:SS], at most 365 days</source>
        <translation>--time-shift « %1 » : écrivez [+|-][Nd]HH:MM[:SS], 365 jours au plus</translation>
    </message>
</context>
<context>
    <name>RenamingOptionsPanel</name>
    <message>
        <source>Date Taken</source>
        <translation>Date de prise de vue</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Date de modification</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>UPPER CASE</source>
        <translation>MAJUSCULES</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Majuscule À Chaque Mot</translation>
    </message>
    <message>
        <source>Sentence case</source>
        <translation>Majuscule en début</translation>
    </message>
    <message>
        <source>lower case</source>
        <translation>minuscules</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>Whole Name</source>
        <translation>Nom entier</translation>
    </message>
    <message>
        <source> in the extension</source>
        <translation> dans l’extension</translation>
    </message>
    <message>
        <source> in the whole name</source>
        <translation> dans le nom entier</translation>
    </message>
    <message>
        <source>%1 from the end</source>
        <translation>%1 depuis la fin</translation>
    </message>
    <message>
        <source>New name &quot;%1&quot; with the counter</source>
        <translation>Nouveau nom « %1 » avec le compteur</translation>
    </message>
    <message>
        <source>New name &quot;%1&quot; with the counter, extension &quot;%2&quot;</source>
        <translation>Nouveau nom « %1 » avec le compteur, extension « %2 »</translation>
    </message>
    <message>
        <source>Extension &quot;%1&quot;</source>
        <translation>Extension « %1 »</translation>
    </message>
    <message>
        <source>Prefix &quot;%1&quot;</source>
        <translation>Préfixe « %1 »</translation>
    </message>
    <message>
        <source>Suffix &quot;%1&quot;</source>
        <translation>Suffixe « %1 »</translation>
    </message>
    <message>
        <source>Replace the expression &quot;%1&quot; with &quot;%2&quot;</source>
        <translation>Remplacer l’expression « %1 » par « %2 »</translation>
    </message>
    <message>
        <source>Replace &quot;%1&quot; with &quot;%2&quot;</source>
        <translation>Remplacer « %1 » par « %2 »</translation>
    </message>
    <message>
        <source>Insert &quot;%1&quot; at %2</source>
        <translation>Insérer « %1 » à %2</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n character(s) at %1</source>
        <translation>
            <numerusform>Retirer %n caractère à %1</numerusform>
            <numerusform>Retirer %n caractères à %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Pattern &quot;%1&quot;</source>
        <translation>Modèle « %1 »</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) from a list</source>
        <translation>
            <numerusform>%n nom tiré d&apos;une liste</numerusform>
            <numerusform>%n noms tirés d&apos;une liste</numerusform>
        </translation>
    </message>
    <message>
        <source>Plain letters, ASCII only</source>
        <translation>Lettres simples, ASCII seulement</translation>
    </message>
    <message>
        <source>Plain letters</source>
        <translation>Lettres simples</translation>
    </message>
    <message>
        <source>Names safe for the web</source>
        <translation>Noms sûrs pour le web</translation>
    </message>
    <message>
        <source>Names safe for Windows</source>
        <translation>Noms sûrs pour Windows</translation>
    </message>
</context>
<context>
    <name>RunPrompts</name>
    <message numerus="yes">
        <source>&amp;Undo Renaming of %Ln Files in %1</source>
        <translation>
            <numerusform>&amp;Annuler le renommage de %Ln fichier dans %1</numerusform>
            <numerusform>&amp;Annuler le renommage de %Ln fichiers dans %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files renamed. Ctrl+Z undoes it.</source>
        <translation>
            <numerusform>%Ln fichier renommé. Ctrl+Z annule.</numerusform>
            <numerusform>%Ln fichiers renommés. Ctrl+Z annule.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %Ln more.</source>
        <translation>
            <numerusform>… et %Ln autre.</numerusform>
            <numerusform>… et %Ln autres.</numerusform>
        </translation>
    </message>
    <message>
        <source>These files were left as they are:</source>
        <translation>Ces fichiers ont été laissés tels quels&#xa0;:</translation>
    </message>
    <message>
        <source>There is no rename to undo.</source>
        <translation>Il n&apos;y a aucun renommage à annuler.</translation>
    </message>
    <message numerus="yes">
        <source>Undo Renaming of %Ln Files in %1?</source>
        <translation>
            <numerusform>Annuler le renommage de %Ln fichier dans %1&#xa0;?</numerusform>
            <numerusform>Annuler le renommage de %Ln fichiers dans %1&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>The files renamed in %1 get their old names back, and the files the run replaced come back from the Trash.</source>
        <translation>Les fichiers renommés dans %1 retrouvent leurs anciens noms, et les fichiers remplacés par la passe reviennent de la corbeille.</translation>
    </message>
    <message>
        <source>The files renamed in %1 get their old names back.</source>
        <translation>Les fichiers renommés dans %1 retrouvent leurs anciens noms.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files have their old names again.</source>
        <translation>
            <numerusform>%Ln fichier a retrouvé son ancien nom.</numerusform>
            <numerusform>%Ln fichiers ont retrouvé leurs anciens noms.</numerusform>
        </translation>
    </message>
    <message>
        <source>A rename in %1 was interrupted, and the folder is gone.</source>
        <translation>Un renommage dans %1 a été interrompu, et le dossier a disparu.</translation>
    </message>
    <message>
        <source>The run can&apos;t be finished or undone. &quot;Forget It&quot; lets it go, so that this question doesn&apos;t come back; nothing on disk changes. &quot;Later&quot; asks again at the next start.</source>
        <translation>La passe ne peut être ni terminée ni annulée. «&#xa0;Oublier&#xa0;» la laisse de côté pour que cette question ne revienne pas&#xa0;; rien ne change sur le disque. «&#xa0;Plus tard&#xa0;» repose la question au prochain démarrage.</translation>
    </message>
    <message>
        <source>A rename in %1 was interrupted: %2 of %3 files have their new names.</source>
        <translation>Un renommage dans %1 a été interrompu&#xa0;: %2 fichiers sur %3 portent leur nouveau nom.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Forget It</source>
        <translation>Oublier</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>The interrupted run is finished.</source>
        <translation>La passe interrompue est terminée.</translation>
    </message>
    <message>
        <source>The interrupted run is undone.</source>
        <translation>La passe interrompue est annulée.</translation>
    </message>
    <message numerus="yes">
        <source>&quot;Finish&quot; gives the other %Ln files their new names too.</source>
        <translation>
            <numerusform>«&#xa0;Terminer&#xa0;» donne aussi son nouveau nom au fichier restant.</numerusform>
            <numerusform>«&#xa0;Terminer&#xa0;» donne aussi leur nouveau nom aux %Ln fichiers restants.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;Undo&quot; gives the %Ln renamed files their old names back.</source>
        <translation>
            <numerusform>«&#xa0;Annuler&#xa0;» rend son ancien nom au fichier renommé.</numerusform>
            <numerusform>«&#xa0;Annuler&#xa0;» rend leur ancien nom aux %Ln fichiers renommés.</numerusform>
        </translation>
    </message>
    <message>
        <source>No file is lost either way. &quot;Later&quot; asks again at the next start; until then nothing more is renamed in this folder.</source>
        <translation>Dans les deux cas, aucun fichier n&apos;est perdu. «&#xa0;Plus tard&#xa0;» repose la question au prochain démarrage&#xa0;; d&apos;ici là, plus rien n&apos;est renommé dans ce dossier.</translation>
    </message>
    <message>
        <source>&amp;Undo Renaming</source>
        <translation>Annuler le &amp;renommage</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>RunsCommands</name>
    <message>
        <source>%1: unexpected argument %2</source>
        <translation>%1&#xa0;: argument inattendu %2</translation>
    </message>
    <message>
        <source>Run %1 in %2 finished: %3 files renamed.
</source>
        <translation>Passe %1 dans %2 terminée&#xa0;: %3 fichiers renommés.
</translation>
    </message>
    <message>
        <source>Run %1 in %2 undone: %3 files restored.
</source>
        <translation>Passe %1 dans %2 annulée&#xa0;: %3 fichiers restaurés.
</translation>
    </message>
    <message>
        <source>Run %1 in %2 was not undone: %3 files restored. It can still be undone.
</source>
        <translation>La passe %1 dans %2 n&apos;a pas été annulée&#xa0;: %3 fichiers restaurés. Elle peut encore être annulée.
</translation>
    </message>
    <message>
        <source>Run %1 in %2 is forgotten.
</source>
        <translation>La passe %1 dans %2 est oubliée.
</translation>
    </message>
    <message>
        <source>No runs are kept.
</source>
        <translation>Aucune passe n&apos;est conservée.
</translation>
    </message>
    <message>
        <source>  (%1 files not restored yet)</source>
        <translation>  (%1 fichiers pas encore restaurés)</translation>
    </message>
    <message>
        <source>  (the folder is gone: renamer recover %1 --forget lets the run go)</source>
        <translation>  (le dossier a disparu&#xa0;: renamer recover %1 --forget laisse la passe de côté)</translation>
    </message>
    <message>
        <source>Nothing to undo.
</source>
        <translation>Rien à annuler.
</translation>
    </message>
    <message>
        <source>Run %1 was undone already.
</source>
        <translation>La passe %1 a déjà été annulée.
</translation>
    </message>
    <message>
        <source>recover: choose one of --finish, --undo and --forget</source>
        <translation>recover&#xa0;: choisissez --finish, --undo ou --forget</translation>
    </message>
    <message>
        <source>No run was interrupted.
</source>
        <translation>Aucune passe n&apos;a été interrompue.
</translation>
    </message>
    <message>
        <source>Run %1 is not an interrupted run.
</source>
        <translation>La passe %1 n&apos;est pas une passe interrompue.
</translation>
    </message>
    <message>
        <source>Run %1: %2
</source>
        <translation>Passe %1&#xa0;: %2
</translation>
    </message>
    <message>
        <source>  It can&apos;t be finished or undone any more; renamer recover %1 --forget lets it go.
</source>
        <translation>  Elle ne peut plus être terminée ni annulée&#xa0;; renamer recover %1 --forget la laisse de côté.
</translation>
    </message>
    <message>
        <source>Run %1 in %2 was interrupted after %3 of %4 renames.
</source>
        <translation>La passe %1 dans %2 a été interrompue après %3 renommages sur %4.
</translation>
    </message>
    <message>
        <source>  renamer recover --finish  renames the other %1 files to their new names
</source>
        <translation>  renamer recover --finish  donne leur nouveau nom aux %1 autres fichiers
</translation>
    </message>
    <message>
        <source>  renamer recover --undo    gives the %1 renamed files their old names back</source>
        <translation>  renamer recover --undo    rend leur ancien nom aux %1 fichiers renommés</translation>
    </message>
    <message>
        <source> and brings %1 replaced files back from the Trash
</source>
        <translation> et sort %1 fichiers remplacés de la corbeille
</translation>
    </message>
    <message>
        <source>  %1 files are under neither name any more; either way they stay as they are
</source>
        <translation>  %1 fichiers ne portent plus aucun des deux noms&#xa0;; dans les deux cas ils restent tels quels
</translation>
    </message>
    <message>
        <source>running</source>
        <translation>en cours</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>interrompue</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>terminée</translation>
    </message>
    <message>
        <source>undone</source>
        <translation>annulée</translation>
    </message>
    <message>
        <source>partly undone</source>
        <translation>annulée en partie</translation>
    </message>
    <message>
        <source>forgotten</source>
        <translation>oubliée</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>endommagée</translation>
    </message>
    <message>
        <source>STATE</source>
        <translation>ÉTAT</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>HEURE</translation>
    </message>
    <message>
        <source>FILES</source>
        <translation>FICHIERS</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <translation>DOSSIER</translation>
    </message>
    <message>
        <source>nothing renamed</source>
        <translation>rien renommé</translation>
    </message>
    <message>
        <source>Run %1 renamed no file: there is nothing to undo.
</source>
        <translation>La passe %1 n&apos;a renommé aucun fichier : il n&apos;y a rien à annuler.
</translation>
    </message>
    <message>
        <source>  (%1 files failed and kept their names)</source>
        <translation>  (%1 fichiers en échec, qui gardent leur nom)</translation>
    </message>
    <message>
        <source>The folder %1 of run %2 is at %3 now: its drive is mounted there.
</source>
        <translation>Le dossier %1 de la passe %2 se trouve maintenant à %3 : son lecteur y est monté.
</translation>
    </message>
    <message>
        <source>  (%1 steps)</source>
        <translation>  (%1 étapes)</translation>
    </message>
</context>
<context>
    <name>StepListPanel</name>
    <message>
        <source>Steps of the Run</source>
        <translation>Étapes de la passe</translation>
    </message>
    <message>
        <source>Add Step</source>
        <translation>&amp;Ajouter une étape</translation>
    </message>
    <message>
        <source>Remove Step</source>
        <translation>Re&amp;tirer l’étape</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter (&amp;U)</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>Steps of the run</source>
        <translation>Étapes de la passe</translation>
    </message>
    <message>
        <source>Each step applies to the name the step before gave. The chosen step is the one the renaming options show.</source>
        <translation>Chaque étape s’applique au nom que l’étape précédente a donné. L’étape choisie est celle que montrent les options de renommage.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
</context>
</TS>
