// The program's words in one language, as the program loads them from beside
// itself, for as long as this lives.
#pragma once

#include <QCoreApplication>
#include <QTranslator>

class ProgramWords
{
public:
    explicit ProgramWords(const char *language)
    {
        m_loaded = m_words.load(QStringLiteral("renamer_") + QLatin1String(language),
                                QCoreApplication::applicationDirPath() + QStringLiteral("/translations"));
        QCoreApplication::installTranslator(&m_words);
    }
    ~ProgramWords() { QCoreApplication::removeTranslator(&m_words); }
    ProgramWords(const ProgramWords &) = delete;
    ProgramWords &operator=(const ProgramWords &) = delete;

    bool loaded() const { return m_loaded; }

private:
    QTranslator m_words;
    bool m_loaded = false;
};
