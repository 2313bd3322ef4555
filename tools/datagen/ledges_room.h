// "Ledges": a room for steering the hero, reached with --level. From the
// start on the ground he meets a low wall (32 pixels) up to a ledge, a tall
// wall (64 pixels) up to the high floor with a platform halfway, a gap for a
// running jump over a deadly drop (96 pixels), a drop of 32 to a middle floor
// and one of 64 back to the ground, a step 10 pixels high, and a low ceiling
// (wall value 4) over the start.
#pragma once

#include <string>

#include "castle_room_plans.h"

const RoomPlan& LedgesRoom();

void WriteLedgesRoom(const std::string& dataFolder, std::string* problems);
void CheckLedgesRoom(const std::string& dataFolder, std::string* problems);
