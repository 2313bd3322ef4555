// Volumes and directory IDs for the old file layer, whose records name an
// item by volume, parent directory ID and name (FSSpec). The file system
// has no such numbers, so they come from a table of our own:
//
// - the whole file tree is one volume, kSystemVolume (volume 0 means it
//   too), named kVolumeName; its root "/" is directory 2, and the volume
//   itself stands as directory 1, the parent of the root;
// - every other folder gets a directory ID the first time it is met, kept
//   for the rest of the run with the folder's path; directory 0 of volume 0
//   is the working directory. A folder renamed or moved meanwhile is no
//   longer found under its ID.
//
// Names in FSSpecs are Mac OS Roman, turned into the file system's names
// only at the file system (FileSystemName).
#pragma once

#include <cstdint>
#include <string>

#include "platform/types.h"

// An item of the old file layer: it need not exist (an FSSpec may name an
// item about to be made). An empty name stands for the directory `parID`
// itself. The name holds whatever the file system's names hold, 255
// characters at most.
struct FSSpec {
    int16_t vRefNum;
    int32_t parID;
    Str255 name;
};

constexpr int16_t kSystemVolume = -100;
constexpr int32_t kVolumeDirectoryID = 1;  // the volume, parent of its root
constexpr int32_t kRootDirectoryID = 2;
extern const unsigned char kVolumeName[];  // length-prefixed

// The directory ID of the folder at the path, given out on first sight.
int32_t DirectoryIDOfPath(const std::string& path);
// The path of a directory: 0; nsvErr for another volume; dirNFErr for an ID
// never given out, or whose folder is gone.
OSErr PathOfDirectoryID(int16_t volume, int32_t dirID, std::string* path);

// The path an FSSpec names ("/" for the volume itself): 0, or the failure to
// reach its directory (the item itself need not exist).
OSErr PathOfFSSpec(const FSSpec& spec, std::string* path);
// The FSSpec of an absolute path.
void FSSpecOfPath(const std::string& path, FSSpec* spec);

// The FSSpec of the item `name` in a directory: 0 when the item exists;
// fnfErr when only the directory does (the FSSpec is still made); nsvErr,
// dirNFErr or bdNamErr otherwise. A name made of a volume's name and ":"
// names that volume (nsvErr for any but ours).
OSErr FSMakeFSSpec(int16_t volume, int32_t dirID, ConstStringPtr name, FSSpec* spec);

// The catalog entry of a directory by its ID: its name and its parent's ID.
OSErr GetDirectoryEntry(int16_t volume, int32_t dirID, StringPtr name, int32_t* parentID);
