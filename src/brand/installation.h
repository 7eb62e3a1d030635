// Where the program finds its data, and the name the desktop knows it by.
#pragma once

#include <QCoreApplication>
#include <QString>

// The folder that holds the data file `name` (the help file, the banner page,
// a skin): the program's own folder when the file lies there, as in a build
// folder or an unpacked copy; else the installed data folder, share/renamer
// beside the program's bin folder, when it lies there; else the program's own
// folder, where the file is then missing as before. Letter case is ignored
// and hidden files don't count, as for the help file's test.
QString DataFolder(const QString &name, const QString &programFolder = QCoreApplication::applicationDirPath());

// The application id in reverse-domain form: the desktop file's and icon's
// name, which the running program gives the desktop.
QString DesktopAppId();
