// The sample castle's orbs and wall weapons: the orb pedestals of "Ante Room
// ll", and "Orb Vault" behind a door of that room, with an orb on its stand,
// a morning star on a wall mount and two weapon racks; with the piece sets
// of those pieces and of the skull's open mouth, which the jaw lowered by
// the last orb opens.
#pragma once

#include <string>
#include <vector>

#include "castle_room_plans.h"
#include "piece_set_tables.h"

std::vector<SamplePieceSet> OrbPieceSets();
// Their pieces' plan characters.
std::vector<PieceLegend> OrbLegend();
const RoomPlan& OrbVault();

void WriteOrbRooms(const std::string& dataFolder, std::string* problems);
void CheckOrbRooms(const std::string& dataFolder, std::string* problems);
