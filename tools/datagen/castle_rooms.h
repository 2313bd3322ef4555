// The sample castle's first rooms, each drawn as rows of characters, written
// as level files into the levels package through the engine's own writer
// under the built-in key, and read back through the engine's own loader
// with their piece sets; and the castle's sky map with its four pictures.
#pragma once

#include <string>

#include "castle_room_plans.h"
#include "engine/files/file_class.h"

// Writes the room planned into the folder as a level file under the key
// (empty: not enciphered).
void WriteRoom(const RoomPlan& plan, FileClass* folder, ConstStringPtr key, std::string* problems);

// Reads the room back as the game loads it, from the levels package or,
// when customSet is given, from that custom set under the key: its sets,
// its sky (into pixel maps the application would make) and every cell the
// plan gives.
void CheckRoom(const RoomPlan& plan, FileClass* package, FileClass* customSet, ConstStringPtr key,
               std::string* problems);

void WriteCastleRooms(const std::string& dataFolder, std::string* problems);
void CheckCastleRooms(const std::string& dataFolder, std::string* problems);

void WriteCastleSky(const std::string& dataFolder, std::string* problems);
void CheckCastleSky(const std::string& dataFolder, std::string* problems);
