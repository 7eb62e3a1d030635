/*
 * Turns a chain of rename steps and the run's options into JSON and a shell command line, and
 * reads the JSON back. A preset is copied out of a job, written as an object with a format number,
 * a steps array and a run object, and later read and copied into another job. Step values travel
 * as texts inside the program; each input's kind decides which JSON type it gets on the way out
 * and which is accepted on the way in. The readers throw a Fault at the first problem, and the two
 * public readers catch it, one returning its message and the other an empty chain.
 */
#include "core/presets/preset.h"

#include "core/naming/stepinputs.h"
#include "core/planning/numberorder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>

namespace {

// Writer and reader share these keys, so changing one changes the format: presets written before
// would be refused for an unknown key.
const QString kFormatKey = QStringLiteral("format");
const QString kStepsKey = QStringLiteral("steps");
const QString kRunKey = QStringLiteral("run");
const QString kTypeKey = QStringLiteral("type");
const QString kStartKey = QStringLiteral("start");
const QString kPadKey = QStringLiteral("pad");
const QString kRememberKey = QStringLiteral("remember");
const QString kOverwriteKey = QStringLiteral("overwrite");
const QString kFilterKey = QStringLiteral("filter");
const QString kOrderKey = QStringLiteral("order");

// Thrown inside the reader; ReadPreset hands back its text.
struct Fault
{
    // The finished message, with the preset's shown name and the offending key or value already
    // filled in.
    QString text;
};

// The keys are the step's command line option names without the dashes, which is what readStep
// looks up again. A new kind of input needs a case both here and there.
QJsonObject stepObject(const RenameStep &step)
{
    QJsonObject object;
    object.insert(kTypeKey, TypeWord(step.type));
    for (const auto &[input, text] : StepInputTexts(step)) {
        const QString key = OptionOfInput(step.type, input);
        switch (InputTraitsOf(input).value) {
        case InputValue::Switch:
            // A switch is held as the text "1" or "0"; readStep maps true and false back to the
            // same two texts.
            object.insert(key, text == QLatin1String("1"));
            break;
        case InputValue::WholeNumber:
            object.insert(key, text.toInt());
            break;
        case InputValue::Text:
        case InputValue::Lines:
        case InputValue::LetterCase:
        case InputValue::NamePart:
        case InputValue::NormalForm:
        case InputValue::SafeFor:
            object.insert(key, text);
            break;
        }
    }
    return object;
}

QJsonArray stepsArray(const StepChain &steps)
{
    QJsonArray array;
    for (const RenameStep &step : steps)
        array.append(stepObject(step));
    return array;
}

// Builds one step from its JSON object. The type is read first, wherever it stands in the object,
// because it decides which other keys exist and what they mean.
RenameStep readStep(const QJsonValue &value, const QString &shownAs)
{
    if (!value.isObject())
        throw Fault{RefusalMessage::kPresetBadValue.arg(shownAs, kStepsKey)};
    const QJsonObject object = value.toObject();
    const QJsonValue typeValue = object.value(kTypeKey);
    if (!typeValue.isString())
        throw Fault{RefusalMessage::kPresetBadValue.arg(shownAs, kTypeKey)};
    const std::optional<RenamingType> type = RenamingTypeFromCommandLineName(typeValue.toString().toStdString());
    if (!type)
        throw Fault{RefusalMessage::kPresetUnknownType.arg(shownAs, typeValue.toString())};
    RenameStep step = RenameStep::ofType(*type); // as on the command line: an extension must be given
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key() == kTypeKey)
            continue;
        // The lookup goes by type, so an option that belongs to another type is refused as
        // unknown, not silently dropped.
        const std::optional<quint16> input = StepInputOfOption(*type, it.key().toStdString());
        if (!input)
            throw Fault{RefusalMessage::kPresetUnknownKey.arg(shownAs, it.key())};
        QString text;
        switch (InputTraitsOf(*input).value) {
        case InputValue::Switch:
            if (!it.value().isBool())
                throw Fault{RefusalMessage::kPresetBadValue.arg(shownAs, it.key())};
            text = it.value().toBool() ? QStringLiteral("1") : QStringLiteral("0");
            break;
        case InputValue::WholeNumber: {
            // Only whole numbers pass: 3.0 becomes "3", while 2.5 differs from its truncated 2 and
            // is refused. A value that is no number falls back to 0.5, which also fails the
            // comparison.
            const double number = it.value().toDouble(0.5);
            if (!it.value().isDouble() || number != double(int(number)))
                throw Fault{RefusalMessage::kPresetBadValue.arg(shownAs, it.key())};
            text = QString::number(int(number));
            break;
        }
        case InputValue::Text:
        case InputValue::Lines:
        case InputValue::LetterCase:
        case InputValue::NamePart:
        case InputValue::NormalForm:
        case InputValue::SafeFor:
            if (!it.value().isString())
                throw Fault{RefusalMessage::kPresetBadValue.arg(shownAs, it.key())};
            text = it.value().toString();
            break;
        }
        // The JSON type is right by now, but the value may still not suit the input; what
        // SetStepInput objects to is wrapped in a message naming the preset.
        if (const std::optional<QString> problem = SetStepInput(step, *input, text, it.key()))
            throw Fault{RefusalMessage::kPresetWrong.arg(shownAs, *problem)};
    }
    return step;
}

