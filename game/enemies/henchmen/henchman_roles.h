// The henchmen (the pool HENCH) and the guards with their doors and arrows
// (GUARD, GDOOR, ARROW) keep their state in the sprites' general storage;
// these are the names of what each role keeps there, the one place that
// names the storage. A henchman's or guard's code, its activation, the hits
// that strike it and its drawer meet here, so they cannot pick two
// different fields for one role.
#pragma once

namespace henchman {

// kind: a henchman's kind (0 whip, 1 rock thrower, 2 shovel, 3 brewery, 4
// cook).
template <class S>
constexpr auto& Kind(S& s) { return s.byteJ; }
// alive: the henchman or guard can be hit and harms the hero; a shovel
// henchman is not until he holds his shovel.
template <class S>
constexpr auto& Alive(S& s) { return s.byteP; }
// stateT: a lash pending (whip henchman), a throw pending (cook), press on
// without pausing or healing (fighters), set after a swing hit the hero;
// a guard's alerted (the hero is level with him).
template <class S>
constexpr auto& StateT(S& s) { return s.byteQ; }
// stateD: a guard's arm level, 1 lowered to 4 raised and aimed (also the
// arm's frame).
template <class S>
constexpr auto& StateD(S& s) { return s.byteA; }
// subState: cleared at a whip henchman's creation.
template <class S>
constexpr auto& SubState(S& s) { return s.byteM; }
// timerB: a henchman's steps left lying on the floor, a fighter's paused
// once after a hit; a guard's steps lying (-1 he never rises); a guard
// door's steps before its next frame; an arrow's drop countdown in flight
// and its steps left stuck.
template <class S>
constexpr auto& TimerB(S& s) { return s.shortB; }
// timerG: lashes left in a burst (whip), knives left (cook), swings since
// the last pause (fighters); a guard's burn count.
template <class S>
constexpr auto& TimerG(S& s) { return s.shortG; }
// countJ: a henchman's throw cooldown.
template <class S>
constexpr auto& CountJ(S& s) { return s.shortC; }
// countB: a guard's steps until he may shoot again.
template <class S>
constexpr auto& CountB(S& s) { return s.shortC; }
// flagB: a henchman's steps of recovery after a weapon hit.
template <class S>
constexpr auto& FlagB(S& s) { return s.byte22; }
// flagE: the hit kind that killed the henchman (4 the swinging morning
// star, 5 another swung weapon, 6 a crossbow bolt, 7 the sword).
template <class S>
constexpr auto& FlagE(S& s) { return s.byte23; }
// other: a henchman's marker cell (the whip henchman's rectangle at his
// creation); a crushed or killed one lies centred on it.
template <class S>
constexpr auto& Other(S& s) { return s.rect2; }
// extra: the whip henchman's second body rectangle.
template <class S>
constexpr auto& Extra(S& s) { return s.rect1; }
// cell: the marker cell that made a henchman; a guard door's -1.
template <class S>
constexpr auto& Cell(S& s) { return s.longA; }
// originCell, originPiece: the marker cell and piece that made a henchman
// or a guard, written back when it leaves.
template <class S>
constexpr auto& OriginCell(S& s) { return s.long2; }
template <class S>
constexpr auto& OriginPiece(S& s) { return s.long3; }
// burnt (the guard's byteB): a guard set burning by fire or a blast.
template <class S>
constexpr auto& Burnt(S& s) { return s.byte20; }
// blastMade (the guard's byteE): the fire blast of a burning guard is made.
template <class S>
constexpr auto& BlastMade(S& s) { return s.byteE; }
// stateO: a fallen guard's fall sound is still to be played.
template <class S>
constexpr auto& StateO(S& s) { return s.byteM; }
// stateQ: a fallen guard stays down while it is set.
template <class S>
constexpr auto& StateQ(S& s) { return s.byteS; }
// stateU: the guard came out of a guard door.
template <class S>
constexpr auto& StateU(S& s) { return s.byteO; }
// stateE: an arrow turned back by a barrier.
template <class S>
constexpr auto& StateE(S& s) { return s.byteB; }
// countK, countL: a guard door's spawn point, copied to the guard it lets
// out.
template <class S>
constexpr auto& CountK(S& s) { return s.short11; }
template <class S>
constexpr auto& CountL(S& s) { return s.short12; }
// auxLong: a guard's spare long, cleared when he is knocked down.
template <class S>
constexpr auto& AuxLong(S& s) { return s.longC; }

}  // namespace henchman
