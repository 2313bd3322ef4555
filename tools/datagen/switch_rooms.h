// The sample castle's gatehouse: switches and what they open. A chain
// raises a gate, a lever opens a barrier and a pressure plate slides a
// secret door aside; with the small piece sets its pieces come from.
#pragma once

#include <string>
#include <vector>

#include "castle_room_plans.h"
#include "piece_set_tables.h"

std::vector<SamplePieceSet> SwitchPieceSets();
const RoomPlan& Gatehouse();

void WriteSwitchRooms(const std::string& dataFolder, std::string* problems);
void CheckSwitchRooms(const std::string& dataFolder, std::string* problems);
