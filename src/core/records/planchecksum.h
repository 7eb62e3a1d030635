// The checksum that closes a journal's plan, so that a plan cut short or
// altered is told apart from a whole one.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QCryptographicHash>
#include <optional>

// CRC-32 from journal version 3 on: a torn or damaged write is all it must
// catch, and it sums a million files' plan in a few milliseconds where
// SHA-256 takes a quarter of a second. Journals of versions 1 and 2 were
// closed with SHA-256 and are still checked with it.
class PlanChecksum
{
public:
    explicit PlanChecksum(int journalVersion);

    void add(QByteArrayView bytes);
    // As the "end" line writes it: lower-case hexadecimal.
    QByteArray hex() const;
    // How many digits hex() gives for a journal of that version.
    static qsizetype hexLength(int journalVersion) { return journalVersion < 3 ? 64 : 8; }

private:
    std::optional<QCryptographicHash> m_sha256;
    quint32 m_crc = 0;
};
