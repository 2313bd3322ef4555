#include "game/core/hero_info.h"

#include "game/herofile/hero_file.h"

void HeroInfo::Reset() {
    const HeroInfo stock = *this;
    *this = HeroInfo{};
    rocks = stock.rocks;
    elixirs = stock.elixirs;
    warps = stock.warps;
    keys = stock.keys;
    bombs = stock.bombs;
    gas = stock.gas;
    // The weapon in hand, its switching and the door being gone through
    // are this game's too.
    heroFILE.ClearGameInProgress();
    heroFILE.CalculateScore(0);
    // The full count of lives follows the hero's progress, as a loaded
    // hero file's does, so a safe room refills to the count a replay of
    // this game restores.
    heroFILE.CalculateLives();
}
