// "renamer presets": the saved presets listed, shown as command lines, deleted.
#pragma once

#include <QStringList>
#include <cstdio>

class PresetStore;

// `arguments` start with "presets". Returns the exit code; throws UsageError.
int RunPresetsCommand(const QStringList &arguments, const PresetStore &presets, FILE *out, FILE *err);
