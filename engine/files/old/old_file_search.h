// Searching and creating files and folders with the old file layer's
// records. Names are length-prefixed Mac OS Roman strings; type and creator
// codes of "????" (kAnyCode) accept any item; kind is 0 any item, 1 files
// only, 2 folders only (FindKind). Note the argument order: creator, then
// type. A folder is named by its volume and directory ID, by an old record
// (its volume and dirID) or by a record of the newer layer.
//
// Searches compare names exactly, byte for byte, and walk the folder in the
// order of FolderIterator_OLD.
#pragma once

#include <cstdint>

#include "engine/files/file_finding.h"
#include "engine/files/old/file_class_old.h"

// Looks in the folder for an item of that name and kind (an empty name: the
// first file) whose type and creator pass. A folder found is blessed; a file
// found that is a link is resolved in place (its target's folder flag
// kept, and a folder's dirID). 0 found; -1 not found, also for a folder that
// cannot be read; or the failure to read an item. A name of more than 31
// characters is fatal.
OSErr FindFile(FileClass_OLD* out, ConstStringPtr name, OSType creator, OSType type, int16_t volume,
               int32_t dirID, int8_t kind);
OSErr FindFile(FileClass_OLD* out, ConstStringPtr name, FileClass_OLD* folder, OSType creator, OSType type,
               int8_t kind);
OSErr FindFile(FileClass_OLD* out, ConstStringPtr name, FileClass* folder, OSType creator, OSType type,
               int8_t kind);
// As FindFile of any kind and any name length, except that a folder found is
// taken as it is (its dirID set, its name not read again).
OSErr FindApplicationPackage(FileClass_OLD* out, ConstStringPtr name, OSType creator, OSType type,
                             int16_t volume, int32_t dirID);

// Makes a folder in the directory: 0 with the record naming the new folder
// (dirID set), or the file system's failure; bdNamErr for a name of 32 or
// more characters.
OSErr CreateFolder(FileClass_OLD* out, ConstStringPtr name, int16_t volume, int32_t parentID);
// Finds the folder, or makes it when there is none; the last result.
OSErr FindNewFolder(FileClass_OLD* out, ConstStringPtr name, FileClass_OLD* folder);
OSErr FindNewFolder(FileClass_OLD* out, ConstStringPtr name, int16_t volume, int32_t dirID);
OSErr FindNewFolder(FileClass_OLD* out, ConstStringPtr name, FileClass* folder);

// Makes an empty file: 0 with the record naming it, or the file system's
// failure (dupFNErr when the name is taken). The creator and type are not
// kept (the file system derives them from the name) and no resources are
// made. Only the overload by volume and directory ID sets `found`.
OSErr CreateFile(FileClass_OLD* out, ConstStringPtr name, OSType creator, OSType type, int16_t volume,
                 int32_t dirID, int8_t flag);
OSErr CreateFile(FileClass_OLD* out, ConstStringPtr name, FileClass_OLD* folder, OSType creator, OSType type,
                 int8_t flag);
OSErr CreateFile(FileClass_OLD* out, ConstStringPtr name, FileClass* folder, OSType creator, OSType type,
                 int8_t flag);
// Finds the file, or makes it when there is none; *created (when given)
// tells whether it was made. By folder record any file of the name is
// taken; by volume and directory ID its type and creator must pass too.
OSErr FindNewFile(FileClass_OLD* out, ConstStringPtr name, FileClass_OLD* folder, OSType creator, OSType type,
                  int8_t flag, Boolean* created);
OSErr FindNewFile(FileClass_OLD* out, ConstStringPtr name, OSType creator, OSType type, int16_t volume,
                  int32_t dirID, int8_t flag, Boolean* created);

// An item of exactly that name is in the folder.
Boolean FileNameExists(ConstStringPtr name, int16_t volume, int32_t dirID);
Boolean FileNameExists(ConstStringPtr name, FileClass_OLD* folder);
// The first file of the folder (in walk order) with that creator, and that
// type unless type is 0: 0 with `out` naming it, else fnfErr.
OSErr FindInFolderByCreator(int16_t volume, int32_t dirID, OSType creator, OSType type, FSSpec* out);
