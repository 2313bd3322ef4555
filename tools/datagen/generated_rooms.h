// The rooms around the generated ones: the stub files of "East Labyrinth",
// "West Labyrinth" and "Hedge Maze" (the level entry finds a room's file
// before it generates the room), the rooms their doors lead to, and the
// "Courtyard" whose doors lead into all three.
#pragma once

#include <string>
#include <vector>

#include "castle_room_plans.h"

// Their pieces' plan characters.
std::vector<PieceLegend> GeneratedRoomsLegend();
const std::vector<RoomPlan>& GeneratedRoomPlans();

void WriteGeneratedRooms(const std::string& dataFolder, std::string* problems);
void CheckGeneratedRooms(const std::string& dataFolder, std::string* problems);
