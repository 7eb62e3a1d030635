// The real file system's operations, for tests that make none of them fail.
#pragma once

#include "core/filesystem/fileoperations.h"

inline FileOperations &RealFiles()
{
    static FileOperations files;
    return files;
}
