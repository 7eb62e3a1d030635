// File-name patterns of the file list: "*" and "?", letter case ignored,
// several patterns split by ";". "*.*" matches every name, one without a dot too.
#pragma once

#include <QString>
#include <QStringList>

class WildcardPattern
{
public:
    explicit WildcardPattern(const QString &patterns = QStringLiteral("*.*"));

    bool matches(const QString &name) const;
    QString text() const { return m_text; }

private:
    // `pattern` is case-folded; `name` is folded one character at a time.
    static bool matchOne(QStringView pattern, QStringView name);

    QString m_text;
    QStringList m_folded; // each pattern, case-folded
    bool m_matchesAll = false;
};

// The file list's pattern for the file filter: "*." + extension while the
// filter is on, every name while it is off.
QString FilterPattern(bool filterOn, const QString &extension);
