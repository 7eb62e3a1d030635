// Where a window hands itself to the skin kit during its load.
#pragma once

#include <functional>

class QWidget;

// Skins the given window (its labels included). Windows call it only when
// the brand profile asks for a skin; an empty hook leaves them in the
// desktop's own style.
using SkinWindowHook = std::function<void(QWidget *)>;
