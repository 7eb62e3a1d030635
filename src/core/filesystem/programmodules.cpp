/*
 * Looks for a module beside the running executable, then in a folder given relative to it. The
 * first file that exists decides: if it fails to load or lacks the symbol, the search ends there
 * with the loader's message.
 */
#include "core/filesystem/programmodules.h"

#include "core/filesystem/pathparts.h"

#include <climits>
#include <dlfcn.h>
#include <unistd.h>

namespace {

QByteArray programFolder()
{
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path);
    if (n <= 0)
        return QByteArray();
    // readlink adds no terminating null, so the length goes along.
    return ParentPath(QByteArray(path, n));
}

} // namespace

void *ProgramModuleSymbol(const QByteArray &fileName, const QByteArray &installedFolder, const char *symbol,
                          QByteArray &problem)
{
    const QByteArray folder = programFolder();
    problem = "it was not found";
    for (const QByteArray &place : {folder, folder + '/' + installedFolder}) {
        const QByteArray file = place + '/' + fileName;
        if (access(file.constData(), F_OK) != 0)
            continue;
        // RTLD_NOW makes an unresolved symbol fail here and not at a later call.
        void *module = dlopen(file.constData(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            problem = dlerror();
            return nullptr;
        }
        // Stays loaded until the program ends.
        if (void *entry = dlsym(module, symbol))
            return entry;
        problem = dlerror();
        return nullptr;
    }
    return nullptr;
}
