#include "brand/elfnotes.h"

#include "brand/versionnote.h"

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

// Walks the notes of one note segment. Sizes are taken as 64-bit numbers so a
// damaged size can't wrap around and point back into the segment.
std::optional<NoteDescriptorLocation> findInNoteSegment(const char *segment, std::uint64_t size,
                                                        std::uint64_t alignment)
{
    constexpr std::uint64_t headerSize = 3 * sizeof(std::uint32_t);
    std::uint64_t offset = 0;
    while (offset + headerSize <= size) {
        const auto ownerSize = readAt<std::uint32_t>(segment + offset);
        const auto descriptorSize = readAt<std::uint32_t>(segment + offset + 4);
        const auto type = readAt<std::uint32_t>(segment + offset + 8);
        const std::uint64_t ownerStart = offset + headerSize;
        const std::uint64_t descriptorStart = ownerStart + alignUp(ownerSize, alignment);
        if (descriptorStart + descriptorSize > size)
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

template<typename FileHeader, typename ProgramHeader>
std::optional<NoteDescriptorLocation> findInFile(QByteArrayView file)
{
    const auto fileSize = std::uint64_t(file.size());
    if (fileSize < sizeof(FileHeader))
        return std::nullopt;
    const auto header = readAt<FileHeader>(file.data());
    if (header.e_phentsize != sizeof(ProgramHeader))
        return std::nullopt;
    for (std::uint64_t i = 0; i < header.e_phnum; ++i) {
        const std::uint64_t at = header.e_phoff + i * sizeof(ProgramHeader);
        if (at + sizeof(ProgramHeader) > fileSize)
            return std::nullopt;
        const auto segment = readAt<ProgramHeader>(file.data() + at);
        if (segment.p_type != PT_NOTE || segment.p_offset > fileSize || segment.p_filesz > fileSize - segment.p_offset)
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

std::optional<NoteDescriptorLocation> FindVersionNoteInFile(QByteArrayView file)
{
    if (file.size() < EI_NIDENT || std::memcmp(file.data(), ELFMAG, SELFMAG) != 0)
        return std::nullopt;
    const int nativeByteOrder = std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB;
    if (file[EI_DATA] != nativeByteOrder)
        return std::nullopt;
    switch (file[EI_CLASS]) {
    case ELFCLASS64:
        return findInFile<Elf64_Ehdr, Elf64_Phdr>(file);
    case ELFCLASS32:
        return findInFile<Elf32_Ehdr, Elf32_Phdr>(file);
    default:
        return std::nullopt;
    }
}

QByteArrayView OwnVersionNoteDescriptor()
{
    QByteArrayView descriptor;
    dl_iterate_phdr(visitMainProgram, &descriptor);
    return descriptor;
}
