// Small music files and documents made by a test, byte by byte, with the
// tags or the title and author they are given: an MP3 (ID3v2.4), a FLAC
// (Vorbis comments), an Ogg Opus file, an M4A (iTunes atoms), a PDF (its
// information dictionary) and office files (a ZIP holding their metadata part).
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtEndian>
#include <utility>

// Builds small music, PDF, office and video files in memory and returns their bytes; writing them
// to disk is left to the caller. The MediaBytes helpers turn numbers into fields of fixed width
// and byte order, and wrap content with the lengths and checksums its container asks for. Files
// are put together from the inside out, because a length or checksum in front can only be written
// once the content behind it is complete. Empty song tags are left out, not written as empty
// values.
struct SongTags
{
    QByteArray artist, album, title, track, disc, year, genre; // as the tags write them ("3/12")
};

namespace MediaBytes {

inline QByteArray be32(quint32 v)
{
    QByteArray b(4, '\0');
    qToBigEndian(v, b.data());
    return b;
}
inline QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}
// Spreads 28 bits over four bytes, seven in each, so the top bit stays clear and a size can't be
// mistaken for the start of an MP3 frame. 300 is 2 * 128 + 44 and becomes 00 00 02 2c. Bits above
// the 28th are dropped.
inline QByteArray synchsafe(quint32 v)
{
    const char bytes[] = {char((v >> 21) & 0x7f), char((v >> 14) & 0x7f), char((v >> 7) & 0x7f), char(v & 0x7f)};
    return QByteArray(bytes, 4);
}

// KEY=value comments, as Vorbis comments and Opus tags write them.
inline QByteArray vorbisComments(const SongTags &t)
{
    // Collected first because the number of comments is written ahead of them.
    QList<QByteArray> comments;
    for (const auto &[key, value] : {std::pair{"ARTIST", t.artist},
                                     {"ALBUM", t.album},
                                     {"TITLE", t.title},
                                     {"TRACKNUMBER", t.track},
                                     {"DISCNUMBER", t.disc},
                                     {"DATE", t.year},
                                     {"GENRE", t.genre}})
        if (!value.isEmpty())
            comments.append(QByteArray(key) + '=' + value);
    // "test" is the vendor text, with its length of 4 in front. Lengths here are little-endian,
    // also inside a FLAC file, whose own block lengths are big-endian.
    QByteArray out = le32(4) + "test" + le32(quint32(comments.size()));
    for (const QByteArray &c : comments)
        out += le32(quint32(c.size())) + c;
    return out;
}

// Ogg's checksum takes the highest bit first, starts at 0 and isn't inverted at the end, so crc32
// below can't stand in for it.
inline quint32 oggCrc(const QByteArray &page)
{
    quint32 crc = 0;
    for (const char byte : page) {
        crc ^= quint32(static_cast<unsigned char>(byte)) << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 0x80000000u ? (crc << 1) ^ 0x04c11db7u : crc << 1;
    }
    return crc;
}

// Puts one whole packet on one page. The packet's length is written as a row of 255s and a smaller
// last value: 600 bytes give 255, 255, 90, and exactly 255 bytes give 255, 0, where the 0 marks
// the end. The number of these values has to fit in one byte, so a packet may have at most 65024
// bytes.
inline QByteArray oggPage(const QByteArray &packet, quint32 sequence, char type)
{
    QByteArray lacing;
    qsizetype left = packet.size();
    while (left >= 255) {
        lacing += char(255);
        left -= 255;
    }
    lacing += char(left);
    QByteArray page = "OggS" + QByteArray(1, '\0') + QByteArray(1, type) + QByteArray(8, '\0') + le32(0x1234)
        + le32(sequence) + le32(0) + QByteArray(1, char(lacing.size())) + lacing + packet;
    // The checksum covers the whole page with its own field still zero, so it is computed first
    // and then written in at byte 22, after 4 + 1 + 1 + 8 + 4 + 4 bytes of header.
    qToLittleEndian(oggCrc(page), page.data() + 22);
    return page;
}

// The length counts its own four bytes and the type's four: a body of 4 bytes gives 12. Exactly
// four bytes of the type are read.
inline QByteArray mp4Atom(const char *type, const QByteArray &body)
{
    return be32(quint32(8 + body.size())) + QByteArray(type, 4) + body;
}

// The checksum ZIP uses: lowest bit first, starting from all ones and inverted at the end.
inline quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? (crc >> 1) ^ 0xedb88320u : crc >> 1;
    }
    return ~crc;
}

inline QByteArray le16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

} // namespace MediaBytes

