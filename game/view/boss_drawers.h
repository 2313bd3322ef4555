// The bosses of the three-slot boss pool, the animated door with its lock
// bolt, the falling stalactites and the barrier. Each boss drawer picks the
// bosses of its own actions from all three slots.
//
// In the shadow pass the skull jaw is drawn as in the normal pass, the bolt
// and every door but the side gate draw nothing, and the side gate casts its
// silhouette 4 pixels to the right.
#pragma once

// The dragon, big bird, warthog, tentacle and a boss's splash.
void DrawBosses();
// The wizard's chant and cast, advancing his toggle word and phase bytes
// while they show, then the witch.
void DrawWizard();
// Through the shadow table, clipped by its movement code's rectangle.
void DrawSkullJaw();
// The gargoyle's flame, the banshee with her arm and the gargoyle with its
// claw, whose rectangle it stores.
void DrawGargoyle();
// The bolt, the door or gate (whose mask rectangle it stores), then the
// stalactites.
void DrawDoor();
// DrawGargoyle and DrawDoor on a frame that is not drawn: the gargoyle's
// claw rectangle and the gate's mask rectangle.
void PlaceBossAndDoorRects();
// The spike wall, or the barrier picture rising from black with its frame.
void DrawBarrier();
