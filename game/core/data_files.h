// The game's data on disk: the three data packages (levels, audio,
// graphics) and the folder of custom level sets, found at start-up, the
// game's folders in general, and the two cipher keys.
#pragma once

#include <string>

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
// Levels" (FindCustomLevelsFolder), makes the application's resources
// current and builds both keys.
void OpenDataFiles();

// The game's folder of that name: a folder beside the application, else
// found or made in the support folder. The program goes on without it when
// both fail: the folder record is left empty, so that nothing is listed
// from it, and the failure is said once a run (a different one is said
// again) in the alert "The "<name>" folder cannot be used: <unusable>" over
// "<path in the support folder>: <what is wrong>"; *failure (when given)
// receives that second line.
OSErr FindGameFolder(FileClass* folder, const char* name, const char* unusable, std::string* failure = nullptr);
// "RU3 Custom Levels" into levelsFOLD, as FindGameFolder finds it.
OSErr FindCustomLevelsFolder(std::string* failure = nullptr);
// The custom levels folder found anew for opening the set of that name;
// when it cannot be used the set is refused: the alert "The custom level
// set "<set>" cannot be opened: the "RU3 Custom Levels" folder cannot be
// used." with the path and what is wrong, and false.
bool CustomLevelsFolderFor(const char* set);
