// The skin engine: holds the program's skin for the run and styles what
// belongs to no window (tool tips). Created on first use, kept for the run.
#pragma once

#include "ui/skin/skin.h"

#include <QPalette>
#include <optional>

class SkinEngine
{
public:
    // The first start-up call: the skin the engine works with.
    void attach(const Skin &skin) { m_skin = skin; }
    // The second start-up call: tool tips take the skin's colours.
    void start();
    // The end call, just before the program ends: tool tips as they were.
    void end();

    bool running() const { return m_running; }
    const std::optional<Skin> &skin() const { return m_skin; }

private:
    std::optional<Skin> m_skin;
    bool m_running = false;
    QPalette m_toolTipPalette;
};
