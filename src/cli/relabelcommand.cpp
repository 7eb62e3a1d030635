/*
 * Turns the words and options after "relabel" into a RelabelRequest, hands it to RelabelExecutable
 * and prints what came back. A wrong number of paths leaves as a UsageError for the caller to
 * report. A path or value that can't be used is reported on `err` and returned as kRefused.
 */
#include "cli/relabelcommand.h"

#include "brand/relabel.h"
#include "cli/commandarguments.h"
#include "cli/exitcode.h"
#include "cli/textoutput.h"
#include "cli/usageerror.h"

#include <QCoreApplication>

int RunRelabelCommand(const QList<QByteArray> &arguments, FILE *out, FILE *err)
{
    // The empty list is that of the switches: relabel's four options all take a value.
    const CommandArguments parsed
        = ParseCommandArguments(arguments, {},
                                {QStringLiteral("--product"), QStringLiteral("--company"), QStringLiteral("--website"),
                                 QStringLiteral("--file-version")},
                                QCoreApplication::translate("RelabelCommand", " for relabel"));
    if (parsed.words.size() != 2)
        throw UsageError(
            QCoreApplication::translate("RelabelCommand", "relabel needs exactly two paths, INPUT and OUTPUT"));

    // Returns the exit code so that a caller can report and leave in one statement. The reason
    // comes without a final period, since the text added here begins with one.
    const auto refuse = [err](const QString &reason) {
        WriteText(err,
                  QStringLiteral("renamer relabel: ") + reason
                      + QCoreApplication::translate("RelabelCommand", ". Nothing was written.\n"));
        return ExitCode::kRefused;
    };
    // Paths go through Qt's file classes as text; one that is not UTF-8
    // would come out as another, look-alike path.
    RelabelRequest request;
    for (const QByteArray &path : parsed.words)
        if (!StrictUtf8(path))
            return refuse(QCoreApplication::translate("RelabelCommand",
                                                      "the path %1 is not valid UTF-8, which relabel does not support")
                              .arg(DisplayName(path)));
    // The loop above has returned for a path without a UTF-8 reading, so both optionals hold a
    // value here.
    request.inputPath = *StrictUtf8(parsed.words[0]);
    request.outputPath = *StrictUtf8(parsed.words[1]);
    for (const CommandOption &option : parsed.options) {
        // Bytes that are not UTF-8 become replacement characters, which the
        // relabel refuses with the value's name.
        const QString value = QString::fromUtf8(option.value);
        // The last branch takes --file-version, the one name left, so a new option needs its own
        // branch before it.
        if (option.name == QLatin1String("--product"))
            request.values.productName = value;
        else if (option.name == QLatin1String("--company"))
            request.values.companyName = value;
        else if (option.name == QLatin1String("--website"))
            request.values.website = value;
        else
            request.values.fileVersion = value;
    }

    const auto result = RelabelExecutable(request);
    if (const QString *refusal = std::get_if<QString>(&result))
        return refuse(*refusal);
    WriteText(out, RelabelSummary(request.outputPath, std::get<VersionRecord>(result)));
    return ExitCode::kDone;
}
