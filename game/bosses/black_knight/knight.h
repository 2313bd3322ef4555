// The black knight's fight: the one sprite BKNIGHT, seated on his throne
// drinking and throwing mugs until the chandelier falls, then on his feet
// walking, guarding, throwing knives, shaking off fire and lunging until
// the sword brings his health to zero.
//
// His fields by role (the names his fight gives them -> the SpriteVT field):
// stepTime -> base.actionCount;  active -> base.on;  second -> base.drawRect;
// real -> realRect;  stateC (health 0..100) -> health; stateE (1: a mug in
// hand, throw next);  alive;  stateT (on his feet);  timerB (stand-up pause,
// shake length, wait before the closing story);  timerD (stone left; steps to
// the next knife, -1 draw one);  timerE (shake cool-down, -1 draw one);
// timerG (fireballs to the head; seated, 1 the up-left throw; stone, the
// shake count);  cell;  posY (the floor line at the start of his jump) ->
// posV;  lookupTable -> lookup; master (the glint, the burning face or the
// alert mark) -> attached; inFront (drawn in front of the hero).  His rotation,
// the octant toward the hero while he sits, is kept in the angle rather
// than in the quarter turns, which would turn his frames and align points.
#pragma once

#include <cstdint>

#include "game/bosses/boss_roles.h"
#include "game/core/globals.h"

// The opening story has started; the closing story has started (its flag
// is in end_story.h). Both cleared on entering a level.
extern uint8_t bkStartStory;
// 0..6, advanced every animation step: blinks the empty health bar.
extern uint8_t bkhealthBlink;

namespace knight {
constexpr int16_t kRoomMiddle = 320;  // x of the throne room's middle
constexpr int8_t kFullHealth = 100;

inline int16_t& StepTime(SpriteVT& k) { return k.base.actionCount; }
inline int8_t& MugInHand(SpriteVT& k) { return boss::StateE(k); }
inline int8_t& Alive(SpriteVT& k) { return boss::Alive(k); }
inline int8_t& OnFeet(SpriteVT& k) { return boss::StateT(k); }
inline int16_t& TimerB(SpriteVT& k) { return boss::TimerB(k); }
inline int16_t& TimerD(SpriteVT& k) { return boss::TimerD(k); }
inline int16_t& TimerE(SpriteVT& k) { return boss::TimerE(k); }
inline int16_t& TimerG(SpriteVT& k) { return boss::TimerG(k); }
inline int32_t& Octant(SpriteVT& k) { return boss::Rotation(k); }
inline int8_t& InFront(SpriteVT& k) { return boss::InFront(k); }
}  // namespace knight

// The knight seated on the throne of the cell (its layer-6 piece is the
// throne), with the throne's top in the highest free lift slot, his head
// and drumming fingers; the hero's inputs are locked until the opening
// story starts.
void PlaceBlackKnight(int32_t cell);
// The fight's sounds and tunes ("Black Knight" in the throne room, "Armor
// Chase" elsewhere, "The End" to play once); DisposeBlackKnight lets them go.
void LoadBlackKnight();
void DisposeBlackKnight();
// The throne's topple sound.
void LoadBKThrone();
void DisposeBKThrone();
// Adds delta to his health, kept within 0..100; at 0 any mode but 1 (a
// fireball) defeats him.
void BK_Health(int8_t delta, int8_t mode);
