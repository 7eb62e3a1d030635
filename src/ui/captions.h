// Captions as a keyboard user meets them: access keys, and labels set level
// with the field they name.
#pragma once

#include <QList>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// The caption with `key` as its access key: an ampersand before the first
// letter that matches it, ignoring case; "Caption (&K)" when none does.
// Other ampersands are kept as text. A caption that already names its key
// (a translation choosing one that fits its words) is left as it is.
QString WithAccessKey(const QString &caption, QChar key);

// A placeholder the panels keep in English (it is stored and compared as
// such) as the window shows it, in the user's language, and back.
QString ShownPlaceholder(const QString &value, const QString &placeholder);
QString KeptPlaceholder(const QString &shown, const QString &placeholder);

// Widens each label and check box among `container`'s children whose caption
// does not fit, into the free space to its right, up to the next control on
// its line; never over another control. Captions that fit (the English ones
// at the design's places) keep their place and size.
void GrowCaptionsToFit(QWidget *container);

// Widens each button of a row, left to right, whose caption is cut off, and
// moves the buttons after it along by as much, so the row keeps its gaps.
// Buttons whose captions fit (the English ones) keep their place and size.
// Call it once the buttons have their final font and style sheet.
void WidenButtonsToFit(const QList<QPushButton *> &row);

// The width a label's or button's caption needs, frame, indicator and
// access key's ampersand reckoned in.
int CaptionWidth(const QWidget *control);

// Moves the label's text, inside its unchanged place, so that its middle
// lines up with the middle of `field`'s text line; a label that starts too
// low for that moves up.
void LevelWithField(QLabel *label, const QWidget *field);
