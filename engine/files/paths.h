// Paths: the application's folders as path texts, turning references into
// paths and back, the process's working directory and the engine's default
// folder with stacks to save and restore them.
//
// Paths are UTF-8 texts of the file system, "/" between items. The
// application's "bundle" is the folder of its executable; its resources are
// in "Resources" inside it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/files/file_class.h"

// "/": the separator of every path the engine builds.
std::string PathStr();
std::string MacOSGetBundlePath();
std::string GetBundlePath();
std::string GetResourcesPath();
// The application's own folder in the user's data folder, named after the
// application; made when missing.
std::string GetPreferencesPath();

// The last item of a path: "/a/b/c.txt" gives "c.txt", or without the
// extension "c"; an item that begins with its only "." gives the empty text.
std::string LastPathItem(const char* path, uint8_t keepExtension);

// There are no system frameworks to load here: always -4960 with a nil bundle.
OSStatus LoadFrameworkBundle(const char* name, void** bundle);
// The program never runs translated.
uint8_t InRosetta();

// The path of the item (at most 1,024 bytes); empty for a reference to nothing.
std::string PathOfFSRef(const FSRef* ref);
// The reference of a path, found as the file lookups find names (exact, then
// without regard to letter case); a reference to nothing when unmatched.
FSRef FSRefOfPath(const std::string& path);
// A record holding only the reference of the path.
FileClass FileClassOfPath(const std::string& path);
// A Mac OS Roman path with "\" and "/" as separators, as a UTF-8 path with
// "/" (at most 1,024 bytes, else empty).
std::string UnicodePath(const std::string& path);
// Shows the item's path in an alert.
void CheckFilePath(const FSRef* ref);

// The default folder: where the engine's relative names are looked up. 0, or
// paramErr for nil, dirNFErr for an item that is not a folder; the former
// default folder goes to `previous` when given.
OSErr JXSetDefault(const FSRef* folder, FSRef* previous);
// The working directory follows the default folder, or the other way round.
void RealignCWD();
OSErr RealignDefaultFolder();
// Both the default folder and the working directory become the folder.
Boolean SwitchToFolder(const std::string& path);
Boolean SwitchToFolder(const FSRef* folder);
Boolean SwitchToFileParent(const FSRef* folder);
// The folder of the file the path names (false when the path has no "/").
Boolean SwitchToFileParent(const std::string& path);

// Saving and restoring the working directory, the default folder, or both
// (the working directory first). A pop of an empty stack does nothing.
void PushCWD();
void PopCWD();
void PushDefaultFolder();
void PopDefaultFolder();
void PushDirectory();
void PopDirectory();
