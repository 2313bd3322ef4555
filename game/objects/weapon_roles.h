// The weapons of the pool WEAP keep part of their state in the sprites'
// general storage and in the Weapon's own spare fields; these are the names
// of what each role keeps there, the one place that names the storage. A
// weapon's placer, its flight and the hands that hold and drop it meet
// here, so they cannot pick two different fields for one role.
#pragma once

namespace weapon {

// bounced: a thrown knife has bounced off a wall or barrier; it drags and
// falls from then on.
template <class W>
constexpr auto& Bounced(W& w) { return w.weapByte1; }
// lostInvoluntarily: the hero lost the weapon without meaning to, so a room
// restart that keeps such weapons leaves it lying.
template <class W>
constexpr auto& LostInvoluntarily(W& w) { return w.weapByte2; }
// front: drawn in front of the sprites.
template <class W>
constexpr auto& Front(W& w) { return w.weapByte3; }
// originCell, originPiece: the level cell the weapon was placed from and the
// marker to write back there (-1 none).
template <class W>
constexpr auto& OriginCell(W& w) { return w.weapLong1; }
template <class W>
constexpr auto& OriginPiece(W& w) { return w.weapLong2; }
// stateE: a crossbow hung on a wall rack, which does not fall.
template <class W>
constexpr auto& StateE(W& w) { return w.byteB; }
// stateT: the weapon is dangerous now: a cook's knife in flight, the hero's
// morning star during a swing.
template <class W>
constexpr auto& StateT(W& w) { return w.byteT; }
// timerB: a bounced knife's drag countdown; the steps the hero's swinging
// morning star has been hitting.
template <class W>
constexpr auto& TimerB(W& w) { return w.shortB; }
// timerF: the rack piece (1564) while the weapon hangs on a wall rack.
template <class W>
constexpr auto& TimerF(W& w) { return w.shortF; }

}  // namespace weapon
