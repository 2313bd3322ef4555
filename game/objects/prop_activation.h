// Props and loose weapons that markers make near the view: torches and
// flames, the shine of an orb in its holder, weapons lying on the floor or
// held by a holder piece, the row boat and fire jets.
#pragma once

#include <cstdint>

#include "platform/types.h"

// How a new orb shine starts: set right after the hero sets an orb, so
// that the shine brightens at once.
extern uint8_t orbShineNow;

// A torch (flame 0) or flame (flame 1) centred dv pixels below the cell's
// centre, shifted by the layer-2 torch holder under it; half size with
// half. Its frame is its slot mod 3.
void ActivateTorch(const Rect& cell, int32_t index, uint16_t piece, uint8_t flame, int8_t dv, uint8_t half);
// At most one shine a cell, below the orb holder of layer 4.
void ActivateOrbShine(const Rect& cell, int32_t index);
// The mace (11), shovel (12), hammer (13) or sword (8608), and the
// crossbow: held by a holder piece of layer 4, or lying on the floor.
void ActivateMace(const Rect& cell, int32_t index, uint16_t piece);
void ActivateCrossbow(const Rect& cell, int32_t index, uint16_t piece);
// The row boat, never drawn below the cell's bottom + 4.
void ActivateRowBoat(const Rect& cell, int32_t index, uint16_t piece);
// A fire jet breathing up (9795) or down (9796) at an interval by skill.
void ActivateFireJet(const Rect& cell, int32_t index, uint16_t piece);
