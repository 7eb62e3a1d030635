/*
 * Chooses the data folder by testing the program's own folder before the installed one, and hands
 * out the build's application id.
 */
#include "brand/installation.h"

#include "brandbuildsettings.h"

#include <QDir>

namespace {

bool holds(const QString &folder, const QString &name)
{
    // The name acts as a wildcard pattern, so a * or ? in it would match other files too.
    return !QDir(folder).entryList({name}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty();
}

} // namespace

QString DataFolder(const QString &name, const QString &programFolder)
{
    if (holds(programFolder, name))
        return programFolder;
    const QString installed = QDir::cleanPath(programFolder + u'/' + QStringLiteral(BRAND_DATA_FROM_PROGRAM));
    return holds(installed, name) ? installed : programFolder;
}

QString DesktopAppId()
{
    return QStringLiteral(BRAND_APP_ID);
}
