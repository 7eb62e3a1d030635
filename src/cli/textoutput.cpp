/*
 * Makes file names, which are raw bytes, fit to print on one line without losing what they hold.
 * QuotedName first decides whether the whole name can go out unchanged, and only otherwise escapes
 * it byte by byte. DisplayName turns that result into a QString, and WriteText sends a QString to
 * a stream as UTF-8.
 */
#include "cli/textoutput.h"

#include <QStringDecoder>
#include <algorithm>

namespace {

// A C1 control character (U+0080 to U+009F) starts here in UTF-8.
bool isC1At(const QByteArray &name, qsizetype i)
{
    // The bounds check comes first, so a name ending in 0xc2 is no match. The casts matter where
    // char is signed: 0xc2 would compare as negative.
    return i + 1 < name.size() && quint8(name[i]) == 0xc2 && quint8(name[i + 1]) >= 0x80 && quint8(name[i + 1]) <= 0x9f;
}

bool isControl(quint8 byte)
{
    return byte < 0x20 || byte == 0x7f;
}

void appendHex(QByteArray &out, quint8 byte)
{
    static const char digits[] = "0123456789abcdef";
    out += "\\x";
    out += digits[byte >> 4];
    out += digits[byte & 0xf];
}

} // namespace

void WriteText(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

std::optional<QString> StrictUtf8(const QByteArray &bytes)
{
    // Stateless counts a sequence cut off at the end as an error instead of keeping it for a next
    // call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Converting to QString runs the decoder, so hasError() has its answer only after this line.
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

QByteArray QuotedName(const QByteArray &name)
{
    // Printable ASCII, the common case, is UTF-8 with no control character:
    // it needs neither decoding nor a look at each byte.
    const bool printableAscii
        = std::all_of(name.cbegin(), name.cend(), [](char c) { return quint8(c) >= 0x20 && quint8(c) < 0x7f; });
    const bool utf8 = printableAscii || StrictUtf8(name).has_value();
    bool plain = utf8 && !name.contains(" -> ") && !name.startsWith("$'");
    for (qsizetype i = 0; plain && !printableAscii && i < name.size(); ++i)
        plain = !isControl(quint8(name[i])) && !isC1At(name, i);
    if (plain)
        return name;

    QByteArray out = "$'";
    for (qsizetype i = 0; i < name.size(); ++i) {
        const quint8 byte = quint8(name[i]);
        switch (byte) {
        case '\n':
            out += "\\n";
            continue;
        case '\t':
            out += "\\t";
            continue;
        case '\r':
            out += "\\r";
            continue;
        case 0x1b:
            out += "\\e";
            continue;
        case '\\':
            out += "\\\\";
            continue;
        case '\'':
            out += "\\'";
            continue;
        default:
            break;
        }
        // In valid UTF-8 an é stays readable; in a name that isn't, each byte from 0x80 up is
        // escaped, so the result can always be decoded.
        if (isControl(byte) || (!utf8 && byte >= 0x80)) {
            appendHex(out, byte);
        } else if (utf8 && isC1At(name, i)) {
            appendHex(out, byte);
            // Takes the second byte too: U+0085 becomes \xc2\x85.
            appendHex(out, quint8(name[++i]));
        } else {
            out += char(byte);
        }
    }
    return out + '\'';
}

QString DisplayName(const QByteArray &name)
{
    return QString::fromUtf8(QuotedName(name));
}
