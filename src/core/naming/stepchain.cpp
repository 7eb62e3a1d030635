/*
 * Answers questions about a whole chain by scanning the traits of its steps, and parses newName as
 * a NamePattern for steps whose shape is Pattern. Nothing is kept between calls, so an answer
 * holds only until the steps change.
 */
#include "core/naming/stepchain.h"

#include "core/naming/namepattern.h"

#include <algorithm>

bool StepWritesCounter(const RenameStep &step)
{
    if (!step.traits().usesCounter)
        return false;
    // The || settles the other shapes first, so a newName that is no pattern is never parsed as
    // one.
    return step.traits().shape != NameShape::Pattern || NamePattern(step.newName).usesCounter();
}

bool ChainWritesCounter(const StepChain &steps)
{
    return std::any_of(steps.cbegin(), steps.cend(), StepWritesCounter);
}

bool ChainAdvancesCounter(const StepChain &steps)
{
    return std::any_of(steps.cbegin(), steps.cend(),
                       [](const RenameStep &step) { return step.traits().advancesCounter; });
}

const RenameStep *ExtensionSettingStep(const StepChain &steps)
{
    const auto last = std::find_if(steps.crbegin(), steps.crend(),
                                   [](const RenameStep &step) { return step.traits().filterFollowsExtension; });
    // The pointer leads into the caller's vector: it dangles once the chain is destroyed or
    // reallocated.
    return last == steps.crend() ? nullptr : &*last;
}

bool ChainMayHideNames(const StepChain &steps)
{
    return std::any_of(steps.cbegin(), steps.cend(), [](const RenameStep &step) {
        return step.traits().shape == NameShape::Edited || step.traits().shape == NameShape::Pattern;
    });
}

PatternNeeds ChainPatternNeeds(const StepChain &steps)
{
    PatternNeeds needs;
    for (const RenameStep &step : steps) {
        if (step.traits().shape != NameShape::Pattern)
            continue;
        const NamePattern pattern(step.newName);
        needs.anyPattern = true;
        needs.taken |= pattern.usesTaken();
        needs.modified |= pattern.usesModified();
        needs.camera |= pattern.usesCamera();
        // Keys keep the order of their first appearance: patterns naming a, b and then b, c give
        // a, b, c.
        for (const QString &key : pattern.detailKeys())
            if (!needs.details.contains(key))
                needs.details.append(key);
    }
    return needs;
}
