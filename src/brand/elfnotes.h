// Finding the version record's note in an ELF file or in the running program.
#pragma once

#include <QByteArrayView>
#include <optional>

// Where a note's descriptor lies, in bytes from the start of the searched data.
struct NoteDescriptorLocation
{
    qsizetype offset = 0;
    qsizetype size = 0;
};

// True when the bytes start like an ELF file (its magic number).
bool LooksLikeElf(QByteArrayView file);

// True when the bytes are a whole ELF file of this machine's byte order (32
// or 64 bit): its file header, program headers, segments, section headers and
// sections all lie within the bytes. Nothing else in the file is trusted
// before this holds. Cost: O(number of headers).
bool IsCompleteElf(QByteArrayView file);

// The first version-record note in the note segments of a complete ELF file.
// Nothing when the bytes are not one, hold no such note, or the note runs
// past its segment.
std::optional<NoteDescriptorLocation> FindVersionNoteInFile(QByteArrayView file);

// The descriptor of the first version-record note in the running program's
// own mapped note segments; empty when there is none. The bytes stay valid for
// the whole run. Reads memory only: O(size of the note segments).
QByteArrayView OwnVersionNoteDescriptor();
