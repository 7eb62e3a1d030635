// Safe Names: a name a Windows drive or a web server takes as it is.
#pragma once

#include "core/naming/editoptions.h"

#include <QByteArray>
#include <QByteArrayView>

// The whole name made safe:
// - for Windows and FAT drives, each of < > : " \ | ? * and the control
//   characters becomes "_", trailing dots and spaces go, a device name
//   (CON, AUX, COM1, ...) gets "_" after it ("CON.txt" gives "CON_.txt"),
//   and a name too long for the drive (255 UTF-16 units, or for Linux 255
//   bytes) is cut before its extension;
// - for the web, in lower case, every character but letters, digits, "-",
//   "_" and "." becomes "-", runs of "-" become one and none is left at
//   either end of the name or its extension ("My Photo (1).JPG" gives
//   "my-photo-1.jpg").
// Appended to `out`; nothing when nothing is left of it.
void AppendSafeName(QByteArray &out, QByteArrayView name, SafeFor target);
