// Plain text output of the command line.
#pragma once

#include <QString>
#include <cstdio>

// Writes text as UTF-8.
void WriteText(FILE *stream, const QString &text);
