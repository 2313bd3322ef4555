// The steps through which the black knight's drivers change what he does:
// the actions he is put into, his turn toward the hero, the range tests,
// the shake decision, his moves against walls and the bats that come while
// the hero is far above or below him. Each acts on BKNIGHT.
#pragma once

#include <cstdint>

// The horizontal centres of the hero's and his real rectangles are at most
// 96 pixels apart; their bottoms at most 40.
bool BK_CheckRangeH();
bool BK_CheckRangeV();
// He faces the hero; his speed keeps its size and takes his facing.
void BK_FaceHero();
// The burning face follows his align point 2.
void BK_AlignFireFace();
void BK_Walk();
// The guard; the timers are set to draw anew (-1).
void BK_Defend();
// The thrust at 16 pixels a step.
void BK_Lunge();
// Shaking off the fire for 7 steps.
void BK_Shake();
// Back to the seat for 30 steps.
void BK_Sit();
// The music fades, he laughs, and the closing story starts 30 steps later.
void BK_Laugh();
// The chandelier has fallen: he jumps down toward the room's middle.
void BK_Jump();
// The knife leaves his hand in the highest free boss-effect slot, taking
// the glint with it.
void BK_ThrowKnife();
// True when it started a shake: three fireballs to the head, a draw of 1
// in 100, or the hero close by, while the cool-down allows.
bool BK_CheckShake();
// Moves him by his speed in chunks of 8 pixels; true when he met a wall
// (he then stands flush with it, with sparks and a clank when asked, and
// turns about when asked). A walk also turns at the patrol's ends.
bool BK_CheckWalls(uint8_t reverse, uint8_t sparks);
// A bat from the ceiling while the hero is 128 pixels or more off his
// level, off ropes and with no gargoyle about.
void BK_CheckBats();
// The fight is won.
void BK_Defeat();
