#include "ui/captions.h"

#include <QKeySequence>
#include <QLabel>

QString WithAccessKey(const QString &caption, QChar key)
{
    // A translation names its own key, fitting its words.
    if (!QKeySequence::mnemonic(caption).isEmpty())
        return caption;
    QString text = caption;
    text.replace(u'&', QStringLiteral("&&"));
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

void LevelWithField(QLabel *label, const QWidget *field)
{
    const int fieldMiddle = label->parentWidget()->mapFrom(field->parentWidget(), field->geometry().center()).y();
    const int textHeight = label->fontMetrics().height();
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
