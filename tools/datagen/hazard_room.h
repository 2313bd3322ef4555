// The sample castle's room of hazards: a deadly pit, a lower step to land
// hard from, a pool of water and one of lava, a tree, a haystack, a crawl
// tunnel under a low ceiling, grave dirt with a tombstone, and a deadly
// wall; with the small piece sets its pieces come from.
#pragma once

#include <string>
#include <vector>

#include "castle_room_plans.h"
#include "piece_set_tables.h"

std::vector<SamplePieceSet> HazardPieceSets();
// Its pieces' plan characters.
std::vector<PieceLegend> HazardLegend();
const RoomPlan& HazardRoom();

void WriteHazardRoom(const std::string& dataFolder, std::string* problems);
void CheckHazardRoom(const std::string& dataFolder, std::string* problems);
