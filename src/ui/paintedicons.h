// The main window's button and drive icons, painted for the size and the
// screen's pixel ratio they are shown at, so they stay sharp at 2x and beyond.
#pragma once

#include <QIcon>

QIcon RenameIcon(); // a check mark
QIcon WebsiteIcon(); // a globe
QIcon DriveIcon(); // a disk drive
QIcon SelectAllIcon(); // a list, every line ticked
