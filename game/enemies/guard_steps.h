// The guards' steps, called by the enemy dispatch: MoveGuards each game step
// walks, turns, alerts, aims and shoots every guard, then moves his arrow;
// AnimateGuards each animation step runs the walk cycle, the fall, lying,
// burning and getting up, then his door.
#pragma once

void MoveGuards();
void AnimateGuards();
