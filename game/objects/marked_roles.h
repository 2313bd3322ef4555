// Every object a layer-8 marker makes remembers where it came from, so that
// the marker can come back when the object leaves the room: the one place
// that names the storage of that origin for the sprites of every family.
#pragma once

namespace marked {

// originCell, originPiece: the level cell whose marker made the sprite and
// the marker piece to write back there (-1 none).
template <class S>
constexpr auto& OriginCell(S& s) { return s.long2; }
template <class S>
constexpr auto& OriginPiece(S& s) { return s.long3; }
// alive: the object is in play (a creature alive, a torch lit); only a live
// object that wanders out of range puts its marker back.
template <class S>
constexpr auto& Alive(S& s) { return s.byteP; }

}  // namespace marked
