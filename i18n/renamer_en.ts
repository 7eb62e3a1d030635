<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>MainWindow</name>
    <message numerus="yes">
        <source>... and %Ln more.</source>
        <translation>
            <numerusform>... and %Ln more.</numerusform>
            <numerusform>... and %Ln more.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files could not be renamed and keep their old names:</source>
        <translation>
            <numerusform>One file could not be renamed and keeps its old name:</numerusform>
            <numerusform>%Ln files could not be renamed and keep their old names:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Steps...</source>
        <translation>
            <numerusform>%n Step...</numerusform>
            <numerusform>%n Steps...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RenamingOptionsPanel</name>
    <message numerus="yes">
        <source>Remove %n character(s) at %1</source>
        <translation>
            <numerusform>Remove %n character at %1</numerusform>
            <numerusform>Remove %n characters at %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) from a list</source>
        <translation>
            <numerusform>%n name from a list</numerusform>
            <numerusform>%n names from a list</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunPrompts</name>
    <message numerus="yes">
        <source>&amp;Undo Renaming of %Ln Files in %1</source>
        <translation>
            <numerusform>&amp;Undo Renaming of %Ln File in %1</numerusform>
            <numerusform>&amp;Undo Renaming of %Ln Files in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files renamed. Ctrl+Z undoes it.</source>
        <translation>
            <numerusform>%Ln file renamed. Ctrl+Z undoes it.</numerusform>
            <numerusform>%Ln files renamed. Ctrl+Z undoes it.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %Ln more.</source>
        <translation>
            <numerusform>... and %Ln more.</numerusform>
            <numerusform>... and %Ln more.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo Renaming of %Ln Files in %1?</source>
        <translation>
            <numerusform>Undo Renaming of %Ln File in %1?</numerusform>
            <numerusform>Undo Renaming of %Ln Files in %1?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files have their old names again.</source>
        <translation>
            <numerusform>%Ln file has its old name again.</numerusform>
            <numerusform>%Ln files have their old names again.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;Finish&quot; gives the other %Ln files their new names too.</source>
        <translation>
            <numerusform>&quot;Finish&quot; gives the other file its new name too.</numerusform>
            <numerusform>&quot;Finish&quot; gives the other %Ln files their new names too.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;Undo&quot; gives the %Ln renamed files their old names back.</source>
        <translation>
            <numerusform>&quot;Undo&quot; gives the renamed file its old name back.</numerusform>
            <numerusform>&quot;Undo&quot; gives the %Ln renamed files their old names back.</numerusform>
        </translation>
    </message>
</context>
</TS>
