// Plain text output of the command line, and the exact-bytes form of names in it.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <optional>

// Writes text as UTF-8.
void WriteText(FILE *stream, const QString &text);

// A name as the plain output shows it: as it is, unless it holds something a
// terminal would act on or that would make the line ambiguous (a control
// character, bytes that are not UTF-8, " -> ", or a leading "$'"). Such a name
// is written in the shell's $'...' form: \n, \t, \r, \e, \\, \' and \xHH for
// any other byte that is a control or not UTF-8, so it reads back to the
// exact bytes.
QByteArray QuotedName(const QByteArray &name);

// QuotedName as text, for messages.
QString DisplayName(const QByteArray &name);

// The text of bytes that are valid UTF-8; none otherwise.
std::optional<QString> StrictUtf8(const QByteArray &bytes);
