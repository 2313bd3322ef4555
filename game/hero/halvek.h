// Halvek, the old prince freed from the black knight's armour: the second
// hero sprite HALVEK of the ending. He uses the hero's actions and frame
// arrays for timing and motion and the hero's own routines to run, jump,
// climb ropes and be dizzy; his input record halvekINPUT is written by the
// ending script, and his pictures come from his own sheet halvekPMAP.
//
// His roles (visible, actionTimer, inputV...) are the hero's, hero_roles.h.
#pragma once

#include <cstdint>

#include "game/core/hero_sprite.h"

// Halvek standing at (h, v), facing the middle of the view; a direction
// already pressed in his input record is kept.
void PlaceHalvek(int16_t h, int16_t v);
// His standing pose, his rectangle fitted to his own standing picture.
void HalvekStand();
// He turns toward the hero; his speed keeps its size.
void Halvek_FaceHero();
// His shake is over: he and the hero turn to the viewer, and story mode
// begins.
void HalvekTurnForward();
// His animation step: the hero's shared animators by his action, and the
// blinking of his dizzy stars.
void AnimateHalvek();
// His game step: his scripted input run through the hero's routines, the
// ending script, his move, the ropes he jumps at and gravity.
void MoveHalvek();
// The armour's burst and glow and the ending's ship sides, then Halvek and
// his dizzy stars.
void DrawHalvek();
// One colour level darker, all three channels the red one's; black after 32
// calls from normal.
void DarkenHero(Hero& h);
