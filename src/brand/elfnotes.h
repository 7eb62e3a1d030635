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

// The first version-record note in the note segments of an ELF file of this
// machine's byte order (32 or 64 bit). Nothing when the bytes are not such a
// file, hold no such note, or the note runs past its segment or the file.
std::optional<NoteDescriptorLocation> FindVersionNoteInFile(QByteArrayView file);

// The descriptor of the first version-record note in the running program's
// own mapped note segments; empty when there is none. The bytes stay valid for
// the whole run. Reads memory only: O(size of the note segments).
QByteArrayView OwnVersionNoteDescriptor();
