// The hero handling a weapon or his pocket, one animation step at a time:
// the morning star's stance, swing and side steps, a hand weapon's swing
// and block, the weapon stored in the status bar or taken out of it, a
// weapon hung back on a wall rack, and the reach into the pocket that stores
// the morning star, an orb or an armour piece, or takes out an orb or the
// morning star.
//
// The hero's fields by the names these steps give them: stepDir -> animDir;
// stepDelay -> base.actionCount; sideStepDir -> aimFacing; untargeted ->
// takingItem; master -> attached. The weapon's drawFront, striking, mounted
// and targetPiece are its roles front, stateT, stateE and timerF;
// quarterTurns -> base.turns. The orb's: visible, drawn in front of him
// (item::InFront); bright -> level.
#pragma once

void HeroSteps_Weapon();
