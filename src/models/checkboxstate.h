// Check box states as the program stores them (0 off, 1 on, 2 greyed) and as
// Qt holds them, which orders the last two the other way.
#pragma once

#include <Qt>

inline Qt::CheckState CheckStateFromStored(int state)
{
    return state == 1 ? Qt::Checked : state == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
}

inline int StoredFromCheckState(int qtState)
{
    return qtState == Qt::Checked ? 1 : qtState == Qt::PartiallyChecked ? 2 : 0;
}
