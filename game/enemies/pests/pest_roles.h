// The pests (the pool PEST: rats, bats, snakes, spiders, grubs, bottles,
// books, plant pods, mosquitoes, birds and vultures) and the crows (CROW)
// keep their state in the sprites' general storage; these are the names of
// what each role keeps there, the one place that names the storage. A
// pest's mover, the hit tests that strike it and its drawer meet here, so
// they cannot pick two different fields for one role.
#pragma once

#include "platform/types.h"

namespace pest {

// kind: 1 bat, 2 rat, 3 mosquito, 4 snake, 5 vulture, 6 bird, 7 book,
// 8 plant pod, 9 bottle, 10 spider, 11 grub.
template <class S>
constexpr auto& Kind(S& s) { return s.byteJ; }
// alive: from the spawn until the pest is killed (a killed pest still plays
// its death frames); a vulture's is set when it reaches its perch box, a
// pod's cleared once it has released its gas.
template <class S>
constexpr auto& Alive(S& s) { return s.byteP; }
// engaged: a bat has taken off and bites; cleared at the creation of
// mosquitoes and vultures.
template <class S>
constexpr auto& Engaged(S& s) { return s.byteQ; }
// stateD: a bat has woken; cleared at the creation of mosquitoes, vultures
// and crows.
template <class S>
constexpr auto& StateD(S& s) { return s.byteA; }
// stateE: a mosquito wanders (placed in the room, not flying straight); a
// crow placed facing the viewer stays perched so.
template <class S>
constexpr auto& StateE(S& s) { return s.byteB; }
// setH: a crow's steered horizontal speed in flight, its hops left when
// perched; a vulture's home facing (it glides in from the other side).
template <class S>
constexpr auto& SetH(S& s) { return s.byteC; }
// stateF: a crow's steered vertical speed in flight, its fall speed limit
// when hit.
template <class S>
constexpr auto& StateF(S& s) { return s.byteD; }
// stateT: a book is triggered, a pod opened, a vulture's phase (landing;
// in the dive loop); toggled every tick for a medusa's snake.
template <class S>
constexpr auto& StateT(S& s) { return s.byteT; }
// timerB: the rope wait of rats and snakes (steps before they look for a
// rope again), a bat's take-off, steering or removal countdown, a book's
// shake steps, a bottle's wobble, a spider's running burst, a vulture's
// sweep before it may turn up, a crow's look wait.
template <class S>
constexpr auto& TimerB(S& s) { return s.shortB; }
// timerD: a rat's rope-end wait on a rope; a waiting vulture's steps before
// it comes back.
template <class S>
constexpr auto& TimerD(S& s) { return s.shortD; }
// timerG: a flying bat's wait for its next flap sound; a spider's wait
// before it may drop again.
template <class S>
constexpr auto& TimerG(S& s) { return s.shortG; }
// exiting: the pest found an exit or a drop point; walkers then stop
// turning back at edges and walls.
template <class S>
constexpr auto& Exiting(S& s) { return s.byte7; }
// freeFall: steps of a new fall made without a floor test.
template <class S>
constexpr auto& FreeFall(S& s) { return s.short3; }
// turnCooldown: steps after a turn-back (the snake does not turn toward the
// hero meanwhile).
template <class S>
constexpr auto& TurnCooldown(S& s) { return s.long1; }
// ropeChoice: ropes a rat, snake or grub passes before climbing down one;
// nonzero also forbids its random turns.
template <class S>
constexpr auto& RopeChoice(S& s) { return s.byte19; }
// hideFlag, hideRect: the walker walks into a bomb wall; the part of the
// wall (level pixels) drawn again over it.
template <class S>
constexpr auto& HideFlag(S& s) { return s.byte24; }
template <class S>
constexpr Rect HideRect(const S& s) { return Rect{s.short6, s.short7, s.short8, s.short9}; }
template <class S>
constexpr void SetHideRect(S& s, const Rect& r) {
    s.short6 = r.top;
    s.short7 = r.left;
    s.short8 = r.bottom;
    s.short9 = r.right;
}
// extra: a bottle's free-fall zone, a book's trigger zone.
template <class S>
constexpr auto& Extra(S& s) { return s.rect1; }
// other: a pod's trigger zone in front of it, a vulture's perch test box.
template <class S>
constexpr auto& Other(S& s) { return s.rect2; }
// target: a wandering mosquito's target point.
template <class S>
constexpr auto& Target(S& s) { return s.point1; }
// threadAnchorH, threadAnchorV: where a dropping spider let go (its centre
// and top then).
template <class S>
constexpr auto& ThreadAnchorH(S& s) { return s.posH; }
template <class S>
constexpr auto& ThreadAnchorV(S& s) { return s.posV; }
// floatA, swingSpeed: a spider's facing when it let go, and its sideways
// speed on the thread.
template <class S>
constexpr auto& FloatA(S& s) { return s.real1; }
template <class S>
constexpr auto& SwingSpeed(S& s) { return s.real2; }
// diveTarget: the level y below which a vulture's first descent ends.
template <class S>
constexpr auto& DiveTarget(S& s) { return s.short1; }
// diveReady: a vulture dives at once on its next arrival at the perch.
template <class S>
constexpr auto& DiveReady(S& s) { return s.byte2; }
// angle: a vulture's, cleared at placement.
template <class S>
constexpr auto& Angle(S& s) { return s.longK; }

}  // namespace pest
