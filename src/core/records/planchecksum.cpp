/*
 * Sums a plan piece by piece, by whichever of two methods the journal's version calls for.
 */
#include "core/records/planchecksum.h"

#include <zlib.h>

PlanChecksum::PlanChecksum(int journalVersion)
{
    if (journalVersion < 3)
        m_sha256.emplace(QCryptographicHash::Sha256);
}

void PlanChecksum::add(QByteArrayView bytes)
{
    if (m_sha256) {
        m_sha256->addData(bytes);
        return;
    }
    m_crc = quint32(crc32_z(m_crc, reinterpret_cast<const Bytef *>(bytes.data()), size_t(bytes.size())));
}

QByteArray PlanChecksum::hex() const
{
    if (m_sha256)
        return m_sha256->result().toHex();
    // Zeros keep the length fixed: a sum of 0x1a2b reads 00001a2b.
    return QByteArray::number(m_crc, 16).rightJustified(8, '0');
}
