// Hero files come from the player's heroes folder, where anything may lie:
// the reader refuses a file whose items are missing or do not decode, and
// brings every value it takes into range.
//
// The input is the whole outer file, read by path as the roster reads it.
#include <cstdlib>
#include <string>

#include "engine/files/paths.h"
#include "game/herofile/hero_file.h"
#include "hero_fuzz_setup.h"

namespace {
std::string heroPATH;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    heroPATH = SetUpHeroFuzzing("hero-file", "Fuzz.ru3hero");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WriteFuzzInput(heroPATH, data, size);
    HeroFile hero;
    hero.file = FileClassOfPath(heroPATH);
    if (hero.Load(nullptr, -1, 0) == 0) {
        // What the roster and the game read of an accepted hero.
        if (hero.skill < 0 || hero.skill > 3 || hero.videoMode < 0 || hero.videoMode > 3) std::abort();
        hero.CalculateScore();
        Str255 text, level;
        for (int16_t i = 0; i < hero.NumHints() && i < 64; i++) hero.GetHintText(i, text, level);
        hero.GetTreasureInfo(0, text);
    }
    return 0;
}
