// The henchmen: the mid-sized armed men of the HENCH pool (two at most).
// Every scan of the pool counts henchNum down from 1 to 0, and the kinds'
// routines act on the henchman under it.
//
// Beyond a game sprite a henchman keeps the two options of his marker cell
// and the strip on which the hero can stand on his body; the roles he keeps
// in the general storage are named in henchman_roles.h.
#pragma once

#include <cstdint>

#include "game/core/sprite_classes.h"
#include "game/enemies/henchmen/henchman_roles.h"

struct ALSound;

class Henchman : public SpriteVT {
public:
    // SpriteVT::Reset, the options and the body strip cleared.
    void Reset();

    uint8_t extraFlagA{};  // "Lob Boulders": thrown objects fly slower and steeper
    uint8_t extraFlagB{};  // "Pass Floors": thrown objects pass through floors
    Rect bodyRect{};       // where the hero can stand on his body
    // The channel kept for a sequence of sounds (a lash's swoop, snap and
    // yell; the cook's swoop): a sound resource, not part of the game's state.
    uint32_t baseLong{};
};

enum HenchKind : int8_t { kWhipHench = 0, kRockHench = 1, kShovelHench = 2, kBreweryHench = 3, kCookHench = 4 };

// The hero's weapon takes this much off a henchman's health, by skill.
extern const uint8_t weaponDAMAGE[4];

// The henchman under henchNum.
Henchman& CurrentHench();

// The rectangle refitted to the current frame, its bottom kept and,
// horizontally, its centre, its left edge or its right edge.
void HenchRefit(SpriteClass& s);
void HenchRefitKeepLeft(SpriteClass& s);
void HenchRefitKeepRight(SpriteClass& s);
// By facing: the centre at 0, the right edge at -1, the left edge at +1.
void HenchRefitByFacing(SpriteClass& s, int8_t facing);

// A henchman's sound: a fresh channel, at his screen rectangle, full
// volume, middle note.
void HenchSound(ALSound* sound, Henchman& hench);

// One tick of the current henchman's fall, his lying and his getting up.
void HenchFall();

// Whether a henchman stands on the hero's floor line; his rectangle then.
bool CheckHenchmanPosition(Rect* out);
