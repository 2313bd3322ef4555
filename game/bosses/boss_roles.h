// The bosses (the pool BOSS, the black knight BKNIGHT, his mugs and the
// armour pieces and spells of BOSSPOW) keep their state in the sprites'
// general storage; these are the names of what each role keeps there, the
// one place that names the storage. A boss's code, its drawer and the hits
// that strike it meet here, so they cannot pick two different fields for
// one role.
#pragma once

namespace boss {

// kind: 12 the wizard, 13 the witch (the chant trigger); a spell's 1.
template <class S>
constexpr auto& Kind(S& s) { return s.byteJ; }
// alive: the boss can be hit; a warthog placed from a stamp puts it back.
template <class S>
constexpr auto& Alive(S& s) { return s.byteP; }
// stateD: the gargoyle or banshee carries the hero.
template <class S>
constexpr auto& StateD(S& s) { return s.byteA; }
// stateE: the tentacle's 0 submerged, 1 rising, 2 sinking; the knight has a
// mug in hand.
template <class S>
constexpr auto& StateE(S& s) { return s.byteB; }
// stateT: attacking or falling (the gargoyle), the stone spell (the witch),
// the orb rule (the wizard), may home (the big bird), may grab (the
// banshee), on his feet (the knight); a spell's 4.
template <class S>
constexpr auto& StateT(S& s) { return s.byteQ; }
// stateN: the big bird's base speed.
template <class S>
constexpr auto& StateN(S& s) { return s.byteM; }
// setH, stateF: the dragon's set speed; the wizard's chant phase counters;
// the skull jaw's extra lowering speed (stateF).
template <class S>
constexpr auto& SetH(S& s) { return s.byteC; }
template <class S>
constexpr auto& StateF(S& s) { return s.byteD; }
// stateK: a spell's.
template <class S>
constexpr auto& StateK(S& s) { return s.byteI; }
// stateP, stateR: the dragon is doused; still falling asleep.
template <class S>
constexpr auto& StateP(S& s) { return s.byteO; }
template <class S>
constexpr auto& StateR(S& s) { return s.byteV; }
// turnedBack (byteH): the gargoyle has turned back to drop the hero.
template <class S>
constexpr auto& TurnedBack(S& s) { return s.byte8; }
// flagJ: the big bird has splashed.
template <class S>
constexpr auto& FlagJ(S& s) { return s.byte18; }
// timerA: the banshee's state word (-1 waiting, 0 in flight), the witch's
// stoneball thrown.
template <class S>
constexpr auto& TimerA(S& s) { return s.shortA; }
// timerB: each boss's main countdown; a mug's or an armour piece's delay.
template <class S>
constexpr auto& TimerB(S& s) { return s.shortB; }
// timerC: the fire jet's period.
template <class S>
constexpr auto& TimerC(S& s) { return s.shortC; }
// timerD: the gargoyle's wait, the tentacle's frame delay, the dragon's
// sleep, the banshee's steps to the next wail, the knight's stone or knife
// countdown, the wizard's chant toggle word.
template <class S>
constexpr auto& TimerD(S& s) { return s.shortD; }
// timerE: the knight's shake cool-down.
template <class S>
constexpr auto& TimerE(S& s) { return s.shortE; }
// arrivalDelay: the gargoyle's wait is reset to it.
template <class S>
constexpr auto& ArrivalDelay(S& s) { return s.shortH; }
// timerG: the burning gargoyle's smoulder count, the knight's fireballs,
// the witch's passes.
template <class S>
constexpr auto& TimerG(S& s) { return s.shortG; }
// extra: the dragon's home, the skull jaw's home and clip, the gargoyle's
// claw. other: the tentacle's band, the dragon's travel limits, the
// wizard's second trigger rectangle.
template <class S>
constexpr auto& Extra(S& s) { return s.rect1; }
template <class S>
constexpr auto& Other(S& s) { return s.rect2; }
// cell: the level cell the boss was placed from.
template <class S>
constexpr auto& Cell(S& s) { return s.longA; }
// originCell, originPiece: the warthog's stamp to put back.
template <class S>
constexpr auto& OriginCell(S& s) { return s.long2; }
template <class S>
constexpr auto& OriginPiece(S& s) { return s.long3; }
// rotation: the big bird's homing angle, the knight's octant, a mug's
// quarter turns.
template <class S>
constexpr auto& Rotation(S& s) { return s.longK; }
// byteC: the knight drawn in front of the hero.
template <class S>
constexpr auto& InFront(S& s) { return s.byte3; }
// bounced: a mug falls.
template <class S>
constexpr auto& Bounced(S& s) { return s.byte21; }
// flagH, countD; flagI, countE: an armour piece's horizontal and vertical
// easing state and wanted speed. floatA: its speed factor.
template <class S>
constexpr auto& FlagH(S& s) { return s.byte16; }
template <class S>
constexpr auto& CountD(S& s) { return s.short4; }
template <class S>
constexpr auto& FlagI(S& s) { return s.byte17; }
template <class S>
constexpr auto& CountE(S& s) { return s.short5; }
template <class S>
constexpr auto& FloatA(S& s) { return s.real1; }
// phase: the dragon's.
template <class S>
constexpr auto& Phase(S& s) { return s.byteN; }
// burnt, auxLong: the gargoyle set alight by a fireball, or the big bird by
// a fireball or an explosion (cleared when the bird comes again); the
// gargoyle's spare long, cleared then.
template <class S>
constexpr auto& Burnt(S& s) { return s.byte20; }
template <class S>
constexpr auto& AuxLong(S& s) { return s.longC; }
// clawFrame: the gargoyle's claw frame (0 or 1); chant: the wizard's chant
// byte, set when his chant starts; past its first frame the chant's effect
// counters run while it is set.
template <class S>
constexpr auto& ClawFrame(S& s) { return s.byte10; }
template <class S>
constexpr auto& Chant(S& s) { return s.byte10; }

}  // namespace boss
