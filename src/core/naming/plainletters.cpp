#include "core/naming/plainletters.h"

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
    if (part.isEmpty())
        return;
    if (!QUtf8StringView(part).isValidUtf8()) {
        out.append(part);
        return;
    }
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(part.data(), int32_t(part.size())));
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
    if (!m_ascii) {
        out.append(bytes.data(), qsizetype(bytes.size()));
        return;
    }
    // What the transforms leave outside ASCII (a symbol, an emoji): one "_" a character.
    for (size_t i = 0; i < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80) {
            out.append(char(byte));
            ++i;
            continue;
        }
        out.append('_');
        ++i;
        while (i < bytes.size() && (static_cast<unsigned char>(bytes[i]) & 0xc0) == 0x80)
            ++i;
    }
}
