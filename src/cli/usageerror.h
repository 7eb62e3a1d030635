// The error a command throws when its arguments are wrong; the entry point
// reports it and exits with the usage code.
#pragma once

#include <QString>

class UsageError
{
public:
    explicit UsageError(QString message)
        : text(std::move(message))
    { }
    QString text;
};
