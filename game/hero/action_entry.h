// Entering a hero action: the one way every hero routine changes the hero's
// action, and the fits of his rectangle to the new frame's size.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "game/core/hero_sprite.h"

// How the rectangle keeps its place vertically when it takes a frame's size.
enum class FitV : int8_t { bottom, top, centre };

// Horizontal fits are given by a side: 0 keeps the centre, a negative side
// keeps the left edge, a positive side the right edge. The back edge of a
// hero facing right is his left edge.
inline int8_t BackEdge(const Hero& hero) { return int8_t(-hero.facing); }
inline int8_t FrontEdge(const Hero& hero) { return hero.facing; }

// Takes the action at the step without moving: prevAction = action; the
// frame array of `action`; action, step; the frame hold (actionCount) 0;
// the parts off.
void TakeAction(Hero& hero, int16_t action, int8_t step);
// TakeAction, then the rectangle fitted to frame `step` of the new array
// (its size left in rectW and rectH).
void EnterAction(Hero& hero, int16_t action, int8_t step, int8_t side, FitV v);
// The rectangle fitted to the size of the current frame, without an action
// change.
void FitToFrame(Hero& hero, int8_t side, FitV v);


// The action is one of those listed.
inline bool IsAction(int16_t action, std::initializer_list<int16_t> actions) {
    for (int16_t a : actions)
        if (action == a) return true;
    return false;
}
