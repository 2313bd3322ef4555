#pragma once

#include <string>

#include "platform/user_folders.h"

// The build folder, where the build wrote the program with the sample data
// beside it: the parent of the folder of the running test or benchmark
// executable (tests/, bench/). Found from the executable rather than
// compiled in, so that every clone of the tree compiles the same objects and
// the compiler cache serves one clone's build from another's.
inline const std::string& BuildFolder() {
    static const std::string folder = [] {
        const std::string executable = PlatformExecutableFolder();
        return executable.substr(0, executable.rfind('/'));
    }();
    return folder;
}
