// "Flooded Cellar": a small room on its own piece sets, a set of stone steps
// (a stair piece and the step piece after it), "Water" and "Tangled Roots",
// with the translucent pieces of "Basic Assembly" the scenery shows.
#pragma once

#include <cstdint>
#include <vector>

#include "castle_room_plans.h"
#include "piece_set_tables.h"

// The first pieces of the cellar's sets.
constexpr uint16_t kStoneSteps = 0x3000, kWaterPiece = 0x3100, kRootsPiece = 0x3200;
// The first of the water pieces whose surface glints.
constexpr uint16_t kGlintingWater = 15932;

// The cellar's own sets: "Stone Steps", "Water", "Water Glints" and "Tangled Roots".
std::vector<SamplePieceSet> CellarPieceSets();
RoomPlan FloodedCellar();
