// The tags module's one entry point, on TagLib.
#include "core/filedetails/detailmodules.h"

#include <taglib/flacfile.h>
#include <taglib/id3v2framefactory.h>
#include <taglib/mp4file.h>
#include <taglib/mpegfile.h>
#include <taglib/opusfile.h>
#include <taglib/tfilestream.h>
#include <taglib/tpropertymap.h>
#include <taglib/vorbisfile.h>

#include <memory>
#include <string_view>
#include <unistd.h>

namespace {

// The file as the kind its name says; TagLib reads only the tags' parts.
std::unique_ptr<TagLib::File> open(TagLib::IOStream *stream, std::string_view kind)
{
    // The final false in these constructors skips the audio properties, such as length and
    // bitrate, which nothing here uses.
    if (kind == "mp3")
        return std::make_unique<TagLib::MPEG::File>(stream, TagLib::ID3v2::FrameFactory::instance(), false);
    if (kind == "flac")
        return std::make_unique<TagLib::FLAC::File>(stream, TagLib::ID3v2::FrameFactory::instance(), false);
    if (kind == "ogg" || kind == "oga")
        return std::make_unique<TagLib::Ogg::Vorbis::File>(stream, false);
    if (kind == "opus")
        return std::make_unique<TagLib::Ogg::Opus::File>(stream, false);
    if (kind == "m4a" || kind == "m4b")
        return std::make_unique<TagLib::MP4::File>(stream, false);
    // The caller treats null like a file that can't be read.
    return nullptr;
}

// "2/12" gives 2.
unsigned leadingNumber(const TagLib::String &text)
{
    unsigned value = 0;
    for (const wchar_t c : text.toWString()) {
        // The limit is tested before the next digit is added, so the value stays at or below
        // 1000009 and can't overflow: "1234567" stops at 123456. A text that doesn't start with a
        // digit gives 0, which stands for no number.
        if (c < L'0' || c > L'9' || value > 100000)
            break;
        value = value * 10 + unsigned(c - L'0');
    }
    return value;
}

} // namespace

extern "C" __attribute__((visibility("default"))) bool RenamerReadTags(int fd, const char *kind, TagTexts *texts)
{
    // The stream closes what it is given: it gets a copy of the descriptor.
    const int own = dup(fd);
    if (own < 0)
        return false;
    try {
        // Opened read-only. The copy shares its file position with `fd`, so the position of `fd`
        // can have moved when this function returns.
        TagLib::FileStream stream(own, true);
        // A stream that didn't open has not taken over the descriptor, so it is closed here.
        if (!stream.isOpen()) {
            close(own);
            return false;
        }
        // The file only borrows the stream. Declared after it, the file is destroyed first and
        // never points to a stream that is gone.
        const std::unique_ptr<TagLib::File> file = open(&stream, kind);
        if (!file || !file->isValid() || !file->tag())
            return false;
        const TagLib::Tag &tag = *file->tag();
        // The true asks for UTF-8, which is how ReadFileDetails decodes these texts.
        texts->artist = tag.artist().to8Bit(true);
        texts->album = tag.album().to8Bit(true);
        texts->title = tag.title().to8Bit(true);
        texts->genre = tag.genre().to8Bit(true);
        texts->track = tag.track();
        texts->year = tag.year();
        // The common Tag interface has no disc number, so it comes from the property map, where a
        // key holds a list of values; the first one counts.
        const TagLib::PropertyMap properties = file->properties();
        if (const auto disc = properties.find("DISCNUMBER"); disc != properties.end() && !disc->second.isEmpty())
            texts->disc = leadingNumber(disc->second.front());
        return true;
    } catch (...) {
        return false; // damaged tags, as for a file without any
    }
}
