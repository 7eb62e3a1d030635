// Changes the letter case of a name's text, keeping its exact bytes where it
// is not UTF-8.
#pragma once

#include "core/naming/editoptions.h"

#include <QByteArray>
#include <QByteArrayView>

// `text` in the letter case asked for. Valid UTF-8 follows Unicode's full
// mappings ("straße" in upper case is "STRASSE", a final sigma in lower
// case is "ς"); otherwise only ASCII letters change and every other byte is
// kept. Title case puts the first letter of each word in title case ("ﬁ"
// gives "Fi") and its other letters in lower case, a word beginning at a
// letter or digit that follows neither a letter, a digit, an apostrophe nor a
// combining mark; sentence case does so for the text's first letter alone.
QByteArray ChangeLetterCase(QByteArrayView text, LetterCase letterCase);
// The same, appended to `out`.
void AppendLetterCase(QByteArray &out, QByteArrayView text, LetterCase letterCase);
