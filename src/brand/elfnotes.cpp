#include "brand/elfnotes.h"

#include "brand/versionnote.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <elf.h>
#include <link.h>

namespace {

// Reads a plain value from possibly unaligned bytes.
template<typename T>
T readAt(const char *data)
{
    T value;
    std::memcpy(&value, data, sizeof value);
    return value;
}

constexpr std::uint64_t alignUp(std::uint64_t value, std::uint64_t alignment)
{
    return (value + alignment - 1) / alignment * alignment;
}

// Whether [offset, offset + length) lies within `size` bytes, written so that
// no sum can wrap around.
constexpr bool fitsIn(std::uint64_t offset, std::uint64_t length, std::uint64_t size)
{
    return offset <= size && length <= size - offset;
}

// Walks the notes of one note segment. Sizes are taken as 64-bit numbers so a
// damaged size can't wrap around and point back into the segment.
std::optional<NoteDescriptorLocation> findInNoteSegment(const char *segment, std::uint64_t size,
                                                        std::uint64_t alignment)
{
    constexpr std::uint64_t headerSize = 3 * sizeof(std::uint32_t);
    std::uint64_t offset = 0;
    while (fitsIn(offset, headerSize, size)) {
        const auto ownerSize = readAt<std::uint32_t>(segment + offset);
        const auto descriptorSize = readAt<std::uint32_t>(segment + offset + 4);
        const auto type = readAt<std::uint32_t>(segment + offset + 8);
        // Each term is below 2^33 and offset <= size, so no sum can wrap.
        const std::uint64_t ownerStart = offset + headerSize;
        const std::uint64_t descriptorStart = ownerStart + alignUp(ownerSize, alignment);
        if (!fitsIn(descriptorStart, descriptorSize, size))
            return std::nullopt;
        if (type == VersionNote::kType && ownerSize == sizeof(VersionNote::kOwner)
            && std::memcmp(segment + ownerStart, VersionNote::kOwner, sizeof(VersionNote::kOwner)) == 0)
            return NoteDescriptorLocation{qsizetype(descriptorStart), qsizetype(descriptorSize)};
        offset = descriptorStart + alignUp(descriptorSize, alignment);
    }
    return std::nullopt;
}

// Notes are 4-byte aligned, except in segments aligned to 8 (GNU properties).
constexpr std::uint64_t noteAlignment(std::uint64_t segmentAlignment)
{
    return segmentAlignment == 8 ? 8 : 4;
}

template<typename FileHeader, typename ProgramHeader, typename SectionHeader>
bool isComplete(QByteArrayView file)
{
    const auto size = std::uint64_t(file.size());
    if (size < sizeof(FileHeader))
        return false;
    const auto header = readAt<FileHeader>(file.data());
    if (header.e_ident[EI_VERSION] != EV_CURRENT || header.e_ehsize != sizeof(FileHeader))
        return false;

    // A program has program headers; each one, and the bytes of its segment, lie in the file.
    if (header.e_phnum == 0 || header.e_phentsize != sizeof(ProgramHeader)
        || !fitsIn(header.e_phoff, std::uint64_t(header.e_phnum) * sizeof(ProgramHeader), size))
        return false;
    for (std::uint64_t i = 0; i < header.e_phnum; ++i) {
        const auto segment = readAt<ProgramHeader>(file.data() + header.e_phoff + i * sizeof(ProgramHeader));
        if (!fitsIn(segment.p_offset, segment.p_filesz, size))
            return false;
    }

    // Section headers are optional; when present they and their sections lie in the file too.
    if (header.e_shoff == 0)
        return true;
    if (header.e_shentsize != sizeof(SectionHeader)
        || !fitsIn(header.e_shoff, std::max<std::uint64_t>(header.e_shnum, 1) * sizeof(SectionHeader), size))
        return false;
    for (std::uint64_t i = 0; i < header.e_shnum; ++i) {
        const auto section = readAt<SectionHeader>(file.data() + header.e_shoff + i * sizeof(SectionHeader));
        if (section.sh_type != SHT_NOBITS && !fitsIn(section.sh_offset, section.sh_size, size))
            return false;
    }
    return true;
}

template<typename FileHeader, typename ProgramHeader>
std::optional<NoteDescriptorLocation> findInFile(QByteArrayView file)
{
    const auto header = readAt<FileHeader>(file.data());
    for (std::uint64_t i = 0; i < header.e_phnum; ++i) {
        const auto segment = readAt<ProgramHeader>(file.data() + header.e_phoff + i * sizeof(ProgramHeader));
        if (segment.p_type != PT_NOTE)
            continue;
        if (auto found
            = findInNoteSegment(file.data() + segment.p_offset, segment.p_filesz, noteAlignment(segment.p_align))) {
            found->offset += qsizetype(segment.p_offset);
            return found;
        }
    }
    return std::nullopt;
}

int visitMainProgram(dl_phdr_info *info, size_t, void *result)
{
    auto &descriptor = *static_cast<QByteArrayView *>(result);
    for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr) &segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_NOTE)
            continue;
        const auto *start = reinterpret_cast<const char *>(info->dlpi_addr + segment.p_vaddr);
        if (const auto found = findInNoteSegment(start, segment.p_memsz, noteAlignment(segment.p_align))) {
            descriptor = QByteArrayView(start + found->offset, found->size);
            break;
        }
    }
    return 1; // the main program comes first; the libraries don't matter
}

} // namespace

bool LooksLikeElf(QByteArrayView file)
{
    return file.size() >= SELFMAG && std::memcmp(file.data(), ELFMAG, SELFMAG) == 0;
}

bool IsCompleteElf(QByteArrayView file)
{
    if (file.size() < EI_NIDENT || !LooksLikeElf(file))
        return false;
    const int nativeByteOrder = std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB;
    if (file[EI_DATA] != nativeByteOrder)
        return false;
    switch (file[EI_CLASS]) {
    case ELFCLASS64:
        return isComplete<Elf64_Ehdr, Elf64_Phdr, Elf64_Shdr>(file);
    case ELFCLASS32:
        return isComplete<Elf32_Ehdr, Elf32_Phdr, Elf32_Shdr>(file);
    default:
        return false;
    }
}

std::optional<NoteDescriptorLocation> FindVersionNoteInFile(QByteArrayView file)
{
    if (!IsCompleteElf(file))
        return std::nullopt;
    return file[EI_CLASS] == ELFCLASS64 ? findInFile<Elf64_Ehdr, Elf64_Phdr>(file)
                                        : findInFile<Elf32_Ehdr, Elf32_Phdr>(file);
}

QByteArrayView OwnVersionNoteDescriptor()
{
    QByteArrayView descriptor;
    dl_iterate_phdr(visitMainProgram, &descriptor);
    return descriptor;
}
