// What the two hero-file targets share: headless dialogs, the options key
// the items are enciphered with, and a scratch folder holding the file under
// test, whose files are removed when the target ends.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/text/strings.h"
#include "fuzz_files.h"
#include "game/core/cipher_keys.h"
#include "game/core/data_files.h"
#include "platform/toolkit/window_screen.h"

// The path of `fileName` in the target's new scratch folder; it and the
// path with each of `companions` appended are removed at exit.
inline std::string SetUpHeroFuzzing(const char* target, const char* fileName,
                                    std::initializer_list<const char*> companions = {}) {
    static std::vector<std::string> scratch;
    const std::string path = MakeFuzzFolder(target) + "/" + fileName;
    scratch.push_back(path);
    for (const char* companion : companions) scratch.push_back(path + companion);
    std::atexit([] {
        for (const std::string& file : scratch) std::remove(file.c_str());
    });
    CToPStr(kOptionsCryptKey, optionsCryptKEY);
    PlatformSetDialogsHeadless(true);
    return path;
}
