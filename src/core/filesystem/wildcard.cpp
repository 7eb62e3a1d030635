/*
 * Splits the pattern text once into case-folded parts, so testing a name needs no more parsing. A
 * name passes when one part matches the whole of it, unless a catch-all part has settled the
 * answer beforehand. Text without a usable part, such as ";", matches nothing.
 */
#include "core/filesystem/wildcard.h"

#include "core/filesystem/casefold.h"

WildcardPattern::WildcardPattern(const QString &patterns)
    : m_text(patterns)
{
    for (const QString &part : patterns.split(u';', Qt::SkipEmptyParts)) {
        const QString p = part.trimmed();
        if (p.isEmpty())
            continue;
        if (p == QLatin1String("*.*") || p == QLatin1String("*"))
            m_matchesAll = true;
        m_folded.append(p.toCaseFolded());
    }
}

bool WildcardPattern::matches(const QString &name) const
{
    if (m_matchesAll)
        return true;
    for (const QString &p : m_folded)
        if (matchOne(p, name))
            return true;
    return false;
}

// Iterative glob match with one backtrack point for the last "*": linear in
// practice and never recursive, so long names can't blow the stack.
bool WildcardPattern::matchOne(QStringView pattern, QStringView name)
{
    qsizetype p = 0, n = 0, starP = -1, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == u'?' || pattern[p] == FoldCase(name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == u'*') {
            starP = p++;
            starN = n;
        } else if (starP >= 0) {
            // The last "*" takes one more character and the rest starts over: "*ab" on "aab" fails
            // at the second a, then matches from there.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // The name is used up, and a leftover "*" can stand for nothing: "a*" matches "a".
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

QString FilterPattern(bool filterOn, const QString &extension)
{
    return filterOn ? QStringLiteral("*.") + extension : QStringLiteral("*.*");
}
