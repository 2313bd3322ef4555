// The scale table: the horizontal sampling of one scaled blit, built once
// per blit so that the scaled cores' inner loops only add and compare.
//
// Every scaled dispatcher fills the one global table just before it calls
// its core, so scaled blits run one after the other.
#pragma once

#include <cstdint>

#include "platform/types.h"

// Entries of the table: a scaled blit's visible width is at most
// kScaleTableEntries when minifying and kScaleTableEntries - 1 when
// magnifying (BuildScaleTable writes visible width + 1 entries then).
constexpr int32_t kScaleTableEntries = 1024;
constexpr int32_t kMaxScaledVisibleWidth = kScaleTableEntries - 1;

// Nil until InitScaleTable; then 1024 signed 32-bit entries. Their meaning
// depends on minifyH (sprite_geometry.h):
// - minifying: entry i is the source step, in the given step unit, taken
//   after visible destination column i;
// - otherwise: entry k is how many consecutive visible destination columns
//   show the k-th source pixel of the row.
extern int32_t* scaleTABLE;

// Points scaleTABLE at its zero-filled block. Called once at start-up.
void InitScaleTable();
// Sets scaleTABLE back to nil.
void DisposeScaleTable();

// Fills `table` with the horizontal sampling of the visible columns and
// stores the initial vertical error in *vError. Only the width and height of
// `src` matter (exchanged for odd quarterTurns); `visible` nil means the
// whole destination rectangle. Minifying entries are counted in `step`
// (as a rule the column step). The error terms continue the sampling of the
// whole, unclipped destination, matching CalcRectStart's proportional trims.
void BuildScaleTable(const Rect* src, const Rect* dst, const Rect* visible, int32_t quarterTurns,
                     int32_t step, int32_t* table, int32_t* vError);
