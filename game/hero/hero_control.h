// Hero control, as far as the game screen needs it for now: the hero reads
// left and right through the replay recorder and walks at a fixed speed
// inside the level, without walls or floors. The hero's full control
// replaces these routines.
#pragma once

#include <cstdint>

#include "platform/types.h"

// The hero's death delay was lengthened once; cleared when he dies again.
extern uint8_t deathExtend;
// Frames of screen shake left, and the offset of the shaken picture.
extern int16_t shakeCOUNT;
extern Point shakeDIR;

// The input bit to use for one player input: unchanged while the inputs are
// locked, else passed through the replay recorder (one bit of the stream).
uint8_t PlayerInput_Trace(int8_t bit, const char* file, int32_t line, const char* function, const char* text);
// One field of the merged input through PlayerInput_Trace, with its call site.
#define PlayerInput(field) \
    PlayerInput_Trace(int8_t(heroINPUT.field), __FILE__, __LINE__, __func__, "PlayerInput( " #field " )")

// One step of input: left and right set the hero's facing and a speed of 8
// pixels a step that way; neither stops him.
void HeroActions();
// Moves the hero by his speed, kept inside the level.
void MoveHero();
// The hero's collision rectangle from his rectangle.
void SetHeroReal();
// The hero's start state for a level: off the chopper, his collision
// rectangle set, and the camera on him at once.
void ResetHero();

class Hero;

// The hero stands: standFRAME, fitted centred on his feet, motion cleared.
void HeroStand();
// The hero starts falling: fallFRAME at step 0, centred, speeds 0 and 12.
void HeroFall(uint8_t sound, int8_t anchor);
// The hero (or the ending's old prince) stands: until the dizzy spell, the
// shake and the dust-off are built these stand him.
void HeroDizzy(Hero& hero);
void HeroShake(Hero& hero);
void HeroDustOff();
// True for the player's hero, false for the ending's old prince.
bool IsHero(const Hero& hero);

// Not built yet: each does nothing.
void HeroDuckDropWeapon();
void HeroAlignWeapon();
void DoSideExit();
void ResetHeroColors();
void SaveReplayPrefs();
void RestoreReplayPrefs();
