// Paths and names of the old file layer: colon paths ("Root:home:Notes")
// to and from FSSpecs, the names of items and folders, creation dates, and
// the checks that an item is there and may be written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/files/old/file_class_old.h"

// The item's name (Str255): 0, or fnfErr for an item that is not there.
OSErr FSSpecGetName(const FSSpec* spec, StringPtr name);

// Walks a path of components between separators (runs of separators count
// as one; a separator at the start is passed over), the first naming the
// volume: 0 with `out` naming the item; fnfErr when the last component does
// not exist yet (`out` then names it); paramErr for a component of more
// than 32 characters; or the failure of a component on the way. A path
// beginning with "/", or "/" as the separator, is fatal.
OSErr FSpOfPath(const char* path, FSSpec* out, char separator);
// For an FSSpec naming a folder: the FSSpec becomes (volume, the folder's
// own ID, empty name), whatever the result of looking the folder up.
OSErr FSpPromoteDir(FSSpec* spec);

// The path of the item: the separator before each name from the volume's
// root down (with the volume's name first when asked); empty for the volume
// itself. With "/" as the separator the path is the file system's (UTF-8).
std::string PathOfFSp(const FSSpec* spec, char separator, Boolean withVolume);
// The colon path with the volume's name first ("Root:home:Notes"; "Root"
// for the volume itself) in `out`, a buffer of `size` bytes; a path that does
// not fit leaves `out` empty.
void PathOfFSp_Old(char* out, size_t size, const FSSpec* spec);
// The colon path of a directory, a ":" after each name ("Root:home:"); empty
// for the volume (directory 1). Returns `out` (Str255).
StringPtr GetPathFromDirID(int32_t dirID, int16_t volume, StringPtr out);
// The directory ID of the folder a full colon path names; 0, after the alert
// "GetDirIDFromPath() failed.", when there is none.
int32_t GetDirIDFromPath(ConstStringPtr path);

// The item's creation date (its modification date where the file system
// keeps none) in local seconds since 1904; 0 when it cannot be read.
uint32_t GetFileCreationDate(const FileClass_OLD* file);
// Fatal, with the given detail, when the record's item is not there.
void ValidateFile(const FileClass_OLD* file, const char* detail);

// 1 when the item, or the file system it lies on, may not be written.
Boolean IsFileLocked(const FileClass_OLD* file);
Boolean CheckFileLockedVolume(const FileClass_OLD* file);

// `out`'s FSSpec = the FSSpec of the record's item: 0, or fnfErr when the
// item is not there.
OSErr GetApplicationBundleLocation(const FileClass_OLD* file, FileClass_OLD* out);
