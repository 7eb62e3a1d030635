#include "core/naming/safenames.h"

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
    const auto fits = [](const QByteArray &whole) {
        return whole.size() <= kLongestName && QString::fromUtf8(whole).size() <= kLongestName;
    };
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

// One part of a name for the web, with no "-" at either end.
QByteArray webPart(const QString &part)
{
    QString out;
    out.reserve(part.size());
    for (const QChar c : part) {
        const bool kept = c.isLetterOrNumber() || c.isMark() || c == u'_' || c == u'.';
        const QChar next = kept ? c : QChar(u'-');
        if (next == u'-' && (out.isEmpty() || out.back() == u'-'))
            continue;
        out.append(next);
    }
    while (out.endsWith(u'-'))
        out.chop(1);
    return out.toUtf8();
}

QByteArray forWeb(QByteArrayView given)
{
    // A name that is not UTF-8 keeps its ASCII letters and digits only.
    QString name = QUtf8StringView(given).isValidUtf8() ? QString::fromUtf8(given) : QString::fromLatin1(given);
    if (!QUtf8StringView(given).isValidUtf8())
        for (QChar &c : name)
            if (c.unicode() >= 0x80)
                c = u'-';
    name = name.toLower();
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot <= 0)
        return webPart(name);
    const QByteArray base = webPart(name.first(dot));
    const QByteArray extension = webPart(name.sliced(dot + 1));
    if (base.isEmpty())
        return QByteArray();
    return extension.isEmpty() ? base : base + '.' + extension;
}

} // namespace

QByteArray SafeName(QByteArrayView name, SafeFor target)
{
    switch (target) {
    case SafeFor::Windows:
        return forWindows(name);
    case SafeFor::Web:
        return forWeb(name);
    }
    return name.toByteArray();
}
