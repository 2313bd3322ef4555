// The short-lived effects (the pools EXTRA, SPEC, FIRE and BOSSPOW) keep
// their state in the sprites' general storage; these are the names of what
// each role keeps there, the one place that names the storage. A creator
// and the pass that reads the role meet here, so they cannot pick two
// different fields for one role.
#pragma once

namespace effect {

// kind: a shine's (0 a room's orb shine, 1 over treasure, 2 over an item,
// 3 drawn in front of the hero; 1 to 3 end after one twinkle); a splash's
// tint; a puff's variant.
template <class S>
constexpr auto& Kind(S& s) { return s.byteJ; }
// lingering: a small flame of the bosses' pass that fades slowly.
template <class S>
constexpr auto& Lingering(S& s) { return s.byteB; }
// bounced: a knight's knife struck back or off the armour; it falls from
// then on and sticks nowhere.
template <class S>
constexpr auto& Bounced(S& s) { return s.byte8; }
// option: a puff's slow fade; a broken piece drawn at half size.
template <class S>
constexpr auto& Option(S& s) { return s.byteK; }
// count: a glow's peaks or fades left (0: it pulses for ever), a smoke
// cloud's frames of sideways drift, an explosion's links still to come.
template <class S>
constexpr auto& Count(S& s) { return s.shortG; }
// fading: the special fades out and ends.
template <class S>
constexpr auto& Fading(S& s) { return s.byte8; }
// ready: an explosion's link is live.
template <class S>
constexpr auto& Ready(S& s) { return s.byteP; }
// chainPending: an explosion's request for its next link.
template <class S>
constexpr auto& ChainPending(S& s) { return s.byteT; }
// timer2: a smoke cloud's frame delay, reloaded at each frame.
template <class S>
constexpr auto& Timer2(S& s) { return s.shortB; }
// timer3: the wizard's zap's flicker, 0 and 1 in turn.
template <class S>
constexpr auto& Timer3(S& s) { return s.shortC; }
// setH, fallSpeed: a leaf's sway and fall speeds.
template <class S>
constexpr auto& SetH(S& s) { return s.shortD; }
template <class S>
constexpr auto& FallSpeed(S& s) { return s.shortE; }
// auxLong: a fire blast part's spare long, cleared at its start.
template <class S>
constexpr auto& AuxLong(S& s) { return s.longC; }
// stampCell, stampPiece: the level cell whose stamp a candle glow took and
// the piece to write back there.
template <class S>
constexpr auto& StampCell(S& s) { return s.long2; }
template <class S>
constexpr auto& StampPiece(S& s) { return s.long3; }
// angle: a small flame's anchor mode; a flying mug's quarter turns.
template <class S>
constexpr auto& Angle(S& s) { return s.longK; }
// swingLimit: the bound of a ship side's bobbing speed, its sign the
// current direction.
template <class S>
constexpr auto& SwingLimit(S& s) { return s.longB; }

}  // namespace effect
