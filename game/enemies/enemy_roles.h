// The enemy framework's enemies (the mutants of MUTANT, the wall eyes of
// EYE, the walking brooms of BROOM and the hopping buckets of ENEMY) keep
// their state in the sprites' general storage; these are the names of what
// each role keeps there, the one place that names the storage. A mover, its
// activation, the hit reactions and the drawers meet here, so they cannot
// pick two different fields for one role. The framework's own roles (alive,
// burnt, counter) hold for every creature the hits reach.
#pragma once

namespace enemy {

// alive: the creature is alive and hittable, and harms the hero; cleared by
// a killing hit, while an eye is stunned or disabled, and by EnemyOff.
template <class S>
constexpr auto& Alive(S& s) { return s.byteP; }
// burnt: the fire finish set the creature burning; a burning mutant that
// dies on landing leaves a smoke puff.
template <class S>
constexpr auto& Burnt(S& s) { return s.byte20; }
// counter: a burnt creature's burning count (the fire finish clears it); a
// mutant's waves left, which go on counting its burning steps; a boss eye's
// steps to the next turn of its bob; a stone statue's shakes left.
template <class S>
constexpr auto& Counter(S& s) { return s.shortG; }
// kind: an eye's kind (0 burning, 1 slime, 2 boss, 3 medusa); a mutant's
// hops still to do after the current wave (-1 none).
template <class S>
constexpr auto& Kind(S& s) { return s.byteJ; }
// broomSize: 0 large, 1 middle, 2 small.
template <class S>
constexpr auto& BroomSize(S& s) { return s.byteJ; }
// state: a broom's 0 walking, 1 pausing; a bucket's awake (0 until the hero
// first comes near).
template <class S>
constexpr auto& State(S& s) { return s.byteB; }
// engaged: a broom's split pending, done when its pause ends; a boss eye's
// fan toggle (4 or 5 fireballs).
template <class S>
constexpr auto& Engaged(S& s) { return s.byteQ; }
// ledgeKeeper (the extras call it edgeTurn): the broom turns at ledges and
// never falls.
template <class S>
constexpr auto& LedgeKeeper(S& s) { return s.byteR; }
// hitFlag, flickerTimer: a hit broom flickers while its timer is odd.
template <class S>
constexpr auto& HitFlag(S& s) { return s.byte7; }
template <class S>
constexpr auto& FlickerTimer(S& s) { return s.shortA; }
// countdown: a mutant's throw cooldown; a broom's pause; a boss eye's steps
// to stay wide open after a fan.
template <class S>
constexpr auto& Countdown(S& s) { return s.shortB; }
// interval: an eye's shot cooldown.
template <class S>
constexpr auto& Interval(S& s) { return s.shortC; }
// delay: a mutant's steps of steady fall left at the start of a slide; an
// eye's recovery countdown (-1 disabled), the boss eye's steps between fans.
template <class S>
constexpr auto& Delay(S& s) { return s.shortD; }
// waitMode (the drawers call it the mutant's state word): 10 marks the
// hovering mutant, drawn faint and casting no shadow.
template <class S>
constexpr auto& WaitMode(S& s) { return s.shortA; }
// cell: the last level cell under a mutant's feet in its rope scan, -1 none.
template <class S>
constexpr auto& Cell(S& s) { return s.longA; }
// ropeGuide, ropesToPass, ropesPassed: a mutant guided by the rope guide
// stamp passes that many rope tops before it climbs down.
template <class S>
constexpr auto& RopeGuide(S& s) { return s.byteD; }
template <class S>
constexpr auto& RopesToPass(S& s) { return s.byteF; }
template <class S>
constexpr auto& RopesPassed(S& s) { return s.byteG; }
// exitReached: the mutant stands in an exit stamp.
template <class S>
constexpr auto& ExitReached(S& s) { return s.byteS; }
// leafSplashDone: the mutant's fall through trees made its leaf splash.
template <class S>
constexpr auto& LeafSplashDone(S& s) { return s.byteE; }
// spawnH, spawnV: the spawn point of a mutant's generator.
template <class S>
constexpr auto& SpawnH(S& s) { return s.short11; }
template <class S>
constexpr auto& SpawnV(S& s) { return s.short12; }
// lookState (the eye's mode): its eyeball 0 looking, 1 closed, 2 wide open.
template <class S>
constexpr auto& LookState(S& s) { return s.byte10; }
// targetH, targetV: an eye's gaze target, -2 to 2 across and 0 up, 1 level,
// 2 down.
template <class S>
constexpr auto& TargetH(S& s) { return s.byteC; }
template <class S>
constexpr auto& TargetV(S& s) { return s.byteD; }
// gazeColumn (the gaze magnitude), gazeRow (the vertical gaze): an eye's
// current gaze, 0 to 2 each, the column and row of its pupil's frame; gazeH,
// -2 to 2, is its facing times the column.
template <class S>
constexpr auto& GazeColumn(S& s) { return s.byte12; }
template <class S>
constexpr auto& GazeRow(S& s) { return s.byte13; }
template <class S>
constexpr auto& GazeH(S& s) { return s.byte14; }
// subState: an eye's gaze order, 0 turning vertically first.
template <class S>
constexpr auto& SubState(S& s) { return s.byteM; }
// speedTargetV: the boss eye's target vertical speed, its bob.
template <class S>
constexpr auto& SpeedTargetV(S& s) { return s.longB; }
// extra: the rectangle an eye's pupil was last drawn in.
template <class S>
constexpr auto& Extra(S& s) { return s.rect1; }
// other: the boss eye's home rectangle, its place when placed.
template <class S>
constexpr auto& Other(S& s) { return s.rect2; }
// easeState, easeCount: the boss eye's easing of its drift.
template <class S>
constexpr auto& EaseState(S& s) { return s.byteE; }
template <class S>
constexpr auto& EaseCount(S& s) { return s.shortE; }

}  // namespace enemy
