// One step of a run: a renaming type with its inputs. A run's steps apply
// one after another, each to the name the step before it gave.
#pragma once

#include "core/filesystem/coretext.h"
#include "core/naming/editoptions.h"
#include "core/naming/renamingtype.h"

#include <QString>

// The placeholder the new-extension box shows until an extension is typed or chosen.
// Kept in English, as stored and compared; the window shows it in the user's language.
inline const QString kNewExtensionPlaceholder
    = QStringLiteral(QT_TRANSLATE_NOOP("CoreText", "Choose or Type the File Extension"));

struct RenameStep
{
    RenamingType type = RenamingType::None;
    QString newName; // the name box: new name, prefix, suffix, text to find, text to insert or pattern
    QString newExtension;
    EditOptions edit; // the types that edit the old name

    // A step of the type with every input at its default, the new extension
    // not yet chosen.
    static RenameStep ofType(RenamingType type) { return {type, QString(), kNewExtensionPlaceholder, EditOptions()}; }

    const RenamingTypeTraits &traits() const { return TraitsOf(type); }
    bool operator==(const RenameStep &) const = default;
};

// A kind's caption in the user's language (the table's are English literals).
inline QString TypeCaption(RenamingType type)
{
    return CoreText::tr(TraitsOf(type).caption.data());
}

// The kind's word on the command line and in presets.
inline QString TypeWord(RenamingType type)
{
    const std::string_view word = TraitsOf(type).commandLineName;
    return QString::fromLatin1(word.data(), qsizetype(word.size()));
}
