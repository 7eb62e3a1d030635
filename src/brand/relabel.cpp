/*
 * Rewrites the JSON version record inside an executable's note and saves the result as a new file.
 * RelabelBytes does the work in memory: it checks the values, finds the note, changes the named
 * keys and pads the JSON back to the note's old size. RelabelExecutable wraps it with the checks
 * on both paths, the reading and the atomic write. Failures travel as translated sentences in the
 * variant's QString side, and the first one found ends the work.
 */
#include "brand/relabel.h"

#include "brand/elfnotes.h"
#include "brand/versionnote.h"
#include "brand/versionrecord.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <sys/stat.h>

#include <QCoreApplication>

namespace {

// Why a value can't go into the record, or nothing when it can.
std::optional<QString> checkText(const QString &what, const QString &value)
{
    // Arguments arrive decoded from UTF-8; bytes that weren't UTF-8 come out
    // as replacement characters.
    if (!QStringView(value).isValidUtf16() || value.contains(QChar::ReplacementCharacter))
        return QCoreApplication::translate("Relabel", "the %1 is not valid UTF-8 text").arg(what);
    // The category covers U+0000 to U+001F and U+007F to U+009F.
    for (QChar c : value)
        if (c.category() == QChar::Other_Control)
            return QCoreApplication::translate("Relabel",
                                               "the %1 contains a control character (such as a line break or a tab)")
                .arg(what);
    return std::nullopt;
}

// Gives the first problem in the order product, company, website, version; absent values are
// skipped. An empty text passes, but an empty version is refused, since its single part has no
// digits.
std::optional<QString> checkValues(const RelabelValues &values)
{
    const std::pair<const char *, const std::optional<QString> &> texts[] = {
        {"product name", values.productName},
        {"company name", values.companyName},
        {"website", values.website},
    };
    for (const auto &[what, value] : texts)
        if (value)
            if (auto problem = checkText(QLatin1StringView(what), *value))
                return problem;
    if (values.fileVersion && !FileVersion::fromString(*values.fileVersion))
        return QCoreApplication::translate("Relabel",
                                           "the file version \"%1\" is not a version: give up to four whole numbers "
                                           "from 0 to 65535 separated by dots, such as 2.5.0.0")
            .arg(*values.fileVersion);
    return std::nullopt;
}

bool sameFile(const QString &a, const QString &b)
{
    // canonicalFilePath resolves links and "..", but is empty for a missing file, so without the
    // exists() tests two missing paths would compare as the same file.
    const QFileInfo first(a), second(b);
    return first.exists() && second.exists() && first.canonicalFilePath() == second.canonicalFilePath();
}

// The input's own permissions, readable, writable and runnable by its owner,
// and runnable by whoever may read it.
QFileDevice::Permissions executablePermissions(QFileDevice::Permissions input)
{
    // An input with mode 0644 gives 0755, and one with 0640 gives 0750: the group and others gain
    // the right to run only where they can read.
    QFileDevice::Permissions result = input | QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    if (input & QFileDevice::ReadGroup)
        result |= QFileDevice::ExeGroup;
    if (input & QFileDevice::ReadOther)
        result |= QFileDevice::ExeOther;
    return result;
}

} // namespace

