// A pattern's music and document details on the command line, on files the
// test makes: tags of MP3, FLAC, Opus and M4A files, the title and author of
// PDF, OpenDocument and Office files, a photo's metadata key, the text for
// a missing detail, and damaged files that give nothing.
#include "support/mediafiles.h"
#include "support/photos.h"
#include "support/runprocess.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

namespace {

// Checks that details stored inside media, document and photo files reach the names a pattern
// gives. The first test walks a table: each row's bytes go into a folder of their own, the renamer
// runs on it, and the folder's whole listing must be the one expected name. The second uses
// photos, one given an extra IPTC field through Exiv2, and covers a skipped file, an unknown key
// and a refused pattern.
ProcessOutput renamer(const QStringList &arguments)
{
    return RunProcessBytes(QStringLiteral(RENAMER_EXECUTABLE), arguments);
}

// Track and disc hold number/total: {track:2} must take the 3 of 3/12 and pad it to 03, and {disc}
// must give 1 from 1/2.
const SongTags kSong{"Nina Simone", "Pastel Blues", "Be My Husband", "3/12", "1/2", "1965", "Jazz"};

} // namespace

TEST(FileDetails, PatternsNameTagsAndDocumentDetails)
{
    struct Case
    {
        const char *label;
        QByteArray name, content;
        QStringList pattern; // --pattern and what follows
        QByteArray to;
    };
    // The last row's name comes to 255 bytes, the usual limit for one name: "07 A_B" is 6 and
    // ".mp3" 4, so 245 of the 102,400 x's stay and the extension is kept whole. Without --missing
    // an absent detail leaves nothing, and the brackets then show that the pattern was still
    // applied.
    const Case cases[] = {
        {"an MP3's track and title", "a.mp3", Mp3File(kSong), {"{track:2} {title}.{ext}"}, "03 Be My Husband.mp3"},
        {"a FLAC's artist, album, disc and year",
         "a.flac",
         FlacFile(kSong),
         {"{artist} - {album} ({year}) {disc}-{track}.{ext}"},
         "Nina Simone - Pastel Blues (1965) 1-3.flac"},
        {"an Opus file's genre and title",
         "a.opus",
         OpusFile(kSong),
         {"{genre} {title}.{ext}"},
         "Jazz Be My Husband.opus"},
        {"an M4A's artist and track", "a.m4a", M4aFile(kSong), {"{artist} {track:3}.{ext}"}, "Nina Simone 003.m4a"},
        {"a PDF's author and title",
         "a.pdf",
         PdfFile("Annual Report", "Ann Smith"),
         {"{author} - {title}.{ext}"},
         "Ann Smith - Annual Report.pdf"},
        {"an OpenDocument text's first author",
         "a.odt",
         OdtFile("Minutes", "Bo Berg"),
         {"{author} {title}.{ext}"},
         "Bo Berg Minutes.odt"},
        {"a Word file's title", "a.docx", DocxFile("Budget / 2025", "Cy"), {"{title}.{ext}"}, "Budget _ 2025.docx"},
        {"a missing tag takes the text for it",
         "a.mp3",
         Mp3File({"Nina", {}, "Song", {}, {}, {}, {}}),
         {"{album} - {title}.{ext}", "--missing", "Unknown"},
         "Unknown - Song.mp3"},
        {"a cut-short MP3 gives what it holds",
         "a.mp3",
         Mp3File(kSong).left(20),
         {"{title}x.{ext}", "--missing", "-"},
         "-x.mp3"},
        {"a damaged PDF gives nothing", "a.pdf", "%PDF-1.4\n1 0 obj << /Ti", {"[{title}].{ext}"}, "[].pdf"},
        {"a ZIP bomb's part is not read",
         "a.odt",
         StoredZip({{"meta.xml", "<a>" + QByteArray(2 << 20, ' ') + "</a>"}}),
         {"[{title}].{ext}"},
         "[].odt"},
        {"a text file has no tags", "a.txt", "just text", {"[{artist}].{ext}"}, "[].txt"},
        {"a title of 100 KB with line breaks is cleaned and cut to fit the name",
         "a.mp3",
         Mp3File({{}, {}, "A\nB" + QByteArray(100 * 1024, 'x'), "7", {}, {}, {}}),
         {"{track:2} {title}.{ext}"},
         "07 A_B" + QByteArray(255 - 10, 'x') + ".mp3"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        TempFolder folder;
        folder.addFile(c.name, c.content);
        // The row's first string becomes the value of --pattern; those after it, such as
        // --missing, are options of their own.
        const ProcessOutput r
            = renamer(QStringList{"rename", folder.path(), "--type", "pattern", "--pattern"} + c.pattern);
        EXPECT_EQ(r.exitCode, 0) << r.err.constData();
        EXPECT_EQ(folder.names(), QList<QByteArray>{c.to});
    }
}

// Any key of a photo's metadata, and a detail that leaves nothing of the name.
TEST(FileDetails, PhotoKeysAndEmptyNames)
{
    TempFolder folder;
    MakePhoto(
        folder,
        Photo{"a.jpg", "2024:07:01 09:00:00", nullptr, nullptr, "2024-07-01T09:00:00Z", kTinyJpeg, "Canon EOS R6"});
    // No camera model and no title, so both fields come out empty and the pattern has no other
    // text to fall back on.
    folder.addFile("b.mp3", Mp3File({}));
    const ProcessOutput r = renamer(
        {"rename", folder.path(), "--type", "pattern", "--pattern", "{exif:Exif.Image.Model}{title}", "--json"});
    // Exit code 3 although a.jpg was renamed: one skipped file is enough.
    EXPECT_EQ(r.exitCode, 3) << r.err.constData();
    EXPECT_TRUE(r.out.contains("\"name\":\"b.mp3\",\"reason\":\"Nothing would be left of the name.\""))
        << r.out.constData();
    // The pattern has no {ext}, so the photo loses its .jpg. The outer parentheses keep the list's
    // comma from splitting the macro's arguments.
    EXPECT_EQ(folder.names(), (QList<QByteArray>{"Canon EOS R6", "b.mp3"}));

    // IPTC too; a key exiv2 doesn't know gives nothing, and the others still come.
    TempFolder city;
    MakePhoto(city, Photo{"c.jpg", nullptr, nullptr, nullptr, "2024-07-01T09:00:00Z", kTinyJpeg, "Cam"});
    {
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open((city.nativePath() + "/c.jpg").toStdString());
        // Reading comes first because writing stores what the image object holds; without it the
        // camera model set above would be lost.
        image->readMetadata();
        image->iptcData()["Iptc.Application2.City"] = std::string("Paris");
        image->writeMetadata();
    }
    const ProcessOutput keys = renamer({"rename", city.path(), "--type", "pattern", "--pattern",
                                        "{exif:Iptc.Application2.City}-{exif:Exif.Bogus.Key}-{exif:Exif.Image.Model}"});
    EXPECT_EQ(keys.exitCode, 0) << keys.err.constData();
    // The unknown key leaves an empty string between the two dashes.
    EXPECT_EQ(city.names(), QList<QByteArray>{"Paris--Cam"});

    // Unlike Exif.Bogus.Key, which passed as an empty value, this key makes the pattern itself
    // invalid.
    const ProcessOutput unknown = renamer({"rename", folder.path(), "--type", "pattern", "--pattern", "{exif:Lens}"});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_TRUE(unknown.err.contains("The pattern holds an unknown field: {exif:Lens}.")) << unknown.err.constData();
}
