// The program's version record. Each executable links its own copy of this
// file, built with that executable's values; `readelf -n` shows it and
// "renamer relabel" rewrites it in a copy.
#include "brand/versionnote.h"
#include "versionnotevalues.h"

#include <array>
#include <string_view>

namespace {

using Descriptor = std::array<char, VersionNote::kDescriptorSize>;

// Not constexpr on purpose: reaching it while the descriptor is built at
// compile time stops the build with this name in the message.
void versionNoteValuesDoNotFitTheDescriptor()
{ }

class DescriptorWriter
{
public:
    constexpr void append(std::string_view text)
    {
        for (char c : text)
            put(c);
    }

    constexpr void appendJsonString(std::string_view text)
    {
        constexpr char hex[] = "0123456789abcdef";
        put('"');
        for (char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                put('\\');
                put(c);
            } else if (byte < 0x20) {
                append("\\u00");
                put(hex[byte >> 4]);
                put(hex[byte & 0xf]);
            } else {
                put(c);
            }
        }
        put('"');
    }

    constexpr void appendMember(std::string_view key, std::string_view value, bool first = false)
    {
        if (!first)
            put(',');
        appendJsonString(key);
        put(':');
        appendJsonString(value);
    }

    // Keeps the last byte for the terminating NUL.
    constexpr Descriptor finish() const
    {
        if (m_used >= m_bytes.size())
            versionNoteValuesDoNotFitTheDescriptor();
        return m_bytes;
    }

private:
    constexpr void put(char c)
    {
        if (m_used >= m_bytes.size())
            versionNoteValuesDoNotFitTheDescriptor();
        m_bytes[m_used++] = c;
    }

    Descriptor m_bytes{};
    std::size_t m_used = 0;
};

constexpr Descriptor makeDescriptor()
{
    DescriptorWriter writer;
    writer.append("{");
    writer.appendMember(VersionNote::kKeyType, "bin", true);
    writer.appendMember(VersionNote::kKeyName, VERSION_NOTE_PACKAGE_NAME);
    writer.appendMember(VersionNote::kKeyVersion, VERSION_NOTE_FILE_VERSION);
    writer.appendMember(VersionNote::kKeyProductName, VERSION_NOTE_PRODUCT_NAME);
    writer.appendMember(VersionNote::kKeyCompanyName, VERSION_NOTE_COMPANY_NAME);
    writer.appendMember(VersionNote::kKeyComments, VERSION_NOTE_WEBSITE);
    writer.appendMember(VersionNote::kKeyFileVersion, VERSION_NOTE_FILE_VERSION);
    writer.append("}");
    return writer.finish();
}

struct PackageNote
{
    std::uint32_t ownerSize;
    std::uint32_t descriptorSize;
    std::uint32_t type;
    char owner[sizeof(VersionNote::kOwner)];
    Descriptor descriptor;
};
static_assert(sizeof(VersionNote::kOwner) % 4 == 0 && VersionNote::kDescriptorSize % 4 == 0,
              "note fields must keep 4-byte alignment without padding");

// The assembler makes a ".note.*" section a note section, and the linker
// gathers those into the program's note segment. `used` and `retain` keep the
// record although no code refers to it; the program reads it back from its
// mapped headers, never through this name.
[[gnu::used, gnu::retain, gnu::section(".note.package"), gnu::aligned(4)]] constexpr PackageNote kPackageNote{
    sizeof(VersionNote::kOwner),
    VersionNote::kDescriptorSize,
    VersionNote::kType,
    {'F', 'D', 'O', '\0'},
    makeDescriptor(),
};

} // namespace
