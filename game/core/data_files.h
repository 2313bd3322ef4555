// The game's data on disk: the three data packages (levels, audio,
// graphics) and the folder of custom level sets, found once at start-up,
// and the two cipher keys.
#pragma once

#include <string>

#include "engine/files/file_finding.h"
#include "platform/types.h"

class FileClass;

// The key of the hero files' data items, the replays' information and hero
// blocks and the custom level sets' options (the built-in levels' key,
// builtInCryptKEY, belongs to the level model).
extern Str31 optionsCryptKEY;

// The options of the custom level set last opened, as its "Options.txt"
// gives them; levels of a custom set are deciphered with its crypt key
// (empty: the levels are plain).
struct CustomSetOptions {
    int8_t version = 0;
    Str31 cryptKey{};
    Str31 startLevel{};
};
extern CustomSetOptions filePREFS;

// Finds each package beside the application, else in its Resources folder
// (a missing one is fatal, with its own message), finds or makes "RU3 Custom
// Levels" beside the application or in the support folder, makes the
// application's resources current and builds both keys.
void OpenDataFiles();

// The game's folder of that name beside the application (an item of the
// kind asked for), else found or made in the support folder. Failing both,
// the folder record is left empty and the failure returned, told in
// *failure as "<path in the support folder>: <what is wrong>".
OSErr LocateGameFolder(FileClass* folder, const char* name, int8_t kind, std::string* failure);
// The same, where the program cannot go on without the folder: failing
// both is the fatal error "Couldn't find the "<name>" folder." with the
// path and what is wrong.
void FindGameFolder(FileClass* folder, const char* name, int8_t kind = kAnyItem);
