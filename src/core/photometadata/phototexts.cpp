#include "core/photometadata/phototexts.h"

#include "core/filesystem/pathparts.h"
#include "photometadatalocation.h"

#include <QByteArray>
#include <climits>
#include <cstdio>
#include <dlfcn.h>
#include <unistd.h>

// Defined where the reader is linked into the program itself (the fuzzer);
// elsewhere the module brings it.
extern "C" ReadPhotoTextsFunction RenamerReadPhotoTexts __attribute__((weak));

namespace {

QByteArray programFolder()
{
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path);
    if (n <= 0)
        return QByteArray();
    const QByteArray program(path, n);
    return ParentPath(program);
}

// The module beside the program, or in its library folder once installed;
// never one found through the working folder or the environment.
ReadPhotoTextsFunction *loadReader()
{
    if (RenamerReadPhotoTexts)
        return RenamerReadPhotoTexts;
    const QByteArray folder = programFolder();
    QByteArray problem = "it was not found";
    for (const QByteArray &place : {folder, folder + '/' + PHOTO_METADATA_MODULE_INSTALLED_FOLDER}) {
        const QByteArray file = place + '/' + PHOTO_METADATA_MODULE_FILE_NAME;
        if (access(file.constData(), F_OK) != 0)
            continue;
        void *module = dlopen(file.constData(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            problem = dlerror();
            break;
        }
        // Stays loaded until the program ends.
        if (auto *reader = reinterpret_cast<ReadPhotoTextsFunction *>(dlsym(module, kReadPhotoTextsSymbol)))
            return reader;
        problem = dlerror();
        break;
    }
    std::fprintf(stderr, "Dates taken and camera models can't be read: %s: %s\n", PHOTO_METADATA_MODULE_FILE_NAME,
                 problem.constData());
    return nullptr;
}

} // namespace

std::optional<std::vector<std::string>> ReadPhotoTexts(const QByteArray &bytes, const std::vector<const char *> &keys)
{
    static ReadPhotoTextsFunction *const reader = loadReader();
    if (bytes.isEmpty() || !reader)
        return std::nullopt;
    std::vector<std::string> values(keys.size());
    if (!reader(bytes.constData(), long(bytes.size()), keys.data(), int(keys.size()), values.data()))
        return std::nullopt;
    return values;
}
