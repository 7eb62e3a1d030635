// The program's words in the user's language.
#pragma once

#include <QString>

class QTranslator;

// Where the catalogues are: "translations" beside the program in a build
// folder or an unpacked copy, else share/renamer/translations once installed.
QString TranslationsFolder(const QString &programFolder);

// Loads the program's catalogue for the first of the user's languages that
// has one (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG, as the desktop sets
// them), else the English one, which holds the plural forms of the source
// texts. False when there is none at all.
bool LoadProgramTranslation(QTranslator &translator, const QString &programFolder);
