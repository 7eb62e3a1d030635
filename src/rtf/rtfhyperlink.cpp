#include "rtf/rtfhyperlink.h"

#include <QStringList>
#include <QUrl>
#include <utility>

namespace {

// Splits a field instruction into its words; a quoted word may hold blanks,
// and inside quotes a backslash escapes the next character.
QStringList instructionWords(const QString &instruction)
{
    QStringList words;
    QString word;
    bool inWord = false, quoted = false;
    for (qsizetype i = 0; i < instruction.size(); ++i) {
        const QChar c = instruction[i];
        if (quoted) {
            if (c == u'\\' && i + 1 < instruction.size())
                word += instruction[++i];
            else if (c == u'"')
                quoted = false;
            else
                word += c;
        } else if (c == u'"') {
            quoted = true;
            inWord = true;
        } else if (c.isSpace()) {
            if (inWord)
                words.append(std::exchange(word, QString()));
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.append(word);
    return words;
}

} // namespace

QString HyperlinkTarget(const QString &instruction)
{
    const QStringList words = instructionWords(instruction);
    if (words.isEmpty() || words.first().compare(QLatin1String("HYPERLINK"), Qt::CaseInsensitive) != 0)
        return {};

    QString address;
    for (qsizetype i = 1; i < words.size(); ++i) {
        const QString &word = words[i];
        if (word.startsWith(u'\\')) {
            const QString name = word.mid(1).toLower();
            if (name == QLatin1String("l"))
                return {}; // a place inside the document, which the viewer has no anchors for
            if (name == QLatin1String("o") || name == QLatin1String("t"))
                ++i; // tooltip and target frame take a value
            continue;
        }
        address = word;
        break;
    }

    const QUrl url(address.trimmed());
    static const QStringList followable
        = {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto"), QStringLiteral("file")};
    if (!url.isValid() || !followable.contains(url.scheme().toLower()))
        return {};
    return url.toString(QUrl::FullyEncoded);
}
