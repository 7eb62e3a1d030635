// Colouring a window's standard controls with a skin's three colours.
#pragma once

#include "ui/skin/skin.h"

class QWidget;

// Walks the window's controls (those inside frames included) in their order
// and colours each by its kind: buttons take controlBackColor as back colour;
// lists, combos and text boxes take controlBackColor and controlForeColor;
// picture boxes take pictureBackColor; every other kind keeps its colours.
void ColorControls(QWidget *window, const SkinColors &colors);
