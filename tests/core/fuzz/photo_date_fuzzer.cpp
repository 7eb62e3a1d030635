// libFuzzer target: any bytes as the start of a photo, through the reader of
// the date it was taken. Damaged or hostile metadata gives no date; it never
// crashes, hangs or throws.
#include "core/planning/numberorder.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    DateTakenIn(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}
