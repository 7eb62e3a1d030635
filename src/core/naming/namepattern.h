// The whole new name from a pattern with fields: the old name and
// extension, the counter, dates, the camera and the folder, filled in file
// by file.
#pragma once

#include "core/filesystem/coretext.h"
#include "core/naming/renamejob.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <limits>
#include <optional>
#include <vector>

namespace RefusalMessage {
inline constexpr CoreMessage kPattern{QT_TRANSLATE_NOOP("CoreText", "You must enter a pattern.")};
inline constexpr CoreMessage kUnsafePattern{
    QT_TRANSLATE_NOOP("CoreText", "The pattern must not contain a slash (/) or a null character.")};
// %1: the field as typed, braces and all.
inline constexpr CoreMessage kUnknownField{QT_TRANSLATE_NOOP("CoreText", "The pattern holds an unknown field: %1.")};
inline constexpr CoreMessage kUnclosedField{QT_TRANSLATE_NOOP("CoreText", "A field of the pattern is not closed: %1")};
inline constexpr CoreMessage kLoneBrace{
    QT_TRANSLATE_NOOP("CoreText", "The pattern holds a } that closes no field; write }} for a brace in the name.")};
inline constexpr CoreMessage kCounterWidth{QT_TRANSLATE_NOOP("CoreText", "The counter's width in %1 must be 1 to 9.")};
inline constexpr CoreMessage kEmptyDateFormat{QT_TRANSLATE_NOOP("CoreText", "The date format in %1 gives nothing.")};
inline constexpr CoreMessage kFieldWidth{QT_TRANSLATE_NOOP("CoreText", "The width in %1 must be 1 to 9.")};
}

class NamePattern
{
public:
    // Why `pattern` can't be used, in the user's words; none when it can.
    static std::optional<QString> problem(const QString &pattern);

    // For a pattern that passed problem(). A detail the file lacks
    // ({artist} of a song without one) is written as `missing`.
    explicit NamePattern(const QString &pattern, const QString &missing = QString());

    bool usesCounter() const { return m_usesCounter; }
    bool usesTaken() const { return m_usesTaken; }
    bool usesModified() const { return m_usesModified; }
    bool usesCamera() const { return m_usesCamera; }
    // The keys of the details it names (see FileFacts::details), each once.
    const QStringList &detailKeys() const { return m_detailKeys; }

    // The new name of a file: `counter` is the counter's value and
    // `paddedCounter` its text as the zero-fill switch writes it. An empty
    // name when nothing would be left of it.
    QByteArray compose(const QByteArray &oldName, qint64 counter, QByteArrayView paddedCounter, const FileFacts &facts,
                       const QByteArray &folderName) const;

private:
    enum class Field { Text, Name, Extension, Counter, Taken, Modified, Camera, Folder, Detail };
    struct Piece
    {
        Field field = Field::Text;
        QByteArray text; // Text: the bytes; Taken, Modified: the date format
        QString key; // Detail: its key
        int width = 0; // Counter: 0 for the zero-fill switch's width; Detail: 0 for none
        bool dotBeforeExtension = false; // Text: ends in a "." that goes when there is no extension
        // Taken, Modified: the last date written, by the part of it the
        // format shows (its day, second or millisecond): files numbered by
        // date come in date order, and a shoot's files share their days.
        mutable qint64 lastKey = std::numeric_limits<qint64>::min();
        mutable QByteArray lastText = QByteArray();
    };
    static std::optional<QString> parse(const QString &pattern, std::vector<Piece> *pieces);
    // A detail's value as the name takes it: cleaned, zero-filled to `width`
    // when it is a number, cut to fit a name; the text for a missing one when empty.
    QByteArray detailText(const QString &value, int width) const;
    static void fitDetails(QByteArray &name, std::vector<std::pair<qsizetype, qsizetype>> &details);

    std::vector<Piece> m_pieces;
    bool m_usesCounter = false;
    bool m_usesTaken = false;
    bool m_usesModified = false;
    bool m_usesCamera = false;
    QStringList m_detailKeys;
    QByteArray m_missing;
};
