// The built-in levels' key as a test found it, put back when the test ends:
// a program started earlier in the process reads its rooms with the key it
// set, and a room read without it is refused as damaged.
#pragma once

#include "engine/levels/level.h"
#include "engine/text/strings.h"

class KeptBuiltInKey {
public:
    KeptBuiltInKey() { CopyString(builtInCryptKEY, found); }
    ~KeptBuiltInKey() { CopyString(found, builtInCryptKEY); }
    KeptBuiltInKey(const KeptBuiltInKey&) = delete;
    KeptBuiltInKey& operator=(const KeptBuiltInKey&) = delete;

private:
    Str31 found{};
};
