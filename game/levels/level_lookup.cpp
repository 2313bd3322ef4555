/*
 * Finds a level's plist by name, trying the built-in package before the custom sets. Both routes
 * go through one exact-name test, and part of the result reaches the caller through shared state:
 * the walk over the sets uses the global levelsFILE as its cursor, so on a hit it still refers to
 * the matching set.
 */
#include "game/levels/level_lookup.h"

#include <string>

#include "engine/files/file_finding.h"
#include "engine/text/strings.h"
#include "game/core/data_files.h"
#include "game/core/globals.h"

namespace {
constexpr const char* kSetExtension = "ru3levels";

// FindFile falls back to a match without regard to letter case; a level is
// only found under its exact name.
bool FindExactly(const std::string& fileName, FileClass* folder, FileClass* file) {
    Str255 exact;
    CToPStr(fileName.c_str(), exact);
    return FileNameExists(exact, folder) && FindFile(file, fileName.c_str(), folder) == 0;
}

// Whether the item path names a custom level set; its name goes to set.
bool IsLevelSet(const std::string& path, std::string* set) {
    // With no slash in the path rfind gives npos, and npos + 1 wraps to 0, so the whole path is
    // the item.
    const std::string item = path.substr(path.rfind('/') + 1);
    const size_t dot = item.rfind('.');
    if (dot == std::string::npos || item.compare(dot + 1, std::string::npos, kSetExtension) != 0) return false;
    *set = item.substr(0, dot);
    return true;
}
}  // namespace

std::string CustomSetFolderName(const std::string& set) {
    const std::string ending = std::string(".") + kSetExtension;
    // The size test comes first because the subtraction would wrap around for a name shorter than
    // the ending.
    const bool hasEnding = set.size() >= ending.size() && set.compare(set.size() - ending.size(), ending.size(), ending) == 0;
    return hasEnding ? set : set + ending;
}

bool SetHoldsLevel(FileClass* set, const char* name) {
    FileClass file;
    return FindExactly(std::string(name) + ".plist", set, &file);
}

bool FindLevelFile(const char* name, const char* setName, FileClass* file, uint8_t* fromSet) {
    const std::string fileName = std::string(name) + ".plist";
    *fromSet = 0;
    // Comes before the empty-name test, so a call that fails drops the previous custom set too.
    mainLEVEL.SetupFolders(&ru3LevelsFILE, nullptr);
    if (name[0] == 0) return false;
    if (FindExactly(fileName, &ru3LevelsFILE, file)) return true;
    FolderIterator sets(&levelsFOLD);
    while (sets.Next(&levelsFILE.ref) == 0) {
        std::string set;
        if (!IsLevelSet(levelsFILE.ref.path, &set) || (setName[0] && set != setName)) continue;
        if (!FindExactly(fileName, &levelsFILE, file)) continue;
        mainLEVEL.SetupFolders(&ru3LevelsFILE, &levelsFILE);
        *fromSet = 1;
        return true;
    }
    return false;
}
