#include "brand/translations.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>

QString TranslationsFolder(const QString &programFolder)
{
    const QString beside = QDir(programFolder).filePath(QStringLiteral("translations"));
    if (QFileInfo(beside).isDir())
        return beside;
    return QDir::cleanPath(programFolder + QStringLiteral("/../share/renamer/translations"));
}

bool LoadProgramTranslation(QTranslator &translator, const QString &programFolder)
{
    // The system locale's languages on Unix are those of LANGUAGE when set,
    // else of LC_ALL, LC_MESSAGES and LANG.
    const QString folder = TranslationsFolder(programFolder);
    // English, the source language, still needs its plural forms.
    return translator.load(QLocale::system(), QStringLiteral("renamer"), QStringLiteral("_"), folder)
        || translator.load(QStringLiteral("renamer_en"), folder);
}
