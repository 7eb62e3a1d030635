// The documents module's one entry point: a PDF's information through
// poppler, an office file's title and author from the metadata part of its
// ZIP (OpenDocument's meta.xml, Office Open XML's docProps/core.xml).
#include "core/filedetails/detailmodules.h"

#include <QByteArray>
#include <QXmlStreamReader>

#include <memory>
#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-global.h>
#include <string_view>
#include <unistd.h>
#include <zip.h>

namespace {

// A metadata part is a few kilobytes; more is not one (or is a ZIP bomb).
constexpr zip_uint64_t kLargestPart = 1 << 20;

void quietPoppler()
{
    static const bool quiet = [] {
        // The library's notes about damaged files are not the user's business.
        poppler::set_debug_error_function([](const std::string &, void *) {}, nullptr);
        return true;
    }();
    (void)quiet;
}

bool readPdf(int fd, DocumentTexts *texts)
{
    quietPoppler();
    // poppler reads by name: this process's own descriptor names the file
    // that was opened, whatever has been put at its path since.
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    const std::unique_ptr<poppler::document> document(poppler::document::load_from_file(path));
    if (!document || document->is_locked())
        return false;
    const auto text = [](const poppler::ustring &value) {
        const poppler::byte_array utf8 = value.to_utf8();
        return std::string(utf8.begin(), utf8.end());
    };
    texts->title = text(document->get_title());
    texts->author = text(document->get_author());
    return true;
}

// The part `name` of the ZIP, at most kLargestPart bytes; empty when it is
// missing or larger.
QByteArray zipPart(zip_t *archive, const char *name)
{
    const zip_int64_t index = zip_name_locate(archive, name, 0);
    if (index < 0)
        return QByteArray();
    zip_file_t *file = zip_fopen_index(archive, zip_uint64_t(index), 0);
    if (!file)
        return QByteArray();
    QByteArray bytes;
    char buffer[16384];
    for (;;) {
        const zip_int64_t n = zip_fread(file, buffer, sizeof buffer);
        if (n <= 0)
            break;
        bytes.append(buffer, qsizetype(n));
        if (zip_uint64_t(bytes.size()) > kLargestPart) {
            bytes.clear();
            break;
        }
    }
    zip_fclose(file);
    return bytes;
}

// dc:title and dc:creator; OpenDocument's meta:initial-creator first, as
// dc:creator there is whoever saved it last.
bool readMetadataXml(const QByteArray &xml, DocumentTexts *texts)
{
    static const QString dc = QStringLiteral("http://purl.org/dc/elements/1.1/");
    static const QString meta = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:meta:1.0");
    QXmlStreamReader reader(xml);
    QString title, creator, initialCreator;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView ns = reader.namespaceUri();
        const QStringView name = reader.name();
        QString *wanted = nullptr;
        if (ns == dc && name == u"title")
            wanted = &title;
        else if (ns == dc && name == u"creator")
            wanted = &creator;
        else if (ns == meta && name == u"initial-creator")
            wanted = &initialCreator;
        if (wanted && wanted->isEmpty())
            *wanted = reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    }
    if (reader.hasError() && title.isEmpty() && creator.isEmpty() && initialCreator.isEmpty())
        return false;
    texts->title = title.toStdString();
    texts->author = (initialCreator.isEmpty() ? creator : initialCreator).toStdString();
    return true;
}

bool readOfficeFile(int fd, std::string_view kind, DocumentTexts *texts)
{
    const bool openDocument = kind.starts_with("od");
    // The archive closes what it is given: it gets a copy of the descriptor.
    const int own = dup(fd);
    if (own < 0)
        return false;
    int error = 0;
    zip_t *archive = zip_fdopen(own, ZIP_RDONLY, &error);
    if (!archive) {
        close(own);
        return false;
    }
    const QByteArray xml = zipPart(archive, openDocument ? "meta.xml" : "docProps/core.xml");
    zip_discard(archive);
    return !xml.isEmpty() && readMetadataXml(xml, texts);
}

} // namespace

extern "C" __attribute__((visibility("default"))) bool RenamerReadDocumentTexts(int fd, const char *kind,
                                                                                DocumentTexts *texts)
{
    const std::string_view type(kind);
    try {
        if (type == "pdf")
            return readPdf(fd, texts);
        return readOfficeFile(fd, type, texts);
    } catch (...) {
        return false;
    }
}
