// Captions as a keyboard user meets them: access keys, and labels set level
// with the field they name.
#pragma once

#include <QString>

class QLabel;
class QWidget;

// The caption with `key` as its access key: an ampersand before the first
// letter that matches it, ignoring case; "Caption (&K)" when none does.
// Other ampersands are kept as text. A caption that already names its key
// (a translation choosing one that fits its words) is left as it is.
QString WithAccessKey(const QString &caption, QChar key);

// Moves the label's text, inside its unchanged place, so that its middle
// lines up with the middle of `field`'s text line; a label that starts too
// low for that moves up.
void LevelWithField(QLabel *label, const QWidget *field);