inline QByteArray Mp3File(const SongTags &t)
{
    using namespace MediaBytes;
    // A frame's size counts the encoding byte 3, for UTF-8, along with the text, but not the
    // frame's own header: "Trip" gives 5.
    QByteArray frames;
    for (const auto &[id, value] : {std::pair{"TPE1", t.artist},
                                    {"TALB", t.album},
                                    {"TIT2", t.title},
                                    {"TRCK", t.track},
                                    {"TPOS", t.disc},
                                    {"TDRC", t.year},
                                    {"TCON", t.genre}})
        if (!value.isEmpty())
            frames += QByteArray(id) + synchsafe(quint32(value.size() + 1)) + QByteArray(2, '\0') + '\x03' + value;
    // The 4-byte header and 413 zeros make 417 bytes, one frame at 128 kbit/s and 44.1 kHz. It is
    // written twice below, so a second header stands where the first frame's length says it
    // should.
    const QByteArray audio = QByteArray::fromHex("fffb9064") + QByteArray(413, '\0');
    return "ID3" + QByteArray::fromHex("040000") + synchsafe(quint32(frames.size())) + frames + audio + audio;
}

inline QByteArray FlacFile(const SongTags &t)
{
    using namespace MediaBytes;
    // Packs 20 bits of rate, 3 of channels less one, 5 of bits per sample less one and 36 of
    // sample count. So 1 means stereo, 15 means 16 bits, and the count stays 0 for unknown.
    const quint64 info = (quint64(44100) << 44) | (quint64(1) << 41) | (quint64(15) << 36);
    // Block sizes 4096, frame sizes unknown, then the rate, channels, bits and samples.
    QByteArray streamInfo = QByteArray::fromHex("10001000") + QByteArray(6, '\0');
    QByteArray packed(8, '\0');
    qToBigEndian(info, packed.data());
    streamInfo += packed + QByteArray(16, '\0');
    const QByteArray comments = vorbisComments(t);
    // Block lengths have three bytes, hence the first byte cut from be32. 84 joins the mark for
    // the last block, 80, with type 4 for comments, so nothing but audio could follow it.
    return "fLaC" + QByteArray(1, '\0') + be32(quint32(streamInfo.size())).mid(1) + streamInfo + QByteArray(1, '\x84')
        + be32(quint32(comments.size())).mid(1) + comments;
}

inline QByteArray OpusFile(const SongTags &t)
{
    using namespace MediaBytes;
    const QByteArray head = "OpusHead" + QByteArray::fromHex("01023801") + le32(48000) + QByteArray(3, '\0');
    // The type marks the first page with 2 and the last with 4, and the sequence numbers run on
    // without a gap.
    return oggPage(head, 0, '\x02') + oggPage("OpusTags" + vorbisComments(t), 1, '\0')
        + oggPage(QByteArray::fromHex("f8fffe"), 2, '\x04');
}

inline QByteArray M4aFile(const SongTags &t)
{
    using namespace MediaBytes;
    const auto text = [](const char *type, const QByteArray &value) {
        return mp4Atom(type, mp4Atom("data", be32(1) + be32(0) + value));
    };
    // "3/12" is stored as two 16-bit numbers, 3 and 12, at bytes 2 and 4. A plain "3" gives a
    // total of 0, as the missing part converts to 0.
    const auto pair = [](const char *type, const QByteArray &value) {
        const QList<QByteArray> parts = value.split('/');
        const quint16 first = quint16(parts.value(0).toUInt()), second = quint16(parts.value(1).toUInt());
        QByteArray numbers(8, '\0');
        qToBigEndian(first, numbers.data() + 2);
        qToBigEndian(second, numbers.data() + 4);
        return mp4Atom(type, mp4Atom("data", be32(0) + be32(0) + numbers));
    };
    QByteArray items;
    // The literals are split after a9 because a hex escape takes all hex digits that follow: the A
    // of ART or the a of alb would become part of the number.
    for (const auto &[type, value] : {std::pair{"\xa9"
                                                "ART",
                                                t.artist},
                                      {"\xa9"
                                       "alb",
                                       t.album},
                                      {"\xa9"
                                       "nam",
                                       t.title},
                                      {"\xa9"
                                       "day",
                                       t.year},
                                      {"\xa9"
                                       "gen",
                                       t.genre}})
        if (!value.isEmpty())
            items += text(type, value);
    if (!t.track.isEmpty())
        items += pair("trkn", t.track);
    if (!t.disc.isEmpty())
        items += pair("disk", t.disc);
    const QByteArray handler = mp4Atom("hdlr", QByteArray(8, '\0') + "mdirappl" + QByteArray(9, '\0'));
    // Unlike the plain containers around it, "meta" has four bytes of version and flags before its
    // children.
    const QByteArray meta = mp4Atom("meta", QByteArray(4, '\0') + handler + mp4Atom("ilst", items));
    const QByteArray header = mp4Atom("mvhd", QByteArray(100, '\0'));
    return mp4Atom("ftyp", "M4A " + be32(0) + "M4A mp42isom") + mp4Atom("moov", header + mp4Atom("udta", meta));
}

