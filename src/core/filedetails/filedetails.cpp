/*
 * Looks up the asked keys in one file and returns the ones that have a text. The keys and the
 * file's extension first decide which readers apply, so a file with nothing to look for isn't
 * opened. One descriptor then serves the tag, document and photo readers, which add to the same
 * hash, and the hash is cut down to the asked keys at the end. The tag and document readers come
 * from modules loaded at first use; a failure anywhere just leaves entries out.
 */
#include "core/filedetails/filedetails.h"

#include "core/filedetails/detailmodules.h"
#include "core/filesystem/programmodules.h"
#include "core/naming/detailfields.h"
#include "core/photometadata/phototexts.h"
#include "detailmoduleslocation.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Each of these has a branch in open() of the tags module; a kind added only here would be opened
// and then turned down.
const QStringList kTagKinds{QStringLiteral("mp3"), QStringLiteral("flac"), QStringLiteral("ogg"),
                            QStringLiteral("oga"), QStringLiteral("opus"), QStringLiteral("m4a"),
                            QStringLiteral("m4b")};
// The documents module reads "pdf" through poppler, kinds starting with "od" from meta.xml and the
// others from docProps/core.xml.
const QStringList kDocumentKinds{QStringLiteral("pdf"),  QStringLiteral("odt"), QStringLiteral("ods"),
                                 QStringLiteral("odp"),  QStringLiteral("odg"), QStringLiteral("docx"),
                                 QStringLiteral("xlsx"), QStringLiteral("pptx")};
// A photo's metadata is mostly in its first bytes; else anywhere in the first 32 MB.
constexpr qint64 kFirstPiece = 64 * 1024;
constexpr qint64 kLargestPhoto = 32 * 1024 * 1024;

// The cast is unchecked, so Function has to be the exact type of the function exported as
// `symbol`.
template<typename Function>
Function *loadModule(const char *fileName, const char *symbol, const char *what)
{
    QByteArray problem;
    if (void *entry = ProgramModuleSymbol(fileName, DETAIL_MODULES_INSTALLED_FOLDER, symbol, problem))
        return reinterpret_cast<Function *>(entry);
    std::fprintf(stderr, "%s can't be read: %s: %s\n", what, fileName, problem.constData());
    return nullptr;
}

// Trimmed, so a value of nothing but spaces counts as missing for the callers, which test for
// empty.
QString text(const std::string &value)
{
    return QString::fromUtf8(value.data(), qsizetype(value.size())).trimmed();
}

void putNumber(QHash<QString, QString> &details, const QString &key, unsigned value)
{
    if (value > 0)
        details.insert(key, QString::number(value));
}

void readTags(int fd, const QString &kind, QHash<QString, QString> &details)
{
    // Set once, even with several threads calling. A failed load is kept as null too, so its
    // message is printed once and not for each song.
    static ReadTagsFunction *const read
        = loadModule<ReadTagsFunction>(TAGS_MODULE_FILE_NAME, kReadTagsSymbol, "Music tags");
    TagTexts tags;
    if (!read || !read(fd, kind.toLatin1().constData(), &tags))
        return;
    for (const auto &[key, value] :
         {std::pair{"artist", &tags.artist}, {"album", &tags.album}, {"title", &tags.title}, {"genre", &tags.genre}})
        if (const QString t = text(*value); !t.isEmpty())
            details.insert(QLatin1String(key), t);
    putNumber(details, QStringLiteral("track"), tags.track);
    putNumber(details, QStringLiteral("disc"), tags.disc);
    putNumber(details, QStringLiteral("year"), tags.year);
}

void readDocument(int fd, const QString &kind, QHash<QString, QString> &details)
{
    static ReadDocumentTextsFunction *const read = loadModule<ReadDocumentTextsFunction>(
        DOCUMENTS_MODULE_FILE_NAME, kReadDocumentTextsSymbol, "Documents' titles and authors");
    DocumentTexts texts;
    if (!read || !read(fd, kind.toLatin1().constData(), &texts))
        return;
    if (const QString t = text(texts.title); !t.isEmpty())
        details.insert(QStringLiteral("title"), t);
    if (const QString t = text(texts.author); !t.isEmpty())
        details.insert(QStringLiteral("author"), t);
}

void readPhotoKeys(FileOperations &operations, int fd, qint64 size, const QStringList &keys,
                   QHash<QString, QString> &details)
{
    std::vector<QByteArray> names;
    std::vector<const char *> wanted;
    for (const QString &key : keys)
        names.push_back(key.mid(qsizetype(kPhotoKeyField.size()) + 1).toLatin1());
    for (const QByteArray &name : names)
        wanted.push_back(name.constData());
    // A 5 MB photo is read as 64 KB and, if that gave no text, again whole; a 40 KB one is whole
    // the first time and ends there. Above 32 MB the second piece is cut to that size.
    for (const qint64 piece : {std::min(size, kFirstPiece), std::min(size, kLargestPhoto)}) {
        QByteArray bytes;
        if (operations.readAt(fd, 0, qsizetype(piece), bytes) != 0)
            return;
        const std::optional<std::vector<std::string>> texts = ReadPhotoTexts(bytes, wanted);
        bool any = false;
        // The texts are matched to the keys by position, so `wanted` must keep the order of
        // `keys`.
        for (size_t i = 0; texts && i < texts->size(); ++i) {
            if (const QString t = text((*texts)[i]); !t.isEmpty()) {
                details.insert(keys[qsizetype(i)], t);
                any = true;
            }
        }
        if (any || piece == size)
            return;
    }
}

} // namespace

QHash<QString, QString> ReadFileDetails(FileOperations &operations, int dirFd, const QByteArray &name,
                                        const QStringList &keys)
{
    QHash<QString, QString> details;
    const qsizetype dot = name.lastIndexOf('.');
    // "Song.MP3" gives "mp3". Without a dot the kind is empty and in neither list, but photo keys
    // are still tried, as they don't depend on it.
    const QString kind = dot < 0 ? QString() : QString::fromUtf8(name.mid(dot + 1)).toLower();
    bool tags = false, documents = false;
    QStringList photoKeys;
    for (const QString &key : keys) {
        if (const DetailField *field = DetailFieldOf(key)) {
            // A key such as "title" may be offered by both sources; the two lists share no kind,
            // so at most one of the readers runs.
            tags |= field->fromTags && kTagKinds.contains(kind);
            documents |= field->fromDocuments && kDocumentKinds.contains(kind);
        } else {
            photoKeys.append(key);
        }
    }
    if (!tags && !documents && photoKeys.isEmpty())
        return details;
    UniqueFd fd;
    struct stat st;
    // Not 0 covers both an errno value and kNotAPlainFile, so a pipe or a folder gives no details.
    if (operations.openPlainFile(dirFd, name.constData(), O_RDONLY, fd, st) != 0)
        return details;
    if (tags)
        readTags(fd.get(), kind, details);
    if (documents)
        readDocument(fd.get(), kind, details);
    if (!photoKeys.isEmpty())
        readPhotoKeys(operations, fd.get(), st.st_size, photoKeys, details);
    // Only what was asked for: a song's title answers {title}, never another key.
    for (auto it = details.begin(); it != details.end();)
        it = keys.contains(it.key()) ? std::next(it) : details.erase(it);
    return details;
}
