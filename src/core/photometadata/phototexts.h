// Texts from a photo's metadata (Exif and XMP), read by exiv2 in a module of
// its own that is loaded the first time a photo is read: a run that reads no
// photo never loads exiv2.
#pragma once

#include <QByteArray>
#include <optional>
#include <string>
#include <vector>

// The entry point of the module: reads the metadata at the start of
// `size` bytes and puts the text of each of `keys` ("Exif.Photo.…",
// "Xmp.exif.…") into values[i], empty where the photo has none. False when the
// bytes hold no metadata that can be read; damaged or hostile bytes never
// throw.
extern "C" {
using ReadPhotoTextsFunction = bool(const char *bytes, long size, const char *const *keys, int count,
                                    std::string *values);
}
inline constexpr const char kReadPhotoTextsSymbol[] = "RenamerReadPhotoTexts";

// Whether the bytes start like a video of any kind exiv2 would parse as one:
// a QuickTime or MP4 file, an AVI, a Matroska or an ASF file. Its video
// parsers loop for ever on some damaged files, so those never reach it.
bool LooksLikeVideo(const QByteArray &start);

// The texts of `keys` in the metadata at the start of `bytes`, in order; none
// when there is no metadata, a video's bytes (see LooksLikeVideo), or the
// module can't be loaded (said once on standard error). Safe to call from
// several threads.
std::optional<std::vector<std::string>> ReadPhotoTexts(const QByteArray &bytes, const std::vector<const char *> &keys);
