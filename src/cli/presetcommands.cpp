/*
 * Lists, shows or deletes saved presets; the PresetStore does the work, and only the words, the
 * output and the exit code are settled here. Results go to `out` and a store's problem to `err`
 * with kRefused, while wrong words are thrown as UsageError for the caller to report.
 */
#include "cli/presetcommands.h"

#include "cli/exitcode.h"
#include "cli/textoutput.h"
#include "cli/usageerror.h"
#include "core/presets/presetstore.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Text gives one name a line, so no presets give no output. JSON is one line with an object for
// each preset, and without presets still a whole document: {"presets":[]}.
int listPresets(const PresetStore &presets, bool json, FILE *out)
{
    const QStringList names = presets.names();
    if (!json) {
        for (const QString &name : names)
            WriteText(out, name + u'\n');
        return ExitCode::kDone;
    }
    QJsonArray list;
    for (const QString &name : names)
        list.append(QJsonObject{{QStringLiteral("name"), name}, {QStringLiteral("file"), presets.pathOf(name)}});
    const QByteArray text = QJsonDocument(QJsonObject{{QStringLiteral("presets"), list}}).toJson(QJsonDocument::Compact);
    std::fwrite(text.constData(), 1, size_t(text.size()), out);
    std::fputc('\n', out);
    return ExitCode::kDone;
}

} // namespace

int RunPresetsCommand(const QStringList &arguments, const PresetStore &presets, FILE *out, FILE *err)
{
    // Drops the leading "presets", so words[0] is the subcommand.
    const QStringList words = arguments.mid(1);
    const auto usage = [] {
        return UsageError(QCoreApplication::translate(
            "PresetsCommand", "use \"presets [--json]\", \"presets show NAME\" or \"presets delete NAME\""));
    };
    // Past this test the words are either none or just "--json", so non-empty means JSON.
    if (words.isEmpty() || words == QStringList{QStringLiteral("--json")})
        return listPresets(presets, !words.isEmpty(), out);
    if (words.size() != 2)
        throw usage();
    const QString &name = words[1];
    if (words[0] == QLatin1String("show")) {
        const std::variant<Preset, QString> preset = presets.load(name);
        if (const QString *problem = std::get_if<QString>(&preset)) {
            WriteText(err, *problem + u'\n');
            return ExitCode::kRefused;
        }
        WriteText(out, PresetCommandLine(std::get<Preset>(preset)) + u'\n');
        return ExitCode::kDone;
    }
    if (words[0] == QLatin1String("delete")) {
        if (const std::optional<QString> problem = presets.remove(name)) {
            WriteText(err, *problem + u'\n');
            return ExitCode::kRefused;
        }
        return ExitCode::kDone;
    }
    throw usage();
}
