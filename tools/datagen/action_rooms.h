// The sample castle's room of things the hero works with the action key:
// rocks and items on the floor, key hooks (one under a weight mark), a
// locked and a plain door, a chain, a wall switch, a pull cord, a shield
// rest, the handbook machine and the slot machine; with the small piece sets
// its pieces come from.
#pragma once

#include <string>
#include <vector>

#include "castle_room_plans.h"
#include "piece_set_tables.h"

// The room's own sets, and its pieces that belong in the shared set "Basic
// Stuff" (hooks, chain, switch, cord). The item pieces 1 to 7 (their number
// is their kind) are the first pieces of "Basic Stamps", laid in layer 4.
std::vector<SamplePieceSet> ActionPieceSets();
std::vector<SamplePiece> ActionBasicStuffPieces();
// Its pieces' plan characters.
std::vector<PieceLegend> ActionLegend();
const RoomPlan& ActionRoom();

void WriteActionRoom(const std::string& dataFolder, std::string* problems);
void CheckActionRoom(const std::string& dataFolder, std::string* problems);
