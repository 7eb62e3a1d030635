#include "ui/programstate.h"

#include "ui/skin/colorcontrols.h"
#include "ui/skin/skinengine.h"
#include "ui/splashscreen.h"

ProgramState::ProgramState() = default;
ProgramState::~ProgramState() = default;

SkinEngine &ProgramState::skinEngine()
{
    if (!m_skinEngine)
        m_skinEngine = std::make_unique<SkinEngine>();
    return *m_skinEngine;
}

bool ProgramState::drawInSkin(QWidget *window)
{
    if (!skinSplash || !skinSplash->skin())
        return false;
    const Skin &skin = *skinSplash->skin();
    // Colours first: the skin's sheet then draws around them.
    ColorControls(window, skin.colors());
    skin.draw(window);
    return true;
}

bool ProgramState::skinWindow(QWidget *window)
{
    if (drawInSkin(window))
        return true;

    SplashScreen *splash = skinSplash;
    if (!splash) {
        // Its load takes the skin anew and starts its timer before returning,
        // so there is nothing to wait for.
        m_recoverySplash = std::make_unique<SplashScreen>(*this, SplashScreen::MainWindowFactory());
        m_recoverySplash->load();
        splash = m_recoverySplash.get();
    }
    // A splash that is still loaded has handed over or is in its own load:
    // either way its timer won't start again, so the recovery goes on at once
    // instead of waiting for it.
    splash->stopHandOver();
    splash->hide();
    return drawInSkin(window);
}

void ProgramState::endSkin()
{
    skinEngine().end();
    emit skinEnded();
}
