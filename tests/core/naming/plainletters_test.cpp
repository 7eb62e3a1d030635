// Plain Letters transforms a name word by word, remembering each word: the
// names it gives must be those of the transforms run over the whole name.
#include "core/naming/plainletters.h"

#include <gtest/gtest.h>
#include <unicode/normalizer2.h>
#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <memory>

namespace {

QByteArray wholeName(const QByteArray &name, bool ascii, NormalForm form)
{
    UErrorCode error = U_ZERO_ERROR;
    const std::unique_ptr<icu::Transliterator> transform(
        icu::Transliterator::createInstance(ascii ? "Any-Latin; Latin-ASCII" : "Any-Latin", UTRANS_FORWARD, error));
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(name.constData());
    transform->transliterate(text);
    const icu::Normalizer2 *normal = form == NormalForm::Decomposed ? icu::Normalizer2::getNFDInstance(error)
                                                                    : icu::Normalizer2::getNFCInstance(error);
    text = normal->normalize(text, error);
    std::string bytes;
    text.toUTF8String(bytes);
    if (!ascii)
        return QByteArray::fromStdString(bytes);
    // What no transform reaches: one "_" a character.
    QByteArray plain;
    for (const char32_t c : QString::fromStdString(bytes).toUcs4())
        plain.append(c < 0x80 ? char(c) : '_');
    return plain;
}

} // namespace

TEST(PlainLetters, WordByWordIsTheWholeNamesTransform)
{
    const QByteArray names[] = {
        "Москва 0001",          "Москва-0002",    "Ελλάδα_σας 3",  "Größe (2)", "東京2024 夏",
        "Çalışma, Ödev; İzmir", "Tokyo東京 Trip", "ǅemal and ﬁle", "Щука и ёж", "Αθήνα-Θεσσαλονίκη",
        "café\xcc\x81 nfd",     "मुंबई 12",         "서울 여행",     "Ærø Ø å",
    };
    for (const bool ascii : {false, true}) {
        for (const NormalForm form : {NormalForm::Composed, NormalForm::Decomposed}) {
            const PlainLetters plain(ascii, form);
            // Twice: the second time each word comes from what was remembered.
            for (int pass = 0; pass < 2; ++pass) {
                for (const QByteArray &name : names) {
                    QByteArray out;
                    plain.append(out, name);
                    EXPECT_EQ(out, wholeName(name, ascii, form)) << name.constData();
                }
            }
        }
    }
    // The examples the help gives.
    const PlainLetters ascii(true, NormalForm::Composed);
    for (const auto &[from, to] :
         {std::pair{"Größe", "Grosse"}, {"Ελλάδα", "Ellada"}, {"Москва", "Moskva"}, {"café", "cafe"}}) {
        QByteArray out;
        ascii.append(out, from);
        EXPECT_EQ(out, to);
    }
}
