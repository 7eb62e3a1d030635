// libFuzzer target: any bytes through the RTF reader, then a layout of the
// document it built, as the help viewer would show it.
#include "rtf/rtfreader.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QTextDocument>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "rtf_fuzzer";
    static char *argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QTextDocument document;
    ReadRtf(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)), document);
    document.setTextWidth(400);
    document.size(); // lays the document out
    return 0;
}
