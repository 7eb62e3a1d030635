// The program's own modules: libraries that are large, and needed only for
// some files (photos, music, documents), loaded the first time one is read.
#pragma once

#include <QByteArray>

// The entry point `symbol` of the module `fileName`: beside the program, or
// in `installedFolder` (relative to the program's folder) once installed;
// never one found through the working folder or the environment. Null when
// it can't be loaded; `problem` then says why, in the system's words.
void *ProgramModuleSymbol(const QByteArray &fileName, const QByteArray &installedFolder, const char *symbol,
                          QByteArray &problem);
