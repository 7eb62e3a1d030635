// Each control's kind, by which the skin colours it and label substitution
// finds plain labels: "CommandButton", "ListBox", "DriveListBox",
// "DirListBox", "FileListBox", "ComboBox", "TextBox", "PictureBox", "Label",
// "SkinLabel", "Frame", "CheckBox", ... The kind is compared exactly, letter
// case included; a control without one is of no kind.
#pragma once

#include <QString>
#include <QWidget>

inline constexpr char kControlKindProperty[] = "controlKind";

inline void SetControlKind(QWidget *control, const char *kind)
{
    control->setProperty(kControlKindProperty, QString::fromLatin1(kind));
}

inline QString ControlKind(const QWidget *control)
{
    return control->property(kControlKindProperty).toString();
}