StepChain readSteps(const QJsonValue &value, const QString &shownAs)
{
    if (!value.isArray())
        throw Fault{RefusalMessage::kPresetBadValue.arg(shownAs, kStepsKey)};
    StepChain steps;
    for (const QJsonValue &step : value.toArray())
        steps.push_back(readStep(step, shownAs));
    // An empty array is refused, so a chain returned from here has at least one step. ReadSteps
    // relies on this to let an empty chain mean failure.
    if (steps.empty())
        throw Fault{RefusalMessage::kPresetNoSteps.arg(shownAs)};
    return steps;
}

RunOptions readRun(const QJsonValue &value, const QString &shownAs)
{
    RunOptions run;
    // The run object may be left out, and then every option keeps its default. An explicit null is
    // not undefined and is refused below. Single keys may be missing too, with the same effect.
    if (value.isUndefined())
        return run;
    if (!value.isObject())
        throw Fault{RefusalMessage::kPresetBadValue.arg(shownAs, kRunKey)};
    const QJsonObject object = value.toObject();
    const auto text = [&](const QJsonValue &v, const QString &key) {
        if (!v.isString())
            throw Fault{RefusalMessage::kPresetBadValue.arg(shownAs, key)};
        return v.toString();
    };
    const auto flag = [&](const QJsonValue &v, const QString &key) {
        if (!v.isBool())
            throw Fault{RefusalMessage::kPresetBadValue.arg(shownAs, key)};
        return v.toBool();
    };
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString &key = it.key();
        if (key == kStartKey) {
            run.startNumber = text(it.value(), key);
        } else if (key == kPadKey) {
            run.padNumbers = flag(it.value(), key);
        } else if (key == kRememberKey) {
            run.rememberStartNumber = flag(it.value(), key);
        } else if (key == kOverwriteKey) {
            // The key says the opposite of the field: "overwrite": true gives dontOverwrite =
            // false. PresetJson inverts it the same way.
            run.dontOverwrite = !flag(it.value(), key);
        } else if (key == kFilterKey) {
            // There is no separate on and off key: the presence of the filter key turns the filter
            // on, even with an empty text.
            run.filterOn = true;
            run.filterExtension = text(it.value(), key);
        } else if (key == kOrderKey) {
            const std::optional<NumberOrder> order = NumberOrderFromKey(text(it.value(), key));
            if (!order)
                throw Fault{RefusalMessage::kPresetBadValue.arg(shownAs, key)};
            run.numberBy = *order;
        } else {
            throw Fault{RefusalMessage::kPresetUnknownKey.arg(shownAs, key)};
        }
    }
    return run;
}

// Where the parser stopped, as a line and a column from 1, in characters.
std::pair<int, int> lineAndColumn(const QByteArray &json, int offset)
{
    const QString before = QString::fromUtf8(json.first(std::clamp<qsizetype>(offset, 0, json.size())));
    const qsizetype lineStart = before.lastIndexOf(u'\n') + 1;
    return {int(before.count(u'\n')) + 1, int(before.size() - lineStart) + 1};
}

// Quoted for a POSIX shell, only where a shell would read the text otherwise.
QString shellWord(const QString &text)
{
    static const QString plain = QStringLiteral(
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-.,:/@%+=");
    // Empty text needs quotes too, or the word would vanish from the line and the option before it
    // would take the next word as its value.
    const bool safe = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return plain.contains(c) || c.unicode() > 0x7f;
    });
    if (safe)
        return text;
    QString quoted = text;
    // Nothing can be escaped inside single quotes, so each quote closes the string, adds an
    // escaped quote and opens it again: it's becomes 'it'\''s'.
    quoted.replace(u'\'', QLatin1String("'\\''"));
    return u'\'' + quoted + u'\'';
}

} // namespace

Preset PresetOf(const RenameJob &job)
{
    Preset preset;
    preset.steps = job.steps;
    // Filled by position, so this list must follow the order in which RunOptions declares its
    // fields.
    preset.run = RunOptions{job.startNumber, job.padNumbers,    job.rememberStartNumber, job.dontOverwrite,
                            job.filterOn,    job.filterExtension, job.numberBy};
    return preset;
}

// Overwrites the steps and run options and leaves the rest of the job, such as its entries, as it
// was.
void ApplyPreset(const Preset &preset, RenameJob &job)
{
    job.steps = preset.steps;
    job.startNumber = preset.run.startNumber;
    job.padNumbers = preset.run.padNumbers;
    job.rememberStartNumber = preset.run.rememberStartNumber;
    job.dontOverwrite = preset.run.dontOverwrite;
    job.filterOn = preset.run.filterOn;
    job.filterExtension = preset.run.filterExtension;
    job.numberBy = preset.run.numberBy;
}