// The array comes by value, so the edit happens on this function's own copy and the caller's bytes
// stay as they were.
std::variant<QByteArray, QString> RelabelBytes(QByteArray bytes, const RelabelValues &values, const QString &inputName)
{
    if (auto problem = checkValues(values))
        return *problem;
    // The search below finds nothing in a cut-off ELF file either; testing first gives that case
    // its own message.
    if (LooksLikeElf(bytes) && !IsCompleteElf(bytes))
        return QCoreApplication::translate("Relabel", "\"%1\" is not a complete ELF program").arg(inputName);
    const std::optional<NoteDescriptorLocation> note = FindVersionNoteInFile(bytes);
    if (!note)
        return QCoreApplication::translate("Relabel", "\"%1\" is not an executable with a version record")
            .arg(inputName);

    // A view into the bytes, with no copy made; it must not be used after the replacement at the
    // end changes the array.
    const QByteArrayView descriptor = QByteArrayView(bytes).sliced(note->offset, note->size);
    const qsizetype end = descriptor.indexOf('\0');
    QJsonParseError parseError;
    const QJsonDocument document
        = QJsonDocument::fromJson(descriptor.first(end < 0 ? descriptor.size() : end).toByteArray(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return QCoreApplication::translate("Relabel", "the version record in \"%1\" is damaged").arg(inputName);

    // Other keys the record holds are kept as they are.
    QJsonObject record = document.object();
    if (values.productName)
        record[QLatin1StringView(VersionNote::kKeyProductName)] = *values.productName;
    if (values.companyName)
        record[QLatin1StringView(VersionNote::kKeyCompanyName)] = *values.companyName;
    if (values.website)
        record[QLatin1StringView(VersionNote::kKeyComments)] = *values.website;
    if (values.fileVersion) {
        const QString version = FileVersion::fromString(*values.fileVersion)->toString();
        record[QLatin1StringView(VersionNote::kKeyFileVersion)] = version;
        record[QLatin1StringView(VersionNote::kKeyVersion)] = version;
    }
    const QByteArray json = QJsonDocument(record).toJson(QJsonDocument::Compact);
    // An equal size is refused too, because the closing NUL needs a byte. In a note of 1024 bytes,
    // JSON of 1023 fits, while JSON of 1024 is reported as taking 1025.
    if (json.size() >= note->size)
        return QCoreApplication::translate("Relabel",
                                           "the new version record takes %1 bytes, but \"%2\" has room for %3; "
                                           "shorten the product name, company name or website")
            .arg(json.size() + 1)
            .arg(inputName)
            .arg(note->size);

    // Padding with NULs to exactly the old size keeps every later file offset right and wipes what
    // is left of a longer old record.
    bytes.replace(note->offset, note->size, json.leftJustified(note->size, '\0'));
    return bytes;
}

std::variant<VersionRecord, QString> RelabelExecutable(const RelabelRequest &request)
{
    // RelabelBytes checks the values again; doing it here as well reports a bad value before any
    // file is touched.
    if (auto problem = checkValues(request.values))
        return *problem;

    const QString &input = request.inputPath;
    const QString &output = request.outputPath;
    struct stat inputStatus;
    if (::stat(QFile::encodeName(input).constData(), &inputStatus) != 0)
        return QCoreApplication::translate("Relabel", "\"%1\" does not exist").arg(input);
    // Only regular files go on, since opening a FIFO for reading would wait for a writer. stat
    // follows links, so a link to a regular file is accepted as input.
    if (!S_ISREG(inputStatus.st_mode))
        return QCoreApplication::translate("Relabel", "\"%1\" is not a file").arg(input);
    if (sameFile(input, output))
        return QCoreApplication::translate("Relabel",
                                           "OUTPUT \"%1\" is the input itself; the input is never changed, "
                                           "so name another file")
            .arg(output);
    if (QFileInfo(output).isDir())
        return QCoreApplication::translate("Relabel", "OUTPUT \"%1\" is a folder").arg(output);
    // Writing replaces the output by a rename, which would swap out a device,
    // a FIFO or a link's target just as well: only a new name or a regular
    // file may be replaced.
    struct stat outputStatus;
    const QByteArray outputName = QFile::encodeName(output);
    // lstat looks at a link itself, so even a link whose target is missing counts as existing and
    // is refused.
    if (::lstat(outputName.constData(), &outputStatus) == 0 && !S_ISREG(outputStatus.st_mode))
        return QCoreApplication::translate(
                   "Relabel", "OUTPUT \"%1\" exists and is not a regular file; name a new file or a regular one")
            .arg(output);

    QFile inputFile(input);
    if (!inputFile.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("Relabel", "cannot read \"%1\": %2").arg(input, inputFile.errorString());
    const QByteArray bytes = inputFile.readAll();
    // readAll returns whatever it got before a failure, so only the error state tells a short read
    // from a whole file.
    if (inputFile.error() != QFileDevice::NoError)
        return QCoreApplication::translate("Relabel", "cannot read \"%1\": %2").arg(input, inputFile.errorString());

    std::variant<QByteArray, QString> relabelled = RelabelBytes(bytes, request.values, input);
    if (const QString *refusal = std::get_if<QString>(&relabelled))
        return *refusal;
    const QByteArray &copy = std::get<QByteArray>(relabelled);

    // QSaveFile writes beside the output and renames over it only when all is written.
    QSaveFile outputFile(output);
    if (!outputFile.open(QIODevice::WriteOnly))
        return QCoreApplication::translate("Relabel", "cannot write \"%1\": %2").arg(output, outputFile.errorString());
    outputFile.write(copy);
    // Set before the commit, so the file already has its final permissions when it appears under
    // the output name. A failed write needs no test of its own: QSaveFile remembers it and commit
    // then returns false.
    outputFile.setPermissions(executablePermissions(inputFile.permissions()));
    if (!outputFile.commit())
        return QCoreApplication::translate("Relabel", "cannot write \"%1\": %2").arg(output, outputFile.errorString());
    // The record is read back from the bytes just written, not from the request, so it includes
    // the kept values. The note is found again because only its descriptor changed.
    const std::optional<NoteDescriptorLocation> note = FindVersionNoteInFile(copy);
    return ParseVersionRecord(QByteArrayView(copy).sliced(note->offset, note->size));
}

QString RelabelSummary(const QString &outputPath, const VersionRecord &record)
{
    // One arg call with all the texts fills the places in a single pass, so a "%2" inside a
    // product name is printed as it is.
    return QCoreApplication::translate("Relabel",
                                       "Wrote \"%1\": product \"%2\", company \"%3\", website \"%4\", version %5\n")
        .arg(outputPath, record.productName, record.companyName, record.comments, record.fileVersion.toString());
}
