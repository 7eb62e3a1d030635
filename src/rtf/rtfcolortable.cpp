/*
 * Builds the colour list one entry at a time: component words fill the current entry, a semicolon
 * stores it and clears the components, and a lookup outside the list gives an invalid colour.
 */
#include "rtf/rtfcolortable.h"

#include "rtf/rtfreader.h"

#include <algorithm>

void RtfColorTable::startReading()
{
    m_red = m_green = m_blue = -1;
}

void RtfColorTable::handleWord(RtfControlWord::Action action, int32_t parameter)
{
    using Action = RtfControlWord::Action;
    // Clamping keeps -1 free to mean not given.
    const int component = std::clamp<int32_t>(parameter, 0, 255);
    if (action == Action::Red)
        m_red = component;
    else if (action == Action::Green)
        m_green = component;
    else if (action == Action::Blue)
        m_blue = component;
}

void RtfColorTable::addText(const QString &text)
{
    for (const QChar c : text) {
        if (c != u';')
            continue;
        if (m_colors.size() < RtfLimits::kMaxColors) {
            // A bare ; is automatic, while \red255; becomes (255, 0, 0).
            const bool automatic = m_red < 0 && m_green < 0 && m_blue < 0;
            m_colors.append(automatic ? QColor()
                                      : QColor(std::max(m_red, 0), std::max(m_green, 0), std::max(m_blue, 0)));
        }
        startReading();
    }
}

QColor RtfColorTable::color(int index) const
{
    return index >= 0 && index < m_colors.size() ? m_colors[index] : QColor();
}
