// The spell sprite (SPELL): the power ring that passes over the hero, the
// fireball and stoneball orbs he can catch, the witch's falling snake and
// the wizard's zap. The animate pass also steps the poured water.
//
// The spell's fields: timer (frame hold) -> timer;  vFacing (the ring: 1
// out, -1 back) -> dirV;  its roles kind, toggle and timer3 (effect::Kind,
// Toggle, Timer3).  The hero's: his shake time (hero::ActionTimer2) and his
// mode (hero::ActionMode).
#pragma once

// The orbs' and the snake's frames, the zap's fade, then every pouring
// column.
void AnimateSpells();
// The spell's move by what it is.
void MoveSpells();
// The power ring passes over the hero, who stands turned toward the viewer.
bool RingPassesOverHero();
// At the end of each game step, while the ring passes over him: the ring
// centred on him at its height and sized there for perspective (narrower and
// lower near his head and his feet), his eyes up or down toward it. The
// game reads both, so the step places them however often frames are drawn.
void PlaceRingOverHero();
