/*
 * Fills a document from bytes or a file, choosing the path by the header. Input with an RTF header
 * goes to RtfDocumentBuilder; other input is shown as plain text and reported as false. A file is
 * read into memory first, then takes the same route.
 */
#include "rtf/rtfreader.h"

#include "rtf/rtfcodepages.h"
#include "rtf/rtfdocumentbuilder.h"

#include <QFile>
#include <QStringDecoder>
#include <QTextDocument>

namespace {

// The view is passed by value, so the byte order mark and blanks skipped here stay in the caller's
// input.
bool startsWithRtfHeader(QByteArrayView input)
{
    if (input.startsWith("\xEF\xBB\xBF"))
        input = input.sliced(3);
    while (!input.isEmpty()
           && (input.front() == ' ' || input.front() == '\t' || input.front() == '\r' || input.front() == '\n'))
        input = input.sliced(1);
    return input.startsWith("{\\rtf");
}

QString plainText(QByteArrayView input)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(input);
    if (utf8.hasError())
        text = RtfCodePages::Decode(input, RtfCodePages::kWindowsWestern);
    return text;
}

} // namespace

bool ReadRtf(const QByteArray &rtf, QTextDocument &document)
{
    QByteArrayView input(rtf);
    const bool withinLimit = input.size() <= RtfLimits::kMaxInputBytes;
    if (!withinLimit)
        input = input.first(RtfLimits::kMaxInputBytes);

    if (!startsWithRtfHeader(input)) {
        document.setUndoRedoEnabled(false);
        document.setPlainText(plainText(input));
        return false;
    }
    RtfDocumentBuilder builder(document);
    // The read comes first so that input cut at the limit is still built before false is returned.
    return builder.read(input) && withinLimit;
}

bool ReadRtfFile(const QString &path, QTextDocument &document)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        document.clear();
        return false;
    }
    // One byte past the limit is enough to know the file is longer.
    const QByteArray content = file.read(RtfLimits::kMaxInputBytes + 1);
    // A read that fails midway may have returned some bytes; they are dropped.
    if (file.error() != QFileDevice::NoError) {
        document.clear();
        return false;
    }
    return ReadRtf(content, document);
}
