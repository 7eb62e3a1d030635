/*
 * Swaps the program-wide tool tip palette for one in the skin's colours and puts the saved palette
 * back at the end; m_running makes a repeated start() or end() do nothing.
 */
#include "ui/skin/skinengine.h"

#include <QToolTip>

void SkinEngine::start()
{
    if (!m_skin || m_running)
        return;
    m_toolTipPalette = QToolTip::palette();
    QPalette palette = m_toolTipPalette;
    palette.setColor(QPalette::ToolTipBase, m_skin->colors().pictureBackColor);
    palette.setColor(QPalette::ToolTipText, m_skin->colors().controlForeColor);
    QToolTip::setPalette(palette);
    m_running = true;
}

void SkinEngine::end()
{
    if (!m_running)
        return;
    QToolTip::setPalette(m_toolTipPalette);
    m_running = false;
}
