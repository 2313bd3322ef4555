// The rope winch lowering its hook: once DropRopeWinch has started it, the
// hook drops 20 pixels a game step until it touches ground, revealing the
// secrets it passes, then the winch stops and a rope of level pieces hangs
// from it down to where the hook stopped.
//
// Winch roles (the lifts' names, lift_roles.h): held is set once the winch
// has turned to its last frame; waterLine counts down the steps before the
// hook may stop; cell is the winch's cell. Its clip holds the hook's start
// rectangle. Part 0 is the hook.
#pragma once

// One step of the winch, at the end of MoveLifts.
void LowerRopeWinch();
