#include "core/naming/safenames.h"

#include "core/filesystem/casefold.h"
#include "core/filesystem/drivenames.h"
#include "core/naming/namehelpers.h"

#include <QString>

namespace {

constexpr qsizetype kLongestName = 255; // UTF-16 units on Windows' drives, bytes on Linux

void chopTrailingDotsAndSpaces(QByteArray &name)
{
    while (name.endsWith('.') || name.endsWith(' '))
        name.chop(1);
}

// Cuts whole characters off the end of `part` until `fits` says the name does.
template<typename Fits>
void cutToFit(QByteArray &part, const Fits &fits)
{
    while (!part.isEmpty() && !fits()) {
        part.chop(1);
        while (!part.isEmpty() && (static_cast<unsigned char>(part.back()) & 0xc0) == 0x80)
            part.chop(1); // the rest of a character cut in the middle
        if (!part.isEmpty() && static_cast<unsigned char>(part.back()) >= 0xc0)
            part.chop(1); // its first byte
    }
}

QByteArray forWindows(QByteArrayView given)
{
    QByteArray name = given.toByteArray();
    for (char &c : name)
        if (WindowsRefusesByte(c))
            c = '_';
    chopTrailingDotsAndSpaces(name);
    if (IsWindowsDeviceName(name)) {
        qsizetype end = name.indexOf('.');
        if (end < 0)
            end = name.size();
        while (end > 0 && name[end - 1] == ' ')
            --end;
        name.insert(end, '_');
    }
    // A UTF-8 name has no more UTF-16 units than bytes.
    const auto fits = [](const QByteArray &whole) { return whole.size() <= kLongestName; };
    if (fits(name))
        return name;
    const qsizetype dot = ExtensionStart(name);
    QByteArray base = name.first(dot);
    QByteArray extension = name.sliced(dot);
    // An extension too long to keep is cut like the rest of the name.
    if (!fits('x' + extension) || base.isEmpty()) {
        base += extension;
        extension.clear();
    }
    cutToFit(base, [&] { return fits(base + extension); });
    chopTrailingDotsAndSpaces(base);
    return base.isEmpty() ? QByteArray() : base + extension;
}

void appendUtf8(QByteArray &out, char32_t c)
{
    if (c < 0x80) {
        out.append(char(c));
    } else if (c < 0x800) {
        out.append(char(0xc0 | (c >> 6)));
        out.append(char(0x80 | (c & 0x3f)));
    } else if (c < 0x10000) {
        out.append(char(0xe0 | (c >> 12)));
        out.append(char(0x80 | ((c >> 6) & 0x3f)));
        out.append(char(0x80 | (c & 0x3f)));
    } else {
        out.append(char(0xf0 | (c >> 18)));
        out.append(char(0x80 | ((c >> 12) & 0x3f)));
        out.append(char(0x80 | ((c >> 6) & 0x3f)));
        out.append(char(0x80 | (c & 0x3f)));
    }
}

// One part of a name for the web, by code points (letters beyond the basic
// plane included), appended to `out` with no "-" at either end or twice.
// How many bytes it appended.
qsizetype appendWebPart(QByteArray &out, const uint *begin, const uint *end)
{
    const qsizetype start = out.size();
    for (const uint *at = begin; at != end; ++at) {
        const char32_t c = *at;
        const bool kept = QChar::isLetterOrNumber(c) || QChar::isMark(c) || c == U'_' || c == U'.';
        if (!kept && (out.size() == start || out.back() == '-'))
            continue;
        appendUtf8(out, kept ? c : U'-');
    }
    while (out.size() > start && out.back() == '-')
        out.chop(1);
    return out.size() - start;
}

// The same on ASCII bytes, written at `out` without going through UTF-16:
// most names are ASCII. Returns the end of what it wrote.
char *writeWebPartAscii(char *out, QByteArrayView part)
{
    char *const start = out;
    for (const char c : part) {
        const char lower = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
        const bool kept = (lower >= 'a' && lower <= 'z') || (lower >= '0' && lower <= '9') || c == '_' || c == '.';
        if (kept)
            *out++ = lower;
        else if (out != start && out[-1] != '-')
            *out++ = '-';
    }
    while (out != start && out[-1] == '-')
        --out;
    return out;
}

void appendWebNameAscii(QByteArray &out, QByteArrayView name)
{
    // Never longer than the name: written in place, then its size set.
    const qsizetype start = out.size();
    out.resize(start + name.size());
    char *const begin = out.data() + start;
    const qsizetype dot = name.lastIndexOf('.');
    char *end = writeWebPartAscii(begin, dot <= 0 ? name : name.first(dot));
    if (dot > 0 && end != begin) {
        *end = '.';
        char *const extension = end + 1;
        char *const extensionEnd = writeWebPartAscii(extension, name.sliced(dot + 1));
        if (extensionEnd != extension)
            end = extensionEnd;
    }
    out.truncate(start + (end - begin));
}

void appendWebName(QByteArray &out, QByteArrayView given)
{
    // A name that is not UTF-8 keeps its ASCII letters and digits only.
    const bool utf8 = QUtf8StringView(given).isValidUtf8();
    QString text = utf8 ? QString::fromUtf8(given) : QString::fromLatin1(given);
    if (!utf8)
        for (QChar &c : text)
            if (c.unicode() >= 0x80)
                c = u'-';
    const QList<uint> name = text.toLower().toUcs4();
    const uint *begin = name.constData();
    const uint *end = begin + name.size();
    const uint *dot = end;
    for (const uint *c = end; c != begin; --c)
        if (c[-1] == U'.') {
            dot = c - 1;
            break;
        }
    if (dot == begin || dot == end) {
        appendWebPart(out, begin, end);
        return;
    }
    if (appendWebPart(out, begin, dot) == 0)
        return; // no base is left: nothing is
    const qsizetype mark = out.size();
    out.append('.');
    if (appendWebPart(out, dot + 1, end) == 0)
        out.truncate(mark);
}

} // namespace

void AppendSafeName(QByteArray &out, QByteArrayView name, SafeFor target)
{
    switch (target) {
    case SafeFor::Windows:
        out.append(forWindows(name));
        return;
    case SafeFor::Web:
        if (IsAscii(name))
            appendWebNameAscii(out, name);
        else
            appendWebName(out, name);
        return;
    }
    out.append(name);
}