QByteArray PresetJson(const Preset &preset)
{
    QJsonObject run;
    run.insert(kStartKey, preset.run.startNumber);
    run.insert(kPadKey, preset.run.padNumbers);
    run.insert(kRememberKey, preset.run.rememberStartNumber);
    run.insert(kOverwriteKey, !preset.run.dontOverwrite);
    // Written only while the filter is on, since reading the key turns it on. The extension of a
    // filter that is off is therefore not kept.
    if (preset.run.filterOn)
        run.insert(kFilterKey, preset.run.filterExtension);
    run.insert(kOrderKey, NumberOrderKey(preset.run.numberBy));
    QJsonObject object;
    object.insert(kFormatKey, kPresetFormat);
    object.insert(kStepsKey, stepsArray(preset.steps));
    object.insert(kRunKey, run);
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

// Gives either a whole preset or the message to show, never a half-read preset. shownAs is used in
// messages alone.
std::variant<Preset, QString> ReadPreset(const QByteArray &json, const QString &shownAs)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        const auto [line, column] = lineAndColumn(json, error.offset);
        return RefusalMessage::kPresetNotJson.arg(shownAs, QString::number(line), QString::number(column),
                                                  error.errorString());
    }
    try {
        if (!document.isObject())
            throw Fault{RefusalMessage::kPresetBadValue.arg(shownAs, kFormatKey)};
        const QJsonObject object = document.object();
        const QJsonValue format = object.value(kFormatKey);
        if (!format.isDouble() || format.toDouble() < 1)
            throw Fault{RefusalMessage::kPresetBadValue.arg(shownAs, kFormatKey)};
        // Checked before the unknown keys, so that a preset of a later format is reported as too
        // new and not for a key this reader doesn't know.
        if (format.toDouble() > kPresetFormat)
            throw Fault{RefusalMessage::kPresetTooNew.arg(shownAs, QString::number(format.toDouble()))};
        for (auto it = object.begin(); it != object.end(); ++it)
            if (it.key() != kFormatKey && it.key() != kStepsKey && it.key() != kRunKey)
                throw Fault{RefusalMessage::kPresetUnknownKey.arg(shownAs, it.key())};
        Preset preset;
        // Missing steps come as an undefined value, which readSteps refuses because it is no
        // array; unlike the run object, they are required.
        preset.steps = readSteps(object.value(kStepsKey), shownAs);
        preset.run = readRun(object.value(kRunKey), shownAs);
        return preset;
    } catch (const Fault &fault) {
        return fault.text;
    }
}

// The bare steps array, with neither format number nor run options; ReadSteps is its counterpart.
QByteArray StepsJson(const StepChain &steps)
{
    return QJsonDocument(stepsArray(steps)).toJson(QJsonDocument::Compact);
}

StepChain ReadSteps(const QByteArray &json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    // Text that can't be parsed gives a null document, which is no array, so it ends here as well.
    if (!document.isArray())
        return {};
    try {
        // The name may be empty because the message it would appear in is dropped with the Fault.
        return readSteps(document.array(), QString());
    } catch (const Fault &) {
        return {};
    }
}

// FOLDER is a literal word for the user to replace. Steps follow in chain order, joined by --then,
// and the run options come once after the last step.
QString PresetCommandLine(const Preset &preset)
{
    QStringList words{QStringLiteral("renamer"), QStringLiteral("rename"), QStringLiteral("FOLDER")};
    for (size_t i = 0; i < preset.steps.size(); ++i) {
        const RenameStep &step = preset.steps[i];
        if (i > 0)
            words.append(QStringLiteral("--then"));
        words.append(QStringLiteral("--type"));
        words.append(TypeWord(step.type));
        for (const auto &[input, text] : StepInputTexts(step)) {
            const QString option = QStringLiteral("--") + OptionOfInput(step.type, input);
            if (InputTraitsOf(input).value == InputValue::Switch) {
                // A switch takes no value: it is named when on and left out when off.
                if (text == QLatin1String("1"))
                    words.append(option);
            } else if (text.startsWith(u'-')) {
                words.append(option + u'=' + shellWord(text)); // else read as an option of its own
            } else {
                words.append(option);
                words.append(shellWord(text));
            }
        }
    }
    const RunOptions &run = preset.run;
    words << QStringLiteral("--start") << shellWord(run.startNumber);
    // Padding is spelled out both ways, while --remember, --overwrite and --filter appear only
    // when they apply.
    words.append(run.padNumbers ? QStringLiteral("--pad") : QStringLiteral("--no-pad"));
    if (run.rememberStartNumber)
        words.append(QStringLiteral("--remember"));
    if (!run.dontOverwrite)
        words.append(QStringLiteral("--overwrite"));
    if (run.filterOn)
        words << QStringLiteral("--filter") << shellWord(run.filterExtension);
    words << QStringLiteral("--order") << NumberOrderKey(run.numberBy);
    return words.join(u' ');
}
