// libFuzzer target: any bytes as an office document (an OpenDocument text,
// then an Office Open XML one), through the reader of its title and author.
// A damaged or hostile ZIP or XML gives nothing; it never crashes, hangs,
// throws or reads more than the metadata part's limit.
#include "core/filedetails/detailmodules.h"

#include <cstddef>
#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

extern "C" bool RenamerReadDocumentTexts(int fd, const char *kind, DocumentTexts *texts);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const int fd = memfd_create("office", 0);
    if (fd < 0)
        return 0;
    if (write(fd, data, size) == ssize_t(size)) {
        for (const char *kind : {"odt", "docx"}) {
            DocumentTexts texts;
            lseek(fd, 0, SEEK_SET);
            RenamerReadDocumentTexts(fd, kind, &texts);
        }
    }
    close(fd);
    return 0;
}
