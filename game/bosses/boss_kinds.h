// The routines the boss drivers run for each kind of boss, one boss at a
// time: each acts on BOSS[bossNum] and takes no argument. The gargoyle's
// are in gargoyle.h.
#pragma once

// The tentacle: surfacing, rising, sinking toward the hero (a game step),
// and its frames and flash (an animation step).
void MoveTentacle();
void AnimateTentacle();
// The warthog's charge, turning at walls and ledges.
void MoveWarthog();
// A fire jet burning on its period.
void MoveFireJet();
// The big bird waiting out of sight: false while, in "Invaders", it holds
// the rest of the boss pass until the first switch is ready.
bool MoveWaitingBigBird();
// The fallen big bird's frames.
void AnimateFallenBigBird();
// The dragon's breath (whatever its frame hold) and its frame step.
void DragonBreath();
void AnimateDragon();
// The witch's casting frame fading the hero, or turning him to stone.
void WitchSpell();

// The black knight's game step and animation step (black_knight/).
void MoveBlackKnight();
void AnimateBlackKnight();

// The room bosses: the dragon's, the banshee's, the skull jaw's and the big
// bird's game steps; the wizard's and the witch's animation steps and their
// chants, which hold the hero.
void MoveDragon();
void MoveBanshee();
void MoveSkullJaw();
void MoveBigBird();
void AnimateWizard();
void AnimateWitch();
void WizardChant();
// The chant's counters, which his chant resets, at the start of each game
// step while he chants or casts (not while the hero teleports): the toggle
// word flips and the phase bytes count 0, 1, 2, 3, 0.
void AdvanceWizardChants();
void WitchChant();
