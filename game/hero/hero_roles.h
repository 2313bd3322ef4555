// The hero's roles kept in the sprites' general storage and in the Hero's
// own spare bytes (HERO, heroSTART and HALVEK, and the sprites only the
// hero's code runs: his projectiles in ROCK and the stalactites of STALAC):
// the one place that names the storage for them, so that the hero's code
// and the objects that read or set his state name one field.
#pragma once

namespace hero {

// actionMode (the objects call it his mode): the control state or the
// follow-up of his current action (2 squashed, 332 seated in the catapult,
// act::teleport after a warp...).
template <class H>
constexpr auto& ActionMode(H& h) { return h.shortA; }
// actionTimer, actionTimer2 (the objects call them timer2 and timer3): the
// step counts of his current action; a struck shield flashes while
// actionTimer2 counts down, and a shake lasts as long. Halvek's stage timer
// of the ending; a bolt's steps to its next drop, or left once it sticks; a
// stalactite's hanging time before it falls; a trophy's hold while he
// lifts it.
template <class H>
constexpr auto& ActionTimer(H& h) { return h.shortB; }
template <class H>
constexpr auto& ActionTimer2(H& h) { return h.shortD; }
// alive (the objects call it ready): he is in normal control and can be
// hurt.
template <class H>
constexpr auto& Alive(H& h) { return h.byteP; }
// actionCount: the repeat count of his current action; also the pool index
// of the item he takes or of the cogwheel he turns, or the piece of the
// switch he pulls. The orb, trophy or armour piece he lifts or sets down
// keeps its own countdown here, which his steps wait for.
template <class H>
constexpr auto& ActionCount(H& h) { return h.shortG; }
// target: the level cell (or piece) his current action works on; -1 while
// he takes an item of the item pool. Across a room change it is his exit
// cell: the cell he left the old room by, then the cell he entered by.
template <class H>
constexpr auto& Target(H& h) { return h.longA; }
// targetPiece: the piece number of the door, hook or fitting he works on;
// his entry stamp, the exit stamp of the cell he entered a room by.
template <class H>
constexpr auto& TargetPiece(H& h) { return h.shortF; }
// inputH, inputV: a horizontal or vertical input acted on him this step.
template <class H>
constexpr auto& InputH(H& h) { return h.byteN; }
template <class H>
constexpr auto& InputV(H& h) { return h.byteO; }
// exiting: he is on his way out of the level (a door entry or a side exit).
template <class H>
constexpr auto& Exiting(H& h) { return h.byteS; }
// exitVolume: the volume (0 to 255) of his channel while he walks out.
template <class H>
constexpr auto& ExitVolume(H& h) { return h.shortH; }
// doorDY: the extra vertical move of a door or stair entry at its slope
// frame.
template <class H>
constexpr auto& DoorDY(H& h) { return h.longJ; }
// headPose: his separate head picture, -1 none (the wizard's chant calls
// that -1 his arms-up pose).
template <class H>
constexpr auto& HeadPose(H& h) { return h.byte9; }
// fadeLevel: the alpha (32 down to 1) of the fade table drawn over him; 0
// no fade.
template <class H>
constexpr auto& FadeLevel(H& h) { return h.byte11; }
// fallStart: the level y (rectangle bottom) at which his current drop began.
template <class H>
constexpr auto& FallStart(H& h) { return h.short1; }
// swingNum: the swing he hangs on (0 or 1 in ROPE, 100 the chandelier, -1
// none).
template <class H>
constexpr auto& SwingNum(H& h) { return h.byte19; }
// onFire: he burns away; he neither moves nor animates nor casts a shadow.
template <class H>
constexpr auto& OnFire(H& h) { return h.byte1; }
// stanceGoal, stanceTarget: on the main screen, where his stance leads (0
// idle, 1 into the castle, 2 into the training house) and the stance frame
// (0, 2 or 4) it steps toward.
template <class H>
constexpr auto& StanceGoal(H& h) { return h.byteB; }
template <class H>
constexpr auto& StanceTarget(H& h) { return h.byteC; }
// visible: Halvek is drawn.
template <class H>
constexpr auto& Visible(H& h) { return h.byteC; }

// The Hero's own flags and counts, by the names his steps give them.
// canRise: crawling, he may rise back to a duck.
template <class H>
constexpr auto& CanRise(H& h) { return h.heroByte1; }
// shootHeld, shootUsed: the shoot bit of this step; the current press of
// shoot has been acted on.
template <class H>
constexpr auto& ShootHeld(H& h) { return h.heroByte2; }
template <class H>
constexpr auto& ShootUsed(H& h) { return h.heroByte26; }
// scripted: held in a chant's pose; fireballs pass through him.
template <class H>
constexpr auto& Scripted(H& h) { return h.heroByte4; }
// shieldCharged: lightning struck the raised shield.
template <class H>
constexpr auto& ShieldCharged(H& h) { return h.heroByte5; }
// immune: fireballs do not hurt him.
template <class H>
constexpr auto& Immune(H& h) { return h.heroByte6; }
// dizzyStars, starPhase, starCount: the dizzy stars are drawn; their blink;
// the steps (0, 1, 2) between blinks.
template <class H>
constexpr auto& DizzyStars(H& h) { return h.heroByte7; }
template <class H>
constexpr auto& StarPhase(H& h) { return h.heroByte8; }
template <class H>
constexpr auto& StarCount(H& h) { return h.heroByte15; }
// dizzySoundWait, dizzyTurns: steps until the dizzy sound repeats; dizzy
// rounds still to play.
template <class H>
constexpr auto& DizzySoundWait(H& h) { return h.heroByte16; }
template <class H>
constexpr auto& DizzyTurns(H& h) { return h.heroByte22; }
// jumpDelay, jumpHeld: no jump starts while the delay runs; one jump per
// press.
template <class H>
constexpr auto& JumpDelay(H& h) { return h.heroByte18; }
template <class H>
constexpr auto& JumpHeld(H& h) { return h.heroByte25; }
// jumpStarted: a jump off a swing started this step.
template <class H>
constexpr auto& JumpStarted(H& h) { return h.heroByte27; }
// climbSoundWait: steps until the ladder sound may start again.
template <class H>
constexpr auto& ClimbSoundWait(H& h) { return h.heroByte19; }
// noSteer: left and right do not act.
template <class H>
constexpr auto& NoSteer(H& h) { return h.heroByte21; }
// sideLatch: a left or right press has done its one rope action.
template <class H>
constexpr auto& SideLatch(H& h) { return h.heroByte28; }
// downLock: the down input is ignored.
template <class H>
constexpr auto& DownLock(H& h) { return h.heroByte29; }
// runCount: run momentum, -3 to 3.
template <class H>
constexpr auto& RunCount(H& h) { return h.heroByte31; }
// fatalFall: he fell out through the bottom of a room that has no room
// below, a fall nobody survives; nothing he falls past can stop him any
// more, so the chopper pack tumbling after him passes the floors too. Only
// ResetHero clears it.
template <class H>
constexpr auto& FatalFall(H& h) { return h.heroByte30; }

// His projectiles (ROCK): held, still in his hand; speed, the pixels flown
// along angle (degrees, 0 right, 90 down) per sub-step; spent, it bounced
// and only falls; gravity, its fall speed; glowPulse, a fireball's or
// stoneball's glow beat; spin, a holiday egg's picture; deflected, a
// barrier turned a bolt back.
template <class S>
constexpr auto& Held(S& s) { return s.byteU; }
template <class S>
constexpr auto& Speed(S& s) { return s.byteV; }
template <class S>
constexpr auto& Angle(S& s) { return s.longK; }
template <class S>
constexpr auto& Spent(S& s) { return s.byte8; }
template <class S>
constexpr auto& Gravity(S& s) { return s.real1; }
template <class S>
constexpr auto& GlowPulse(S& s) { return s.byte6; }
template <class S>
constexpr auto& Spin(S& s) { return s.short4; }
template <class S>
constexpr auto& Deflected(S& s) { return s.byteB; }
// checkLifts: a stalactite still looks for lifts under it.
template <class S>
constexpr auto& CheckLifts(S& s) { return s.byteP; }

}  // namespace hero
