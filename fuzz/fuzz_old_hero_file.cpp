// Old hero files come from the player's heroes folder, where anything may
// lie: the reader refuses a fork whose lists are missing or are not
// enciphered property lists, and brings every value it takes into range.
//
// The input is the resource fork, read from the file's ".rsrc" companion as
// the conversion at start-up reads it.
#include <cstdlib>
#include <string>

#include "engine/files/paths.h"
#include "game/herofile/hero_file.h"
#include "game/herofile/old_hero_files.h"
#include "hero_fuzz_setup.h"

namespace {
std::string heroPATH, forkPATH;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    heroPATH = SetUpHeroFuzzing("old-hero-file", "Fuzz", {".rsrc"});
    forkPATH = heroPATH + ".rsrc";
    WriteFuzzInput(heroPATH, nullptr, 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WriteFuzzInput(forkPATH, data, size);
    HeroFile hero;
    hero.file = FileClassOfPath(heroPATH);
    if (Load_Resource(&hero, -1) == 0) {
        // What the conversion saves of an accepted hero.
        if (hero.skill < 0 || hero.skill > 3 || hero.videoMode < 0 || hero.videoMode > 3) std::abort();
        hero.CalculateScore();
        Str255 label;
        for (int8_t slot = 0; slot < 9; slot++) hero.GetKeyString(slot, label, 1);
    }
    return 0;
}
