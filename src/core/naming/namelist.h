// Names From a List: the new names a step's list gives, by each file's
// place among the selected files or by its old name.
#pragma once

#include "core/filesystem/coretext.h"
#include "core/filesystem/fileoperations.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

class NameList
{
public:
    // Reads a step's list: one whole new name a line; or, when its first
    // line holds a tab, OLD<TAB>NEW pairs. Empty lines at the end are no names.
    // The reason, naming the line, when the list can't be one.
    static std::optional<QString> read(const QString &text, NameList &list);

    bool paired() const { return m_paired; }
    qsizetype size() const { return m_names.size(); }
    // The new name on line `n` (from 0); for pairs, the new name of the pair.
    const QByteArray &nameAt(qsizetype n) const { return m_names[n]; }
    // Pairs: the old name of line `n`.
    const QByteArray &oldNameAt(qsizetype n) const { return m_oldNames[n]; }
    // Pairs: the new name of the file named `oldName`; null when none is listed.
    const QByteArray *newNameOf(const QByteArray &oldName) const;

private:
    bool m_paired = false;
    QList<QByteArray> m_names;
    QList<QByteArray> m_oldNames;
    QHash<QByteArray, qsizetype> m_lineOfOldName;
};

// A list file's text, as a step keeps it: a text file as it is, a CSV file's
// two columns (quoted as RFC 4180 has them) as OLD<TAB>NEW lines. The
// reason, naming the line, when the file is no such list: a NUL byte, a line
// that is not UTF-8, an unclosed quote, a row of other than two columns, a
// name holding a tab or a line break.
std::optional<QString> ListTextOfFile(const QByteArray &bytes, bool csv, QString &text);

// Reads the list file at `path` as ListTextOfFile does, as CSV when its name
// ends in ".csv"; a file that can't be read, or is not a plain file of at
// most 16 MB, is refused with the reason.
std::optional<QString> ReadListFile(FileOperations &operations, const QString &path, QString &text);

namespace RefusalMessage {
// %1: the file, %2: why.
inline constexpr CoreMessage kListUnreadable{QT_TRANSLATE_NOOP("CoreText", "The list %1 can't be read: %2")};
inline constexpr CoreMessage kNoNames{QT_TRANSLATE_NOOP("CoreText", "You must enter the new names, one on each line.")};
// %1: the line, from 1.
inline constexpr CoreMessage kListLineEmpty{QT_TRANSLATE_NOOP("CoreText", "Line %1 of the list is empty.")};
inline constexpr CoreMessage kListLineUnsafe{
    QT_TRANSLATE_NOOP("CoreText", "Line %1 of the list holds a slash (/) or a null character.")};
inline constexpr CoreMessage kListLineNoTab{QT_TRANSLATE_NOOP(
    "CoreText", "Line %1 of the list holds no tab, but the first line is a pair of names with a tab between.")};
inline constexpr CoreMessage kListLineTab{QT_TRANSLATE_NOOP(
    "CoreText", "Line %1 of the list holds a tab, but the first line does not: a list is names or pairs.")};
inline constexpr CoreMessage kListLineTabs{
    QT_TRANSLATE_NOOP("CoreText", "Line %1 of the list holds more than one tab.")};
// %1: the line, %2: the old name.
inline constexpr CoreMessage kListLineTwice{
    QT_TRANSLATE_NOOP("CoreText", "Line %1 of the list names %2 a second time.")};
inline constexpr CoreMessage kListNotText{
    QT_TRANSLATE_NOOP("CoreText", "Line %1 of the list holds a null character: the file is not text.")};
inline constexpr CoreMessage kListNotUtf8{QT_TRANSLATE_NOOP("CoreText", "Line %1 of the list is not UTF-8 text.")};
inline constexpr CoreMessage kListUnclosedQuote{
    QT_TRANSLATE_NOOP("CoreText", "The quote that opens on line %1 of the list is never closed.")};
// %1: the line, %2: how many columns it has.
inline constexpr CoreMessage kListColumns{
    QT_TRANSLATE_NOOP("CoreText", "Line %1 of the list has %2 columns; it must have two: the old name and the new.")};
inline constexpr CoreMessage kListLineBreak{
    QT_TRANSLATE_NOOP("CoreText", "Line %1 of the list holds a name with a tab or a line break in it.")};
// %1: how many names the list holds, %2: how many files are selected.
inline constexpr CoreMessage kListCount{QT_TRANSLATE_NOOP(
    "CoreText", "The list must hold a name for each selected file: it holds %1, and %2 files are selected.")};
// %1: the old name.
inline constexpr CoreMessage kListNamesOther{
    QT_TRANSLATE_NOOP("CoreText", "The list renames %1, which is not among the selected files.")};
}

namespace FailureReason {
inline constexpr CoreMessage kNotListed{QT_TRANSLATE_NOOP("CoreText", "The list gives no new name for this file.")};
}
