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
