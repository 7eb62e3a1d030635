// The renaming core's words for the user, in one translation context. The
// core keeps them in English; each is translated where it is used, into the
// language of the translation the program has loaded.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <utility>

class CoreText
{
    Q_DECLARE_TR_FUNCTIONS(CoreText)
};

// A message named once and shown in several places: QT_TRANSLATE_NOOP keeps
// it for the translators; text() gives it in the user's language.
struct CoreMessage
{
    const char *source;

    QString text() const { return CoreText::tr(source); }
    operator QString() const { return text(); }
    template<typename... Args>
    QString arg(Args &&...args) const
    {
        return text().arg(std::forward<Args>(args)...);
    }
};
