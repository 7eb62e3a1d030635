/*
 * Fits captions to their controls when translations or fonts change their width, and handles
 * access keys and translated placeholders. The text functions only return new strings. The layout
 * functions measure with the control's current font and change geometry at once, so they have to
 * run after texts, fonts and style sheets are set. GrowCaptionsToFit() takes its widths from
 * CaptionWidth().
 */
#include "ui/captions.h"

#include "core/filesystem/coretext.h"

#include <QCheckBox>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>

QString WithAccessKey(const QString &caption, QChar key)
{
    // A translation names its own key, fitting its words.
    if (!QKeySequence::mnemonic(caption).isEmpty())
        return caption;
    QString text = caption;
    text.replace(u'&', QStringLiteral("&&"));
    // With key 'n', "Rename" becomes "Re&name"; with 'x', which it lacks, "Rename (&X)".
    // Ampersands are doubled by now, so each is skipped with its partner and the mark never splits
    // a pair.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            ++i; // an escaped ampersand
            continue;
        }
        if (text[i].toLower() == key.toLower()) {
            text.insert(i, u'&');
            return text;
        }
    }
    return text + QStringLiteral(" (&") + key.toUpper() + u')';
}

QString ShownPlaceholder(const QString &value, const QString &placeholder)
{
    // Only an exact match is translated; any other value is the user's own text and passes
    // through.
    return value == placeholder ? CoreText::tr(placeholder.toLatin1().constData()) : value;
}

QString KeptPlaceholder(const QString &shown, const QString &placeholder)
{
    // Passing the placeholder as its own value yields its translation, which is what the window
    // would be showing.
    return shown == ShownPlaceholder(placeholder, placeholder) ? placeholder : shown;
}

int CaptionWidth(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        QString text = label->text();
        // A label treats "&" as a key mark only when it has a buddy. The pattern drops single
        // marks and one of each doubled pair: "R&&D &x" is measured as "R&D x".
        if (label->buddy())
            text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        const QMargins margins = label->contentsMargins();
        return label->fontMetrics().horizontalAdvance(text) + margins.left() + margins.right() + 2 * label->margin();
    }
    return control->sizeHint().width();
}

void GrowCaptionsToFit(QWidget *container)
{
    const QList<QWidget *> children = container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *control : children) {
        const bool caption = (qobject_cast<QLabel *>(control) && !qobject_cast<QLabel *>(control)->wordWrap())
            || qobject_cast<QCheckBox *>(control);
        // isHidden() stays false for children of a window not yet shown, so this also works before
        // the first show, where isVisible() would skip everything.
        if (!caption || control->isHidden())
            continue;
        const int needed = CaptionWidth(control);
        if (needed <= control->width())
            continue;
        int room = container->contentsRect().right() + 1 - control->x();
        for (const QWidget *other : children) {
            if (other == control || other->isHidden() || other->x() < control->geometry().right() - 1)
                continue;
            const bool sameLine
                = other->y() < control->geometry().bottom() && control->y() < other->geometry().bottom();
            if (sameLine)
                room = std::min(room, other->x() - control->x() - 2);
        }
        // Never narrower than before, even when there is no room. A label at x 10, 100 wide and
        // needing 150, with a neighbour at x 130, gets 118, which leaves a gap of 2.
        control->resize(std::max(control->width(), std::min(needed, room)), control->height());
    }
}

void WidenButtonsToFit(const QList<QPushButton *> &row)
{
    int shift = 0;
    for (QPushButton *button : row) {
        // The room the style (a skin's style sheet included) leaves the caption.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
        const int needed = button->fontMetrics().horizontalAdvance(QString(button->text()).remove(u'&'));
        const int grown = std::max(needed - room, 0);
        // The shift adds up along the row, so the list must run from left to right: if the first
        // two buttons grow by 12 and 5, the third moves by 17.
        button->setGeometry(button->x() + shift, button->y(), button->width() + grown, button->height());
        shift += grown;
    }
}

void LevelWithField(QLabel *label, const QWidget *field)
{
    // mapFrom() needs the field's parent to be the label's parent or one of its ancestors.
    const int fieldMiddle = label->parentWidget()->mapFrom(field->parentWidget(), field->geometry().center()).y();
    const int textHeight = label->fontMetrics().height();
    // With the field's middle at 52, a label at 40 and text 16 high, the margin is 4; a label at
    // 50 gives -6 and is moved up to 44.
    const int top = fieldMiddle - label->y() - textHeight / 2;
    label->setAlignment((label->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
    if (top >= 0) {
        label->setContentsMargins(0, top, 0, 0);
        return;
    }
    // A label placed lower than its text may start (the dot before the
    // extension) moves up by the difference instead.
    label->setContentsMargins(0, 0, 0, 0);
    label->move(label->x(), label->y() + top);
}
