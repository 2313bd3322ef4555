// What the hero's hit tests and the enemies' hit reactions share: the away
// direction, the test rectangles rebuilt from main, the stone test, the
// action change of a creature and the finish of a creature killed by fire.
//
// The hits know the fields of the creatures by their roles, named in each
// family's roles header (enemy_roles.h, pest_roles.h, boss_roles.h,
// henchman_roles.h, weapon_roles.h, hero_roles.h): burnt (killed by fire);
// a mug's bounced; a henchman's recovery (henchman::FlagB); a wall eye's
// gaze (enemy::GazeColumn, GazeRow, GazeH) and mode (enemy::LookState);
// auxLong; a broom's kind (enemy::BroomSize) and state (enemy::State); a
// bolt's state (hero::Deflected). A weapon's countdown, thrown and bounced
// (weapon::TimerB, StateT, Bounced). Beyond them: soundChannel -> count0.
// The hero's hitTimer -> timer, gasTimer -> hitDelay, poisoned ->
// poisonState, inWater -> heroSunk, shieldCharging (hero::ShieldCharged),
// chopperOn -> chopperWorn; the side exit pending -> heroFILE.exitLevel;
// the armour pieces -> heroFILE.armor. The swinging blade's swingSpeed ->
// flag4.
#pragma once

#include <cstdint>

#include "engine/math/geometry.h"
#include "game/core/sprite_classes.h"
#include "game/enemies/enemy_hits.h"
#include "platform/types.h"

struct ALSound;

// The armour pieces of the hero file.
enum ArmourPiece : int8_t { kHelmetPiece = 0, kBodyArmourPiece = 1, kGauntletsPiece = 2, kBootsPiece = 3 };

// Kinds 3, 4, 5 and 7 break a stoned creature.
bool Shatters(int8_t kind);
// Fire: a fireball or a blast.
inline bool BurnsKind(int8_t kind) { return kind == kFireballHit || kind == kBlastHit; }

// -1 when the hazard's centre lies right of the hero's (his real), else +1.
int8_t AwayDirection(const Rect& hazard);
// real = main shrunk by dh left and right and dv top and bottom; returned.
const Rect& InsetReal(SpriteClass& s, int16_t dh, int16_t dv);
bool IsStoned(const SpriteData& s);
bool OwnsArmour(int8_t piece);
// The piece's status-bar animation runs: a hit it took is not taken again.
bool ArmourShowing(int8_t piece);

// The creature starts the action at `step`, its main refitted around its
// centre (centred) or on its bottom (standing).
void ChangeActionCentred(SpriteClass& s, int16_t action, int8_t step = 0);
void ChangeActionStanding(SpriteClass& s, int16_t action, int8_t step = 0);
// Fire's finish: a small fire blast at main's centre, the fire table,
// counter 0, burnt.
void FireFinish(SpriteVT& s);
// Sounds at a sprite's screen rectangle or at its main, each on a fresh
// channel.
void SoundAtScreen(ALSound* sound, SpriteClass& s, int16_t volume = 255, uint8_t note = 60);
void SoundAtMain(ALSound* sound, SpriteClass& s, int16_t volume = 255, uint8_t note = 60);
