// The product's own artwork, drawn in code so that a re-labelled program
// shows its own name in it.
#pragma once

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QSize>
#include <QString>

// The splash picture: the product name over a picture of files being renamed.
// A name too long for the width is drawn smaller, then elided.
QPixmap SplashPicture(const QString &productName, QSize size, qreal devicePixelRatio);

// The icon of every window of the program.
QIcon ProgramIcon();
// Paints that icon on a square of the given side, from (0, 0); the installed
// icons are drawn with it.
void PaintProgramIcon(QPainter &painter, qreal side);

// The strip across the top of the About box: the same backdrop and picture, no text.
QPixmap AboutPictureStrip(QSize size, qreal devicePixelRatio);
