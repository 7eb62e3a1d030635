/*
 * Walks a command's arguments once, from left to right, and sorts them into options and plain
 * words. Names are compared as text, while words and values keep their exact bytes, so file names
 * that aren't UTF-8 survive. The first mistake throws and nothing is returned.
 */
#include "cli/commandarguments.h"

#include "cli/textoutput.h"
#include "cli/usageerror.h"

#include <QCoreApplication>

CommandArguments ParseCommandArguments(const QList<QByteArray> &arguments, const QStringList &switches,
                                       const QStringList &valued, const QString &unknownSuffix)
{
    const auto nameOf = [](const QByteArray &argument) {
        const qsizetype equals = argument.indexOf('=');
        return QString::fromUtf8(equals < 0 ? argument : argument.left(equals));
    };
    // Compares only the part before "=", so "--name=x" counts as an option just like "--name".
    const auto isOption = [&](const QByteArray &argument) {
        return argument.startsWith("--") && (switches.contains(nameOf(argument)) || valued.contains(nameOf(argument)));
    };

    CommandArguments result;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QByteArray &argument = arguments[i];
        // An argument with a single dash is a plain word here, not an unknown option.
        if (!argument.startsWith("--")) {
            result.words.append(argument);
            continue;
        }
        const qsizetype equals = argument.indexOf('=');
        const QString name = nameOf(argument);
        if (switches.contains(name)) {
            if (equals >= 0)
                throw UsageError(QCoreApplication::translate("CommandArguments", "option %1 takes no value").arg(name));
            result.options.append(CommandOption{name, QByteArray()});
        } else if (valued.contains(name)) {
            if (equals >= 0) {
                // Cut at the first "=": "--name=a=b" gives the value "a=b", and "--name=" gives an
                // empty one.
                result.options.append(CommandOption{name, argument.mid(equals + 1)});
                continue;
            }
            if (i + 1 >= arguments.size())
                throw UsageError(QCoreApplication::translate("CommandArguments", "option %1 needs a value").arg(name));
            if (isOption(arguments[i + 1]))
                throw UsageError(
                    QCoreApplication::translate("CommandArguments",
                                                "option %1 needs a value, not the option %2 (to give that text, "
                                                "write %1=%2)")
                        .arg(name, QString::fromUtf8(arguments[i + 1])));
            // The increment uses up the value, so the loop doesn't read it again. A text such as
            // "--draft" is accepted as a value when the command has no option of that name.
            result.options.append(CommandOption{name, arguments[++i]});
        } else {
            throw UsageError(
                QCoreApplication::translate("CommandArguments", "unknown option %1").arg(DisplayName(argument))
                + unknownSuffix);
        }
    }
    return result;
}
