// What a run's chain of steps asks of the run as a whole: whether its names
// hold the counter, which step an active filter follows, what its patterns
// need to know of each file.
#pragma once

#include "core/naming/renamestep.h"

#include <QStringList>
#include <vector>

using StepChain = std::vector<RenameStep>;

// Whether a step writes the counter into the names (a pattern only with a
// counter field): then the numbering order and the starting number matter.
bool StepWritesCounter(const RenameStep &step);
bool ChainWritesCounter(const StepChain &steps);
// Whether the counter moves on for every file, so that "remember" keeps it.
bool ChainAdvancesCounter(const StepChain &steps);
// The last step that sets the extension, which an active filter follows
// after the run; none when no step does.
const RenameStep *ExtensionSettingStep(const StepChain &steps);
// Whether a step edits the old name or makes it from a pattern, so that a
// result may begin with a dot where the old name did not.
bool ChainMayHideNames(const StepChain &steps);

// What the patterns of a chain need to know of each file.
struct PatternNeeds
{
    bool anyPattern = false; // the folder's name, then
    bool taken = false;
    bool modified = false;
    bool camera = false;
    QStringList details; // the keys of the details the patterns name, each once
};
PatternNeeds ChainPatternNeeds(const StepChain &steps);
