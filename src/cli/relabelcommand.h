// "renamer relabel INPUT OUTPUT [options]": a re-labelled copy of an executable.
#pragma once

#include <QByteArray>
#include <QList>
#include <cstdio>

// Writes the copy and prints what it holds, or why nothing was written on
// `err`. Returns the exit code; throws UsageError for wrong arguments.
// `arguments` are the exact bytes that follow "relabel".
int RunRelabelCommand(const QList<QByteArray> &arguments, FILE *out, FILE *err);
