// libFuzzer target: any bytes through the ELF note reader and the relabel
// writer. A copy the writer accepts must read back with the new values.
#include "brand/elfnotes.h"
#include "brand/relabel.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    IsCompleteElf(bytes);
    FindVersionNoteInFile(bytes);

    RelabelValues values;
    values.productName = QStringLiteral("Fuzz");
    values.fileVersion = QStringLiteral("1.2.3.4");
    const std::variant<QByteArray, QString> copy = RelabelBytes(bytes, values, QStringLiteral("input"));
    if (const QByteArray *written = std::get_if<QByteArray>(&copy)) {
        const std::optional<NoteDescriptorLocation> note = FindVersionNoteInFile(*written);
        if (!note || written->size() != bytes.size())
            std::abort();
        const VersionRecord record = ParseVersionRecord(QByteArrayView(*written).sliced(note->offset, note->size));
        if (record.productName != QLatin1String("Fuzz") || record.fileVersion.toString() != QLatin1String("1.2.3.4"))
            std::abort();
    }
    return 0;
}