// Title and author go in as they are, so parentheses in them have to be balanced and backslashes
// already escaped.
inline QByteArray PdfFile(const QByteArray &title, const QByteArray &author)
{
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (const QByteArray &object :
         {QByteArray("<< /Type /Catalog /Pages 2 0 R >>"), QByteArray("<< /Type /Pages /Kids [3 0 R] /Count 1 >>"),
          QByteArray("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 10 10] >>"),
          "<< /Title (" + title + ") /Author (" + author + ") >>"}) {
        // Noted before the object is appended, as the table at the end lists where each object
        // starts. The list's new size is also the object's number: 1 for the first.
        offsets.append(pdf.size());
        pdf += QByteArray::number(offsets.size()) + " 0 obj\n" + object + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 5\n0000000000 65535 f \n";
    // Each table line has to be exactly 20 bytes long, hence the ten digits and the space before
    // the line break.
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size 5 /Root 1 0 R /Info 4 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

// A ZIP whose parts are stored as they are.
inline QByteArray StoredZip(const QList<std::pair<QByteArray, QByteArray>> &parts)
{
    using namespace MediaBytes;
    QByteArray zip, directory;
    for (const auto &[name, data] : parts) {
        // These fields are the same in a part's own header and in its directory entry. Nothing is
        // compressed, so both sizes are the data's size.
        const QByteArray common = le16(20) + le16(0) + le16(0) + le16(0) + le16(0) + le32(crc32(data))
            + le32(quint32(data.size())) + le32(quint32(data.size())) + le16(quint16(name.size())) + le16(0);
        // The entry has to be made before the part is appended: zip.size() is at this point the
        // offset where the part will start.
        directory += le32(0x02014b50) + le16(20) + common + le16(0) + le16(0) + le16(0) + le32(0)
            + le32(quint32(zip.size())) + name;
        zip += le32(0x04034b50) + common + name + data;
    }
    const quint16 count = quint16(parts.size());
    return zip + directory + le32(0x06054b50) + le16(0) + le16(0) + le16(count) + le16(count)
        + le32(quint32(directory.size())) + le32(quint32(zip.size())) + le16(0);
}

// The "mimetype" part comes first, as the format wants it. The last editor differs from the
// author, so a reader that takes the wrong element gives a wrong name. Title and author go into
// the XML unescaped and have to be valid there.
inline QByteArray OdtFile(const QByteArray &title, const QByteArray &author)
{
    return StoredZip({{"mimetype", "application/vnd.oasis.opendocument.text"},
                      {"meta.xml",
                       "<?xml version=\"1.0\"?><office:document-meta "
                       "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                       "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
                       "xmlns:meta=\"urn:oasis:names:tc:opendocument:xmlns:meta:1.0\"><office:meta><dc:title>"
                           + title + "</dc:title><meta:initial-creator>" + author
                           + "</meta:initial-creator><dc:creator>Last Editor</dc:creator></office:meta>"
                             "</office:document-meta>"}});
}

// Here dc:creator is the author, whereas the text document above keeps the author in
// meta:initial-creator.
inline QByteArray DocxFile(const QByteArray &title, const QByteArray &author)
{
    return StoredZip({{"[Content_Types].xml", "<Types/>"},
                      {"docProps/core.xml",
                       "<?xml version=\"1.0\"?><cp:coreProperties "
                       "xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
                       "xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>"
                           + title + "</dc:title><dc:creator>" + author + "</dc:creator></cp:coreProperties>"}});
}

// A video as a phone writes one: "ftyp", the movie's data, then its header
// ("moov" with "mvhd") holding `created`, in seconds since 1904 UTC.
inline QByteArray Mp4File(quint64 created, qsizetype dataBytes, bool headerFirst = false)
{
    using namespace MediaBytes;
    QByteArray header(100, '\0'); // mvhd, version 1: flags, then creation and modification times
    header[0] = 1;
    QByteArray when(8, '\0');
    qToBigEndian(created, when.data());
    // Version 1 has 64-bit times, so the creation time fills bytes 4 to 11; the modification time
    // stays 0. As the count starts in 1904, the start of 1970 is 2082844800.
    header.replace(4, 8, when);
    const QByteArray movie = mp4Atom("moov", mp4Atom("mvhd", header));
    const QByteArray data = mp4Atom("mdat", QByteArray(dataBytes, '\x55'));
    const QByteArray type = mp4Atom("ftyp", "qt  " + be32(0) + "qt  ");
    // With the data first, a reader has to step over dataBytes bytes to find the header.
    return headerFirst ? type + movie + data : type + data + movie;
}
