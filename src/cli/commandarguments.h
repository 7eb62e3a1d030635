// Splits a command's arguments into options with their values and plain words.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct CommandOption
{
    QString name; // "--name"
    QByteArray value; // exact bytes; empty for a switch
};

struct CommandArguments
{
    QList<CommandOption> options; // in the order given
    QList<QByteArray> words; // every other argument, exact bytes
};

// `switches` take no value; `valued` take one, either as the next argument or
// after "=" ("--name=TEXT"). A next argument that is itself one of the
// command's options is not taken as the value: the value was most likely
// forgotten, so that is a usage error unless written with "=". Throws
// UsageError; an unknown option is reported with `unknownSuffix` appended.
CommandArguments ParseCommandArguments(const QList<QByteArray> &arguments, const QStringList &switches,
                                       const QStringList &valued, const QString &unknownSuffix = QString());
