// The document's colour table: colours by index, as \cf, \cb and \highlight
// name them.
#pragma once

#include "rtf/rtfcontrolwords.h"

#include <QColor>
#include <QList>
#include <cstdint>

class RtfColorTable
{
public:
    // \colortbl: a new entry starts.
    void startReading();
    // \redN, \greenN or \blueN inside the colour table.
    void handleWord(RtfControlWord::Action action, int32_t parameter);
    // Text inside the colour table: each ";" ends an entry.
    void addText(const QString &text);

    // Invalid for "automatic" and for indexes the table does not hold.
    QColor color(int index) const;

private:
    QList<QColor> m_colors;
    int m_red = -1, m_green = -1, m_blue = -1; // of the entry being read; -1: not given
};
