// What the wizard and the witch share: the orb rule that decides whether
// they strike the hero or grant him a power, the hold their chant puts on
// the hero, and the one spell sprite they conjure.
#pragma once

#include <cstdint>

class Boss;
class SpriteVT;

// The chanting boss's stateT: set when the room still holds an orb and the
// hero carries none; never cleared while the room lasts.
void ApplyOrbRule(Boss& boss);

// How the chant holds the hero: the side he is turned to, and whether a
// hero already in the boss's second rectangle stays where he stands.
struct ChantHold {
    int8_t facing;         // +1: turned keeping his left edge; -1: his right
    bool keepInOther;      // the wizard: a hero inside `other` is not moved
};

// The hero stands, is moved onto the zone's centre line (unless the hold
// keeps him in `other`), turns toward the viewer and is held in that pose,
// not hittable; the wall eyes close.
void HoldHeroForChant(const Boss& boss, ChantHold hold);

// The one spell sprite, reset for a new spell; the program stops with
// "spell unavailable!" while it is still in play.
SpriteVT& TakeSpell();
