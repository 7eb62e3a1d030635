// Layout of the version record: one ELF note in the freedesktop package-metadata form.
#pragma once

#include <cstddef>
#include <cstdint>

namespace VersionNote {

// The note's owner and type, as the package-metadata convention fixes them.
inline constexpr char kOwner[] = "FDO";
inline constexpr std::uint32_t kType = 0xcafe1a7e;

// The JSON descriptor always takes this many bytes: the JSON object, a NUL,
// then NULs to the end. A fixed size lets a re-labelled copy be written in
// place, without moving anything else in the file.
inline constexpr std::size_t kDescriptorSize = 1024;

// JSON keys. "type", "name" and "version" belong to the convention; the rest
// are this program's.
inline constexpr char kKeyType[] = "type";
inline constexpr char kKeyName[] = "name";
inline constexpr char kKeyVersion[] = "version";
inline constexpr char kKeyProductName[] = "productName";
inline constexpr char kKeyCompanyName[] = "companyName";
inline constexpr char kKeyComments[] = "comments";
inline constexpr char kKeyFileVersion[] = "fileVersion";

} // namespace VersionNote
