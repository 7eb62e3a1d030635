// The skin kit: a skin read from a folder, the colours it gives the
// standard controls, and drawing a window in it.
//
// A skin is a folder holding "skin.ini":
//
//   [Colors]
//   controlBackColor=#rrggbb   back colour of buttons, lists, combos, text boxes
//   controlForeColor=#rrggbb   text colour of lists, combos and text boxes
//   pictureBackColor=#rrggbb   back colour of picture boxes
//   [Style]
//   styleSheet=skin.qss        a Qt style sheet beside skin.ini
//
// and the style sheet with any images it names; url(...) paths in the sheet
// are taken from the skin's folder. The bundled skin (":/skin") is the
// worked example; a folder named "skin" beside the program, or in its
// installed data folder, replaces it without rebuilding.
//
// For a window of the program (the browser window included), during its
// load and only when the brand profile's useSkin is true:
//
//   SubstituteSkinLabels(window, {prototype}, true);  // its plain labels
//   program.skinWindow(window);                        // colours, then the skin
//
// and, when the browser window's close ends the program, program.endSkin().
#pragma once

#include "core/filesystem/fileoperations.h"

#include <QColor>
#include <QString>
#include <optional>

class QWidget;

struct SkinColors
{
    QColor controlBackColor;
    QColor controlForeColor;
    QColor pictureBackColor;
};

class Skin
{
public:
    // Reads the skin in `folder`. Nothing, and a reason in `error`, when
    // skin.ini or its style sheet can't be read or a value is not what the
    // format asks for.
    static std::optional<Skin> fromFolder(FileOperations &files, const QString &folder, QString *error = nullptr);

    // The skin the program uses: a reseller's "skin" folder beside the
    // program, then one in the installed data folder, then the bundled one.
    // A folder that is damaged is passed over.
    static std::optional<Skin> forProgram(FileOperations &files, const QString &programFolder);

    // Where the bundled skin lives.
    static QString bundledFolder() { return QStringLiteral(":/skin"); }

    const QString &folder() const { return m_folder; }
    const SkinColors &colors() const { return m_colors; }
    const QString &styleSheet() const { return m_styleSheet; }

    // Draws the window in the skin from now on: its style sheet.
    void draw(QWidget *window) const;

private:
    QString m_folder;
    SkinColors m_colors;
    QString m_styleSheet;
};
