#include "ui/skin/colorcontrols.h"

#include "ui/skin/controlkind.h"

#include <QWidget>

namespace {

enum class Coloring { None, Back, BackAndFore, PictureBack };

Coloring coloringOf(const QString &kind)
{
    if (kind == QLatin1String("CommandButton"))
        return Coloring::Back;
    for (const char *listed :
         {"ListView", "ListBox", "DriveListBox", "DirListBox", "FileListBox", "ComboBox", "TextBox"})
        if (kind == QLatin1String(listed))
            return Coloring::BackAndFore;
    if (kind == QLatin1String("PictureBox"))
        return Coloring::PictureBack;
    return Coloring::None;
}

// The control's own style sheet, so that it wins over the skin's sheet on the
// window, and its palette, for the parts a style sheet leaves to it. The rule
// names the control, so its scroll bars and pop-ups keep the skin's look.
void color(QWidget *control, const QColor &back, const QColor &fore)
{
    const QString name = control->objectName();
    const QString selector = name.isEmpty() ? QString() : u'#' + name;
    QPalette palette = control->palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window})
        palette.setColor(role, back);
    QString sheet = QStringLiteral("%1 { background-color: %2; }").arg(selector, back.name());
    if (fore.isValid()) {
        for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
            palette.setColor(QPalette::Active, role, fore), palette.setColor(QPalette::Inactive, role, fore);
        // A disabled control keeps the skin's own greyed text, as the desktop does.
        sheet += QStringLiteral(" %1:enabled { color: %2; }").arg(selector, fore.name());
    }
    control->setPalette(palette);
    control->setAutoFillBackground(true);
    control->setStyleSheet(sheet);
}

} // namespace

void ColorControls(QWidget *window, const SkinColors &colors)
{
    for (QWidget *control : window->findChildren<QWidget *>()) {
        switch (coloringOf(ControlKind(control))) {
        case Coloring::None:
            break;
        case Coloring::Back:
            color(control, colors.controlBackColor, QColor());
            break;
        case Coloring::BackAndFore:
            color(control, colors.controlBackColor, colors.controlForeColor);
            break;
        case Coloring::PictureBack:
            color(control, colors.pictureBackColor, QColor());
            break;
        }
    }
}
