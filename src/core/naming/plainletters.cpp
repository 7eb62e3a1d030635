#include "core/naming/plainletters.h"

#include "core/filesystem/casefold.h"

#include <QString>

#include <mutex>
#include <unicode/normalizer2.h>
#include <unicode/translit.h>
#include <unicode/unistr.h>

namespace {

// Making a transform reads its rules, some 80 ms: each is made once for the
// program, and every step takes a copy of its own.
std::unique_ptr<icu::Transliterator> transliteratorFor(bool ascii)
{
    static std::mutex lock;
    static std::unique_ptr<icu::Transliterator> made[2];
    const std::lock_guard<std::mutex> held(lock);
    std::unique_ptr<icu::Transliterator> &prototype = made[ascii ? 1 : 0];
    if (!prototype) {
        UErrorCode error = U_ZERO_ERROR;
        prototype.reset(
            icu::Transliterator::createInstance(ascii ? "Any-Latin; Latin-ASCII" : "Any-Latin", UTRANS_FORWARD, error));
        if (U_FAILURE(error))
            prototype.reset();
    }
    return prototype ? std::unique_ptr<icu::Transliterator>(prototype->clone()) : nullptr;
}

} // namespace

PlainLetters::PlainLetters(bool ascii, NormalForm form)
    : m_transliterator(transliteratorFor(ascii))
    , m_ascii(ascii)
    , m_form(form)
{ }

PlainLetters::~PlainLetters() = default;

void PlainLetters::append(QByteArray &out, QByteArrayView part) const
{
    // ASCII is plain already, in every normal form; and a name that is not
    // UTF-8 is kept as it is.
    if (part.isEmpty() || IsAscii(part) || !QUtf8StringView(part).isValidUtf8()) {
        out.append(part);
        return;
    }
    // Word by word, each word with a letter beyond ASCII transformed once:
    // the names of a folder share their words ("Москва 0001", "Москва
    // 0002"), and a transform takes some microseconds a word. Digits,
    // blanks and signs end a word, as they do for the transforms' rules.
    const auto inWord = [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x80 || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    };
    qsizetype i = 0;
    while (i < part.size()) {
        qsizetype end = i;
        const bool word = inWord(part[i]);
        while (end < part.size() && inWord(part[end]) == word)
            ++end;
        const QByteArrayView piece = part.sliced(i, end - i);
        if (!word || IsAscii(piece))
            out.append(piece);
        else
            out.append(plainWord(piece));
        i = end;
    }
}

const QByteArray &PlainLetters::plainWord(QByteArrayView word) const
{
    const QByteArray key = word.toByteArray();
    if (const auto found = m_words.constFind(key); found != m_words.cend())
        return *found;
    if (m_words.size() >= kRememberedWords)
        m_words.clear();
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(word.data(), int32_t(word.size())));
    if (m_transliterator)
        m_transliterator->transliterate(text);
    UErrorCode error = U_ZERO_ERROR;
    const icu::Normalizer2 *normalizer = m_form == NormalForm::Decomposed ? icu::Normalizer2::getNFDInstance(error)
                                                                          : icu::Normalizer2::getNFCInstance(error);
    if (U_SUCCESS(error)) {
        icu::UnicodeString normal = normalizer->normalize(text, error);
        if (U_SUCCESS(error))
            text = std::move(normal);
    }
    std::string bytes;
    text.toUTF8String(bytes);
    QByteArray plain;
    if (!m_ascii) {
        plain = QByteArray(bytes.data(), qsizetype(bytes.size()));
    } else {
        // What the transforms leave outside ASCII (a symbol, an emoji): one "_" a character.
        for (size_t at = 0; at < bytes.size();) {
            const auto byte = static_cast<unsigned char>(bytes[at]);
            plain.append(byte < 0x80 ? char(byte) : '_');
            ++at;
            while (byte >= 0x80 && at < bytes.size() && (static_cast<unsigned char>(bytes[at]) & 0xc0) == 0x80)
                ++at;
        }
    }
    return *m_words.insert(key, plain);
}
