// The sample castle's gatehouse: switches and what they open. A chain
// raises a gate, a lever opens a barrier and a pressure plate slides a
// secret door aside; with the small piece sets its pieces come from. The
// puzzle room: three levers whose order opens a barrier. The doors room:
// random locked doors, a wide secret door and a moon gate. The winch
// gallery: a side gate, a spike wall, a sliding platform and a rope winch.
#pragma once

#include <string>
#include <vector>

#include "castle_room_plans.h"
#include "piece_set_tables.h"

std::vector<SamplePieceSet> SwitchPieceSets();
const RoomPlan& Gatehouse();
const RoomPlan& PuzzleRoom();
const RoomPlan& DoorsRoom();
const RoomPlan& WinchGallery();

void WriteSwitchRooms(const std::string& dataFolder, std::string* problems);
void CheckSwitchRooms(const std::string& dataFolder, std::string* problems);
