// Finding a level's file by its exact name: first in the built-in package,
// then in the custom level sets of the custom levels folder.
#pragma once

#include <cstdint>
#include <string>

class FileClass;

// Looks for "<name>.plist" (letter case included) in ru3LevelsFILE, else in
// the first item of levelsFOLD, in the order the folder yields them, whose
// extension is exactly "ru3levels" and whose name without it is setName
// (any set when setName is empty). The level's custom set
// (Level::SetupFolders) is cleared first and, for a level found in a set,
// becomes that set, which levelsFILE then refers to. fromSet tells where it was found, which decides the key it is
// deciphered with. false when it is nowhere.
bool FindLevelFile(const char* name, const char* setName, FileClass* file, uint8_t* fromSet);

// The folder's name of the custom set named as the level chooser names it
// ("Sample"), or already by its folder's name ("Sample.ru3levels").
std::string CustomSetFolderName(const std::string& set);
// Whether the custom set's folder holds "<name>.plist" under that exact
// name (letter case included).
bool SetHoldsLevel(FileClass* set, const char* name);
