// Leaving a room sideways: running, crawling, jumping, falling or flying
// into a side exit records it as the pending exit, a ducking or crawling
// hero at a low opening crawls into it, and the next animation step carries
// out the pending exit (whoever recorded it: the climbing steps record the
// exits up and down) by placing the hero at the side he will enter from and
// entering the level. A hero who falls out through the bottom of the room
// dies.
#pragma once

// After the hero's motion, once a game step.
void CheckSideExit();
// The first thing of every animation step.
void DoSideExit();
