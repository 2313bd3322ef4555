// A boss: the element of the boss pool. Beyond a game sprite it keeps the
// wizard's or witch's chant zone and the gargoyle's note that it has seen an
// open pit ahead.
#pragma once

#include <cstdint>

#include "game/core/sprite_classes.h"
#include "platform/types.h"

struct ALSound;

class Boss : public SpriteVT {
public:
    // SpriteVT::Reset, the zone emptied and the pit flag cleared.
    void Reset();

    Rect zone{};         // the wizard's and the witch's chant zone
    uint8_t overPit{};   // the gargoyle has found the ground ahead open
};

// The sprite's rectangle refitted to its current frame from the given top,
// keeping its horizontal centre.
void FitFromTop(SpriteClass& s, int16_t top);

// The sprite's rectangle refitted to its current frame with its top and the
// edge behind it kept (facing +1 its left, -1 its right); facing 0 keeps its
// horizontal centre.
void FitKeepingBack(SpriteClass& s);

// A boss snatches the hero: he drops his weapon and hangs, not alive and
// still, and the room knows he is carried.
void SnatchHero();

// A boss that flew on a full view's width beyond the level's sides: it
// stays there, so that its position can never wrap around.
bool FarOutsideLevel(const SpriteClass& s);

// A boss's cry from beyond the view's edge on the side it comes from
// (facing +1: the left), 250 pixels nearer with each cry still to come.
void CryBeyondView(ALSound* sound, int8_t facing, int16_t criesToCome);

// The free boss slot with the highest index, reset, with bossNum on it;
// none (bossNum -1) when all three bosses are in play.
Boss* TakeBossSlot();
