// The entry points of the modules that read a song's tags (TagLib) and a
// document's title and author (poppler, and the metadata part of an office
// file's ZIP): each library is loaded the first time a pattern needs it.
#pragma once

#include <string>

// What a song's tags say; empty or 0 where they say nothing.
struct TagTexts
{
    std::string artist, album, title, genre;
    unsigned track = 0, disc = 0, year = 0;
};

struct DocumentTexts
{
    std::string title, author;
};

extern "C" {
// Reads the open file `fd` (left open) as a file of `kind`, its extension in
// lower case ("mp3", "flac", "ogg", "opus", "m4a"; "pdf", "odt", "docx"...).
// False when it holds nothing that can be read; damaged or hostile files
// never throw, and read no more than their metadata needs.
using ReadTagsFunction = bool(int fd, const char *kind, TagTexts *texts);
using ReadDocumentTextsFunction = bool(int fd, const char *kind, DocumentTexts *texts);
}
inline constexpr const char kReadTagsSymbol[] = "RenamerReadTags";
inline constexpr const char kReadDocumentTextsSymbol[] = "RenamerReadDocumentTexts";
