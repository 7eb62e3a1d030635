// Edits an old name in place for the types that do so: text replaced, letter
// case changed, text inserted, characters removed or the name put in plain
// letters, on the part of the name the user chose; or the whole name made
// safe for a drive or the web.
#pragma once

#include "core/filesystem/coretext.h"
#include "core/naming/renamestep.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

namespace FailureReason {
inline constexpr CoreMessage kNothingLeft{QT_TRANSLATE_NOOP("CoreText", "Nothing would be left of the name.")};
inline constexpr CoreMessage kExpressionTooComplex{
    QT_TRANSLATE_NOOP("CoreText", "The regular expression takes too long to match this name.")};
// %1: the matcher's own words.
inline constexpr CoreMessage kExpressionFailed{
    QT_TRANSLATE_NOOP("CoreText", "The regular expression could not be matched against this name: %1")};
}

namespace RefusalMessage {
inline constexpr CoreMessage kFindText{QT_TRANSLATE_NOOP("CoreText", "You must enter the text to find.")};
inline constexpr CoreMessage kInsertText{QT_TRANSLATE_NOOP("CoreText", "You must enter the text to insert.")};
inline constexpr CoreMessage kUnsafeInsertText{
    QT_TRANSLATE_NOOP("CoreText", "The text to insert must not contain a slash (/) or a null character.")};
inline constexpr CoreMessage kUnsafeReplacement{
    QT_TRANSLATE_NOOP("CoreText", "The replacement must not contain a slash (/) or a null character.")};
// %1: what is wrong; %2: the character it was found at, from 1.
inline constexpr CoreMessage kInvalidExpression{
    QT_TRANSLATE_NOOP("CoreText", "The regular expression is not valid: %1 (at character %2).")};
// %1: the group's number.
inline constexpr CoreMessage kMissingGroup{
    QT_TRANSLATE_NOOP("CoreText", "The replacement inserts group \\%1, but the regular expression has no group %1.")};
inline constexpr CoreMessage kNegativePosition{
    QT_TRANSLATE_NOOP("CoreText", "The position must be a whole number, 0 or more.")};
inline constexpr CoreMessage kNegativeCount{
    QT_TRANSLATE_NOOP("CoreText", "The number of characters to remove must be a whole number, 0 or more.")};
}

// Built once for a run's step and used for every file in turn, from one thread at a
// time: the expression is compiled once.
class PlainLetters;

class NameEditor
{
public:
    // Why the step's edit can't run (an invalid expression, a replacement
    // that could leave the folder); none when it can.
    static std::optional<QString> problem(const RenameStep &step);

    // For a step that passed problem().
    explicit NameEditor(const RenameStep &step);
    ~NameEditor();
    NameEditor(const NameEditor &) = delete;
    NameEditor &operator=(const NameEditor &) = delete;

    // The old name edited; the same name when nothing changes it. When the
    // file can't get a new name it gives an empty name and the reason.
    QByteArray edit(const QByteArray &oldName, QString *failure) const;

private:
    class Replacer;

    // Appends `part` edited to `out`; false when it can't be, with the reason.
    bool appendEdited(QByteArray &out, QByteArrayView part, QString *failure) const;
    // Insert Text and Remove Characters.
    void appendAtPosition(QByteArray &out, QByteArrayView part) const;

    RenamingType m_type;
    NamePart m_part;
    LetterCase m_letterCase;
    QByteArray m_inserted; // for InsertText
    int m_position;
    bool m_fromEnd;
    int m_count;
    std::unique_ptr<Replacer> m_replacer; // for ReplaceText
    std::unique_ptr<PlainLetters> m_plainLetters;
    SafeFor m_safeFor;
};
