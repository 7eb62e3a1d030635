// What the command-line commands share: a usage error and plain text output.
#pragma once

#include <QString>
#include <cstdio>

// Thrown by a command whose arguments are wrong; the entry point reports it
// and exits with the usage code.
class UsageError
{
public:
    explicit UsageError(QString message)
        : text(std::move(message))
    { }
    QString text;
};

// Writes text as UTF-8.
void WriteText(FILE *stream, const QString &text);
