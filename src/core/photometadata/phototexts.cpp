#include "core/photometadata/phototexts.h"

#include "core/filesystem/programmodules.h"
#include "photometadatalocation.h"

#include <QByteArray>
#include <cstdio>

// Defined where the reader is linked into the program itself (the fuzzer);
// elsewhere the module brings it.
extern "C" ReadPhotoTextsFunction RenamerReadPhotoTexts __attribute__((weak));

namespace {

ReadPhotoTextsFunction *loadReader()
{
    if (RenamerReadPhotoTexts)
        return RenamerReadPhotoTexts;
    QByteArray problem;
    if (void *entry = ProgramModuleSymbol(PHOTO_METADATA_MODULE_FILE_NAME, PHOTO_METADATA_MODULE_INSTALLED_FOLDER,
                                          kReadPhotoTextsSymbol, problem))
        return reinterpret_cast<ReadPhotoTextsFunction *>(entry);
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
