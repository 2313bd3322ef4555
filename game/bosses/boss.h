// A boss: the element of the boss pool. Beyond a game sprite it keeps the
// spot its chant puts the hero on and a flag of its own; the rest of the
// bosses' behaviour comes with them.
#pragma once

#include <cstdint>

#include "game/core/sprite_classes.h"
#include "platform/types.h"

class Boss : public SpriteVT {
public:
    // SpriteVT::Reset, the chant spot emptied and the flag cleared.
    void Reset();

    Rect chantRect{};  // the witch's and the wizard's chants centre the hero on it
    uint8_t bossFlag{};
};

// The free boss slot with the highest index, reset, with bossNum on it;
// none (bossNum -1) when all three bosses are in play.
Boss* TakeBossSlot();
