// Plain Letters: a name written in Latin letters by Unicode's transforms,
// down to ASCII when asked, in the normal form asked for.
#pragma once

#include "core/naming/editoptions.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <memory>
#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class Transliterator;
U_NAMESPACE_END

// Built once for a run's step, used from one thread at a time.
class PlainLetters
{
public:
    PlainLetters(bool ascii, NormalForm form);
    ~PlainLetters();
    PlainLetters(const PlainLetters &) = delete;
    PlainLetters &operator=(const PlainLetters &) = delete;

    // Appends `part` in plain letters ("Москва" gives "Moskva"; with ascii,
    // "Größe" gives "Grosse" and what no transform reaches becomes "_"). A
    // part that is not UTF-8 is appended as it is.
    void append(QByteArray &out, QByteArrayView part) const;

private:
    static constexpr qsizetype kRememberedWords = 4096;

    // One word transformed, remembered for the names after it.
    const QByteArray &plainWord(QByteArrayView word) const;

    std::unique_ptr<icu::Transliterator> m_transliterator;
    bool m_ascii;
    NormalForm m_form;
    mutable QHash<QByteArray, QByteArray> m_words;
};
