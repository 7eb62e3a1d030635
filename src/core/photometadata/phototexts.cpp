/*
 * Gets texts out of a photo's bytes by passing them to a reader function, which is looked up on
 * the first ReadPhotoTexts call and then kept. Empty bytes and those that LooksLikeVideo
 * recognises are turned away before the reader sees them.
 */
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
    // A weak symbol that nothing defines has a null address, so this tests whether the reader was
    // linked in.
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

bool LooksLikeVideo(const QByteArray &start)
{
    if (start.size() < 12)
        return false;
    static const char *const quickTime[]
        = {"PICT", "free", "ftyp", "junk", "mdat", "moov", "pict", "pnot", "skip", "uuid", "wide"};
    // A QuickTime atom starts with a four-byte size, so its type is at bytes 4 to 7.
    const QByteArray atom = start.mid(4, 4);
    for (const char *type : quickTime)
        if (atom == type)
            return true;
    return (start.startsWith("RIFF") && start.mid(8, 4) == "AVI ") || start.startsWith("\x1a\x45\xdf\xa3")
        || start.startsWith("\x30\x26\xb2\x75\x8e\x66\xcf\x11");
}

std::optional<std::vector<std::string>> ReadPhotoTexts(const QByteArray &bytes, const std::vector<const char *> &keys)
{
    // Initialised once, even with several threads calling; a failed load is kept as null and not
    // tried again.
    static ReadPhotoTextsFunction *const reader = loadReader();
    if (bytes.isEmpty() || !reader || LooksLikeVideo(bytes))
        return std::nullopt;
    // Sized beforehand, since the reader assigns to values[i] and can't grow the vector.
    std::vector<std::string> values(keys.size());
    if (!reader(bytes.constData(), long(bytes.size()), keys.data(), int(keys.size()), values.data()))
        return std::nullopt;
    return values;
}
