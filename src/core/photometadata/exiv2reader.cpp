// The photo metadata module's one entry point, on exiv2.
#include "core/photometadata/phototexts.h"

#include <exiv2/exiv2.hpp>
#include <mutex>
#include <string_view>

namespace {

void quietExiv2()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // The library's warnings about damaged files are not the user's business.
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        Exiv2::XmpParser::initialize();
    });
}

std::string textOf(const Exiv2::Image &image, const char *key)
{
    if (std::string_view(key).starts_with("Iptc.")) {
        const Exiv2::IptcData &iptc = image.iptcData();
        const auto found = iptc.findKey(Exiv2::IptcKey(key));
        return found == iptc.end() ? std::string() : found->toString();
    }
    if (std::string_view(key).starts_with("Xmp.")) {
        const Exiv2::XmpData &xmp = image.xmpData();
        const auto found = xmp.findKey(Exiv2::XmpKey(key));
        return found == xmp.end() ? std::string() : found->toString();
    }
    const Exiv2::ExifData &exif = image.exifData();
    const auto found = exif.findKey(Exiv2::ExifKey(key));
    return found == exif.end() ? std::string() : found->toString();
}

} // namespace

extern "C" __attribute__((visibility("default"))) bool
RenamerReadPhotoTexts(const char *bytes, long size, const char *const *keys, int count, std::string *values)
{
    if (size <= 0)
        return false;
    quietExiv2();
    try {
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte *>(bytes), size);
        if (image.get() == nullptr)
            return false;
        try {
            image->readMetadata();
        } catch (...) {
            // A file cut short (an interrupted copy) may end after its
            // metadata: what was read before the end still counts.
        }
        // A key exiv2 doesn't know (a user's {exif:...} field) gives nothing, alone.
        for (int i = 0; i < count; ++i) {
            try {
                values[i] = textOf(*image, keys[i]);
            } catch (...) {
                values[i].clear();
            }
        }
        return true;
    } catch (...) {
        return false; // damaged metadata, as for a file without any
    }
}
