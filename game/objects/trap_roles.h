// The traps and mechanisms of a room (the pool TRAP, the lasers of LASER,
// the rolling objects of BOULD, the torches of TORCH, the moving door DOOR
// with the barrier and the spike wall BARRIER, and the swinging free
// sprites) keep their state in the sprites' general storage; these are the
// names of what each role keeps there, the one place that names the
// storage. A placer, the step that runs the object and its switch meet
// here, so they cannot pick two different fields for one role.
#pragma once

namespace trap {

// kind: a trap door's 0; a dropped weight's 1; a switch chain's 0 single,
// 1 double.
template <class S>
constexpr auto& Kind(S& s) { return s.byteJ; }
// cell: the level cell the object belongs to (a trap door's, bucket's or
// clock's, spikes', a laser's emitter, a door's or the spike wall's lower
// cell).
template <class S>
constexpr auto& Cell(S& s) { return s.longA; }
// alive: a torch is lit and can be put out.
template <class S>
constexpr auto& Alive(S& s) { return s.byteP; }

// timer2: a trap door's wait before it opens; the bucket's wait before it
// tips; a pounder's rest steps at the top; the steps spikes stay out.
template <class S>
constexpr auto& Timer2(S& s) { return s.shortB; }
// timer4: the steps spikes stay in.
template <class S>
constexpr auto& Timer4(S& s) { return s.shortC; }
// toggle: a dropped weight has landed.
template <class S>
constexpr auto& Toggle(S& s) { return s.byteQ; }
// homeRect: the rectangle a pounder travels in, its placement grown up and
// down.
template <class S>
constexpr auto& HomeRect(S& s) { return s.rect2; }

// The door-like objects, the switches, the barrier and the spike wall.
// stateA: a side gate's rising or falling, the bolt's or a lever's motion;
// stateE: a wide door, a side gate's side, a secret door's layer; stateV: a
// locked door, a gate's or secret door's second state; timerA: the switch
// that shows the jump puzzle, a lever's count; timerB: a switch chain's
// wait, the barrier's or the spike wall's shaking time left; timerG: a
// secret door's countdown.
template <class S>
constexpr auto& StateA(S& s) { return s.dirV; }
template <class S>
constexpr auto& StateE(S& s) { return s.byteB; }
template <class S>
constexpr auto& StateV(S& s) { return s.byteV; }
template <class S>
constexpr auto& TimerA(S& s) { return s.shortA; }
template <class S>
constexpr auto& TimerB(S& s) { return s.shortB; }
template <class S>
constexpr auto& TimerG(S& s) { return s.shortG; }
// other: a gate's rectangle at rest, which bounds its rise and fall.
template <class S>
constexpr auto& Other(S& s) { return s.rect2; }
// maskRect: the side gate's mask picture as last drawn, moved down as far
// as the gate has risen.
template <class S>
constexpr auto& MaskRect(S& s) { return s.rect1; }
// flagH, countD: the secret door's easing state.
template <class S>
constexpr auto& FlagH(S& s) { return s.byte16; }
template <class S>
constexpr auto& CountD(S& s) { return s.short4; }

// The rolling objects. fallStart: the height the current fall started at
// (landing counts only well below it); option: a wall hit restarts the
// fall there; fallAccel: added to the fall speed each step; bounceFactor:
// the share of its landing speed it keeps.
template <class S>
constexpr auto& FallStart(S& s) { return s.short1; }
template <class S>
constexpr auto& Option(S& s) { return s.byteK; }
template <class S>
constexpr auto& FallAccel(S& s) { return s.real1; }
template <class S>
constexpr auto& BounceFactor(S& s) { return s.real2; }

// The laser beams. piece: the emitter piece; count: 0 the upper beam of an
// emitter, 1 the lower; brightness: its colour level (32 when fired, then
// 32 and 40 in turn a step); reverse: it shrinks instead of
// growing; growth: the pixels it grows or shrinks by in a move.
template <class S>
constexpr auto& Piece(S& s) { return s.shortF; }
template <class S>
constexpr auto& Count(S& s) { return s.shortG; }
template <class S>
constexpr auto& Brightness(S& s) { return s.byte18; }
template <class S>
constexpr auto& Reverse(S& s) { return s.byte19; }
template <class S>
constexpr auto& Growth(S& s) { return s.long1; }

// centreH, centreV: the point a rope swings from.
template <class S>
constexpr auto& CentreH(S& s) { return s.long1; }
template <class S>
constexpr auto& CentreV(S& s) { return s.long2; }

}  // namespace trap
