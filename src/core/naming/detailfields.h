// The details of a file that a pattern may name besides its dates and its
// camera: a song's tags, a document's title and author, any key of a
// photo's metadata.
#pragma once

#include <QString>

#include <array>
#include <string_view>

struct DetailField
{
    std::string_view key; // the field's word in a pattern: {artist}
    bool fromTags; // music files' tags give it
    bool fromDocuments; // PDF and office documents give it
    bool number; // a number: {track:W} fills it with zeros
};

inline constexpr std::array<DetailField, 8> kDetailFields = {{
    {"artist", true, false, false},
    {"album", true, false, false},
    {"title", true, true, false},
    {"track", true, false, true},
    {"disc", true, false, true},
    {"year", true, false, true},
    {"genre", true, false, false},
    {"author", false, true, false},
}};

// {exif:KEY}: the text of any Exif, IPTC or XMP key of a photo, as exiv2
// names it ("Exif.Photo.LensModel").
inline constexpr std::string_view kPhotoKeyField = "exif";

inline const DetailField *DetailFieldOf(const QString &key)
{
    for (const DetailField &field : kDetailFields)
        if (key == QLatin1String(field.key.data(), qsizetype(field.key.size())))
            return &field;
    return nullptr;
}

// Whether `key` is a photo metadata key exiv2 could know: Exif., Iptc. or Xmp.
// then a name.
inline bool IsPhotoKey(const QString &key)
{
    for (const char *family : {"Exif.", "Iptc.", "Xmp."})
        if (key.startsWith(QLatin1String(family)) && key.size() > qsizetype(std::char_traits<char>::length(family))
            && !key.contains(u' '))
            return true;
    return false;
}
